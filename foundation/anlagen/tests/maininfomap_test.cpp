/*
 * Builds one map through the Map functions, then compares its list, entry by entry, with the keys
 * and texts expected. The calls share that map, so each index checked depends on the calls before
 * it.
 */
#include "foundation/anlagen/maininfomap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/kern/zahlenformat.h"

namespace {

TEST(MainInfoMap, WritesValuesAsPlainTextsInTheOrderAdded) {
  SetzeZahlenformat(TZahlenformat::Deutsch());  // the map always writes '.'
  MainInfoMap map;
  EXPECT_EQ(MapZahlenreihe(map, "Jahresergebnisse.Reihe", {1.5, 2.0, 0.25}, 19, 5), 0);
  MapZahlenreihe(map, "leer", {}, 19, 5);
  MapZahl(map, "Jahresergebnisse.DeckungWW", 0, 3, 0.625);
  MapGanzzahl(map, "Stunden", -12, 19, 5);
  MapWahrheitswert(map, "wahr", true, 19, 5);
  MapWahrheitswert(map, "falsch", false, 19, 5);
  EXPECT_EQ(MapText(map, "Variantenname", "Variante 1"), 6);
  // The format outlives the test body, so it is set again before the ASSERT below, which leaves
  // the test at once on failure.
  SetzeZahlenformat(TZahlenformat::Englisch());

  const std::vector<std::pair<std::string, std::string>> erwartet = {
      {"Jahresergebnisse.Reihe", "1.5;2;0.25"}, {"leer", ""},      {"Jahresergebnisse.DeckungWW", "0.625"},
      {"Stunden", "-12"}, {"wahr", "True"}, {"falsch", "False"}, {"Variantenname", "Variante 1"},
  };
  ASSERT_EQ(map.Liste.size(), erwartet.size());
  for (size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(map.Liste[i].Schluessel, erwartet[i].first);
    EXPECT_EQ(map.Liste[i].Wert, erwartet[i].second);
  }
  EXPECT_EQ(map.Liste[2].Tag1, 0);
  EXPECT_EQ(map.Liste[2].Tag2, 3);
  // MapText was called without tags, so 19 and 5 are what it fills in itself.
  EXPECT_EQ(map.Liste[6].Tag1, 19);
  EXPECT_EQ(map.Liste[6].Tag2, 5);

  EXPECT_EQ(MapEintrag(map, nullptr), -1);
  EXPECT_EQ(map.Liste.size(), erwartet.size());
  MapLeeren(map);
  EXPECT_TRUE(map.Liste.empty());
}

}  // namespace
