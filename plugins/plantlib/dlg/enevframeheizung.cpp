/*
 * Edits the heating demand as twelve monthly values, together with the choices describing the
 * heating surfaces. Typed cells and pasted lists are parsed, stored as numbers in the table items
 * and reported through meldeAenderung; uebernehme later reads those numbers, not the displayed
 * text. m_eingabeart remembers the input kind the grid was last filled for and so decides which
 * column is editable, while m_schreibt keeps the page's own cell writes from being taken for user
 * input. The radio buttons may already show a new kind while the grid still holds the old one,
 * until zeige runs again.
 */
#include "plugins/plantlib/dlg/enevframeheizung.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <vector>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"
#include "foundation/ui/zwischenablage.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/dlg/enevmonatstabelle.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

// The choice's box: the translated texts, each item carrying its stored number.
QComboBox* auswahl(QGridLayout& raster, int zeile, const char* name, const char* text,
                   std::span<const char* const> eintraege) {
  raster.addWidget(NeuesLabel(text), zeile, 0);
  auto* box = Benannt(new QComboBox, name);
  // Stored numbers start at 1: the first text carries 1, the second 2. The order of the texts
  // therefore fixes the meaning of saved values.
  for (size_t i = 0; i < eintraege.size(); ++i) box->addItem(QtText(_(eintraege[i])), static_cast<int>(i + 1));
  box->setMinimumContentsLength(18);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  raster.addWidget(box, zeile, 1);
  return box;
}

// A number without an item, such as 0, makes findData return -1, which leaves the box without a
// selection instead of showing a wrong choice.
void waehle(QComboBox& box, uint8_t wert) { box.setCurrentIndex(box.findData(static_cast<int>(wert))); }

// Without a selection currentData is invalid and the previous number is returned, so a stored 0
// that waehle could not show survives uebernehme unchanged.
uint8_t gewaehlt(const QComboBox& box, uint8_t vorher) {
  const QVariant wert = box.currentData();
  return wert.isValid() ? static_cast<uint8_t>(wert.toInt()) : vorher;
}

MonatsWerte& eingabereihe(EnEVEnergien& e, int eingabeart) {
  return eingabeart == 1 ? e.Heizwaerme_Nutzenergie : e.Heizwaerme_Erzeuger;
}

}  // namespace

