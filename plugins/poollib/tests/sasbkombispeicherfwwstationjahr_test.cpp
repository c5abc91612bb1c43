// The combi-store system with fresh-water station and a pool as the program
// runs it and as the example project holds it ("Kombispeicher,
// Frischwasserstation und Schwimmbad B17"): made through the module manager
// with its defaults, the circuit keeping one loop of the standard
// collectors, the default general tank, station, heat demand, heating
// circuits, boiler and outdoor pool without auxiliary heating, on the
// shipped weather of 45° N 8° E, through a whole year in 6-minute steps
// with hourly rows; beside it the same system without the pool
// ("Pufferspeicher mit Frischwasserstation und Kesselheizung") and the pool
// without solar heat.
//
// The bands: the circuit charges the store first and gives the pool only
// what the store cannot take when the collectors are no more than 2 K
// above the store, so the store's fraction is no higher than the system's
// without pool and not much lower; the pool gets a few hundred to a few
// thousand kWh in its season and is warmer than alone by no more than a few
// kelvin.
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/poollib/tests/solarpooljahr.h"

namespace {

constexpr size_t PlatzBecken = 7;

class SASBKombispeicherFWWStationJahr : public SolarpoolJahr {
 protected:
  TStdSA& neueB17() {
    return beispiel("TSASBKombispeicherFWWstation", "Kombispeicher, Frischwasserstation und Schwimmbad B17");
  }
};

TEST_F(SASBKombispeicherFWWStationJahr, IsMadeWithItsTenPlacesAndRefusesAWrongClassInAny) {
  erwartePlaetze(neueB17(),
                 {"TWetter", "THeizwaerme", "THeizkreis", "TSolarkreis", "Tspeicher03", "Tbrenner_mod", "TWWstation",
                  "TSchwimmbad", "TexternerWt", "TexternerWt"},
                 "B17");
}

TEST_F(SASBKombispeicherFWWStationJahr, ARepeatedMinuteGivesTheSameState) { erwarteGleicheWiederholung(neueB17()); }

TEST_F(SASBKombispeicherFWWStationJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  const OhnePool ohnePool = jahrOhnePool(
      beispiel("TSAKombispeicherFWWstation", "Pufferspeicher mit Frischwasserstation und Kesselheizung"));
  neueB17();
  const double tAllein = poolAllein(PlatzBecken);

  TStdSA& anlage = neueB17();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const Poolanteile anteile = erwartePoolanteile(anlage, PlatzBecken, tAllein);
  RecordProperty("NHKombisp_kWh", std::to_string(kWh(anlage, "NH -> Kombisp")));
  EXPECT_LE(anteile.DeckungGes, ohnePool.DeckungGes) << "the pool takes only what the store could not";
  EXPECT_GE(anteile.DeckungGes, ohnePool.DeckungGes - 0.1);
  EXPECT_GT(jahr(anlage, "NH -> Kombisp"), 0.0);
  EXPECT_LT(jahr(anlage, "NH -> Kombisp"), jahr(anlage, "E-ZusatzHzg")) << "the boiler also heats directly";

  erwarteGeschlosseneBilanzen(anlage);

  const auto info = erwartePoolinfo(anlage, anteile.DeckungGes);

  // The energy flows in the template: the largest exactly as wide as it
  // allows, the boiler's to the pool hidden without any; element 7 the
  // loop's heat less the pool's, element 24 the store's share of the space
  // heat.
  TEnergiebilanz w{};
  anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
  const double ekk = kreiswaerme(anlage);
  EXPECT_NEAR(w[6], ekk - w[38], 1e-9 * ekk);
  EXPECT_NEAR(w[10], jahr(anlage, "NH -> Kombisp"), 1e-9 * ekk);
  EXPECT_NEAR(w[23], w[21] + w[22] - w[20], 1e-9 * ekk);
  EXPECT_GT(w[20], 0.0);
  erwartePoolschema(anlage, *info, "EBS_B17.xml");

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
