#include "plugins/plantlib/enev/enevgebaeude.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

TEST(EnEVParameterblock, DefaultsAreTheSingleFamilyHouse) {
  const EnEVParameterblock block = EnEVStandardparameter();
  EXPECT_TRUE(EnEVParameterGueltig(block));
  const EnEVGebaeude gebaeude = EnEVGebaeude::CreateAusParameter(block);
  EXPECT_DOUBLE_EQ(gebaeude.Nettogrundflaeche(), 176.0);
  EXPECT_DOUBLE_EQ(gebaeude.BruttoVolumen(), 550.0);
  EXPECT_DOUBLE_EQ(gebaeude.NettoVolumen(), 440.0);
  EXPECT_TRUE(gebaeude.istKlein());
  EXPECT_EQ(gebaeude.Eingabeart, 2);
  EXPECT_EQ(gebaeude.HK_Anordnung, 4);
  EXPECT_EQ(gebaeude.FH_System, 2);
  // Written back, the block is unchanged byte for byte, its months included.
  EnEVParameterblock zurueck = block;
  zurueck.Heizwaerme_Erzeuger[3] = 123.0;
  EnEVParameterblock erwartet = zurueck;
  gebaeude.schreibeParameter(zurueck);
  EXPECT_EQ(std::memcmp(&zurueck, &erwartet, sizeof erwartet), 0);
}

TEST(EnEVParameterblock, ChoicesOutsideTheirTablesOrNonFiniteNumbersAreDamage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Fall {
    const char* name;
    void (*aendere)(EnEVParameterblock&);
  };
  static double wert;
  const Fall faelle[] = {
      {"Haustyp 0", [](EnEVParameterblock& b) { b.Haustyp = 0; }},
      {"Haustyp 3", [](EnEVParameterblock& b) { b.Haustyp = 3; }},
      {"Eingabeart 3", [](EnEVParameterblock& b) { b.Eingabeart = 3; }},
      {"Heizflaechenart 3", [](EnEVParameterblock& b) { b.Heizflaechenart = 3; }},
      {"HK_Raumtemperaturregelung 7", [](EnEVParameterblock& b) { b.HK_Raumtemperaturregelung = 7; }},
      {"HK_Uebertemperatur 4", [](EnEVParameterblock& b) { b.HK_Uebertemperatur = 4; }},
      {"HK_Anordnung 5", [](EnEVParameterblock& b) { b.HK_Anordnung = 5; }},
      {"FH_Raumtemperaturregelung 0", [](EnEVParameterblock& b) { b.FH_Raumtemperaturregelung = 0; }},
      {"FH_System 6", [](EnEVParameterblock& b) { b.FH_System = 6; }},
      {"FH_Daemmung 4", [](EnEVParameterblock& b) { b.FH_Daemmung = 4; }},
      {"area", [](EnEVParameterblock& b) { b.BeheizteWohnflaeche = wert; }},
      {"storey height", [](EnEVParameterblock& b) { b.Etagenhoehe = wert; }},
      {"a useful-energy month", [](EnEVParameterblock& b) { b.Heizwaerme_Nutzenergie[11] = wert; }},
      {"a generator month", [](EnEVParameterblock& b) { b.Heizwaerme_Erzeuger[0] = wert; }},
  };
  for (double unendlich : {nan, inf}) {
    wert = unendlich;
    for (const Fall& fall : faelle) {
      EnEVParameterblock block = EnEVStandardparameter();
      fall.aendere(block);
      EXPECT_FALSE(EnEVParameterGueltig(block)) << fall.name;
    }
  }
  EnEVParameterblock flaechenheizung = EnEVStandardparameter();
  flaechenheizung.Heizflaechenart = 2;
  flaechenheizung.Haustyp = 2;
  EXPECT_TRUE(EnEVParameterGueltig(flaechenheizung));
}

TEST(EnEVGebaeude, VolumeByStoreyHeight) {
  struct Fall {
    double etagenhoehe, bruttovolumen;
  };
  // The fixed ratio for usual storeys, both bounds included; beyond them the
  // storey height counts.
  const Fall faelle[] = {
      {2.5, 550.0}, {3.0, 550.0}, {2.75, 550.0}, {3.01, 602.2737608003638}, {4.01, 840.5907575035732}};
  for (const Fall& fall : faelle) {
    EnEVGebaeude gebaeude = EnEVGebaeude::CreateAusParameter(EnEVStandardparameter());
    gebaeude.Etagenhoehe = fall.etagenhoehe;
    EXPECT_NEAR(gebaeude.BruttoVolumen(), fall.bruttovolumen, 1e-9) << fall.etagenhoehe;
  }
}

TEST(EnEVGebaeude, SmallBelow500SquareMetresOfNetFloorArea) {
  EnEVGebaeude gebaeude = EnEVGebaeude::CreateAusParameter(EnEVStandardparameter());
  gebaeude.BeheizteWohnflaeche = 454.5454545454545;
  ASSERT_EQ(gebaeude.Nettogrundflaeche(), 500.0);
  EXPECT_FALSE(gebaeude.istKlein());
  gebaeude.BeheizteWohnflaeche = 454.545;
  EXPECT_TRUE(gebaeude.istKlein());
}

TEST(EnEVGebaeude, EfficienciesOfTheHeatTransfer) {
  struct Fall {
    uint8_t art, hkRegelung, hkUeber, hkAnordnung, fhRegelung, fhSystem, fhDaemmung;
    double eta_L, eta_C, eta_B;
  };
  const Fall faelle[] = {
      {1, 1, 1, 4, 2, 2, 2, 0.915, 0.80, 1.0},  // the defaults
      {1, 6, 2, 1, 1, 1, 1, 0.90, 0.99, 1.0},  {1, 3, 3, 2, 1, 1, 1, 0.89, 0.93, 1.0},
      {1, 5, 1, 3, 1, 1, 1, 0.88, 0.97, 1.0},  {2, 1, 1, 1, 2, 2, 2, 1.0, 0.78, 0.955},
      {2, 1, 1, 1, 6, 4, 3, 0.96, 0.95, 0.96}, {2, 1, 1, 1, 5, 5, 1, 0.93, 0.93, 0.895},
      {2, 1, 1, 1, 7, 6, 0, 0.0, 0.0, 0.0},  // damaged choices count 0
      {3, 1, 1, 4, 2, 2, 2, 0.0, 0.0, 0.0},  // no such heating surface
  };
  for (const Fall& fall : faelle) {
    EnEVGebaeude gebaeude;
    gebaeude.Heizflaechenart = fall.art;
    gebaeude.HK_Raumtemperaturregelung = fall.hkRegelung;
    gebaeude.HK_Uebertemperatur = fall.hkUeber;
    gebaeude.HK_Anordnung = fall.hkAnordnung;
    gebaeude.FH_Raumtemperaturregelung = fall.fhRegelung;
    gebaeude.FH_System = fall.fhSystem;
    gebaeude.FH_Daemmung = fall.fhDaemmung;
    SCOPED_TRACE(testing::Message() << "case with eta_L " << fall.eta_L << ", eta_C " << fall.eta_C);
    EXPECT_DOUBLE_EQ(gebaeude.eta_L(), fall.eta_L);
    EXPECT_DOUBLE_EQ(gebaeude.eta_C(), fall.eta_C);
    EXPECT_DOUBLE_EQ(gebaeude.eta_B(), fall.eta_B);
  }
}

}  // namespace
