// The combi-buffer system with a pool as the program runs it and as the
// example project holds it ("Kombipuffer mit Schwimmbad B5.5"): made
// through the module manager with its defaults, the circuit keeping one
// loop of the standard collectors, the library's combination buffer with
// internal hot-water exchanger, the default outdoor pool without auxiliary
// heating, on the shipped weather of 45° N 8° E, through a whole year in
// 6-minute steps with hourly rows; beside it the same system without the
// pool ("Kombipuffer mit Solarkreis") and the pool without solar heat.
//
// The bands: the circuit charges the store first and gives the pool only
// what the store cannot take when the collectors are no more than 2 K
// above the store, so the store's fractions stay near the system's without
// pool, the pool gets a few hundred to a few thousand kWh in its season
// and is warmer than alone by no more than a few kelvin.
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "foundation/einstellungen/ordner.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/poollib/tests/solarpooljahr.h"

namespace {

constexpr size_t PlatzSpeicherOhnePool = 4, PlatzSpeicher = 5, PlatzBecken = 7;

class SASBKombiPufferJahr : public SolarpoolJahr {
 protected:
  // The circuit counts its heat with its smoothed return, the store with
  // the return it computes itself; the smoothing does not make up the whole
  // difference over the changes between the pool's exchanger and the store,
  // and store and pool take some 210 kWh (4 % of the circuit's heat) more
  // than the circuit reports over the year, which the system's balance
  // check sees as 1.02 %.
  SASBKombiPufferJahr() {
    Solarabweichung = 0.05;
    Bilanzabweichung = 0.012;
  }
  // An example with the library's combination buffer in the store's place.
  TStdSA& mitKombipuffer(const char* klasse, const char* name, size_t speicherplatz) {
    TStdSA& a = beispiel(klasse, name);
    TAbstractKomp* speicher = &platz(speicherplatz);
    a.ersetzeAusDatei(speicher,
                      std::string(QUEL_PROGRAMM_DIR) + "/Database/Components/" + UnterOrdner().KombispeicherOrdner +
                          "StandardKombipuffer interner WT.kom",
                      false);
    return a;
  }
  TStdSA& neueB55() { return mitKombipuffer("TSASBKombiPuffer", "Kombipuffer mit Schwimmbad B5.5", PlatzSpeicher); }
};

TEST_F(SASBKombiPufferJahr, IsMadeWithItsTenPlacesAndRefusesAWrongClassInAny) {
  TStdSA& anlage = neueB55();
  ASSERT_NE(anlage.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(anlage.getkollektorkreis2_obj(), nullptr);
  erwartePlaetze(anlage,
                 {"TWetter", "TWarmwasserverbraucher", "THeizwaerme", "THeizkreis", "TSolarkreis", "TKombiSpWT",
                  "Tbrenner_mod", "TSchwimmbad", "TexternerWt", "TexternerWt"},
                 "B5.5");
}

TEST_F(SASBKombiPufferJahr, ARepeatedMinuteGivesTheSameState) { erwarteGleicheWiederholung(neueB55()); }

TEST_F(SASBKombiPufferJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  const OhnePool ohnePool =
      jahrOhnePool(mitKombipuffer("TSAKombipuffer_OW", "Kombipuffer mit Solarkreis", PlatzSpeicherOhnePool));
  neueB55();
  const double tAllein = poolAllein(PlatzBecken);

  TStdSA& anlage = neueB55();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const Poolanteile anteile = erwartePoolanteile(anlage, PlatzBecken, tAllein);
  EXPECT_GE(anteile.DeckungGes, 0.1);
  EXPECT_LE(anteile.DeckungGes, 0.6);
  EXPECT_NEAR(anteile.DeckungGes, ohnePool.DeckungGes, 0.05) << "the pool takes what the store could not";

  erwarteGeschlosseneBilanzen(anlage);

  const auto info = erwartePoolinfo(anlage, anteile.DeckungGes);
  EXPECT_TRUE(info->TrennungWW_hzg_nichtmgl);

  // The energy flows in the template: the largest exactly as wide as it
  // allows, the boiler's to the pool hidden without any; element 7 the
  // loop's heat less the pool's, element 4 with it.
  TEnergiebilanz w{};
  anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
  const double ekk = kreiswaerme(anlage);
  EXPECT_NEAR(w[6], ekk - w[38], 1e-9 * ekk);
  EXPECT_NEAR(w[3], ekk + w[4] + w[5], 1e-9 * ekk);
  erwartePoolschema(anlage, *info, "EBS_B18.xml");

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
