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
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/poollib/tests/poolsaison.h"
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
  TStdSA& anlage = neueB17();
  const char* klassen[] = {"TWetter",      "THeizwaerme", "THeizkreis",  "TSolarkreis", "Tspeicher03",
                           "Tbrenner_mod", "TWWstation",  "TSchwimmbad", "TexternerWt", "TexternerWt"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
  Ladeinfo info;
  anlage.getladeinfoZeile(info);
  EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), "B17");
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    erwarteFremdeKlasseAbgelehnt(anlage, i);
  }
}

TEST_F(SASBKombispeicherFWWStationJahr, ARepeatedMinuteGivesTheSameState) {
  TStdSA& anlage = neueB17();
  const std::vector<double> einmal = mittag(anlage, false);
  const std::vector<double> wiederholt = mittag(anlage, true);
  EXPECT_EQ(wiederholt, einmal);
}

TEST_F(SASBKombispeicherFWWStationJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  // The system without the pool, and the pool alone (never accepting solar heat).
  struct {
    double DeckungGes, Solar;
  } ohnePool{};
  {
    TStdSA& eltern = beispiel("TSAKombispeicherFWWstation", "Pufferspeicher mit Frischwasserstation und Kesselheizung");
    minutenjahr();
    keineMeldungen();
    ohnePool = {quotient(eltern, "Deckung Ges."), kWh(eltern, "E-Solar")};
  }
  neueB17();
  const double tAllein = poolAllein(PlatzBecken);

  TStdSA& anlage = neueB17();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double deckungGes = quotient(anlage, "Deckung Ges.");
  const double solar = kWh(anlage, "E-Solar"), solarSB = kWh(anlage, "E-Solar an Schwimmbad");
  const double solarSpeicher = kWh(anlage, "E-Solar an Speicher");
  const double tPool = quotient(platz(PlatzBecken), "T-SB mittl.");
  RecordProperty("DeckungGes", std::to_string(deckungGes));
  RecordProperty("DeckungGes_ohnePool", std::to_string(ohnePool.DeckungGes));
  RecordProperty("ESolar_kWh", std::to_string(solar));
  RecordProperty("ESolar_ohnePool_kWh", std::to_string(ohnePool.Solar));
  RecordProperty("ESolarSpeicher_kWh", std::to_string(solarSpeicher));
  RecordProperty("ESolarSB_kWh", std::to_string(solarSB));
  RecordProperty("NHKombisp_kWh", std::to_string(kWh(anlage, "NH -> Kombisp")));
  RecordProperty("TSB_mittel", std::to_string(tPool));
  RecordProperty("TSB_allein", std::to_string(tAllein));
  EXPECT_GE(solarSB, 200.0);
  EXPECT_LE(solarSB, 3000.0);
  ErwarteNurInDerSaison(anlage, platz(PlatzBecken), "E-Solar an Schwimmbad");
  EXPECT_GE(tPool, tAllein);
  EXPECT_LE(tPool, tAllein + 3.0);
  EXPECT_LE(deckungGes, ohnePool.DeckungGes) << "the pool takes only what the store could not";
  EXPECT_GE(deckungGes, ohnePool.DeckungGes - 0.1);
  EXPECT_EQ(jahr(anlage, "E-Kess SB"), 0.0) << "the example's pool has no auxiliary heating";
  EXPECT_GT(jahr(anlage, "NH -> Kombisp"), 0.0);
  EXPECT_LT(jahr(anlage, "NH -> Kombisp"), jahr(anlage, "E-ZusatzHzg")) << "the boiler also heats directly";
  EXPECT_NEAR(solarSpeicher + solarSB, solar, 0.03 * solar);

  erwarteGeschlosseneBilanzen(anlage);

  auto info = std::make_unique<TMainInfo>();
  anlage.getmaininfo(*info);
  EXPECT_NEAR(info->DeckungGes, deckungGes, 1e-12);
  EXPECT_TRUE(info->Nachheizungohne);
  EXPECT_FALSE(info->mitDeckungSB);
  EXPECT_EQ(info->ESolarSB, jahr(anlage, "E-Solar an Schwimmbad"));

  // The energy flows in the template: the largest exactly as wide as it
  // allows, the boiler's to the pool hidden without any; element 7 the
  // loop's heat less the pool's, element 24 the store's share of the space
  // heat.
  TEnergiebilanz w{};
  anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
  TAbstractKomp& loop = *anlage.getkollektorkreis1_obj();
  std::string schluessel;
  loop.getDetailschluessel(schluessel);
  const double ekk = jahr(loop, KomponentenBezeichnung("E-KK", schluessel, loop.getDetailindex()).c_str());
  EXPECT_NEAR(w[6], ekk - w[38], 1e-9 * ekk);
  EXPECT_NEAR(w[10], jahr(anlage, "NH -> Kombisp"), 1e-9 * ekk);
  EXPECT_NEAR(w[23], w[21] + w[22] - w[20], 1e-9 * ekk);
  EXPECT_GT(w[20], 0.0);
  Ladeinfo zeile;
  anlage.getladeinfoZeile(zeile);
  erwartePoolschema(anlage, *info, "EBS_B17.xml");

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