TEnEVFrameHeizung::TEnEVFrameHeizung(QWidget* eltern) : TEnEVFrame(N_("HeizwaErmebedarf"), eltern) {
  PN_KeineHeizung = NeueAbdeckung("PN_KeineHeizung", EnEVKeineHeizungText);
  PN_Heizung = Benannt(new QWidget, "PN_Heizung");
  auto* spalte = new QVBoxLayout(PN_Heizung);
  spalte->setContentsMargins(0, 0, 0, 0);

  QGroupBox* bedarf = NeueGruppe("GB_Bedarfseingabe", N_("Bedarfseingabe"));
  auto* arten = new QButtonGroup(this);
  auto* artenZeile = new QHBoxLayout(bedarf);
  RB_Nutzenergie = NeuerRadioknopf("RB_Nutzenergie", N_("Nutzenergie"), *arten);
  RB_Erzeugerwaermeabgabe = NeuerRadioknopf("RB_Erzeugerwaermeabgabe", N_("ErzeugerwaErmeabgabe"), *arten);
  artenZeile->addWidget(RB_Nutzenergie);
  artenZeile->addWidget(RB_Erzeugerwaermeabgabe);
  artenZeile->addStretch();

  GB_Heizgeraete = NeueGruppe("GB_Heizgeraete", N_("Art der HeizgeraEte"));
  auto* geraete = new QGridLayout(GB_Heizgeraete);
  auto* flaechen = new QButtonGroup(this);
  RB_FreieHeizflaechen =
      NeuerRadioknopf("RB_FreieHeizflaechen", N_("Freie HeizflaEchen (HeizkoErper)"), *flaechen);
  RB_Flaechenheizungen = NeuerRadioknopf(
      "RB_Flaechenheizungen", N_("Bauteilintegrierte HeizflaEchen (FlaEchenheizungen)"), *flaechen);
  auto* hk = new QGridLayout;
  CB_HK_Raumtemperaturregelung =
      auswahl(*hk, 0, "CB_HK_Raumtemperaturregelung", N_("Temperaturregelung"), EnEVHK_Raumtemperaturregelungen);
  CB_HK_Uebertemperatur = auswahl(*hk, 1, "CB_HK_Uebertemperatur", N_("UEbertemperatur"), EnEVHK_Uebertemperaturen);
  CB_HK_Anordnung = auswahl(*hk, 2, "CB_HK_Anordnung", N_("HK-Anordnung"), EnEVHK_Anordnungen);
  auto* fh = new QGridLayout;
  CB_FH_Raumtemperaturregelung =
      auswahl(*fh, 0, "CB_FH_Raumtemperaturregelung", N_("Temperaturregelung"), EnEVFH_Raumtemperaturregelungen);
  CB_FH_System = auswahl(*fh, 1, "CB_FH_System", N_("System"), EnEVFH_Systeme);
  CB_FH_Daemmung = auswahl(*fh, 2, "CB_FH_Daemmung", N_("DaEmmung"), EnEVFH_Daemmungen);
  geraete->addWidget(RB_FreieHeizflaechen, 0, 0);
  geraete->addLayout(hk, 1, 0);
  geraete->addWidget(RB_Flaechenheizungen, 2, 0);
  geraete->addLayout(fh, 3, 0);

  GR_Heizung = NeueMonatstabelle("GR_Heizung",
                                 {N_("Nutzenergie"), N_("UEbergabe"), N_("Verteilung"), N_("Erzeuger")});
  GR_Heizung->setSelectionMode(QAbstractItemView::SingleSelection);
  GR_Heizung->setFixedSize(350, 284);
  GR_Heizung->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  // The filter sees only events sent to the table itself. An open cell editor is a widget of its
  // own, so pasting there stays ordinary text input.
  GR_Heizung->installEventFilter(this);
  auto* hinweis = new QLabel(QtText(_("Alle Werte in Kilowattstunden (kWh).")));
  hinweis->setObjectName(QStringLiteral("LBL_Hinweis"));

  auto* oben = new QHBoxLayout;
  auto* links = new QVBoxLayout;
  links->addWidget(bedarf);
  links->addWidget(GB_Heizgeraete);
  links->addStretch();
  oben->addLayout(links, 1);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(GR_Heizung);
  rechts->addWidget(hinweis);
  rechts->addStretch();
  oben->addLayout(rechts);
  spalte->addLayout(oben);
  Inhalt().addWidget(PN_Heizung, 1);
  Inhalt().addWidget(PN_KeineHeizung, 1);

  // Nothing on the page is rearranged here; the editable column and the heating surface group
  // follow when zeige runs with the new kind.
  for (QRadioButton* knopf : {RB_Nutzenergie, RB_Erzeugerwaermeabgabe})
    QObject::connect(knopf, &QRadioButton::clicked, this, [this] { meldeAenderung(); });
  for (QRadioButton* knopf : {RB_FreieHeizflaechen, RB_Flaechenheizungen})
    QObject::connect(knopf, &QRadioButton::clicked, this, [this] {
      schaltbareGeraete();
      meldeAenderung();
    });
  // activated reports the user's choice only, not the setCurrentIndex calls made by waehle.
  for (QComboBox* box : {CB_HK_Raumtemperaturregelung, CB_HK_Uebertemperatur, CB_HK_Anordnung,
                         CB_FH_Raumtemperaturregelung, CB_FH_System, CB_FH_Daemmung})
    QObject::connect(box, &QComboBox::activated, this, [this] { meldeAenderung(); });
  QObject::connect(GR_Heizung, &QTableWidget::currentCellChanged, this,
                   [this](int zeile, int spalte, int, int) { behalteAuswahl(zeile, spalte); });
  QObject::connect(GR_Heizung, &QTableWidget::cellChanged, this,
                   [this](int zeile, int spalte) { zelleGeaendert(zeile, spalte); });
}

// Follows the kind the grid was filled for, not the radio buttons: right after a click those are
// ahead of the cells.
int TEnEVFrameHeizung::editierbareSpalte() const {
  return m_eingabeart == 1 ? SpalteNutzenergie : SpalteErzeuger;
}

void TEnEVFrameHeizung::schaltbareGeraete() {
  // The boxes of the other surface kind are disabled but keep their selection, and uebernehme
  // stores both sets, so switching back and forth loses nothing.
  const bool heizkoerper = RB_FreieHeizflaechen->isChecked();
  for (QComboBox* box : {CB_HK_Raumtemperaturregelung, CB_HK_Uebertemperatur, CB_HK_Anordnung})
    box->setEnabled(heizkoerper);
  for (QComboBox* box : {CB_FH_Raumtemperaturregelung, CB_FH_System, CB_FH_Daemmung}) box->setEnabled(!heizkoerper);
}

