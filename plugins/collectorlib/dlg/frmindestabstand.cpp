#include "plugins/collectorlib/dlg/frmindestabstand.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>

#include "foundation/einheiten/einheiten.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/dach/belegungsfeld.h"
#include "plugins/collectorlib/dach/mindestabstand.h"

namespace {

// The pitch must stay this far below the collector tilt [°].
constexpr double AbstandZurNeigung = 5.0;
// The collector length a user may give [m].
constexpr double MinimaleLaenge = 0.5, MaximaleLaenge = 50.0;
// The background of the grids' fixed first row (cream).
constexpr TFarbe FesteZeile = RGBFarbe(0xFF, 0xFB, 0xF0);

enum VorgabenZeile { ZeileB = 1, ZeileH, ZeileBeta, ZeileGamma, ZeileGammaAm };
enum ErgebnisZeile { ZeileD = 1, ZeileD1 };
constexpr int SpalteWert = 1;

QTableWidget* neuesGitter(const char* name, int zeilen) {
  auto* gitter = Benannt(new QTableWidget(zeilen, 3), name);
  gitter->horizontalHeader()->hide();
  gitter->verticalHeader()->hide();
  gitter->setSelectionMode(QAbstractItemView::SingleSelection);
  gitter->horizontalHeader()->setStretchLastSection(true);
  gitter->verticalHeader()->setDefaultSectionSize(gitter->fontMetrics().height() + 6);
  gitter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gitter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gitter->setFixedHeight(zeilen * gitter->verticalHeader()->defaultSectionSize() + 2 * gitter->frameWidth());
  return gitter;
}

std::string grad() { return _("GGG"); }

// Every column as wide as its texts, the grid as wide as its columns.
void passeBreiteAn(QTableWidget& gitter) {
  gitter.resizeColumnsToContents();
  int breite = 2 * gitter.frameWidth();
  for (int s = 0; s < gitter.columnCount(); ++s) {
    gitter.setColumnWidth(s, gitter.columnWidth(s) + 8);
    breite += gitter.columnWidth(s);
  }
  gitter.setMinimumWidth(breite);
}

}  // namespace

