// The comparison report: its data file for two variants, the blocks of
// three, and a report that cannot be written.
#include "app/vergleich/vergleichbericht.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "app/vergleich/tests/vergleichsfaelle.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/berichte/tests/berichtumgebung.h"

namespace {

class VergleichberichtTest : public BerichtUmgebung {
 protected:
  void SetUp() override {
    BerichtUmgebung::SetUp();
    SetzeBerichtanzeige(&anzeige);
  }
  // The lines of the table text of the variants' comparison.
  std::vector<std::string> tabelle(const std::vector<const TMainInfo*>& infos) {
    liste = Vergleichsliste(infos);
    TVergleichsTabelle t;
    t.FuelleTabelle(liste);
    std::vector<int> spalten;
    for (int c = 0; c < t.Spaltenzahl(); ++c) spalten.push_back(c);
    std::vector<std::string> zeilen = ZerlegeString(t.TabellenText(spalten), '\n');
    zeilen.pop_back();
    return zeilen;
  }

  TMerkendeAnzeige anzeige;
  TVergleichsliste liste;
};

TEST_F(VergleichberichtTest, DataFileOfTwoVariants) {
  auto a = Warmwasseranlage("Haus Nord");
  auto b = Warmwasseranlage("Haus Sued");
  b->WWSpTyp = "2x Bivalent 400";
  b->WWSpVolumen = 0.4;
  TVergleichPBObj bericht(projekt);
  bericht.SetTabelle(tabelle({a.get(), b.get()}));
  bericht.SetBilder(liste);
  ASSERT_TRUE(bericht.ZeigeBericht());
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  EXPECT_EQ(anzeige.Layout, pfad("programm") + "/Reports/VariantenVergleich.lst");
  EXPECT_FALSE(std::filesystem::exists(Pfade().Temppfad + "VariantenVergleich.xml"));
  EXPECT_EQ(anzeige.Xml, lies(std::string(QUEL_VERGLEICH_TESTDATEN) + "/VariantenVergleich.xml"));
}

TEST_F(VergleichberichtTest, ThreeVariantsGiveTwoBlocksTheSecondWithEmptyRightHandFields) {
  auto a = Warmwasseranlage("A");
  auto b = Warmwasseranlage("B");
  auto c = Warmwasseranlage("C");
  TVergleichPBObj bericht(projekt);
  bericht.SetTabelle(tabelle({a.get(), b.get(), c.get()}));
  bericht.SetBilder(liste);
  ASSERT_TRUE(bericht.ZeigeBericht());
  pugi::xml_document dokument;
  ASSERT_TRUE(dokument.load_string(anzeige.Xml.c_str()));
  std::vector<pugi::xml_node> koepfe;
  for (pugi::xpath_node k : dokument.select_nodes("//Zeilen[@Name='Zwischentitel1' and @Wert!='']"))
    koepfe.push_back(k.node());
  ASSERT_EQ(koepfe.size(), 2u);
  // Names, then the system types appended to the same row.
  EXPECT_STREQ(koepfe[0].attribute("Wert1").value(), "A");
  EXPECT_STREQ(koepfe[0].attribute("Wert2").value(), "B");
  EXPECT_STREQ(koepfe[1].attribute("Wert1").value(), "C");
  EXPECT_STREQ(koepfe[1].attribute("Name2").value(), "Zwischentitel3");
  EXPECT_STREQ(koepfe[1].attribute("Wert2").value(), "");
  EXPECT_STREQ(koepfe[1].attribute("Name3").value(), "Wert1");
  EXPECT_STREQ(koepfe[1].attribute("Wert3").value(), "Anlagentyp");
  // The pictures of the second block: the third variant's and none.
  const pugi::xml_node bild = koepfe[1].next_sibling().next_sibling();
  EXPECT_STREQ(bild.attribute("Name").value(), "Bild1");
  EXPECT_STREQ(bild.attribute("Wert1").value(), "Bild3.bmp");
  EXPECT_STREQ(bild.attribute("Typ1").value(), "LL_DRAWING");
  EXPECT_STREQ(bild.attribute("Wert2").value(), "");
  // Every heading is preceded by a spacer row.
  const pugi::xml_node heading = dokument.select_node("//Zeilen[@Wert='KOLLEKTORKREIS']").node();
  ASSERT_TRUE(heading);
  EXPECT_STREQ(heading.previous_sibling().attribute("Wert").value(), " ");
  EXPECT_STREQ(heading.previous_sibling().attribute("Wert2").value(), " ");
}

TEST_F(VergleichberichtTest, HeadingsAreTextsInUpperCase) {
  const struct {
    const char* text;
    bool gross;
  } faelle[] = {{"GEBÄUDE", true}, {"Gebäude", false}, {"SPEICHER 1", true}, {"CO2-Emissionen", false}, {"", true}};
  for (const auto& f : faelle) EXPECT_EQ(TVergleichPBObj::IstGrossgeschrieben(f.text), f.gross) << f.text;
}

TEST_F(VergleichberichtTest, AReportThatCannotBeWrittenIsSaid) {
  Pfade().Temppfad = pfad("fehlt") + "/";
  auto a = Warmwasseranlage("A");
  TVergleichPBObj bericht(projekt);
  bericht.SetTabelle(tabelle({a.get()}));
  EXPECT_FALSE(bericht.ZeigeBericht());
  EXPECT_TRUE(anzeige.Xml.empty());
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Der Projektbericht kann nicht gestartet werden."});
}

}  // namespace
