// The catalogue buffer system A1 as the program runs it: made through the
// module manager with its default components as the bundled example, on
// the shipped weather of 45° N 8° E, through a whole year in 6-minute
// steps with hourly rows.
//
// Hand estimate:
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C with its circulation, about 2,470 kWh,
//   charged into the heater's tank from the buffer's top;
// - the field's 6 m² at 45° N take some 1,700 kWh/m² (about 10,000 kWh);
//   the collector loop enters the buffer's lower part, which the heating's
//   and the heater's returns keep at 25 to 45 °C for most of the year, so
//   the collectors work at 20 to 40 %: 2,000 to 4,000 kWh into the buffer,
//   of which its 0.6 to 1 m³ lose some 300 to 800 kWh in the heated room;
//   "E-Solar" (net of the buffer's losses) between 150 and 550 kWh per m²
//   (900 to 3,300 kWh);
// - solar over solar + boiler heat (some 13,500 kWh with both tanks'
//   losses): "Deckung Ges." between 0.05 and 0.35.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/saorvata1.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAOrvatA1Jahr : public AnlagenJahr {
 protected:
  TSAOrvatA1& beispiel() {
    auto& a = static_cast<TSAOrvatA1&>(neueAnlage("TSAOrvatA1", "Katalogsystem A1"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
};

TEST_F(SAOrvatA1Jahr, IsMadeWithItsPlacesThroughTheModuleManager) {
  TSAOrvatA1& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 9u);
  for (size_t i = 0; i < KatalogPlatzLeer; ++i) {
    ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), SAOrvatA1Plaetze[i].Klassenname)) << i;
  }
  EXPECT_EQ(a.getUnterkomponenten()[KatalogPlatzLeer], nullptr);
  std::string schluessel;
  a.pufferspeicher->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SAOrvatA1Jahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAOrvatA1& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double flaeche = 6.0;
  const double solar = kWh(a, "E-Solar");
  const double deckung = quotient(a, "Deckung Ges.");
  const double heizung = kWh(*a.heizkreis, "E-HK HT") + kWh(*a.heizkreis, "E-HK NT");
  const double warmwasser = kWh(*a.wwverbraucher, "E-TWW") + kWh(*a.wwverbraucher, "E-Zirk");
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_GT(kWh(*a.heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(*a.heizwaerme, "E-Heiz"), 12000.0);
  // By hand: about 1,730 kWh/m² on the collector's plane; a field that
  // works into a store kept cold by 10.5 MWh of heating and 2.5 MWh of hot
  // water gives 30 to 35 % of it, 520 to 600 kWh/m², and the 300-litre
  // buffer at 40 to 60 °C loses 60 to 100 kWh/m² of that: 420 to 540 net;
  // the band reaches down to a year with poorer weather or a warm store.
  // The same solar heat against 13 to 14 MWh of demand covers 0.15 to 0.3.
  EXPECT_GT(solar, 150.0 * flaeche);
  EXPECT_LT(solar, 550.0 * flaeche);
  EXPECT_GT(deckung, 0.05);
  EXPECT_LT(deckung, 0.35);
  EXPECT_GT(heizung, 6000.0);
  EXPECT_GT(warmwasser, 2000.0);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
  // The solar heat is the field's less the buffer's losses; the energy
  // balance hands the heater what the buffer gave it.
  const double feld = kWh(*a.kollfeld, "E-KK");
  const double verluste = kWh(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "P", 0));
  EXPECT_NEAR(solar, feld - verluste, 0.01 * feld);
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_DOUBLE_EQ(w[23], heizung * 1000.0);
  EXPECT_DOUBLE_EQ(w[28], w[6] + w[10] - w[7] - w[23]);
  EXPECT_DOUBLE_EQ(w[29], kWh(*a.wwverbraucher, "E-TWW") * 1000.0);
  EXPECT_DOUBLE_EQ(w[31], kWh(*a.wwverbraucher, "E-Zirk") * 1000.0);
  EXPECT_GT(w[30], 0.0);

  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

}  // namespace