TfrMindestAbstand::TfrMindestAbstand(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("TfrMindestAbstand"));
  auto* spalten = new QHBoxLayout(this);
  Image1 = Benannt(new QLabel, "Image1");
  Image1->setPixmap(QPixmap(QtText(Pfade().ButtonBitmapPfad + "Mindestabstand.bmp")));
  Image1->setAlignment(Qt::AlignTop);
  spalten->addWidget(Image1);

  auto* rechts = new QVBoxLayout;
  auto* alphaZeile = new QHBoxLayout;
  // Alpha is an angle in degrees, shown as typed; no unit of the table
  // converts it.
  AdvNEditAlpha = Benannt(new TNEdit, "AdvNEditAlpha");
  AdvNEditAlpha->SetAWerteB(StandardWertebereich);
  AdvNEditAlpha->SetAMinimum("0");
  AdvNEditAlpha->SetAMaximum("15");
  AdvNEditAlpha->SetOnCalculate(
      [](double wert, const std::string&, std::string& zahl, std::string&, double&, double&) {
        zahl = ZahlFest(wert, 2, Zahlenformat().Dezimaltrenner);
      });
  AlphaEinheit = Benannt(new QLabel, "AlphaEinheit");
  AdvNEditAlpha->SetALabEnht(AlphaEinheit);
  alphaZeile->addWidget(NeuesLabel(N_("Alpha")));
  alphaZeile->addWidget(AdvNEditAlpha);
  alphaZeile->addWidget(AlphaEinheit, 1);
  rechts->addLayout(alphaZeile);

  AdvStringGridVorgaben = neuesGitter("AdvStringGridVorgaben", 6);
  AdvStringGridErgebnisse = neuesGitter("AdvStringGridErgebnisse", 3);
  rechts->addWidget(NeuesLabel(N_("Vorgaben")));
  rechts->addWidget(AdvStringGridVorgaben);
  rechts->addWidget(NeuesLabel(N_("Ergebnisse")));
  rechts->addWidget(AdvStringGridErgebnisse);
  HTMLabel1 = Benannt(new QLabel, "HTMLabel1");
  HTMLabel1->setWordWrap(true);
  rechts->addWidget(HTMLabel1);
  cbdwertVerwenden = Benannt(new QCheckBox(QtText(_("Wert fuEr d vorgeben"))), "cbdwertVerwenden");
  rechts->addWidget(cbdwertVerwenden);
  cbdwertVerwenden->hide();
  rechts->addStretch(1);
  spalten->addLayout(rechts, 1);

  for (QTableWidget* gitter : {AdvStringGridVorgaben, AdvStringGridErgebnisse}) {
    const char* kopf[] = {N_("Bezeichnung"), N_("Wert"), N_("Einheit")};
    for (int s = 0; s < 3; ++s) setzeZelle(*gitter, 0, s, _(kopf[s]));
  }
  const std::pair<int, const char*> vorgaben[] = {
      {ZeileB, "b"}, {ZeileH, "h"}, {ZeileBeta, "Beta"}, {ZeileGamma, "Gamma"}, {ZeileGammaAm, "Gamma am"}};
  for (const auto& [zeile, name] : vorgaben) setzeZelle(*AdvStringGridVorgaben, zeile, 0, name);
  setzeZelle(*AdvStringGridErgebnisse, ZeileD, 0, "d");
  setzeZelle(*AdvStringGridErgebnisse, ZeileD1, 0, "d1");

  try {
    TEinheiten einheiten;
    einheiten.SetDatei(EinheitenDatei());
    TUmrechnung laenge;
    einheiten.Umrechnen("l", 1.0, false, laenge);
    if (laenge.Faktor > 0) {
      m_laengenfaktor = laenge.Faktor;
      m_laengeneinheit = Uebersetze(laenge.EinhStr);
    }
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Mindestabstand ohne Einheitentabelle: ") + fehler.what());
  }

  connect(AdvNEditAlpha, &QLineEdit::editingFinished, this, &TfrMindestAbstand::AdvNEditAlphaValidChange);
  connect(AdvStringGridVorgaben, &QTableWidget::cellChanged, this,
          &TfrMindestAbstand::AdvStringGridVorgabenCellChanged);
  connect(AdvStringGridErgebnisse, &QTableWidget::cellChanged, this,
          &TfrMindestAbstand::AdvStringGridErgebnisseCellChanged);
  connect(cbdwertVerwenden, &QCheckBox::clicked, this, &TfrMindestAbstand::cbdwertVerwendenClick);
}

