// The type-A system with a solar circuit as the program runs it: made
// through the module manager with its default components (the circuit with
// one loop of the default collectors), on the shipped weather, through a
// whole year in 6-minute steps with hourly rows; then with a second loop.
//
// Hand estimate: the loop's collectors and the store, draw and boiler are
// the type-A system's defaults, so the year lies near that system's; the
// loop runs on its own target-temperature control instead of the field's
// switching differences, which moves the solar fraction by some percent.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SATypAOWJahr : public AnlagenJahr {
 protected:
  // A new system's circuit holds six loops; the variants here keep
  // `kreise` of them.
  TStdSA& neueOWAnlage(int kreise = 1) {
    auto& anlage = static_cast<TStdSA&>(neueAnlage("TSAtypAOW", "Typ A OW"));
    for (int i = kreise; i < 6; ++i) anlage.kollektorkreisentfernen();
    return anlage;
  }
  TAbstractKomp& solarkreis() { return platz(2); }
  TAbstractKomp& kreis(size_t i) { return *solarkreis().getUnterkomponenten()[i]; }
  // The loop's own result: its names carry the loop's detail.
  double kreisJahr(TAbstractKomp& k, const std::string& kurzname) {
    std::string schluessel;
    k.getDetailschluessel(schluessel);
    return jahr(k, KomponentenBezeichnung(kurzname, schluessel, k.getDetailindex()).c_str());
  }
};

