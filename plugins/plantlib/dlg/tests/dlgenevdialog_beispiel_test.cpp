// The energy-saving regulation dialog on the bundled type-A example: its
// snapshot with the defaults of a new module, both norm calculations done,
// and the simulation's year where a page shows it.
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/komponenten/vektorzeichnung.h"
#include "foundation/ui/qtsvgzeichnung.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/plantlib/dlg/dlgenevdialog.h"
#include "plugins/plantlib/dlg/enevframegebaeude.h"
#include "plugins/plantlib/dlg/enevframeheizung.h"
#include "plugins/plantlib/dlg/enevframerandbedingungen.h"
#include "plugins/plantlib/dlg/enevframesimulation.h"
#include "plugins/plantlib/dlg/enevframesolarertrag.h"
#include "plugins/plantlib/dlg/enevframewarmwasser.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevbericht.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

class EnEVDialogBeispielTest : public BeispielUmgebung {
 protected:
  void TearDown() override {
    m_modell.reset();  // its copy of the system before the libraries holding its code close
    BeispielUmgebung::TearDown();
  }
  // The example's snapshot with the defaults of a new module, both norm
  // calculations done.
  EnEVModell& rechne() {
    m_modell = std::make_unique<EnEVModell>(ErfasseEnEVSolaranlage(*anlage), EnEVStandardparameter());
    m_modell->Standard().rechne();
    m_modell->Planung().rechne();
    return *m_modell;
  }

 private:
  std::unique_ptr<EnEVModell> m_modell;
};

TEST_F(EnEVDialogBeispielTest, TheTypeAExampleOnThePages) {
  EnEVModell& modell = rechne();
  TDlgEnEVDialog dialog;
  dialog.show();
  dialog.zeigeModell(modell);
  EnEVParameterblock vorher = EnEVStandardparameter(), danach = vorher;
  modell.schreibeParameter(vorher);
  dialog.uebernehmeModell(modell);
  modell.schreibeParameter(danach);
  EXPECT_EQ(std::memcmp(&vorher, &danach, sizeof vorher), 0);

  auto& g = *dynamic_cast<TEnEVFrameGebaeude*>(dialog.Seite(EnEVSeite::Gebaeude));
  EXPECT_EQ(g.LBL_Nettogrundflaeche->text(), "176 mQUU");
  auto& w = *dynamic_cast<TEnEVFrameWarmwasser*>(dialog.Seite(EnEVSeite::Warmwasser));
  EXPECT_EQ(w.GR_Warmwasser->item(12, 0)->text(), "2,112");
  EXPECT_NE(w.LBL_Erlaeuterung->text().indexOf("von 125 Litern pro Tag"), -1);
  dialog.schalteUm(EnEVSeite::Heizung);
  auto& h = *dynamic_cast<TEnEVFrameHeizung*>(dialog.Seite(EnEVSeite::Heizung));
  EXPECT_TRUE(h.PN_KeineHeizung->isVisible());

  // The example's single store in the small default building: no buffer
  // rows until the building is large.
  dialog.schalteUm(EnEVSeite::Randbedingungen);
  auto& r = *dynamic_cast<TEnEVFrameRandbedingungen*>(dialog.Seite(EnEVSeite::Randbedingungen));
  EXPECT_EQ(r.LBL_Heizungsunterstuetzung->text(), "nein");
  QTableWidget& grid = *r.GR_Randbedingungen;
  EXPECT_EQ(grid.rowCount(), 11);
  EXPECT_EQ(grid.verticalHeaderItem(7)->text(), "Spez. WaErmekapazitaEt");
  modell.Gebaeude().BeheizteWohnflaeche = 1000;
  dialog.zeigeModell(modell);
  EXPECT_EQ(grid.rowCount(), 13);
  EXPECT_EQ(grid.verticalHeaderItem(12)->text(), "Pufferspeicher, taEglicher Energieverlust");

  auto& s = *dynamic_cast<TEnEVFrameSimulation*>(dialog.Seite(EnEVSeite::Simulation));
  dialog.schalteUm(EnEVSeite::Simulation);
  EXPECT_TRUE(s.LBL_KeineErgebnisse->isVisible());
}

