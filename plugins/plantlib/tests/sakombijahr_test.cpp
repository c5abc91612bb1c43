// The combination-store system as the program runs it: made through the
// module manager with its default components as the bundled example (a
// collector field of 6 m², the default combination store with internal
// hot-water exchanger), on the shipped weather of 45° N 8° E, through a
// whole year in 6-minute steps with hourly rows, and its hourly quick run.
//
// Hand estimate:
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C, about 2,470 kWh;
// - six square metres at 45° N take some 1,700 kWh/m² (about 10,000 kWh);
//   the store serves hot water all year and, from October to April, the
//   heating side, whose return of 30 to 40 °C keeps the store's lower part
//   and so the collectors cool, as in the buffer systems with heating: 250
//   to 770 kWh per m², "E-Solar" 1,500 to 4,600 kWh;
// - solar over solar + boiler heat (some 13,500 kWh with the store's
//   losses): "Deckung Ges." between 0.08 and 0.35;
// - what the boiler gives is what the loads take and the store loses, less
//   the solar heat.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/sakombiow.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAKombiJahr : public AnlagenJahr {
 protected:
  TSAKombi& beispiel() {
    auto& a = static_cast<TSAKombi&>(neueAnlage("Tsakombi", "Kombispeicher"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
  // The example on a solar circuit of one loop.
  TSAKombi_OW& beispielOW() {
    auto& a = static_cast<TSAKombi_OW&>(neueAnlage("TSAkombi_OW", "Kombispeicher mit Solarkreis"));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const char* kurzname) { return jahr(k, kurzname) / 1000.0; }
};

TEST_F(SAKombiJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAKombi& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TAbstractKomp& heizwaerme = platz(KombiPlatzHeizwaerme);
  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges.");
  EXPECT_GT(kWh(heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_NEAR(kWh(a, "E-Kessel-Speicher") + kWh(a, "E-Kessel-Hzg"), zusatz, 1e-6 * zusatz);

  // The system's own balance check.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);

  // The balance window's check: every heat flow counted once.
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  // A second run starts with the boiler off, so it gives the first's rows.
  EXPECT_EQ(minutenjahr(), erste);

  // The hourly quick run comes close to the minute run: its solar heat
  // some 15 % lower, its boiler heat some 5 % higher (2,985 against 3,454
  // kWh and 10,406 against 9,906 kWh when this test was written).
  const Kurzbilanz summe = stundenjahr();
  EXPECT_NEAR(summe[1] / 1000.0, solar, 0.2 * solar);
  EXPECT_NEAR(summe[4] / 1000.0, zusatz, 0.1 * zusatz);
  EXPECT_LT(summe[2], summe[1]);
}

// The variant on a solar circuit of one loop: its year as plausible as the
// field's and within 10 % of its solar heat with the same collectors,
// balanced with every heat flow counted once, repeated alike; its hourly
// quick run close to the minute run.
TEST_F(SAKombiJahr, TheVariantOnASolarCircuitRunsTheSameYear) {
  TMainInfo feldinfo{};
  const double feld = [&] {
    TSAKombi& a = beispiel();
    minutenjahr();
    keineMeldungen();
    a.getmaininfo(feldinfo);
    return kWh(a, "E-Solar");
  }();
  TSAKombi_OW& a = beispielOW();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  ASSERT_NE(a.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(a.getkollektorkreis2_obj(), nullptr);
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges.");
  EXPECT_NEAR(solar, feld, 0.1 * feld);
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_NEAR(kWh(a, "E-Kessel-Speicher") + kWh(a, "E-Kessel-Hzg"), zusatz, 1e-6 * zusatz);

  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  EXPECT_GT(satz.Einstrahlung, 0.0);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_GT(info.Energiebilanz[0], 0.0);
  EXPECT_GT(info.Energiebilanz[6], 0.0);
  EXPECT_FALSE(info.hatZwei_Kolls_OW);
  // The same collectors as the field's.
  EXPECT_EQ(info.Kollektorfelder[0].Typ.str(), feldinfo.Kollektorfelder[0].Typ.str());
  EXPECT_GT(info.Bruttoflaeche, 0.0);
  EXPECT_EQ(info.Bruttoflaeche, feldinfo.Bruttoflaeche);

  EXPECT_EQ(minutenjahr(), erste);

  // The quick design reads the circuit's loop as the field's place.
  auto assi = std::make_unique<TQUEL_assiData>();
  a.TSSchnellauslegung(1, assi.get());
  EXPECT_EQ(assi->SpeicherVorhanden, 1);
  EXPECT_GT(assi->Kollektoranzahl, 0.0);

  // The hourly quick run comes close to the minute run: its solar heat
  // some 14 % lower, its boiler heat some 4 % higher (3,013 against 3,491
  // kWh and 10,381 against 10,009 kWh when this test was written; the field
  // gave 3,454 kWh in the minute run).
  const Kurzbilanz summe = stundenjahr();
  EXPECT_NEAR(summe[1] / 1000.0, solar, 0.2 * solar);
  EXPECT_NEAR(summe[4] / 1000.0, zusatz, 0.1 * zusatz);
  EXPECT_LT(summe[2], summe[1]);
}

}  // namespace
