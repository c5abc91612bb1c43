// The buffer-store system with system controller as the program runs it:
// made through the module manager with its default components as the
// bundled example (one loop of six 1 m² collectors), on the shipped weather
// of 45° N 8° E, through a whole year in 6-minute steps with hourly rows.
//
// Hand estimate:
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C, about 2,470 kWh, drawn through the station
//   from the store's top;
// - six square metres at 45° N take some 1,700 kWh/m² (about 10,000 kWh);
//   the heating asks more than the circuit gives from October to April and
//   keeps the buffer's lower part near the heating return (30 to 40 °C),
//   so the collectors work cool for half the year and, in summer, on the
//   hot water, the circulation and the store's losses (some 1,000 kWh of
//   the year's 1,200): an efficiency of 0.25 to 0.45, "Nutzungsgrad"
//   between 0.25 and 0.45 and "E-Solar" 2,500 to 4,600 kWh (420 to 770 kWh
//   per m², more than a store for hot water alone reaches);
// - solar over solar + boiler heat (some 14,000 kWh with the store's
//   losses): "Deckung Ges." between 0.08 and 0.35;
// - what the boiler gives is what the loads take and the store loses, less
//   the solar heat: within 5 %.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAPufferspeicherJahr : public AnlagenJahr {
 protected:
  // The example's variant: the defaults, and one loop of the six a new
  // circuit holds.
  TSAPufferspeicher& beispiel() {
    auto& a = static_cast<TSAPufferspeicher&>(neueAnlage("TSAPufferspeicher", "Pufferspeicher mit Systemregelung"));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
};

TEST_F(SAPufferspeicherJahr, IsMadeWithItsSevenPlacesThroughTheModuleManager) {
  TSAPufferspeicher& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), SAPufferspeicherPlaetze[i].Klassenname))
        << i;
  }
  std::string schluessel;
  a.pufferspeicher->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  ASSERT_NE(a.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(a.getkollektorkreis2_obj(), nullptr);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SAPufferspeicherJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAPufferspeicher& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges."), nutzung = quotient(a, "Nutzungsgrad");
  TAbstractKomp& verbraucher = *a.FWstation->getUnterkomponenten().front();
  const double heizung = kWh(*a.heizkreis, "E-HK HT") + kWh(*a.heizkreis, "E-HK NT");
  const double warmwasser = kWh(verbraucher, "E-TWW") + kWh(verbraucher, "E-Zirk");
  const double verluste = kWh(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "P", 0));
  const double kessel = kWh(*a.kessel, "E-Kess");
  EXPECT_GT(kWh(*a.heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(*a.heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 2500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_GT(nutzung, 0.25);
  EXPECT_LT(nutzung, 0.45);
  EXPECT_NEAR(kessel, heizung + warmwasser + verluste - solar, 0.05 * kessel);
  EXPECT_NEAR(zusatz, kessel, 0.01 * kessel);

  // The system's own balance check, with the solar heat it handed the store.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);

  // The balance window's check: every heat flow counted once.
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  // The schema's filling works on the year's record.
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_DOUBLE_EQ(w[10], kessel * 1000.0);
  EXPECT_DOUBLE_EQ(w[23], heizung * 1000.0);

  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

// The controller's dialog confirmed on a system that never ran sets the
// run up without a prepared weather and components.
TEST_F(SAPufferspeicherJahr, TheControllersDialogSetsUpASystemThatNeverRan) {
  TSAPufferspeicher& a = beispiel();
  RegistriereKomponentendialog(DialogSystemregelung, [](TAbstractKomp&, int32_t& code, void* daten) {
    static_cast<TSystemregelungRec*>(daten)->WWZielwert = 65.0;
    code = 1;
  });
  EXPECT_EQ(a.showregeldialog(), 1);
  RegistriereKomponentendialog(DialogSystemregelung, nullptr);
  EXPECT_EQ(double{a.Regelung()->Daten().WWZielwert}, 65.0);
  const std::string jahr = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(jahr), 8760u);
}

}  // namespace