// The norm page shows the standard calculation's factors in their formats.
TEST_F(EnEVDialogBeispielTest, TheNormPageShowsTheStandardCalculationsFactors) {
  EnEVModell& modell = rechne();
  TDlgEnEVDialog dialog;
  dialog.show();
  dialog.zeigeModell(modell);
  const EnEVNormRechengang& n = modell.Standard();
  const EnEVRandbedingungen& r = n.Randbedingungen();
  struct Fall {
    const char* name;
    double wert;
    int dezimalen;
  } const faelle[] = {
      {"LBL_Q_sys", n.Q_sys(), 0},        {"LBL_f_NGA", n.f_NGA(), 3},     {"LBL_f_slr", n.f_slr(), 3},
      {"LBL_f_s_loss", n.f_s_loss(), 3},  {"LBL_f_h_T", n.f_h_T(), 3},     {"LBL_f_s_Vaux", n.f_s_Vaux(), 3},
      {"LBL_Kollektorflaeche", r.Kollektorflaeche, 0}, {"LBL_Azimut", r.Azimut, 0},
      {"LBL_Neigung", r.Neigung, 0},      {"LBL_slr", n.slr(), 8},         {"LBL_f_K_w", n.f_K_w(), 3},
  };
  auto* seite = dialog.Seite(EnEVSeite::Normrechnung);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto* label = seite->findChild<QLabel*>(QString::fromLatin1(f.name));
    ASSERT_NE(label, nullptr);
    const QString text = label->text();
    const qsizetype punkt = text.indexOf('.');
    EXPECT_EQ(punkt < 0 ? 0 : text.size() - punkt - 1, f.dezimalen) << text.toStdString();
    EXPECT_NEAR(text.toDouble(), f.wert, 0.5 * std::pow(10.0, -f.dezimalen));
  }
  EXPECT_GT(n.Q_sys(), 100);  // a real yield, not a fallback
  EXPECT_GT(n.slr(), 0);
  EXPECT_LT(n.slr(), 0.01);  // so that only eight decimals show it
}

// After a completed simulation the yield page draws three series, the
// simulation's in its colour and in the grid with the planning pump, and
// saves the chart as SVG in the user's folder.
TEST_F(EnEVDialogBeispielTest, AfterASimulationTheYieldPageDrawsThreeSeriesAndSavesTheChart) {
  namespace fs = std::filesystem;
  Pfade().Binpfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/";
  Pfade().Profilpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/Profiles/";
  Pfade().Benutzerpfad = pfad("benutzer") + "/";
  fs::create_directories(Pfade().Benutzerpfad);
  TQtVektorBackend vektor;
  SetzeVektorBackend(&vektor);
  EnEVModell& modell = rechne();
  modell.Simulation().bereiteVor();
  ASSERT_FALSE(modell.Simulation().Vorbereitungsfehler()) << modell.Simulation().Fehlertext();
  modell.Simulation().simuliere();
  ASSERT_TRUE(modell.Simulation().ErgebnisseGueltig());
  TDlgEnEVDialog dialog;
  dialog.show();
  dialog.zeigeModell(modell);
  SetzeVektorBackend(nullptr);
  Pfade().Binpfad.clear();
  Pfade().Profilpfad.clear();

  auto& ertrag = *dynamic_cast<TEnEVFrameSolarertrag*>(dialog.Seite(EnEVSeite::Solarertrag));
  const TDiagramm& d = ertrag.Diagramm();
  ASSERT_EQ(d.Reihen.size(), 3u);
  EXPECT_EQ(d.Reihen[2].Titel, "Simulation");
  EXPECT_EQ(d.Reihen[2].Farbe, RGBFarbe(255, 214, 23));
  const EnEVEnergien& s = modell.Simulation().Energien();
  double groesster = 0;
  const EnEVEnergien* alle[] = {&modell.Standard().Energien(), &modell.Planung().Energien(), &s};
  for (const EnEVEnergien* e : alle)
    groesster = std::max(groesster, e->Solarertrag.Maximum());
  EXPECT_DOUBLE_EQ(d.BereichLinks().Maximum, 1.1 * groesster);
  QTableWidget& g = *ertrag.GR_Solarertrag;
  EXPECT_EQ(g.item(5, 2)->text(), MonatstabellenZahl(s.Solarertrag.Wert(5)));
  EXPECT_EQ(g.item(EnEVSummenzeile, 2)->text(), MonatstabellenZahl(s.Solarertrag.Summe()));
  EXPECT_EQ(g.item(TEnEVFrameSolarertrag::Solarpumpenzeile, 2)->text(),
            MonatstabellenZahl(modell.Planung().Energien().Solarpumpe));

  std::ifstream datei(Pfade().Benutzerpfad + EnEVSolarertragsgrafik);
  ASSERT_TRUE(datei) << "no chart written";
  const std::string svg((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // The saved chart's left axis writes its numbers 6 points high; the page's
  // own chart keeps its font.
  EXPECT_NE(svg.find("font-size=\"8\""), std::string::npos);
  EXPECT_EQ(d.Links.Beschriftungshoehe, 0);
  Pfade().Benutzerpfad.clear();
}

}  // namespace
