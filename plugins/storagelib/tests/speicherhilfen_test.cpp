// The storage plug-in's helpers: product file names, the default fuel of a
// backup heating, the heating-value ratios and the fuel of an old index.
#include <gtest/gtest.h>

#include <memory>

#include "plugins/basis/brennstoffauswahl.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

TEST(Speicherhilfen, CleansProductNamesForFiles) {
  struct Fall {
    const char* name;
    const char* text;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"forbidden characters and umlauts", "W\xC3\xA4rme & K\xC3\xBChlung: Typ 2/3", "Waerme _ Kuehlung_ Typ 2_3"},
      {"plain text stays", "abcxyz0189", "abcxyz0189"},
      {"capitals and sharp s", "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", "AeOeUess"},
      {"accents: second or first letter upper case", "\xC3\xAD\xC3\xAC\xC3\xB1", "iIIinn"},
      {"dots, tabs and squares", "2.5 m\xC2\xB2\tx", "2_5 m__x"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(DateinameBereinigen(f.text), f.erwartet);
  }
}

TEST(Speicherhilfen, GivesTheDefaultFuelOfABackupHeating) {
  const std::pair<uint32_t, int32_t> faelle[] = {{0, 0},  {1, 1},  {2, 1},  {3, 0},  {5, 0},  {6, 4},         {8, 4},
                                                 {9, 18}, {10, 5}, {11, 3}, {12, 2}, {13, 0}, {0xFFFFFFFF, 0}};
  for (const auto& [typ, nummer] : faelle) {
    SCOPED_TRACE(typ);
    EXPECT_EQ(BrennstoffNrVonNachheizung(typ), nummer);
  }
}

TEST(Speicherhilfen, RatiosOfHeatingValuesStandAsideForAFuelWithoutThem) {
  TBrennstoffObj gas;
  gas.Hu = 10;
  gas.Ho = 11;
  EXPECT_DOUBLE_EQ(HeizwertZuBrennwert(gas), 10.0 / 11.0);
  EXPECT_DOUBLE_EQ(BrennwertZuHeizwert(gas), 1.1);
  gas.Ho = 0;
  EXPECT_EQ(HeizwertZuBrennwert(gas), 1.0);
  EXPECT_EQ(BrennwertZuHeizwert(gas), 1.0);
}

TEST(Speicherhilfen, FindsTheFuelOfAnOldIndexInTheList) {
  TBrennstoffListe liste;
  auto oel = std::make_unique<TBrennstoffObj>();
  oel->Guid = getBrennstoffGuid(2);
  oel->Bezeichnung = "Heizoel";
  TBrennstoffObj* gesucht = oel.get();
  liste.AddBrennstoff(std::move(oel));
  EXPECT_EQ(SucheIndex(liste, 2), gesucht);
  EXPECT_EQ(SucheIndex(liste, 21), gesucht);  // index 21 names the same fuel
  EXPECT_EQ(SucheIndex(liste, 0), nullptr);   // an identifier the list lacks
  EXPECT_EQ(SucheIndex(liste, 24), nullptr);  // no identifier
}

// A tank's litres as the scheme's caption compares them with its type name:
// a volume beyond every integer (a planner's 1e300 l, which only warns)
// keeps its digits instead of overflowing the conversion.
TEST(Speicherhilfen, WritesAVolumeOfAnySizeInWholeLitres) {
  EXPECT_EQ(GanzeLiter(0.3), "300");
  EXPECT_EQ(GanzeLiter(0.0004), "0");
  EXPECT_EQ(GanzeLiter(2.5e9), "2500000000000");
  const std::string riesig = GanzeLiter(1e297);
  EXPECT_EQ(riesig.size(), 301u);
  EXPECT_EQ(riesig.front(), '1');
  EXPECT_EQ(Speicherbeschriftung("Speicher 300", 1, 0.3)[1], "");
}

}  // namespace
