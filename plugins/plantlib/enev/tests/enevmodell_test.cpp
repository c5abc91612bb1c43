#include "plugins/plantlib/enev/enevmodell.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plugins/plantlib/enev/tests/enevfaelle.h"

namespace {

TEST(EnEVModell, LoadsBothCalculationsFromTheBlockAndWritesItBack) {
  EnEVParameterblock block = enevfaelle::MitErzeugerwaerme(enevfaelle::Heizwaerme);
  block.Eingabeart = 1;
  block.Heizflaechenart = 2;
  for (int monat = 0; monat < 12; ++monat) block.Heizwaerme_Nutzenergie[monat] = 100.0 + monat;
  EnEVModell modell(EnEVSolaranlage(enevfaelle::Kombianlage()), block);
  EXPECT_EQ(modell.Standard().Randbedingungen().Randbedingungsmodus(), EnEVRandbedingungen::Standardwerte);
  EXPECT_EQ(modell.Planung().Randbedingungen().Randbedingungsmodus(), EnEVRandbedingungen::Planungswerte);
  for (const EnEVNormRechengang* norm : {&modell.Standard(), &modell.Planung()}) {
    EXPECT_EQ(norm->Energien().Heizwaerme_Nutzenergie.Wert(11), 111.0);
    EXPECT_EQ(norm->Energien().Heizwaerme_Erzeuger.Wert(0), 2000.0);
    EXPECT_EQ(norm->Energien().Solarertrag.Summe(), 0.0);  // nothing is computed yet
  }
  EnEVParameterblock geschrieben;
  std::memset(&geschrieben, 0xAB, sizeof geschrieben);
  std::memset(geschrieben.Reserve1, 0, sizeof geschrieben.Reserve1);
  std::memset(geschrieben.Reserve36, 0, sizeof geschrieben.Reserve36);
  modell.schreibeParameter(geschrieben);
  EXPECT_EQ(std::memcmp(&geschrieben, &block, sizeof block), 0);
  // What the user changes in the standard calculation is what is stored.
  modell.Gebaeude().BeheizteWohnflaeche = 99.0;
  modell.Standard().Energien().Heizwaerme_Erzeuger.setWert(5, 7.0);
  modell.schreibeParameter(geschrieben);
  EXPECT_EQ(double{geschrieben.BeheizteWohnflaeche}, 99.0);
  EXPECT_EQ(double{geschrieben.Heizwaerme_Erzeuger[5]}, 7.0);
}

// A block without heat in any month (its module was made before the
// system's heating had computed its demand) takes the heating demand the
// system's heating component gives; a block with its own months keeps
// them, and a hot-water system gets none.
TEST(EnEVModell, ABlockWithoutHeatingTakesTheSystemsHeatingDemand) {
  EnEVAnlagenwerte kombi = enevfaelle::Kombianlage();
  for (size_t m = 0; m < 12; ++m) kombi.Heizwaermebedarf[m] = 10.0 * static_cast<double>(m + 1);
  EnEVAnlagenwerte warmwasser = enevfaelle::Warmwasseranlage();
  warmwasser.Heizwaermebedarf = kombi.Heizwaermebedarf;
  struct Fall {
    const char* name;
    const EnEVAnlagenwerte& anlage;
    EnEVParameterblock block;
    double januar, dezember;  // [kWh]
  };
  const Fall faelle[] = {
      {"no heat in the block", kombi, EnEVStandardparameter(), 10.0, 120.0},
      {"the block's own months", kombi, enevfaelle::MitErzeugerwaerme(enevfaelle::Heizwaerme), 2000.0, 1800.0},
      {"a hot-water system", warmwasser, EnEVStandardparameter(), 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const EnEVModell modell(EnEVSolaranlage(f.anlage), f.block);
    for (const EnEVNormRechengang* norm : {&modell.Standard(), &modell.Planung()}) {
      EXPECT_EQ(norm->Energien().Heizwaerme_Erzeuger.Wert(0), f.januar);
      EXPECT_EQ(norm->Energien().Heizwaerme_Erzeuger.Wert(11), f.dezember);
    }
  }
}

TEST(EnEVModell, NotesOnTheInputs) {
  const std::string gross500 =
      "GrosZe Warmwassersysteme (NettogrundflaEche > 500 mQUU) besitzen im Normrechengang einen Pufferspeicher.";
  struct Erwartet {
    std::string text;
    int32_t art;
  };
  struct Fall {
    const char* name;
    void (*aendere)(EnEVAnlagenwerte&, EnEVParameterblock&);
    std::vector<Erwartet> meldungen;
  };
  const Fall faelle[] = {
      {"none", [](EnEVAnlagenwerte&, EnEVParameterblock&) {}, {{"Keine Meldungen.", 1}}},
      {"hot water above 3000 m2",
       [](EnEVAnlagenwerte&, EnEVParameterblock& b) { b.BeheizteWohnflaeche = 3000; },
       {{"Warmwassersysteme mit einer NettogrundflaEche > 3000 mQUU duErfen nicht mit Standardwerten berechnet "
         "werden.",
         2},
        {gross500, 2}}},
      {"large hot-water system without buffer",
       [](EnEVAnlagenwerte&, EnEVParameterblock& b) { b.BeheizteWohnflaeche = 1000; },
       {{gross500, 2}}},
      {"large hot-water system with buffer",
       [](EnEVAnlagenwerte& w, EnEVParameterblock& b) {
         w.PufferSpohne = false;
         b.BeheizteWohnflaeche = 1000;
       },
       {{"Keine Meldungen.", 1}}},
      {"small hot-water system with buffer",
       [](EnEVAnlagenwerte& w, EnEVParameterblock&) { w.PufferSpohne = false; },
       {{"Kleine Warmwassersysteme (NettogrundflaEche < 500 mQUU) besitzen im Normrechengang nur einen WW-Speicher.",
         2}}},
      {"heating support with little heating",
       [](EnEVAnlagenwerte& w, EnEVParameterblock&) { w = enevfaelle::Kombianlage(); },
       {{"Im Normrechengang mit Standardwerten wird diese Anlage wie eine grosZe WW-Anlage berechnet.", 1},
        {"Im Normrechengang mit Planungswerten wird diese Anlage wie eine grosZe WW-Anlage berechnet.", 1}}},
      {"heating support, large only with the planning values",
       [](EnEVAnlagenwerte& w, EnEVParameterblock& b) {
         w = enevfaelle::Kombianlage();
         b.Heizwaerme_Erzeuger[0] = 2430;  // the planning values' store loses more
       },
       {{"Im Normrechengang mit Planungswerten wird diese Anlage wie eine grosZe WW-Anlage berechnet.", 1}}},
      {"heating support with its heating",
       [](EnEVAnlagenwerte& w, EnEVParameterblock& b) {
         w = enevfaelle::Kombianlage();
         b.BeheizteWohnflaeche = 3000;  // the limit is for hot-water systems
         for (int monat = 0; monat < 12; ++monat) b.Heizwaerme_Erzeuger[monat] = 20 * enevfaelle::Heizwaerme[monat];
       },
       {{"Keine Meldungen.", 1}}},
      {"storey height 4.01 m",
       [](EnEVAnlagenwerte&, EnEVParameterblock& b) { b.Etagenhoehe = 4.01; },
       {{"Die Normberechnungen sind nur fuEr RaumhoEhen bis 4 m guEltig.", 2}}},
      {"storey height 4 m",
       [](EnEVAnlagenwerte&, EnEVParameterblock& b) { b.Etagenhoehe = 4.0; },
       {{"Keine Meldungen.", 1}}},
      {"area 0",
       [](EnEVAnlagenwerte&, EnEVParameterblock& b) { b.BeheizteWohnflaeche = 0; },
       {{"Die GebaEudeflaEche betraEgt 0 mQUU.", 2}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EnEVAnlagenwerte werte = enevfaelle::Warmwasseranlage();
    EnEVParameterblock block = EnEVStandardparameter();
    fall.aendere(werte, block);
    EnEVModell modell(EnEVSolaranlage(werte), block);
    modell.Standard().rechne();
    modell.Planung().rechne();
    const std::vector<EnEVMeldung> meldungen = modell.Meldungen();
    ASSERT_EQ(meldungen.size(), fall.meldungen.size());
    for (size_t i = 0; i < meldungen.size(); ++i) {
      EXPECT_EQ(meldungen[i].Text, fall.meldungen[i].text);
      EXPECT_EQ(meldungen[i].Art, fall.meldungen[i].art);
    }
  }
}

}  // namespace
