#include "plugins/basis/merkmale.h"

#include <gtest/gtest.h>

namespace {

TEST(Merkmale, TestsWholePairsAsTheyStandInTheText) {
  struct Fall {
    const char* name;
    std::string_view merkmale;
    const char* paar;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"pool with buffer holds SB=1", MerkmaleSchwimmbadPuffer, "SB=1", true},
      {"pool with buffer holds SB=0 as well", MerkmaleSchwimmbadPuffer, "SB=0", true},
      {"type A has no tank key: Tank=1", MerkmaleTypA, "Tank=1", false},
      {"type A has no tank key: Tank=0", MerkmaleTypA, "Tank=0", false},
      {"type A supplies no process heat", MerkmaleTypA, "ProzW=1", false},
      {"process heat without buffer", MerkmaleProzesswaerme, "ProzW=1", true},
      {"letter case counts", MerkmaleTypA, "ww=1", false},
      {"combi store as created", MerkmaleKombi, "WWSpAlt=1", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(HatMerkmal(f.merkmale, f.paar), f.erwartet);
  }
}

TEST(Merkmale, FilterNeedsEveryPair) {
  EXPECT_TRUE(ErfuelltMerkmalsfilter(MerkmaleTypAHzg, "WW=1;Hzg=1;SB=0"));
  EXPECT_FALSE(ErfuelltMerkmalsfilter(MerkmaleTypA, "WW=1;Hzg=1;SB=0"));
  EXPECT_TRUE(ErfuelltMerkmalsfilter(MerkmaleTypB, "WWSpAlt=1;"));
  EXPECT_TRUE(ErfuelltMerkmalsfilter(MerkmaleTypB, ""));

  const std::string hersteller = MitHerstellerMerkmal("Tavrin", MerkmalePuffer);
  EXPECT_EQ(hersteller, "FA=Tavrin;WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_TRUE(ErfuelltMerkmalsfilter(hersteller, "Puffer=1;Hzg=1"));
}

TEST(Merkmale, RunPreparationRewritesCombiAndBufferSystems) {
  const std::string tankImTank = KombiMerkmaleImLauf(true);
  EXPECT_EQ(tankImTank, "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=1");
  EXPECT_TRUE(HatMerkmal(tankImTank, "WWSpAlt=0"));
  EXPECT_FALSE(HatMerkmal(tankImTank, "WWSpAlt=1"));
  EXPECT_EQ(KombiMerkmaleImLauf(false), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=0");

  struct Fall {
    const char* name;
    std::string merkmale;
    bool heizbedarf;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"buffer system without heating demand", std::string(MerkmalePuffer), false,
       "WW=1;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1"},
      {"buffer system with heating demand stays", std::string(MerkmalePuffer), true,
       "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1"},
      {"hot-water buffer system gains heating", std::string(MerkmaleGrossanlageWW), true,
       "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1"},
      {"only the first occurrence", "Hzg=1;Hzg=1", false, "Hzg=0;Hzg=1"},
      {"a text without the key stays", "WW=1", true, "WW=1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string text = f.merkmale;
    KorrigiereHeizungsmerkmal(text, f.heizbedarf);
    EXPECT_EQ(text, f.erwartet);
  }
}

// Only the tank-in-tank digit changes; a text without the key gets it.
TEST(Merkmale, TheTankFlagIsSetInPlace) {
  struct Fall {
    const char* merkmale;
    bool tank;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"FA=Marbeck;WW=1;SB=1;Tank=0", true, "FA=Marbeck;WW=1;SB=1;Tank=1"},
      {"WW=1;Tank=1;Puffer=0", false, "WW=1;Tank=0;Puffer=0"},
      {"WW=1;Tank=", true, "WW=1;Tank=1"},
      {"WW=1;SB=1", true, "WW=1;SB=1;Tank=1"},
      {"WW=1;", false, "WW=1;Tank=0"},
      {"", true, "Tank=1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.merkmale);
    std::string text = f.merkmale;
    SetzeTankmerkmal(text, f.tank);
    EXPECT_EQ(text, f.erwartet);
  }
}

}  // namespace
