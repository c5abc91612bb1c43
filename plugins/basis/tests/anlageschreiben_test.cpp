// The system's own section of the report XML.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "plugins/basis/anlageschreiben.h"
#include "plugins/basis/tests/basisumgebung.h"

namespace {

class AnlageSchreibenTest : public BasisUmgebung {
protected:
  void SetUp() override {
    BasisUmgebung::SetUp();
    wurzel = dokument.append_child("Projektbericht");
    schreiber.SetKnoten(wurzel);
    schreiber.SetTitel("Anlage");
    schreiber.SetName("A1");
    schreiber.SetEinzeiler("Warmwasser mit Solar");
  }
  // The attribute of the n-th row of the group (both counted from 0).
  std::string wert(int gruppe, int zeile, const char* attribut) {
    pugi::xml_node g = wurzel.child("Gruppe");
    for (int i = 0; i < gruppe; ++i) g = g.next_sibling("Gruppe");
    pugi::xml_node z = g.last_child().child("Zeilen");
    for (int i = 0; i < zeile; ++i) z = z.next_sibling("Zeilen");
    return z.attribute(attribut).value();
  }

  pugi::xml_document dokument;
  pugi::xml_node wurzel;
  TAnlageSchreiben schreiber;
};

}  // namespace

TEST_F(AnlageSchreibenTest, PictureGroupAndTitleRowWithItsDescription) {
  schreiber.schreibeBildUndTitel();
  pugi::xml_node bildgruppe = wurzel.child("Gruppe");
  EXPECT_STREQ(bildgruppe.child_value("Bezeichner"), "Anlagenbild");
  EXPECT_TRUE(bildgruppe.child("Variablen"));
  EXPECT_EQ(wert(0, 0, "Name"), "Bild");
  EXPECT_EQ(wert(0, 0, "Wert"), "");  // no scheme drawing exported
  EXPECT_EQ(wert(0, 0, "Typ"), "LL_TEXT");
  EXPECT_STREQ(bildgruppe.next_sibling("Gruppe").child_value("Bezeichner"), "Anlagendaten");
  EXPECT_EQ(wert(1, 0, "Name"), "Titel");
  EXPECT_EQ(wert(1, 0, "Wert"), "Anlage: A1");
  EXPECT_EQ(wert(1, 0, "Name1"), "Einzeiler");
  EXPECT_EQ(wert(1, 0, "Wert1"), "Warmwasser mit Solar");

  // With a drawing, and a title that has its colon already.
  legeAn("temp/anlage.emf");
  pugi::xml_document zweites;
  TAnlageSchreiben mitBild;
  mitBild.SetKnoten(zweites.append_child("Projektbericht"));
  mitBild.SetTitel("Anlage:");
  mitBild.SetName("B1");
  mitBild.schreibeBildUndTitel();
  pugi::xml_node bild = zweites.first_child().child("Gruppe").child("Variablen").child("Zeilen");
  EXPECT_EQ(std::string(bild.attribute("Wert").value()), pfad("temp/anlage.emf"));
  pugi::xml_node titel = zweites.first_child().child("Gruppe").next_sibling("Gruppe").child("Felder").child("Zeilen");
  EXPECT_EQ(std::string(titel.attribute("Wert").value()), "Anlage: B1");
}

TEST_F(AnlageSchreibenTest, ManufacturerRowsAndCombiStoreExampleGoIntoTheDataGroup) {
  schreiber.SetHersteller("Firma");
  schreiber.SetPruefberichtNr("12-34");
  EXPECT_THROW(schreiber.schreibeHerstellerzeilen(), std::logic_error);  // no group yet
  schreiber.schreibeBildUndTitel();
  schreiber.schreibeHerstellerzeilen();
  schreiber.schreibeKombispeicherBeispiel();
  EXPECT_EQ(wert(1, 1, "Name"), "Einzeiler");
  EXPECT_EQ(wert(1, 1, "Wert"), "Hersteller: Firma");
  EXPECT_EQ(wert(1, 2, "Wert"), "PruEfbericht Nr.: 12-34");
  const std::string erklaerung = wert(1, 3, "Wert");
  EXPECT_NE(erklaerung.find(" Im Rechenmodell von Quelvo wurden"), std::string::npos);
  EXPECT_NE(erklaerung.find("Leistungsregelung der Kollektorkreispumpe. "), std::string::npos);
  EXPECT_EQ(wert(1, 5, "Wert"), "Volumen: 698 l");
  EXPECT_EQ(wert(1, 7, "Wert"), "DaEmmung:");
  EXPECT_EQ(wert(1, 9, "Wert"), "WaErmeleitwert: 0,035  W/(m*K)");
}

TEST_F(AnlageSchreibenTest, ATestReportNotKnownYetLeavesItsLineOut) {
  for (const char* nummer : {"", "  "}) {
    pugi::xml_document dokument;
    TAnlageSchreiben ohne;
    ohne.SetKnoten(dokument.append_child("Projektbericht"));
    ohne.SetHersteller("Firma");
    ohne.SetPruefberichtNr(nummer);
    ohne.schreibeBildUndTitel();
    ohne.schreibeHerstellerzeilen();
    pugi::xml_node zeile =
        dokument.first_child().child("Gruppe").next_sibling("Gruppe").child("Felder").child("Zeilen");
    std::vector<std::string> texte;
    for (zeile = zeile.next_sibling("Zeilen"); zeile; zeile = zeile.next_sibling("Zeilen"))
      texte.push_back(zeile.attribute("Wert").value());
    ASSERT_EQ(texte.size(), 2u) << nummer;
    EXPECT_EQ(texte[0], "Hersteller: Firma");
    EXPECT_EQ(texte[1].rfind("Dieser Kombispeicher", 0), 0u) << texte[1];
  }
}
