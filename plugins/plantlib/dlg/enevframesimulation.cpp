#include "plugins/plantlib/dlg/enevframesimulation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/kern/formatierung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

// Beyond this deviation from the norm's generator output [%] the page says so.
constexpr double Abweichungsschwelle = 5.0;

// A value of the page, right-aligned in its column.
QLabel* wertzeile(QGridLayout& raster, const std::string& name, const char* text) {
  QLabel* wert = TEnEVFrame::NeueWertzeile(raster, name.c_str(), text);
  wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return wert;
}

// The groups' captions and values in columns of the same width, whatever
// the captions are.
void spalten(QGridLayout& raster) {
  raster.setColumnMinimumWidth(0, 160);
  raster.setColumnMinimumWidth(1, 120);
  raster.setColumnStretch(2, 1);
}

QString energie(double kWh) { return QtText(Format("%.0f kWh/a", {kWh})); }
QString anteil(double prozent) { return QtText(Format("%.1f %%", {prozent})); }

// The group of one service; `name` ends the controls' names ("WW", "Hzg").
QGroupBox* dienstgruppe(TEnEVFrameSimulation::TDienst& d, const char* gruppe, const char* titel,
                        const std::string& name, const char* keineTrennung) {
  QGroupBox* box = NeueGruppe(gruppe, titel);
  auto* spalte = new QVBoxLayout(box);
  d.PN_Werte = new QWidget;
  d.PN_Werte->setObjectName(QtText("PN_Werte" + name));
  auto* raster = new QGridLayout(d.PN_Werte);
  raster->setContentsMargins(0, 0, 0, 0);
  d.LBL_Erzeugerabgabe = wertzeile(*raster, "LBL_Erzeugerabgabe" + name, N_("Erzeugerabgabe"));
  d.LBL_Solarertrag = wertzeile(*raster, "LBL_Solarertrag" + name, N_("Solarertrag"));
  d.LBL_Deckungsanteil = wertzeile(*raster, "LBL_Deckungsanteil" + name, N_("Deckungsanteil"));
  d.LBL_Abweichung = Benannt(new QLabel, ("LBL_Abweichung" + name).c_str());
  raster->addWidget(d.LBL_Abweichung, 0, 2);
  spalten(*raster);
  d.LBL_KeineTrennung = TEnEVFrame::NeueAbdeckung(("LBL_KeineTrennung" + name).c_str(), keineTrennung);
  spalte->addWidget(d.PN_Werte);
  spalte->addWidget(d.LBL_KeineTrennung);
  return box;
}

void zeigeDienst(TEnEVFrameSimulation::TDienst& d, bool getrennt, const MonatsWerte& erzeuger,
                 const MonatsWerte& normErzeuger, const MonatsWerte& solarertrag, double deckung) {
  d.PN_Werte->setVisible(getrennt);
  d.LBL_KeineTrennung->setVisible(!getrennt);
  if (!getrennt) return;
  d.LBL_Erzeugerabgabe->setText(energie(erzeuger.Summe()));
  d.LBL_Solarertrag->setText(energie(solarertrag.Summe()));
  d.LBL_Deckungsanteil->setText(anteil(deckung));
  d.LBL_Abweichung->setText(QtText(EnEVAbweichungstext(erzeuger.Summe(), normErzeuger.Summe())));
}

}  // namespace

std::string EnEVAbweichungstext(double simuliert, double norm) {
  if (norm == 0) return {};
  const double d = (simuliert - norm) * 100.0 / norm;
  if (!(std::fabs(d) > Abweichungsschwelle)) return {};
  return "(" + std::string(d >= 0 ? "+" : "-") + Format("%-.2f", {std::fabs(d)}) + " % " +
         _("Abweichung vom Normbedarf") + ")";
}

TEnEVFrameSimulation::TEnEVFrameSimulation(QWidget* eltern) : TEnEVFrame(N_("Simulationsergebnisse"), eltern) {
  LBL_KeineErgebnisse =
      NeueAbdeckung("LBL_KeineErgebnisse", N_("Es liegen keine guEltigen Simulationsergebnisse vor."));
  PN_Ergebnisse = Benannt(new QWidget, "PN_Ergebnisse");
  auto* spalte = new QVBoxLayout(PN_Ergebnisse);
  spalte->setContentsMargins(0, 0, 0, 0);

  QGroupBox* gesamt = NeueGruppe("GB_Gesamt", N_("Gesamt"));
  auto* raster = new QGridLayout(gesamt);
  LBL_Solarertrag = wertzeile(*raster, "LBL_Solarertrag", N_("Solarertrag"));
  LBL_Deckungsanteil = wertzeile(*raster, "LBL_Deckungsanteil", N_("Deckungsanteil"));
  spalten(*raster);
  spalte->addWidget(gesamt);
  spalte->addWidget(dienstgruppe(
      Warmwasser, "GB_Warmwasser", N_("Warmwasser"), "WW",
      N_("Bei diesem System kann keine gesonderte Deckung fuEr die Warmwasserversorgung ermittelt werden.")));
  GB_Heizung = dienstgruppe(
      Heizung, "GB_Heizung", N_("Heizung"), "Hzg",
      N_("Bei diesem System kann keine gesonderte Deckung fuEr die HeizungsunterstuEtzung ermittelt werden."));
  PN_KeineHeizung = NeueAbdeckung("PN_KeineHeizung", EnEVKeineHeizungText);
  GB_Heizung->layout()->addWidget(PN_KeineHeizung);
  spalte->addWidget(GB_Heizung);
  spalte->addStretch();

  Inhalt().addWidget(PN_Ergebnisse, 1);
  Inhalt().addWidget(LBL_KeineErgebnisse, 1);
}

void TEnEVFrameSimulation::zeige(const EnEVModell& modell) {
  if (modell.Simulation().ErgebnisseGueltig()) {
    zeigeErgebnisse(modell.Simulation().Energien(), modell.Standard().Energien(), modell.Solaranlage());
    return;
  }
  PN_Ergebnisse->hide();
  LBL_KeineErgebnisse->show();
}

void TEnEVFrameSimulation::zeigeErgebnisse(const EnEVEnergien& simulation, const EnEVEnergien& norm,
                                           const EnEVSolaranlage& anlage) {
  PN_Ergebnisse->show();
  LBL_KeineErgebnisse->hide();
  LBL_Solarertrag->setText(energie(simulation.Solarertrag.Summe()));
  LBL_Deckungsanteil->setText(anteil(simulation.Deckung()));
  const bool getrennt = anlage.trennungMoeglich();
  zeigeDienst(Warmwasser, getrennt, simulation.Warmwasser_Erzeuger, norm.Warmwasser_Erzeuger, simulation.Solarertrag_WW,
              simulation.DeckungWW());
  const bool heizung = anlage.getAnlagenart() == 2;
  PN_KeineHeizung->setVisible(!heizung);
  if (heizung) {
    zeigeDienst(Heizung, getrennt, simulation.Heizwaerme_Erzeuger, norm.Heizwaerme_Erzeuger, simulation.Solarertrag_Hzg,
                simulation.DeckungHzg());
  } else {
    Heizung.PN_Werte->hide();
    Heizung.LBL_KeineTrennung->hide();
  }
}
