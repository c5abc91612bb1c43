// The check of parameters against the rules of their dialog fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/komponenten/feldpruefung.h"

namespace {

#pragma pack(push, 1)
struct TBlock {
  double Flaeche = 2.0;
  float Volumen = 300.0f;  // litres, shown as m³
  int32_t Anzahl = 2;
  double Spreizung = 5.0;
};
#pragma pack(pop)

using F = TFormelstring;
using W = TWertebereichArt;
constexpr TWertebereich Positiv{W::positiv};
constexpr TWertebereich Streng{W::positiv, W::strengePruefung};
constexpr TWertebereich Beliebig{W::positiv, W::negativ, W::zero};

const TNFeld felder[] = {
    {"nflaeche", "BruttoflaEche: ", F::Flaeche, "1", "100", Positiv, QUEL_FELD(TBlock, Flaeche)},
    {"nvolumen", "Volumen", F::Fluessigkeiten, "0", "0", StandardWertebereich, QUEL_FELD(TBlock, Volumen), 0.001},
    {"nanzahl", "Anzahl", F::Pseudoeinheit, "1", "10", Streng, QUEL_FELD(TBlock, Anzahl)},
    {"nspreizung", "Spreizung", F::DeltaT, "-50", "50", Beliebig, QUEL_FELD(TBlock, Spreizung)},
};

}  // namespace

// Bad values refuse with the component, the field and the reason; values
// that only break a soft limit (the dialog asks and lets the planner keep
// them) pass with a warning that names the same.
TEST(Feldpruefung, RefusesWhatTheDialogRefusesAndNamesComponentAndField) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    const char* name;
    void (*setze)(TBlock&);
    const char* feld;  // empty: passes
    const char* grund;
  };
  const Fall faelle[] = {
      {"the defaults", [](TBlock&) {}, "", ""},
      {"above a soft limit", [](TBlock& b) { b.Flaeche = 500; }, "", "Eingegebener Wert > 100"},
      {"below a soft limit", [](TBlock& b) { b.Flaeche = 0.5; }, "", "Eingegebener Wert < 1"},
      {"a volume of 0 where 0 is allowed", [](TBlock& b) { b.Volumen = 0; }, "", ""},
      {"a negative value where any sign goes", [](TBlock& b) { b.Spreizung = -20; }, "", ""},
      {"an area that is no number", [](TBlock& b) { b.Flaeche = nan; }, "nflaeche", "keine Zahl"},
      {"an area of 0", [](TBlock& b) { b.Flaeche = 0; }, "nflaeche", "0 ist als Eingabe nicht zulaEssig!"},
      {"a negative area", [](TBlock& b) { b.Flaeche = -2; }, "nflaeche", "Eingegebener Wert < 0"},
      {"a negative volume", [](TBlock& b) { b.Volumen = -300; }, "nvolumen", "Eingegebener Wert < 0"},
      {"an infinite volume", [](TBlock& b) { b.Volumen = std::numeric_limits<float>::infinity(); }, "nvolumen",
       "keine Zahl"},
      {"a count above a strict limit", [](TBlock& b) { b.Anzahl = 11; }, "nanzahl", "Eingegebener Wert > 10"},
      {"a count of 0", [](TBlock& b) { b.Anzahl = 0; }, "nanzahl", "Eingegebener Wert < 1"},
      {"a drop that is no number", [](TBlock& b) { b.Spreizung = nan; }, "nspreizung", "keine Zahl"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBlock block;
    f.setze(block);
    TFehlerliste fehler;
    const bool gut = PruefeFeldwerte(felder, block, "Kollektor 1", fehler);
    EXPECT_EQ(gut, std::string(f.feld).empty());
    if (gut) {
      if (std::string(f.grund).empty()) {
        EXPECT_TRUE(fehler.empty());
        continue;
      }
      ASSERT_EQ(fehler.size(), 1u);
      EXPECT_EQ(fehler[0].Nummer, HinweisFeldgrenze);
      EXPECT_EQ(fehler[0].Name2, "nflaeche");
      EXPECT_EQ(fehler[0].Meldung.rfind("Komponente \"Kollektor 1\", Feld \"BruttoflaEche\" (nflaeche): der Wert ", 0),
                0u)
          << fehler[0].Meldung;
      EXPECT_NE(fehler[0].Meldung.find(f.grund), std::string::npos) << fehler[0].Meldung;
      continue;
    }
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].Nummer, FehlerFeldwert);
    EXPECT_EQ(fehler[0].Name1, "Kollektor 1");
    EXPECT_EQ(fehler[0].Name2, f.feld);
    const std::string& text = fehler[0].Meldung;
    EXPECT_EQ(text.rfind("Komponente \"Kollektor 1\", Feld \"", 0), 0u) << text;
    EXPECT_NE(text.find(std::string("(") + f.feld + ")"), std::string::npos) << text;
    EXPECT_NE(text.find(f.grund), std::string::npos) << text;
  }
}

// The caption names the field without its label's colon; the value shows
// as the dialog shows it (litres as m³). A repeated check reports once, and
// not at all once the value is mended; other errors of the list stay.
TEST(Feldpruefung, AReCheckReplacesItsEarlierFinding) {
  TBlock block;
  block.Flaeche = -2;
  TFehlerliste fehler(1);
  fehler[0].Nummer = 6001;
  EXPECT_FALSE(PruefeFeldwerte(felder, block, "K", fehler));
  EXPECT_FALSE(PruefeFeldwerte(felder, block, "K", fehler));
  ASSERT_EQ(fehler.size(), 2u);
  EXPECT_NE(fehler[1].Meldung.find("Feld \"BruttoflaEche\" (nflaeche): der Wert -2 "), std::string::npos)
      << fehler[1].Meldung;
  block.Flaeche = 2;
  block.Volumen = -300;
  EXPECT_FALSE(PruefeFeldwerte(felder, block, "K", fehler));
  EXPECT_NE(fehler[1].Meldung.find("der Wert -0.3 "), std::string::npos) << fehler[1].Meldung;
  block.Volumen = 300;
  EXPECT_TRUE(PruefeFeldwerte(felder, block, "K", fehler));
  ASSERT_EQ(fehler.size(), 1u);
  EXPECT_EQ(fehler[0].Nummer, 6001);
}
