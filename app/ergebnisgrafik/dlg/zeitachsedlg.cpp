/*
 * Edits the window of a calendar axis: start date, length in the unit of the view, and bar width.
 * The form works on its copy Z; choosing another view recomputes Z at once with the help of the
 * model's calendar axes, while typed numbers reach Z in NehmeWerte on OK. Limits are derived from
 * Z and so are set after each change to it. ZeigeZeitAchseDlg writes the block back after
 * Accepted, and TQtZeitachsenDialoge offers both axis dialogs to the graph model through its
 * interface.
 */
#include "app/ergebnisgrafik/dlg/zeitachsedlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/ergebnisgrafik/dlg/achsenfelder.h"
#include "app/ergebnisgrafik/dlg/xachsedlg.h"
#include "app/ergebnisgrafik/grafikmodell.h"
#include "app/ergebnisgrafik/zeitachsenwahl.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"

TZeitAchseDlg::TZeitAchseDlg(TGrafikModell& modell, const TZeitachsensatz& z, QWidget* eltern)
    : TNubForm(eltern), Z(z), m_modell(modell) {
  setObjectName(QStringLiteral("TZeitAchseDlg"));
  setWindowTitle(QtText(_("Skalierung X - Achse ")));
  auto* spalte = new QVBoxLayout(this);
  auto* raster = new QGridLayout;
  m_minX = new TDateEdit(this);
  m_minX->setObjectName(QStringLiteral("MinX"));
  m_minX->SetaGesamt(6);
  m_anzeigeInt = Achsenzahlfeld(this, "AnzeigeInt", "0", "999", 0, 3);
  m_balkenBr = Achsenzahlfeld(this, "BalkenBr", "1", "100", 0, 3);
  m_anzeigeliste = new QComboBox(this);
  m_anzeigeliste->setObjectName(QStringLiteral("Anzeigeliste"));
  m_anzeigeliste->setMaxVisibleItems(4);
  m_balkenListe = new QComboBox(this);
  m_balkenListe->setObjectName(QStringLiteral("BalkenListe"));
  // Short fields: a few digits, a date without year.
  const int ziffer = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  m_anzeigeInt->setFixedWidth(ziffer * 6);
  m_balkenBr->setFixedWidth(ziffer * 6);
  m_minX->setFixedWidth(ziffer * 9);
  raster->addWidget(new QLabel(QtText(_("anzeigen vom")), this), 0, 0);
  raster->addWidget(m_minX, 0, 1);
  raster->addWidget(new QLabel(QtText(_("Anzeigeintervall")), this), 1, 0);
  raster->addWidget(m_anzeigeInt, 1, 1);
  raster->addWidget(m_anzeigeliste, 1, 2);
  raster->addWidget(new QLabel(QtText(_("Balkenbreite")), this), 2, 0);
  raster->addWidget(m_balkenBr, 2, 1);
  raster->addWidget(m_balkenListe, 2, 2);
  raster->setColumnStretch(3, 1);
  spalte->addLayout(raster);
  spalte->addStretch(1);

  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  knoepfe.OK->setObjectName(QStringLiteral("OkBtn"));
  knoepfe.Abbrechen->setObjectName(QStringLiteral("CancelBtn"));
  // Under their own names the buttons keep the standard width.
  for (QPushButton* knopf : {knoepfe.OK, knoepfe.Abbrechen}) knopf->setFixedWidth(StandardButtonBreite);
  spalte->addWidget(knoepfe.Panel);
  connect(knoepfe.OK, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(knoepfe.Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_anzeigeliste, &QComboBox::activated, this, [this] { AnzeigelisteChange(); });
  connect(m_balkenListe, &QComboBox::activated, this, [this] { BalkenListeChange(); });
  resize(340, 170);
  FormCreate();
}

void TZeitAchseDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TZeitAchseDlg::FormShow() {
  TNubForm::FormShow();
  if (m_gezeigt) return;
  m_gezeigt = true;
  // Each entry carries its view kind: a file may offer months without weeks.
  m_anzeigeliste->clear();
  // View kind a uses the name and factor of time unit a + 1; zeigeBreiten relies on the same
  // shift.
  for (uint8_t art : AngeboteneAnsichten(Z)) m_anzeigeliste->addItem(QtText(Z.Namen[art + 1u]), art);
  m_anzeigeliste->setCurrentIndex(std::max(m_anzeigeliste->findData(Z.Art), 0));
  m_niedrigsteEinheit = NiedrigsteBalkeneinheit(Z.Datenschritt);
  fuelleBalkenliste();
  ZeigeWerte();
}

// The bar units offered depend on the view, so the list is rebuilt whenever Z.Art may have
// changed. The entries carry their unit number because positions shift with the selection offered.
void TZeitAchseDlg::fuelleBalkenliste() {
  m_balkenListe->clear();
  for (int32_t e : AngeboteneBalkeneinheiten(Z, Z.Art)) m_balkenListe->addItem(QtText(Z.Namen[static_cast<size_t>(e)]), e);
  m_balkenListe->setCurrentIndex(std::max(m_balkenListe->findData(Z.Zeiteinheit), 0));
}

void TZeitAchseDlg::zeigeBreiten() {
  m_anzeigeInt->setWert(Z.Fensterbreite / Zeitfaktor(Z, Z.Art + 1));
  m_balkenBr->setWert(Z.Zeichenschritt / Zeitfaktor(Z, Z.Zeiteinheit));
}

// The field shows a date, so the start is split at midnight and the rest kept in m_tageszeit. A
// start at minute 3240 is day 2 (2880) plus 360; NehmeWerte adds the 360 back, and an unchanged
// date keeps its time of day.
void TZeitAchseDlg::ZeigeWerte() {
  const double tag = Mitternacht(Z.Fensteranfang);
  m_tageszeit = Z.Fensteranfang - tag;
  m_minX->setZeit(static_cast<int32_t>(tag));
  zeigeBreiten();
  SetzeGrenzen();
}

// The start comes first because Ansichtsbreite computes the window width from it.
void TZeitAchseDlg::NehmeWerte() {
  Z.Fensteranfang = m_minX->getZeit() + m_tageszeit;
  Z.Fensterbreite = Ansichtsbreite(Z.Art, m_anzeigeInt->getWert(), Z.Fensteranfang);
  Z.Zeichenschritt = m_balkenBr->getWert() * Zeitfaktor(Z, Z.Zeiteinheit);
}

void TZeitAchseDlg::SetzeGrenzen() {
  const TZeitAchsenGrenzen g = ZeitAchsenGrenzen(Z);
  SetzeGrenzenVon(*m_anzeigeInt, g.Breite);
  SetzeGrenzenVon(*m_balkenBr, g.Balken);
}

// Applies a new view at once. The typed date goes into Z before the width is computed, since the
// width depends on the start.
void TZeitAchseDlg::AnzeigelisteChange() {
  const QVariant daten = m_anzeigeliste->currentData();
  if (!daten.isValid()) return;
  const auto art = static_cast<uint8_t>(daten.toInt());
  Z.Fensteranfang = m_minX->getZeit() + m_tageszeit;
  // The number in the field counts in the view chosen (2 and "Tage" show two
  // days); without one, the view keeps the width it has.
  const double anzahl = m_anzeigeInt->getWert();
  // May be null when the model has no calendar axis for this view; width and bar step then fall
  // back to the values of Z.
  const TJahresAchse* achse = Kalenderachse(m_modell, art);
  const double breite = anzahl > 0         ? Ansichtsbreite(art, anzahl, Z.Fensteranfang)
                        : achse != nullptr ? achse->Z.Fensterbreite
                                           : Z.Fensterbreite;
  WaehleAnsicht(Z, art, breite, achse != nullptr ? achse->Z.Zeichenschritt : Z.Datenschritt, m_tageszeit);
  // Lists, date and widths are read from Z and follow WaehleAnsicht for that reason; the date is
  // set again because the start may have been moved.
  fuelleBalkenliste();
  m_minX->setZeit(static_cast<int32_t>(Z.Fensteranfang));
  // The width now counts in the view's unit, the bar in the unit held to it.
  zeigeBreiten();
  SetzeGrenzen();
}

void TZeitAchseDlg::BalkenListeChange() {
  const QVariant daten = m_balkenListe->currentData();
  // The number in the bar field stays and counts in the new unit: a 3 remains a 3, and NehmeWerte
  // multiplies it by the new factor on OK.
  if (daten.isValid()) Z.Zeiteinheit = daten.toInt();
  SetzeGrenzen();
}

void TZeitAchseDlg::OKBtnClick() {
  // NehmeWerte reads the date, so it is checked beforehand. The two numbers are checked
  // afterwards, against limits that depend on the values just taken over.
  if (!m_minX->PruefeDatum()) return;
  NehmeWerte();
  SetzeGrenzen();
  for (Tnumedit* feld : {m_anzeigeInt, m_balkenBr})
    if (!feld->PruefeNumedit()) return;
  accept();
}

bool ZeigeZeitAchseDlg(TGrafikModell& modell, TZeitachsensatz& z, QWidget* eltern) {
  TZeitAchseDlg dialog(modell, z, eltern);
  if (ZeigeModal(dialog) != QDialog::Accepted) return false;
  z = dialog.Z;
  return true;
}

// The leading :: is needed: inside the class the plain name finds the member function, which hides
// the free one. This dialog works without the model.
bool TQtZeitachsenDialoge::ZeigeXAchseDlg(TGrafikModell&, TZeitachsensatz& z) { return ::ZeigeXAchseDlg(z); }

bool TQtZeitachsenDialoge::ZeigeZeitAchseDlg(TGrafikModell& modell, TZeitachsensatz& z) {
  return ::ZeigeZeitAchseDlg(modell, z);
}