TEST_F(SATypAOWJahr, IsMadeWithTheSolarCircuitInTheCollectorFieldsPlace) {
  TStdSA& anlage = neueOWAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAtypAOW");
  EXPECT_EQ(k.Klassenindex, 31);
  EXPECT_EQ(k.Parametergroesse, 32);
  EXPECT_EQ(k.AnzahlUnterkomponenten, 5);
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 5u);
  const char* klassen[] = {"TWetter", "TWarmwasserverbraucher", "Tsolarkreis", "TWWspbiv", "Tbrenner_mod"};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(klassen[i]);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
  }
  const char* ergebnisse[] = {"Deckung WW", "Nutzungsgrad", "E Solar WW", "SK an Speicher", "E-ZusatzHzg"};
  for (const char* e : ergebnisse) EXPECT_NE(anlage.findeErgrecKurz(e), nullptr) << e;
  EXPECT_EQ(anlage.findeErgrecKurz("E Solar WW")->Bilanzkategorie, 0) << "the loops supply this heat to the balance";
  EXPECT_EQ(anlage.getErgrecListe().size(), 7u);
  EXPECT_TRUE(anlage.zweiKollektorkreisemoeglich());
  EXPECT_FALSE(anlage.zweiKollektorkreisevorhanden());
  EXPECT_NE(anlage.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(anlage.getkollektorkreis2_obj(), nullptr);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// The collector-circuit operations of the variant window go to the circuit.
TEST_F(SATypAOWJahr, AddsAndRemovesTheSecondLoopThroughTheCircuit) {
  TStdSA& anlage = neueOWAnlage();
  anlage.kollektorkreishinzufuegen();
  EXPECT_TRUE(anlage.zweiKollektorkreisevorhanden());
  EXPECT_NE(anlage.getkollektorkreis2_obj(), nullptr);
  anlage.kollektorkreisentfernen();
  EXPECT_FALSE(anlage.zweiKollektorkreisevorhanden());
  anlage.kollektorkreisentfernen();  // the last loop stays
  EXPECT_NE(anlage.getkollektorkreis1_obj(), nullptr);
}

// Older files stored the scheme code "A1-OW"; it shows as "A1".
TEST_F(SATypAOWJahr, ShowsAStoredSchemeCodeA1OWAsA1) {
  TStdSA& anlage = neueOWAnlage();
  anlage.getKennungPtr()->Typ = "A1-OW";
  TKomponentenpuffer puffer;
  anlage.speichern(puffer);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = nullptr;
  m_bindung.getobj("Solaranlagen", "TSAtypAOW", &geladen);
  ASSERT_NE(geladen, nullptr);
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(geladen->getKennungPtr()->Typ.str(), "A1");
  EXPECT_EQ(geladen->getUnterkomponenten().size(), 5u);
  GibKomponenteFrei(geladen);
}

TEST_F(SATypAOWJahr, RunsAYearWithOneLoopThatBalancesAndRepeatsItself) {
  TStdSA& anlage = neueOWAnlage();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = jahr(anlage, "E Solar WW") / 1000;  // [kWh]
  const double anSpeicher = jahr(anlage, "SK an Speicher") / 1000;
  const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;
  const double deckung = quotient(anlage, "Deckung WW");
  RecordProperty("DeckungWW", std::to_string(deckung));
  RecordProperty("ESolarWW_kWh", std::to_string(solar));
  RecordProperty("SKanSpeicher_kWh", std::to_string(anSpeicher));
  RecordProperty("EZusatz_kWh", std::to_string(zusatz));
  EXPECT_GT(deckung, 0.6);
  EXPECT_LT(deckung, 0.97);
  EXPECT_NEAR(anSpeicher, solar, 0.05 * solar) << "the store took what the circuit brought";

  TMainInfo info{};
  anlage.getmaininfo(info);
  EXPECT_FALSE(info.hatZwei_Kolls_OW);
  EXPECT_EQ(info.ESolarWW, jahr(anlage, "E Solar WW"));
  EXPECT_NEAR(info.DeckungWW, deckung, 1e-12);
  EXPECT_NEAR(info.Energiebilanz[6], kreisJahr(kreis(1), "E-KK"), 1e-9);
  EXPECT_NEAR(info.Energiebilanz[3], info.Energiebilanz[6] + info.Energiebilanz[4] + info.Energiebilanz[5],
              1e-9 * info.Energiebilanz[3]);
  keineMeldungen();

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";
  EXPECT_GT(satz.Einstrahlung, 1e6);

  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";

  // The hourly quick run hands the hour to the circuit's loop and the
  // store's zone model; as for the type-A system it comes within some
  // percent of the year in 6-minute steps.
  const Kurzbilanz stunden = stundenjahr();
  const double solarStunden = stunden[1] / 1000, zusatzStunden = stunden[4] / 1000;
  const double deckungStunden = solarStunden / (solarStunden + zusatzStunden);
  RecordProperty("Stunden_DeckungWW", std::to_string(deckungStunden));
  RecordProperty("Stunden_ESolarWW_kWh", std::to_string(solarStunden));
  EXPECT_NEAR(deckungStunden, deckung, 0.06);
  EXPECT_NEAR(solarStunden, solar, 0.1 * solar);
  EXPECT_NEAR(stunden[0], satz.Einstrahlung, 0.01 * satz.Einstrahlung);
  keineMeldungen();
}

// Both loops' collector values add up in the energy balance.
TEST_F(SATypAOWJahr, SumsBothLoopsInTheEnergyBalanceOfAYearWithTwoLoops) {
  TStdSA& anlage = neueOWAnlage(2);
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TMainInfo info{};
  anlage.getmaininfo(info);
  EXPECT_TRUE(info.hatZwei_Kolls_OW);
  TAbstractKomp& eins = kreis(1);
  TAbstractKomp& zwei = kreis(2);
  EXPECT_NEAR(info.Energiebilanz[6], kreisJahr(eins, "E-KK") + kreisJahr(zwei, "E-KK"), 1e-6);
  const struct {
    size_t index;
    const char* kurzname;
  } kollektorwerte[] = {{68, "G Brutto, Versch."}, {0, "G Bezug, Versch."},  {1, "WV-Koll opt"},
                        {2, "WV-Koll therm"},      {4, "WV-Koll Rohrinnen"}, {5, "WV-Koll RohrauSZen"}};
  for (const auto& w : kollektorwerte) {
    SCOPED_TRACE(w.kurzname);
    const double summe =
        kreisJahr(*eins.getUnterkomponenten()[0], w.kurzname) + kreisJahr(*zwei.getUnterkomponenten()[0], w.kurzname);
    EXPECT_GT(std::fabs(summe), 0.0);
    EXPECT_NEAR(info.Energiebilanz[w.index], summe, 1e-9 * std::fabs(summe));
  }
  keineMeldungen();

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";
  EXPECT_NEAR(satz.Kollektorkreiswaerme, info.Energiebilanz[6], 1e-6);

  EXPECT_TRUE(minutenjahr() == erste) << "the second run differs";
}

// The year loop computes a 6-minute step that asked for fine steps again in
// 1-minute passes from the state the step started with, which the step-state
// store put back: such a pass gives what a 1-minute pass right after the
// same morning gives. Two loops on a sunny noon; without the exchanger to
// the last bit. With it the circuit starts its exchanger pass from the mixed
// outlet of the pass before, which a repetition keeps as the better guess,
// so the repeated pass lands within the pass's own convergence.
TEST_F(SATypAOWJahr, AMinuteComputedAgainStartsFromTheStateOfItsFirstPass) {
  TStdSA& anlage = neueOWAnlage(2);
  for (const bool mitWT : {false, true}) {
    SCOPED_TRACE(mitWT ? "with exchanger" : "without exchanger");
    if (mitWT) solarkreis().seturkompdata(DatenIdSolarkreisWT, nullptr);
    ASSERT_EQ(solarkreis().getUnterkomponenten()[TSolarkreis::PlatzWT] != nullptr, mitWT);
    const std::vector<double> wiederholt = mittag(anlage, true);
    const std::vector<double> direkt = mittag(anlage, false);
    ASSERT_EQ(wiederholt.size(), direkt.size());
    const double toleranz = mitWT ? 1e-4 : 0.0;
    for (size_t i = 0; i < direkt.size(); ++i)
      EXPECT_NEAR(wiederholt[i], direkt[i], toleranz * std::fabs(direkt[i])) << i;
    EXPECT_GT(solarkreis().findeErgrecKurz("Vp-SK")->Wert, 0.0) << "the circuit runs at noon";
  }
  keineMeldungen();
}

}  // namespace