void TfrMindestAbstand::setzeZelle(QTableWidget& gitter, int zeile, int spalte, const std::string& text,
                                   bool editierbar) {
  const bool vorher = m_fuellen;
  m_fuellen = true;
  QTableWidgetItem* zelle = gitter.item(zeile, spalte);
  if (zelle == nullptr) {
    zelle = new QTableWidgetItem;
    gitter.setItem(zeile, spalte, zelle);
  }
  zelle->setText(QtText(text));
  zelle->setFlags(editierbar ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (zeile == 0)
    zelle->setBackground(QtFarbe(FesteZeile));
  else
    zelle->setBackground(editierbar ? QBrush(QtFarbe(Hervorhebung)) : QBrush());
  m_fuellen = vorher;
}

std::string TfrMindestAbstand::laenge(double meter) const {
  return ZahlFest(meter / m_laengenfaktor, 2, Zahlenformat().Dezimaltrenner);
}

bool TfrMindestAbstand::liesLaenge(const QTableWidgetItem* zelle, double& meter) const {
  double wert = 0;
  if (zelle == nullptr || !LiesZahlGanz(Trim(StdText(zelle->text())), Zahlenformat().Dezimaltrenner, wert))
    return false;
  meter = wert * m_laengenfaktor;
  return true;
}

void TfrMindestAbstand::rechne() {
  m_abstand->Berechne();
  if (m_dach != nullptr) alleFelderBelegen(*m_dach);
}

void TfrMindestAbstand::Fuellen() {
  if (m_abstand == nullptr) return;
  cbdwertVerwenden->setChecked(m_abstand->WertVorgeben);
  m_abstand->Berechne();
  zeigeVorgaben();
  zeigeErgebnisse();
  zeigeAlpha();
  passeBreiteAn(*AdvStringGridVorgaben);
  passeBreiteAn(*AdvStringGridErgebnisse);
}

void TfrMindestAbstand::zeigeAlpha() {
  const double grenze = m_abstand->Daten.Beta - AbstandZurNeigung;
  AdvNEditAlpha->SetWert(m_abstand->Daten.Alpha);
  AlphaEinheit->setText(QtText(grad() + Format(" (Alpha < %f)", {grenze})));
  AdvNEditAlpha->SetAMaximum(ZahlAllgemein(grenze, '.'));
}

void TfrMindestAbstand::zeigeVorgaben() {
  const TMindestabstandDaten& d = m_abstand->Daten;
  QTableWidget& g = *AdvStringGridVorgaben;
  setzeZelle(g, ZeileB, SpalteWert, laenge(d.b), m_bEditierbar);
  setzeZelle(g, ZeileB, 2, m_laengeneinheit);
  setzeZelle(g, ZeileH, SpalteWert, laenge(m_abstand->Hoehe()));
  setzeZelle(g, ZeileH, 2, m_laengeneinheit);
  setzeZelle(g, ZeileBeta, SpalteWert, ZahlFest(d.Beta, 2, Zahlenformat().Dezimaltrenner));
  setzeZelle(g, ZeileBeta, 2, grad());
  setzeZelle(g, ZeileGamma, SpalteWert, ZahlFest(d.Gamma, 2, Zahlenformat().Dezimaltrenner));
  setzeZelle(g, ZeileGamma, 2, grad());
  // The design day without its year, and the hour.
  const std::string tag = DatumZeitText(TagMonatMuster(Zahlenformat().KurzesDatumsformat), d.Datum);
  setzeZelle(g, ZeileGammaAm, SpalteWert, tag + " " + DatumZeitText("h", d.Datum) + ":00");
  setzeZelle(g, ZeileGammaAm, 2, "-");
}

void TfrMindestAbstand::zeigeErgebnisse() {
  const TMindestabstandDaten& d = m_abstand->Daten;
  QTableWidget& g = *AdvStringGridErgebnisse;
  setzeZelle(g, ZeileD, SpalteWert, laenge(d.d), m_abstand->WertVorgeben);
  setzeZelle(g, ZeileD, 2, m_laengeneinheit);
  setzeZelle(g, ZeileD1, SpalteWert, laenge(d.d1));
  setzeZelle(g, ZeileD1, 2, m_laengeneinheit);
}

// A pitch from 0 to 5° below the collector tilt is taken; any other input
// shows the previous pitch again.
void TfrMindestAbstand::AdvNEditAlphaValidChange() {
  if (m_abstand == nullptr) return;
  double alpha = 0;
  if (GueltigerWert(*AdvNEditAlpha, alpha) && alpha >= 0 &&
      alpha <= m_abstand->Daten.Beta - AbstandZurNeigung) {
    m_abstand->Daten.Alpha = alpha;
    rechne();
    zeigeVorgaben();
    zeigeErgebnisse();
  }
  zeigeAlpha();
}

// The collector length, when it may be edited: 0.5 to 50 m.
void TfrMindestAbstand::AdvStringGridVorgabenCellChanged(int zeile, int spalte) {
  if (m_fuellen || m_abstand == nullptr || zeile != ZeileB || spalte != SpalteWert || !m_bEditierbar) return;
  double b = 0;
  if (liesLaenge(AdvStringGridVorgaben->item(zeile, spalte), b) && b >= MinimaleLaenge && b <= MaximaleLaenge) {
    m_abstand->Daten.b = b;
    rechne();
  } else {
    Piep();
  }
  zeigeVorgaben();
  zeigeErgebnisse();
}

// A given distance, at least the collector's projection on the surface.
void TfrMindestAbstand::AdvStringGridErgebnisseCellChanged(int zeile, int spalte) {
  if (m_fuellen || m_abstand == nullptr || zeile != ZeileD || spalte != SpalteWert || !m_abstand->WertVorgeben)
    return;
  double d = 0;
  if (liesLaenge(AdvStringGridErgebnisse->item(zeile, spalte), d) && d >= m_abstand->Projektion()) {
    m_abstand->Daten.d = d;
    rechne();
  } else {
    Piep();
  }
  zeigeErgebnisse();
}

void TfrMindestAbstand::cbdwertVerwendenClick() {
  if (m_abstand == nullptr || !cbdwertVerwenden->hasFocus()) return;
  m_abstand->WertVorgeben = cbdwertVerwenden->isChecked();
  if (!m_abstand->WertVorgeben) rechne();
  zeigeErgebnisse();
}
