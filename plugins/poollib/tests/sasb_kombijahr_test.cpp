// The combination-store system with a pool as the program runs it and as
// the example project holds it ("Kombispeicher mit Schwimmbad B5"): made
// through the module manager with its default consumer, heat demand,
// collector field (6 m²), combination store with internal hot-water
// exchanger, boiler, heating circuits, outdoor pool without auxiliary
// heating and heat exchanger, on the shipped weather of 45° N 8° E, through
// a whole year in 6-minute steps with hourly rows.
//
// The bands, against the combination-store system's example with the same
// defaults ("Kombispeicher"): the field serves the store first, so its
// fractions of hot water and heating are not above the parent's and at
// most 0.1 below it; the pool takes what the store cannot use in its
// season (200 to 3,000 kWh), which warms it by at most 3 K over the pool
// alone (the same system whose pool never takes the stream).
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/anlagen/maininfo.h"
#include "plugins/basis/stdsa.h"
#include "plugins/poollib/tests/solarpooljahr.h"

namespace {

constexpr size_t PlatzFeld = 3, PlatzBecken = 7;

class SASBKombiJahr : public SolarpoolJahr {
 protected:
  TStdSA& neueB5() { return static_cast<TStdSA&>(neueAnlage("TSASB_Kombi", "Kombispeicher mit Schwimmbad B5")); }
};

TEST_F(SASBKombiJahr, IsMadeWithItsNinePlacesAndRefusesAWrongClassInAny) {
  erwartePlaetze(neueB5(),
                 {"TWetter", "TWarmwasserverbraucher", "THeizwaerme", "TKollektorfelderSB1", "TKombiSpWT",
                  "Tbrenner_mod", "THeizkreis", "TSchwimmbad", "TexternerWt"},
                 "B5");
}

TEST_F(SASBKombiJahr, ARepeatedMinuteGivesTheSameState) { erwarteGleicheWiederholung(neueB5()); }

TEST_F(SASBKombiJahr, RunsAPlausibleYearAgainstTheCombinationStoreSystemThatBalancesAndRepeatsItself) {
  TAbstractKomp& eltern = neueAnlage("Tsakombi", "Kombispeicher");
  minutenjahr();
  const double elternWW = quotient(eltern, "Deckung WW"), elternHzg = quotient(eltern, "Deckung Hzg");
  const double elternGes = quotient(eltern, "Deckung Ges.");
  RecordProperty("Eltern_DeckungWW", std::to_string(elternWW));
  RecordProperty("Eltern_DeckungHzg", std::to_string(elternHzg));
  RecordProperty("Eltern_DeckungGes", std::to_string(elternGes));
  RecordProperty("Eltern_ESolar_kWh", std::to_string(jahr(eltern, "E-Solar") / 1000));

  // The pool alone: the same system whose pool never takes the stream.
  neueB5();
  const double tAllein = poolAllein(PlatzBecken, "E-SB Solar");

  TStdSA& anlage = neueB5();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double deckungWW = quotient(anlage, "Deckung WW");
  const double deckungHzg = quotient(anlage, "Deckung Hzg");
  const double deckungGes = quotient(anlage, "Deckung Ges.");
  const double solarSB = jahr(anlage, "E-SB Solar") / 1000;  // [kWh]
  const double tPool = quotient(platz(PlatzBecken), "T-SB mittl.");
  RecordProperty("DeckungWW", std::to_string(deckungWW));
  RecordProperty("DeckungHzg", std::to_string(deckungHzg));
  RecordProperty("DeckungGes", std::to_string(deckungGes));
  RecordProperty("ESolarKombi_kWh", std::to_string(jahr(anlage, "E Solar Kombi") / 1000));
  RecordProperty("ESBSolar_kWh", std::to_string(solarSB));
  RecordProperty("EKKSP_kWh", std::to_string(jahr(platz(PlatzFeld), "E-KK->SP") / 1000));
  RecordProperty("EKKSB_kWh", std::to_string(jahr(platz(PlatzFeld), "E-KK->SB") / 1000));
  RecordProperty("TSB_mittel", std::to_string(tPool));
  RecordProperty("Nutzungsgrad", std::to_string(quotient(anlage, "Nutzungsgrad")));
  EXPECT_LE(deckungWW, elternWW + 1e-9);
  EXPECT_GE(deckungWW, elternWW - 0.1);
  EXPECT_LE(deckungHzg, elternHzg + 1e-9);
  EXPECT_GE(deckungHzg, elternHzg - 0.1);
  EXPECT_GE(solarSB, 200.0);
  EXPECT_LE(solarSB, 3000.0);
  ErwarteNurInDerSaison(anlage, platz(PlatzBecken), "E-SB Solar");
  EXPECT_GE(tPool, tAllein);
  EXPECT_LE(tPool, tAllein + 3.0);
  EXPECT_GE(deckungGes, 0.1);
  EXPECT_LE(deckungGes, 0.6);
  EXPECT_NEAR(jahr(anlage, "E-ZusatzHzg"), jahr(anlage, "E-Kessel-Speicher") + jahr(anlage, "E-Kessel-Hzg"),
              1e-6 * jahr(anlage, "E-ZusatzHzg"))
      << "the example's pool has no auxiliary heating";

  erwarteSchliessendeBilanzen(anlage);

  auto info = std::make_unique<TMainInfo>();
  anlage.getmaininfo(*info);
  EXPECT_NEAR(info->DeckungGes, deckungGes, 1e-12);
  EXPECT_TRUE(info->Nachheizungohne);
  EXPECT_FALSE(info->mitDeckungSB);

  erwartePoolschema(anlage, *info, "EBS_B5.xml", {"41"});  // with the outdoor pool's passive gain

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
