// The buffer-store system with fresh-water station and a pool as the
// program runs it and as the example project holds it ("Pufferspeicher,
// Frischwasserstation und Schwimmbad B18"): made through the module manager
// with its defaults, the circuit keeping one loop of the standard
// collectors, the default general buffer store, the default outdoor pool
// without auxiliary heating, on the shipped weather of 45° N 8° E, through
// a whole year in 6-minute steps with hourly rows; beside it the buffer
// store with fresh-water station on a solar circuit ("Pufferspeicher mit
// Frischwasserstation und Solarkreis") and the pool without solar heat.
//
// The bands: the circuit charges the store first and gives the pool only
// what the store cannot take, so the overall fraction stays at or a little
// below the system's without pool, the store gets most of what that
// system's store got, the pool a few hundred to a few thousand kWh in its
// season and is warmer than alone by no more than a few kelvin.
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/poollib/tests/solarpooljahr.h"

namespace {

constexpr size_t PlatzBecken = 7;

class SASBKombiPufferFWWStationJahr : public SolarpoolJahr {
 protected:
  TStdSA& neueB18() {
    return beispiel("TSASBKombiPufferFWWstation", "Pufferspeicher, Frischwasserstation und Schwimmbad B18");
  }
};

TEST_F(SASBKombiPufferFWWStationJahr, IsMadeWithItsTenPlacesAndRefusesAWrongClassInAny) {
  TStdSA& anlage = neueB18();
  EXPECT_NE(anlage.getKennungPtr()->Optionen.str().find("SB=1"), std::string::npos);
  ASSERT_NE(anlage.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(anlage.getkollektorkreis2_obj(), nullptr);
  erwartePlaetze(anlage,
                 {"TWetter", "THeizwaerme", "THeizkreis", "TSolarkreis", "Tspeicher03", "Tbrenner_mod", "TWWstation",
                  "TSchwimmbad", "TexternerWt", "TexternerWt"},
                 "B18");
}

TEST_F(SASBKombiPufferFWWStationJahr, ARepeatedMinuteGivesTheSameState) { erwarteGleicheWiederholung(neueB18()); }

TEST_F(SASBKombiPufferFWWStationJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  // Beside it the store on a solar circuit without the pool: its "E-Solar"
  // all the store's.
  const OhnePool eltern =
      jahrOhnePool(beispiel("TSAPufferFWWStationOW", "Pufferspeicher mit Frischwasserstation und Solarkreis"));
  neueB18();
  const double tAllein = poolAllein(PlatzBecken);

  TStdSA& anlage = neueB18();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const Poolanteile anteile = erwartePoolanteile(anlage, PlatzBecken, tAllein);
  EXPECT_LE(anteile.DeckungGes, eltern.DeckungGes) << "the store keeps its share, the pool takes the rest";
  EXPECT_GE(anteile.DeckungGes, eltern.DeckungGes - 0.1);
  EXPECT_GE(anteile.SolarSpeicher, 0.8 * eltern.Solar);

  erwarteGeschlosseneBilanzen(anlage);

  const auto info = erwartePoolinfo(anlage, anteile.DeckungGes);
  EXPECT_TRUE(info->TrennungWW_hzg_nichtmgl);
  EXPECT_EQ(info->ESolarWW, jahr(anlage, "E-Solar an Speicher"));

  // The energy balance: the store's arrow carries the solar heat the store
  // took, the pool's that the pool took, the collectors' both with the
  // pipes' losses.
  TEnergiebilanz w{};
  anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_NEAR(w[6], anteile.SolarSpeicher * 1000.0, 0.02 * anteile.SolarSpeicher * 1000.0);
  EXPECT_EQ(w[38], anteile.SolarSB * 1000.0);
  EXPECT_EQ(w[3], w[38] + w[6] + w[5] + w[4]);
  erwartePoolschema(anlage, *info, "EBS_B18.xml");

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
