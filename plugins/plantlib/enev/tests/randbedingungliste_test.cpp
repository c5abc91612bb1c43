/*
 * Checks the table of boundary conditions that RandbedingungListe builds from a solar system and a
 * building: first which rows appear and in what order, then the numbers and units in them. Each
 * case starts from the hot-water system and default building, changes them, and only then builds
 * system and list. The collector rows come first in every case, followed by the store rows that
 * suit the system. Values are compared in base units, so volumes are in m³ and energies in J.
 */
#include "plugins/plantlib/enev/randbedingungliste.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/plantlib/enev/enevgebaeude.h"
#include "plugins/plantlib/enev/tests/enevfaelle.h"

namespace {

// Keeps the list's order, so comparing the result with an expected vector also catches a row that
// is swapped, missing or doubled.
std::vector<std::string> bezeichnungen(const RandbedingungListe& liste) {
  std::vector<std::string> namen;
  for (const RandbedingungZeile& z : liste.Zeilen()) namen.push_back(z.Bezeichnung);
  return namen;
}

// These eight rows take indices 0 to 7, so the store rows start at index 8.
const std::vector<std::string> Kollektorzeilen = {
    "KollektorflaEche",           "Neigung",    "Ausrichtung", "Konversionsfaktor", "WaErmeverlustkoeffizient k1",
    "WaErmeverlustkoeffizient k2", "Winkelkorrektur IAM(50GGG)", "Spez. WaErmekapazitaEt"};
const std::vector<std::string> WWSpeicherzeilen = {"WW-Speicher, Bereitschaftsvolumen", "WW-Speicher, Solarvolumen",
                                                   "WW-Speicher, TaEglicher Energieverlust"};
const std::vector<std::string> Pufferzeilen = {"Pufferspeicher, Volumen",
                                               "Pufferspeicher, taEglicher Energieverlust"};
const std::vector<std::string> Kombizeilen = {"Kombispeicher, Volumen", "Kombispeicher, taEglicher Energieverlust"};

// Joins the blocks in the order given. Takes pointers to the constants above and follows each one,
// so none may be null.
std::vector<std::string> verbunden(std::initializer_list<const std::vector<std::string>*> teile) {
  std::vector<std::string> alle;
  for (const auto* teil : teile) alle.insert(alle.end(), teil->begin(), teil->end());
  return alle;
}

TEST(RandbedingungListe, RowsBySystemKind) {
  struct Fall {
    const char* name;
    std::function<void(EnEVAnlagenwerte&, EnEVGebaeude&)> aendere;
    std::vector<std::string> zeilen;
  };
  // The buffer rows appear from an A_NGF of 500 upwards, the limit included; since A_NGF is 1.1
  // times the heated living area, the case sets 500 / 1.1. Below it a hot-water system needs a
  // second store to get them, while a combined one shows them even without a buffer. The combi
  // flag replaces store and buffer rows in a combined system and changes nothing in a hot-water
  // system.
  const std::vector<Fall> faelle = {
      {"hot water, small building", [](EnEVAnlagenwerte&, EnEVGebaeude&) {},
       verbunden({&Kollektorzeilen, &WWSpeicherzeilen})},
      {"hot water, A_NGF exactly 500", [](EnEVAnlagenwerte&, EnEVGebaeude& g) { g.BeheizteWohnflaeche = 500 / 1.1; },
       verbunden({&Kollektorzeilen, &WWSpeicherzeilen, &Pufferzeilen})},
      {"hot water, small building with a second store",
       [](EnEVAnlagenwerte& w, EnEVGebaeude&) {
         w.WWSp2Volumen = 0.5;
         w.WWSp2Anzahl = 1;
       },
       verbunden({&Kollektorzeilen, &WWSpeicherzeilen, &Pufferzeilen})},
      {"combined, buffer store",
       [](EnEVAnlagenwerte& w, EnEVGebaeude&) { w = enevfaelle::Kombianlage(); },
       verbunden({&Kollektorzeilen, &WWSpeicherzeilen, &Pufferzeilen})},
      {"combined, no buffer, small building",
       [](EnEVAnlagenwerte& w, EnEVGebaeude&) {
         // Replaces the whole record, so any single change has to follow it or would be lost.
         w = enevfaelle::Kombianlage();
         w.PufferSpVolumen = 0;
       },
       verbunden({&Kollektorzeilen, &WWSpeicherzeilen, &Pufferzeilen})},
      {"combined, combi store",
       [](EnEVAnlagenwerte& w, EnEVGebaeude&) {
         w = enevfaelle::Kombianlage();
         w.Kombispeicher = true;
       },
       verbunden({&Kollektorzeilen, &Kombizeilen})},
      {"hot water marked as combi store",
       [](EnEVAnlagenwerte& w, EnEVGebaeude&) { w.Kombispeicher = true; },
       verbunden({&Kollektorzeilen, &WWSpeicherzeilen})},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EnEVAnlagenwerte werte = enevfaelle::Warmwasseranlage();
    EnEVGebaeude gebaeude = EnEVGebaeude::CreateAusParameter(EnEVStandardparameter());
    // Must run before the system is built, which takes its figures from the record.
    fall.aendere(werte, gebaeude);
    const EnEVSolaranlage anlage(werte);
    EXPECT_EQ(bezeichnungen(RandbedingungListe(anlage, gebaeude)), fall.zeilen);
  }
}

// The values in the base units of their quantities, worked out by hand for
// the default building (10 m x 10 m, two storeys: A_B = 200 m²) and the
// hot-water system (6 m², flat plate, one store of 300 l losing 1.6 W/K).
TEST(RandbedingungListe, ValuesInBaseUnits) {
  const EnEVSolaranlage anlage(enevfaelle::Warmwasseranlage());
  const EnEVGebaeude gebaeude = EnEVGebaeude::CreateAusParameter(EnEVStandardparameter());
  const RandbedingungListe liste(anlage, gebaeude);
  const std::vector<RandbedingungZeile>& z = liste.Zeilen();
  // Eight collector rows and three hot-water store rows; a shorter list ends the test here, before
  // the indexing below could run past its end.
  ASSERT_EQ(z.size(), 11u);
  // A standard value of 0 means that it is not checked for this row; a planning value of 0 is
  // checked.
  struct Erwartet {
    size_t zeile;
    const char* einheit;
    double standard, planung;
  };
  const double A_c = 0.09 * std::pow(200.0, 0.8);  // 6.24 m²
  // Row 8 is left out and checked after the loop. For row 9 the standard is 2 * 200^0.9, about 235
  // l or 0.235 m³. For row 10, 1.6 W/K over 50 K and 24 h are 1.92 kWh, or 6.912e6 J.
  for (const Erwartet& e : {
           Erwartet{0, "F", A_c, 6.0},
           Erwartet{1, "Gr", 30.0, 45.0},
           Erwartet{2, "Gr", -20.0, 45.0},
           Erwartet{3, "PP", 0.77, 0.8},
           Erwartet{4, "WKoeffl", 3.5, 3.6},
           Erwartet{5, "WKoeffq", 0.02, 0.015},
           Erwartet{6, "PP", 0.9, 0.92},
           Erwartet{7, "spWKap", 6400.0, 7000.0},  // J/(m² K)
           Erwartet{9, "Liter", 2 * std::pow(200.0, 0.9) / 1000, 0.0},  // m³: no second store
           Erwartet{10, "Eth", 0, 1.6 * 50 * 24 / 1000 * 3.6e6},         // J a day
       }) {
    SCOPED_TRACE(z[e.zeile].Bezeichnung);
    EXPECT_EQ(z[e.zeile].Einheit, e.einheit);
    // The tolerance is relative, as the values run from 0.015 to millions; abs keeps it positive
    // for the azimuth of -20.
    if (e.standard != 0) EXPECT_NEAR(z[e.zeile].Standardwert, e.standard, 1e-9 * std::abs(e.standard));
    // The added 1e-12 leaves some room where the expected value is 0, as in row 9, and the
    // relative part vanishes.
    EXPECT_NEAR(z[e.zeile].Planungswert, e.planung, 1e-9 * std::abs(e.planung) + 1e-12);
  }
  EXPECT_NEAR(z[8].Planungswert, 0.3, 1e-12) << "the whole store stands by";
}

}  // namespace
