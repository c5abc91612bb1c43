// The horizon editor's page "Horizont": the chart and drawing with the
// mouse, the point table, copy, paste and import.
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/signalton.h"
#include "foundation/ui/zwischenablage.h"
#include "plugins/collectorlib/dlg/schattendlg.h"
#include "plugins/solarbasis/horizonttext.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

// N_ only marks these texts for translation. They are translated when shown, so they follow the
// language then in force.
constexpr const char* HilfeBeenden = N_("Zum Beenden des Zeichnens auf die rechte Maustaste klicken");
constexpr const char* HilfeBearbeiten =
    N_("Zum Bearbeiten des Horizontes genau auf die \rHorizontlinie mit der linken Maustaste klicken");
constexpr const char* PunktHinzufuegen = N_("Punkt hinzufuEgen");
constexpr double Fanggrenze = 2.0;  // a press this close to the line starts drawing [°]
constexpr int LetzterFesterAzimut = 178;  // a fixed point beyond ends drawing [°]

// Rounds to the nearest whole degree, halves away from zero. Azimuths are compared through this
// function, so that small deviations in a stored double do not make two equal azimuths differ.
int ganz(double v) { return static_cast<int>(std::lround(v)); }

std::string zahl(double wert, int dezimalen) { return Trim(ZahlMitTausendern(0, dezimalen, wert)); }

}  // namespace

THorizontdiagramm TSchattenDlg::diagramm() const { return {Painthoriz->width(), Painthoriz->height()}; }

