// The table of the 69 balance energies and the questions the report's legend
// asks of a filled template.
#include "foundation/berichte/bilanzschablone.h"

#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/berichte/energiebilanztexte.h"
#include "foundation/komponenten/farben.h"

namespace {

TEST(Energiebilanztexte, EntriesByArrowKind) {
  EXPECT_STREQ(Energiebilanztext(1).Nummer, "1");
  EXPECT_STREQ(Energiebilanztext(1).Kennung, "EBS_ENERGY_SUN_TO_COLL_BEZUG");
  EXPECT_EQ(Energiebilanztext(1).Farbe, TColors::Gelb());
  EXPECT_STREQ(Energiebilanztext(53).Nummer, "12.10");
  EXPECT_STREQ(Energiebilanztext(53).Name, "Nutzenergie");
  EXPECT_STREQ(Energiebilanztext(69).Nummer, "1.0");
  EXPECT_EQ(Energiebilanztext(61).Farbe, TColors::Hellblau());
  // Inner and outer pipe losses keep their code names crossed.
  EXPECT_STREQ(Energiebilanztext(5).Name, "Rohrverluste innen");
  EXPECT_STREQ(Energiebilanztext(5).Kennung, "EBS_ENERGY_PIPING_OUT_LOSS");
  // Kinds without texts; 17 has neither code name nor colour.
  for (int k : {17, 49, 50}) {
    EXPECT_STREQ(Energiebilanztext(k).Nummer, "") << k;
    EXPECT_STREQ(Energiebilanztext(k).Name, "") << k;
    EXPECT_STREQ(Energiebilanztext(k).Erklaerung, "") << k;
  }
  EXPECT_STREQ(Energiebilanztext(17).Kennung, "");
  EXPECT_EQ(Energiebilanztext(17).Farbe, FarbeSchwarz);
  EXPECT_STREQ(Energiebilanztext(50).Kennung, "EBS_EZNET_To_WANET");
  // The final energy of the two families is one entry in all three texts.
  for (int k : {10, 34}) {
    EXPECT_STREQ(Energiebilanztext(k).Nummer, "6");
    EXPECT_STREQ(Energiebilanztext(k).Name, "Endenergie");
    EXPECT_STREQ(Energiebilanztext(k).Erklaerung, Energiebilanztext(10).Erklaerung);
  }
  EXPECT_THROW(Energiebilanztext(0), std::out_of_range);
  EXPECT_THROW(Energiebilanztext(70), std::out_of_range);
}

TEST(Energiebilanztexte, EveryKindWithANameHasAnExplanationAndADistinctCodeName) {
  std::set<std::string> kennungen;
  for (int k = 1; k <= AnzahlBilanzenergien; ++k) {
    const TEnergiebilanzText& t = Energiebilanztext(k);
    EXPECT_EQ(*t.Name == '\0', *t.Erklaerung == '\0') << k;
    EXPECT_EQ(*t.Name == '\0', *t.Nummer == '\0') << k;
    if (*t.Kennung != '\0') {
      EXPECT_TRUE(kennungen.insert(t.Kennung).second) << k;
    }
  }
  EXPECT_EQ(kennungen.size(), 68u);
}

class Bilanzschablone : public ::testing::Test {
 protected:
  void lade(const char* xml) { ASSERT_TRUE(dokument.load_string(xml)); }
  pugi::xml_document dokument;
};

TEST_F(Bilanzschablone, VisibleArrowsByIndexOverEveryChildOfObjects) {
  lade(R"(<schema><head width="10"/><objects>
         <arrow id="10" visible="1"/>
         <graphic id="3" visible="1"/>
         <arrow id="34"/>
         <ARROW id="7" visible="0"/>
         text
         <Arrow id="x" visible="yes"/>
       </objects></schema>)");
  ASSERT_EQ(AnzahlObjekte(dokument), 6) << "the text between the elements counts too";
  const bool sichtbar[] = {true, false, true, false, false, true};
  const int ids[] = {10, 3, 34, 7, 0, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(IstSichtbarerPfeil(dokument, i), sichtbar[i]) << i;
    EXPECT_EQ(PfeilId(dokument, i), ids[i]) << i;
  }
  for (int i : {-1, 6}) {
    EXPECT_FALSE(IstSichtbarerPfeil(dokument, i));
    EXPECT_EQ(PfeilId(dokument, i), 0);
  }
}

TEST_F(Bilanzschablone, NoDocumentOrNoObjectsHasNothing) {
  EXPECT_EQ(AnzahlObjekte(dokument), 0);
  EXPECT_FALSE(IstSichtbarerPfeil(dokument, 0));
  lade("<schema><head/></schema>");
  EXPECT_EQ(AnzahlObjekte(dokument), 0);
}

}  // namespace