void TEnEVFrameHeizung::behalteAuswahl(int zeile, int spalte) {
  // Row -1 means the table has no current cell, and none is forced.
  if (zeile < 0) return;
  // Pulls the selection out of the sum row and the read-only columns. With input kind 2, a click
  // on the sum row in column 1 ends in the last month, column 3. setCurrentCell triggers this
  // method again through currentCellChanged; the cell then fits, so the recursion ends after one
  // step.
  const int ziel = std::min(zeile, EnEVSummenzeile - 1);
  if (ziel != zeile || spalte != editierbareSpalte()) GR_Heizung->setCurrentCell(ziel, editierbareSpalte());
}

bool TEnEVFrameHeizung::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == GR_Heizung && !PN_Heizung->isHidden()) {
    // Gaining the focus starts at the first month of the editable column.
    if (ereignis->type() == QEvent::FocusIn) GR_Heizung->setCurrentCell(0, editierbareSpalte());
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Paste)) {
      fuegeEin(Zwischenablage().Text());
      // Consumes the key even if the paste was refused, so the table does not handle it as well.
      return true;
    }
  }
  return TEnEVFrame::eventFilter(objekt, ereignis);
}

double TEnEVFrameHeizung::zellwert(int zeile, int spalte) const {
  // The number is kept under UserRole beside the text. Typing changes the text only, so during
  // zelleGeaendert this still answers the value before the edit.
  return GR_Heizung->item(zeile, spalte)->data(Qt::UserRole).toDouble();
}

void TEnEVFrameHeizung::schreibeZelle(int zeile, int spalte, double wert) {
  // setData and setText each emit cellChanged synchronously; without the flag zelleGeaendert would
  // take them for user input. The flag is cleared at the end rather than restored, so this must
  // not be called while a caller still needs it set.
  m_schreibt = true;
  QTableWidgetItem* z = GR_Heizung->item(zeile, spalte);
  z->setData(Qt::UserRole, wert);
  z->setText(MonatstabellenZahl(wert));
  m_schreibt = false;
}

void TEnEVFrameHeizung::zelleGeaendert(int zeile, int spalte) {
  if (m_schreibt || !Benachrichtigen || zeile >= EnEVSummenzeile || spalte != editierbareSpalte()) return;
  const double vorher = zellwert(zeile, spalte);
  try {
    const double wert = EinheitenTextZuWert(StdText(GR_Heizung->item(zeile, spalte)->text()), 0, 1);
    // Writing the value back stores the number and replaces the typed text with the table's own
    // number format, before the dialog reads the cell through uebernehme.
    schreibeZelle(zeile, spalte, wert);
    meldeAenderung();
  } catch (const Enub_StrToFloatError&) {
    // Text that is no number is replaced by the previous value, and no change is reported.
    schreibeZelle(zeile, spalte, vorher);
    Piep();
  }
}

bool TEnEVFrameHeizung::fuegeEin(std::string_view text) {
  // A copied column usually ends in a line break, which yields empty parts at the end: "10\t20\n"
  // splits into "10", "20" and "", and the last is dropped below. Otherwise it would count as a
  // value.
  QStringList teile = QtText(text).split(QRegularExpression(QStringLiteral("[\t\r\n]")));
  while (!teile.isEmpty() && teile.back().trimmed().isEmpty()) teile.removeLast();
  const int start = std::max(GR_Heizung->currentRow(), 0);
  std::vector<double> werte;
  try {
    // All parts are parsed before the first cell is written, so a bad entry in the middle leaves
    // the grid untouched.
    for (const QString& teil : teile) werte.push_back(EinheitenTextZuWert(StdText(teil.trimmed()), 0, 1));
  } catch (const Enub_StrToFloatError&) {
    werte.clear();
  }
  // The values must end above the sum row, which is row 12: from row 10 two values fit (10 + 2 =
  // 12), three are refused (13). A parse error arrives here as an empty list.
  if (werte.empty() || start + static_cast<int>(werte.size()) > EnEVSummenzeile) {
    Piep();
    return false;
  }
  for (size_t i = 0; i < werte.size(); ++i) schreibeZelle(start + static_cast<int>(i), editierbareSpalte(), werte[i]);
  // One notification for the whole list, so the calculations run once and not per cell.
  meldeAenderung();
  return true;
}

