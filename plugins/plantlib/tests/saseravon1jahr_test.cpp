// The manufacturer's buffer-store system as the program runs it: made
// through the module manager with its default components as the bundled
// example, on the shipped weather of 45° N 8° E, through a whole year in
// 6-minute steps with hourly rows.
//
// Hand estimate:
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C with its circulation, about 2,470 kWh, made
//   by the heater from the tank's top;
// - the field's 6 m² at 45° N take some 1,700 kWh/m²; the low-flow loop's
//   diverter puts hot water high and lukewarm water into the middle, and
//   the returns enter where they fit, so the lower part stays cool: "E-Solar"
//   some 250 to 500 kWh per m² (200 to 550 allowed, 1,200 to 3,300 kWh);
// - "Deckung WW+Zirk" is what the heater draws from the tank, less the
//   boiler's heat the draws take first, against hot water and circulation:
//   the boiler keeps the tank's top, where the heater draws, at the hot
//   water's temperature + 10 K all year, so the sun covers the hot water
//   only as far as its heat reaches that top. In summer, when the heating
//   takes nothing, the field's 200 to 550 kWh/m² a year, at some 60 % in
//   the warmer half, is 120 to 330 kWh/m² on 6 m², about the 1,250 kWh of
//   those months' hot water; the boiler's standby heat of the top takes
//   its part of it: 0.3 to 0.8 of the summer's, next to nothing in winter,
//   0.15 to 0.6 of the year; above "Deckung Ges." and in no month above 1;
// - the boiler reheats the tank's upper zone for heating and hot water all
//   year: it gives what the loads take and the tanks lose, less the solar
//   heat, within 5 %.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/saseravon1.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SASeravon1Jahr : public AnlagenJahr {
 protected:
  TSASeravon1& beispiel() {
    auto& a = static_cast<TSASeravon1&>(neueAnlage("TSASeravon1", "Seravon 1"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
};

TEST_F(SASeravon1Jahr, IsMadeWithItsEightPlacesThroughTheModuleManager) {
  TSASeravon1& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), SASeravon1Plaetze[i].Klassenname))
        << i;
  }
  std::string schluessel;
  a.pufferspeicher->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SASeravon1Jahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSASeravon1& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double flaeche = 6.0;
  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckungWW = quotient(a, "Deckung WW+Zirk");
  const double heizung = kWh(*a.heizkreis, "E-HK HT") + kWh(*a.heizkreis, "E-HK NT");
  const double warmwasser = kWh(*a.verbraucher, "E-TWW") + kWh(*a.verbraucher, "E-Zirk");
  TAbstractKomp& tank = *a.wwbereiter->getUnterkomponenten()[1];
  const double verluste = kWh(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "P", 0)) + kWh(tank, "WV-SP");
  const double kessel = kWh(*a.kessel, "E-Kess");
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_GT(kWh(*a.heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(*a.heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 200.0 * flaeche);
  EXPECT_LT(solar, 550.0 * flaeche);
  EXPECT_GT(deckungWW, 0.15);
  EXPECT_LT(deckungWW, 0.6);
  EXPECT_GT(deckungWW, quotient(a, "Deckung Ges."));
  RecordProperty("Deckung_WW_Zirk", std::to_string(deckungWW));
  RecordProperty("Deckung_WW_Zirk_Monate", erwarteAnteilInJedemMonat(a, "Deckung WW+Zirk"));
  // The boiler reheats the tank (its connections are in use).
  EXPECT_GT(kessel, 0.0);
  EXPECT_NEAR(kessel, heizung + warmwasser + verluste - solar, 0.05 * kessel);
  EXPECT_NEAR(zusatz, kessel, 0.01 * kessel);
  // The system's own balance check, its circulation and the losses of both
  // tanks counted (the heater's tank first, the buffer "P" third), and the
  // balance window's, with every heat flow counted once.
  EXPECT_NEAR(satz.Zirkulation, jahr(*a.verbraucher, "E-Zirk"), 1e-6 * satz.Zirkulation + 1e-9);
  EXPECT_GT(satz.Speicherverluste[0], 0.0);
  EXPECT_GT(satz.Speicherverluste[2], 0.0);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  // The manufacturer's tanks only, for the buffer and the heater's tank.
  for (TAbstractKomp* k : {a.pufferspeicher, &tank}) {
    bool flag = false;
    std::string filter;
    k->getAnzeigename(flag, filter, 255);
    EXPECT_EQ(filter, "FA=Seravon;WTU=0;WTO=0");
  }

  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

}  // namespace
