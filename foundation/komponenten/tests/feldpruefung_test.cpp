// The check of parameters against the rules of their dialog fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/komponenten/feldpruefung.h"
#include "foundation/tests/testkomponenten.h"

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

namespace {

// A component that checks its block against two tables, as the components
// check the fields of their settings in groups, and one value outside it.
class TGeprueft : public TTestKomp {
 public:
  bool pruefeDaten(int32_t wert) override {
    if (!TTestKomp::pruefeDaten(wert)) return false;
    const std::span<const TNFeld> alle(felder);
    return PruefeFeldwerte(alle.first(1), Block, "Geprueft", m_fehler) &&
           PruefeFeldwerte(alle.subspan(1), Block, "Geprueft", m_fehler) &&
           PruefeFeldwert(felder[0], Einzelwert, "Dokument \"A\"", "Geprueft", m_fehler);
  }
  TBlock Block;
  double Einzelwert = 2.0;
};

}  // namespace

// Before a run: the refusal of the first field that breaks a rule, the
// warnings of every table checked before it, and nothing left over from an
// earlier check once the value is mended, however often the check runs.
TEST(Feldpruefung, TheCheckBeforeARunNamesTheRefusalAndEveryWarningOnce) {
  TGeprueft k;
  k.init(true, "Geprueft", nullptr, nullptr, 0, 0);
  k.Block.Flaeche = 500;   // soft limit, first table
  k.Block.Spreizung = 80;  // soft limit, second table
  std::vector<std::string> hinweise;
  EXPECT_EQ(PruefeVorDemLauf(k, &hinweise), "");
  EXPECT_EQ(PruefeVorDemLauf(k, &hinweise), "");
  ASSERT_EQ(hinweise.size(), 4u) << "two warnings per check";
  EXPECT_NE(hinweise[0].find("(nflaeche): der Wert 500 liegt"), std::string::npos) << hinweise[0];
  EXPECT_NE(hinweise[1].find("(nspreizung): der Wert 80 liegt"), std::string::npos) << hinweise[1];

  k.Einzelwert = -1;
  hinweise.clear();
  const std::string meldung = PruefeVorDemLauf(k, &hinweise);
  EXPECT_NE(meldung.find("Feld \"BruttoflaEche\" (nflaeche, Dokument \"A\"): der Wert -1 ist nicht zulaEssig"),
            std::string::npos)
      << meldung;
  EXPECT_EQ(hinweise.size(), 2u);

  k.Einzelwert = 2;
  k.Block.Flaeche = 2;
  k.Block.Spreizung = 5;
  hinweise.clear();
  EXPECT_EQ(PruefeVorDemLauf(k, &hinweise), "");
  EXPECT_TRUE(hinweise.empty());
  EXPECT_TRUE(k.getFehlerliste().empty());
}