void TEnEVFrameHeizung::uebernehme(EnEVModell& modell) {
  if (modell.Solaranlage().getAnlagenart() != 2) return;
  EnEVGebaeude& g = modell.Gebaeude();
  // The cells belong to the kind the model still holds, so that kind, not the radio button, picks
  // the column. After a click from kind 2 to 1, column 0 still holds the zeros zeige put there;
  // going by the button would overwrite the useful energy series with them.
  const int art = g.Eingabeart == 1 ? 1 : 2;
  const int spalte = art == 1 ? SpalteNutzenergie : SpalteErzeuger;
  MonatsWerte werte;
  for (int monat = 0; monat < 12; ++monat) werte.setWert(monat, zellwert(monat, spalte));
  // The grid shows the standard calculation only, but both calculations must start from the same
  // demand.
  werte.kopiereNach(eingabereihe(modell.Standard().Energien(), art));
  werte.kopiereNach(eingabereihe(modell.Planung().Energien(), art));
  // Only now may the new kind replace the old one, since the copying above depended on it.
  g.Eingabeart = RB_Nutzenergie->isChecked() ? 1 : 2;
  g.Heizflaechenart = RB_Flaechenheizungen->isChecked() ? 2 : 1;
  g.HK_Raumtemperaturregelung = gewaehlt(*CB_HK_Raumtemperaturregelung, g.HK_Raumtemperaturregelung);
  g.HK_Uebertemperatur = gewaehlt(*CB_HK_Uebertemperatur, g.HK_Uebertemperatur);
  g.HK_Anordnung = gewaehlt(*CB_HK_Anordnung, g.HK_Anordnung);
  g.FH_Raumtemperaturregelung = gewaehlt(*CB_FH_Raumtemperaturregelung, g.FH_Raumtemperaturregelung);
  g.FH_System = gewaehlt(*CB_FH_System, g.FH_System);
  g.FH_Daemmung = gewaehlt(*CB_FH_Daemmung, g.FH_Daemmung);
}

void TEnEVFrameHeizung::zeige(const EnEVModell& modell) {
  const bool heizung = modell.Solaranlage().getAnlagenart() == 2;
  PN_Heizung->setVisible(heizung);
  PN_KeineHeizung->setVisible(!heizung);
  if (!heizung) return;
  const TStilleSeite still(*this);
  const EnEVGebaeude& g = modell.Gebaeude();
  // Set before anything below asks editierbareSpalte, which relies on it.
  m_eingabeart = g.Eingabeart == 1 ? 1 : 2;
  RB_Nutzenergie->setChecked(m_eingabeart == 1);
  RB_Erzeugerwaermeabgabe->setChecked(m_eingabeart == 2);
  GB_Heizgeraete->setVisible(m_eingabeart == 1);
  RB_FreieHeizflaechen->setChecked(g.Heizflaechenart != 2);
  RB_Flaechenheizungen->setChecked(g.Heizflaechenart == 2);
  waehle(*CB_HK_Raumtemperaturregelung, g.HK_Raumtemperaturregelung);
  waehle(*CB_HK_Uebertemperatur, g.HK_Uebertemperatur);
  waehle(*CB_HK_Anordnung, g.HK_Anordnung);
  waehle(*CB_FH_Raumtemperaturregelung, g.FH_Raumtemperaturregelung);
  waehle(*CB_FH_System, g.FH_System);
  waehle(*CB_FH_Daemmung, g.FH_Daemmung);
  schaltbareGeraete();

  const EnEVEnergien& e = modell.Standard().Energien();
  const MonatsWerte* reihen[] = {&e.Heizwaerme_Nutzenergie, &e.Heizwaerme_Uebergabe, &e.Heizwaerme_Verteilung,
                                 &e.Heizwaerme_Erzeuger};
  // Held over the whole fill, because the text, data and flag changes of the items emit
  // cellChanged too.
  m_schreibt = true;
  for (int spalte = 0; spalte < 4; ++spalte) {
    // With the generator's output as input, the three series before it are left blank; with useful
    // energy all four columns are shown.
    const bool gefuellt = m_eingabeart == 1 || spalte == SpalteErzeuger;
    if (gefuellt)
      SchreibeMonatsspalte(*GR_Heizung, spalte, *reihen[spalte]);
    else
      LeereMonatsspalte(*GR_Heizung, spalte);
    for (int zeile = 0; zeile <= EnEVSummenzeile; ++zeile) {
      QTableWidgetItem* z = GR_Heizung->item(zeile, spalte);
      // Blank columns and the sum row store 0.0; zellwert is read for month rows only, so the sum
      // row's number is not used.
      z->setData(Qt::UserRole, zeile < EnEVSummenzeile && gefuellt ? reihen[spalte]->Wert(zeile) : 0.0);
      // Flags are set anew for each cell because the editable column moves between 0 and 3 with
      // the input kind.
      const bool editierbar = spalte == editierbareSpalte() && zeile < EnEVSummenzeile;
      z->setFlags(editierbar ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
  }
  m_schreibt = false;
  // The old current cell may now lie in a read-only column: (4, 0) moves to (4, 3) after a change
  // to kind 2.
  behalteAuswahl(GR_Heizung->currentRow(), GR_Heizung->currentColumn());
}