// The right and bottom edges are computed from the size because QRect::right() is one pixel less:
// a box at 25 with width 550 ends at 575 here, at 574 there.
TRechteck TSchattenDlg::box() const {
  const QRect g = Painthoriz->geometry();
  return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void TSchattenDlg::setzeHilfe(const char* msgid) {
  QString text = QtText(Uebersetze(msgid));
  // The messages separate their lines by a carriage return, which the label is given as a line
  // feed.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  philfe->setText(text);
}

// Drawing. --------------------------------------------------------------------

void TSchattenDlg::PainthorizPaint() {
  // The horizon in the block is the source: corner points come from it, the table from the corner
  // points. Code that has changed the points must write them into the horizon before calling this,
  // or they are lost here.
  ecken().EckenAusHorizont();
  fuelleTabelle();
  zeichneBild();
}

void TSchattenDlg::zeichneBild() {
  // A picture of no size cannot be painted on; the next resize draws it.
  if (paintform->width() <= 0 || paintform->height() <= 0) return;
  m_bild = QImage(paintform->size(), QImage::Format_RGB32);
  m_bild.fill(Qt::white);  // paintformPaint
  {
    // The inner block ends the surface's use of the picture before the repaint is requested.
    TQtZeichenflaeche flaeche(m_bild);
    // The call also receives m_hindernisflaechen, the rectangles in which PainthorizDblClick later
    // looks for the obstacle pressed.
    ZeichneHorizontbild(flaeche, box(), paintform->width(), parameter(), m_nordhalbkugel, m_hindernisflaechen);
  }
  paintform->update();
}

void TSchattenDlg::zeichnePaintform(QPainter& maler) {
  maler.fillRect(paintform->rect(), Qt::white);
  if (m_bild.isNull()) return;
  maler.drawImage(0, 0, m_bild);
  if (!m_gummiband) return;
  const THorizontdiagramm d = diagramm();
  TQtZeichenflaeche flaeche(maler);
  // The start is converted from degrees at each repaint and so stays on its point when the chart
  // changes size; the end is the last mouse position in pixels.
  ZeichneGummiband(flaeche, box(), {d.x(m_festAzimut), d.y(m_festHoehe)}, m_gummiEnde);
}

void TSchattenDlg::btnloeschenClick() {
  std::fill(std::begin(parameter().Horizont), std::end(parameter().Horizont), 0.0);
  m_zeichnen = true;
  // With the start fixed at the left edge, the very first left press already draws a line from
  // there.
  m_festAzimut = -180;
  m_festHoehe = 0;
  m_gummiband = false;
  setzeHilfe(HilfeBeenden);
  Painthoriz->setCursor(Qt::CrossCursor);
  PainthorizPaint();
}

void TSchattenDlg::beendeZeichnen() {
  m_zeichnen = false;
  m_gummiband = false;
  setzeHilfe(HilfeBearbeiten);
  Painthoriz->setCursor(Qt::PointingHandCursor);
}

void TSchattenDlg::PainthorizMouseDown(int x, int y, bool links) {
  const THorizontdiagramm d = diagramm();
  m_letzterDruck = {x, y};
  // The azimuth plus 180 is used as an index below; clamping keeps it within 0 to 360 even if the
  // press is converted to a value beyond the chart.
  m_aktAzimut = std::clamp(d.azimut(x), -180, 180);
  m_aktHoehe = d.hoehe(y);
  double* horizont = parameter().Horizont;
  if (!links) {
    m_festAzimut = m_aktAzimut;
    m_festHoehe = m_aktHoehe;
    beendeZeichnen();
    PainthorizPaint();
    return;
  }
  if (!m_zeichnen) {
    // Only a press close to the line starts drawing: with the horizon at 10 degrees, 11.5 does and
    // 12 does not. This first press fixes the start and leaves the horizon as it is.
    if (std::fabs(m_aktHoehe - horizont[m_aktAzimut + 180]) >= Fanggrenze) return;
    m_zeichnen = true;
    m_festAzimut = m_aktAzimut;
    m_festHoehe = m_aktHoehe;
    setzeHilfe(HilfeBeenden);
    Painthoriz->setCursor(Qt::CrossCursor);
    return;
  }
  // Drawing goes only to the right. This also guarantees at least one step, so that the division
  // below is never by zero.
  if (m_aktAzimut <= m_festAzimut) return;
  const int schritte = m_aktAzimut - m_festAzimut;
  // Fills each whole degree between the two points on a straight line, both ends included. From
  // (-180, 0) to (-170, 20) there are 10 steps, and step 5 sets index 5, azimuth -175, to 10.
  for (int i = 0; i <= schritte; ++i)
    horizont[m_festAzimut + i + 180] = m_festHoehe + (m_aktHoehe - m_festHoehe) * i / schritte;
  m_festAzimut = m_aktAzimut;
  m_festHoehe = m_aktHoehe;
  m_gummiband = false;
  // A point at 179 or 180 ends the drawing without a right press.
  if (m_aktAzimut > LetzterFesterAzimut) beendeZeichnen();
  PainthorizPaint();
}

void TSchattenDlg::PainthorizMouseMove(int x, int y) {
  const THorizontdiagramm d = diagramm();
  const int azimut = d.azimut(x);
  anzeige->setText(QtText(std::to_string(azimut) + " : " + ZahlFest(d.hoehe(y), 1, Zahlenformat().Dezimaltrenner)));
  if (!m_zeichnen) return;
  const bool band = azimut > m_festAzimut;
  Painthoriz->setCursor(band ? Qt::CrossCursor : Qt::ForbiddenCursor);
  // The second condition gives one more repaint when the mouse goes back behind the fixed point,
  // which erases the band still on the screen.
  if (band || m_gummiband) {
    m_gummiband = band;
    m_gummiEnde = {x, y};
    paintform->update();
  }
}

void TSchattenDlg::PainthorizDblClick() {
  const TVerschattungsparameter& p = parameter();
  for (int platz = 1; platz <= MaxHindernisse; ++platz) {
    const TRechteck& r = m_hindernisflaechen[platz - 1];
    const TPunkt& q = m_letzterDruck;
    // The test uses the press before the double click, and an edge itself does not count as
    // inside. Empty places are skipped whatever their rectangle holds; where obstacles overlap,
    // the lowest place wins.
    if (p.Objekte[platz - 1].Art == 0 || q.X <= r.Left || q.X >= r.Right || q.Y <= r.Top || q.Y >= r.Bottom) continue;
    const auto eintrag = std::find(m_zuordnung.begin(), m_zuordnung.end(), platz);
    PageControl1->setCurrentWidget(TSObjektliste);
    combibez->setCurrentIndex(static_cast<int>(eintrag - m_zuordnung.begin()));
    // Setting the index in code does not send activated, so the fields are filled explicitly.
    setdata();
    return;
  }
}

void TSchattenDlg::TSHorizontMouseMove() { anzeige->setText(QStringLiteral("  ")); }

// The point table. ------------------------------------------------------------

void TSchattenDlg::fuelleTabelle() {
  const std::vector<TEckpunkt>& punkte = ecken().Punkte();
  // Changing the rows can move the current cell. Unblocked, that would load another point into the
  // fields while the user is typing in them.
  const QSignalBlocker still(StringGrid1);
  StringGrid1->setRowCount(static_cast<int>(punkte.size()));
  for (size_t i = 0; i < punkte.size(); ++i) {
    const int zeile = static_cast<int>(i);
    StringGrid1->setItem(zeile, 0, new QTableWidgetItem(QtText(zahl(punkte[i].Azimut, 0))));
    StringGrid1->setItem(zeile, 1, new QTableWidgetItem(QtText(zahl(punkte[i].Hoehe, 2))));
  }
}

void TSchattenDlg::StringGrid1SelectCell(int zeile) {
  const std::vector<TEckpunkt>& punkte = ecken().Punkte();
  if (zeile < 0 || zeile >= static_cast<int>(punkte.size())) return;
  const bool tabelle = m_tabelle;
  // Setting the azimuth and then the elevation sends two changes; taken as edits, they could write
  // one point's elevation to another. The earlier value is restored afterwards, not simply true,
  // because the entry of a new point may be under way.
  m_tabelle = false;
  numedit1->setEnabled(false);
  numedit1->setWert(punkte[static_cast<size_t>(zeile)].Azimut);
  numedit2->setWert(punkte[static_cast<size_t>(zeile)].Hoehe);
  m_tabelle = tabelle;
}

void TSchattenDlg::setzePunkthoehe() {
  const int azimut = ganz(numedit1->getWert());
  for (TEckpunkt& p : ecken().Punkte())
    if (ganz(p.Azimut) == azimut) p.Hoehe = numedit2->getWert();
  // The points are written to the horizon, derived from it again and written once more, so that
  // horizon and point list agree before the table is filled.
  ecken().HorizontAusEcken();
  ecken().EckenAusHorizont();
  ecken().HorizontAusEcken();
  PainthorizPaint();
}

void TSchattenDlg::numedit1Change() {
  if (m_tabelle) numedit2->PruefeNumedit();
}

void TSchattenDlg::numedit2Change() {
  // Each valid intermediate text takes effect at once: typing 45 sets the point to 4 first and
  // then to 45.
  if (m_tabelle && numedit1->PruefeNumedit() && numedit2->PruefeNumedit()) setzePunkthoehe();
}

void TSchattenDlg::numedit1Exit() {
  // The focus is left alone if it went to Button2, so that its click is not disturbed.
  if (!Button2->hasFocus()) numedit2->setFocus();
}

void TSchattenDlg::numedit2Exit() {
  // Acts only during the entry of a point, as otherwise each change has been applied already.
  // Leaving the elevation field completes the entry, except when the focus went to Button2: its
  // own click adds the point, and a second call would start another entry.
  if (m_tabelle || !numedit1->PruefeNumedit() || !numedit2->PruefeNumedit()) return;
  if (numedit1->isEnabled()) {
    if (!Button2->hasFocus()) Button2Click();
  } else {
    setzePunkthoehe();
  }
}

void TSchattenDlg::Button2Click() {
  // The button's caption is the state: any other text than the one for adding means that no entry
  // is running, and this click begins one.
  if (Button2->text() != QtText(Uebersetze(PunktHinzufuegen))) {
    // Has to come before the zeros are set, which would otherwise be taken as an edit of the point
    // at azimuth 0.
    m_tabelle = false;
    numedit1->setEnabled(true);
    numedit1->setText(QStringLiteral("0"));
    numedit2->setText(QStringLiteral("0"));
    numedit1->setFocus();
    Button2->setText(QtText(Uebersetze(PunktHinzufuegen)));
    return;
  }
  // The point is taken only when both fields hold valid values; the entry
  // goes on until they do.
  if (!numedit1->PruefeNumedit() || !numedit2->PruefeNumedit()) return;
  Button2->setText(QtText(_("Neuer Punkt")));
  m_tabelle = true;
  std::vector<TEckpunkt>& punkte = ecken().Punkte();
  // The elevation is the first member of the corner point, the azimuth the second.
  const TEckpunkt neu{numedit2->getWert(), static_cast<double>(ganz(numedit1->getWert()))};
  // Keeps the points in ascending azimuth: among -180, 0 and 180 a point at 30 goes before 180, at
  // index 2. An azimuth already present gets the new elevation instead of a second point.
  const auto stelle = std::find_if(punkte.begin(), punkte.end(),
                                   [&](const TEckpunkt& p) { return ganz(p.Azimut) >= ganz(neu.Azimut); });
  if (stelle != punkte.end() && ganz(stelle->Azimut) == ganz(neu.Azimut)) {
    setzePunkthoehe();
    return;
  }
  // The insertion first: it may move the points, and begin() with them.
  const auto eingefuegt = punkte.insert(stelle, neu);
  const int index = static_cast<int>(eingefuegt - punkte.begin());
  ecken().HorizontAusEcken();
  // Not PainthorizPaint, which would derive the points anew: the list stays as entered, and the
  // index still names the new point's row.
  fuelleTabelle();
  zeichneBild();
  numedit1->setEnabled(false);
  const QSignalBlocker still(StringGrid1);
  StringGrid1->selectRow(index);
}

void TSchattenDlg::Button3Click() {
  const int azimut = ganz(numedit1->getWert());
  std::vector<TEckpunkt>& punkte = ecken().Punkte();
  // Vertical steps have several points at one azimuth; they are removed together.
  std::erase_if(punkte, [&](const TEckpunkt& p) { return ganz(p.Azimut) == azimut; });
  ecken().HorizontAusEcken();
  fuelleTabelle();
  const bool tabelle = m_tabelle;
  m_tabelle = false;
  if (StringGrid1->currentRow() >= 0) StringGrid1SelectCell(StringGrid1->currentRow());
  m_tabelle = tabelle;
  PainthorizPaint();
}

// Copy, paste and import. -----------------------------------------------------

void TSchattenDlg::btnkopierenClick() { Zwischenablage().SetzeText(EckenText(ecken().Punkte())); }

void TSchattenDlg::liesPunkte(const std::function<std::vector<TEckpunkt>()>& lies) {
  std::vector<TEckpunkt> punkte;
  try {
    // The source is read completely before anything is replaced, so a refusal halfway leaves the
    // present horizon untouched.
    punkte = lies();
  } catch (const QuelException& fehler) {
    ZeigeNachricht(fehler.what());
    return;
  }
  uebernimmPunkte(std::move(punkte));
}

void TSchattenDlg::uebernimmPunkte(std::vector<TEckpunkt> punkte) {
  ecken().Punkte() = std::move(punkte);
  // Must precede the redraw, which begins by taking the points from the horizon and would bring
  // back the old ones.
  ecken().HorizontAusEcken();
  PainthorizPaint();
}

void TSchattenDlg::btneinfuegenClick() {
  const std::string text = Zwischenablage().Text();
  // An empty clipboard gives a sound only; the horizon is kept.
  if (text.empty()) {
    Piep();
    return;
  }
  liesPunkte([&] { return LiesEckenZeilen(TextZeilen(text)); });
}

void TSchattenDlg::SBImportClick() {
  QFileDialog dialog(this, {}, QtText(m_importordner), QStringLiteral("Horizont(*.hor *.shw)"));
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("hor"));
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string datei = StdText(dialog.selectedFiles().front());
  m_tabelle = false;
  liesPunkte([&] { return LiesHorizontdatei(datei); });
  m_tabelle = true;
}
