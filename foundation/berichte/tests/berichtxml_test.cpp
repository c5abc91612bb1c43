#include "foundation/berichte/berichtxml.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"

namespace {

// The document as raw text, without indentation or declaration.
std::string rohtext(const pugi::xml_node& knoten) {
  std::ostringstream text;
  knoten.print(text, "", pugi::format_raw);
  return text.str();
}

// The attributes of a row as "name=value" in document order.
std::vector<std::string> attribute(pugi::xml_node zeile) {
  std::vector<std::string> liste;
  for (pugi::xml_attribute a : zeile.attributes()) liste.push_back(std::string(a.name()) + "=" + a.value());
  return liste;
}

TEST(BerichtXml, WritesEntriesAsTriplesInAscendingOrder) {
  pugi::xml_document dokument;
  pugi::xml_node felder = XMLGruppe(dokument.append_child("Projektbericht"));
  TBerichtSchreiber schreiber;
  schreiber.XMLZeile(felder, "Titel", "Speicher", "LL_TEXT");
  schreiber.XMLZeileErgaenzen("Bild", "/tmp/sp.bmp", "LL_IMAGE");
  schreiber.XMLZeileErgaenzen("leer1", ".", "LL_TEXT");
  // The raw text is what the renderer reads by position: Name, Wert, Typ,
  // Name1, Wert1, Typ1, Name2, ... and the group layout around the rows.
  EXPECT_EQ(rohtext(dokument),
            "<Projektbericht><Gruppe><Bezeichner>alles</Bezeichner><Felder>"
            "<Zeilen Name=\"Titel\" Wert=\"Speicher\" Typ=\"LL_TEXT\" Name1=\"Bild\" Wert1=\"/tmp/sp.bmp\" "
            "Typ1=\"LL_IMAGE\" Name2=\"leer1\" Wert2=\".\" Typ2=\"LL_TEXT\"/>"
            "</Felder></Gruppe></Projektbericht>");
}

TEST(BerichtXml, CompositeWritersStartOrContinueRows) {
  using Liste = std::vector<std::string>;
  struct Fall {
    const char* name;
    void (*schreibe)(TBerichtSchreiber&, pugi::xml_node);
    Liste erwartet;  // attributes of the last row
  };
  const Fall faelle[] = {
      {"XMLTextWert", [](TBerichtSchreiber& s, pugi::xml_node c) { s.XMLTextWert(c, "Volumen:", "300 l"); },
       {"Name=text", "Wert=Volumen:", "Typ=LL_TEXT", "Name1=wert", "Wert1=300 l", "Typ1=LL_TEXT"}},
      {"XMLText1Wert1Wert2",
       [](TBerichtSchreiber& s, pugi::xml_node c) { s.XMLText1Wert1Wert2(c, "Ertrag:", "1.234 kWh", "56 %"); },
       {"Name=text1", "Wert=Ertrag:", "Typ=LL_TEXT", "Name1=wert1", "Wert1=1.234 kWh", "Typ1=LL_TEXT",
        "Name2=wert2", "Wert2=56 %", "Typ2=LL_TEXT"}},
      {"XMLTextWertErgaenzen after a title",
       [](TBerichtSchreiber& s, pugi::xml_node c) {
         s.XMLZeile(c, "Titel", "Kollektor", "LL_TEXT");
         s.XMLTextWertErgaenzen("Volumenstrom:", "40 l/h");
       },
       {"Name=Titel", "Wert=Kollektor", "Typ=LL_TEXT", "Name1=text", "Wert1=Volumenstrom:", "Typ1=LL_TEXT",
        "Name2=wert", "Wert2=40 l/h", "Typ2=LL_TEXT"}},
      {"XMLText1Wert1Wert2Ergaenzen after a text row",
       [](TBerichtSchreiber& s, pugi::xml_node c) {
         s.XMLTextWert(c, "a", "b");
         s.XMLText1Wert1Wert2Ergaenzen("c", "d", "");
       },
       {"Name=text", "Wert=a", "Typ=LL_TEXT", "Name1=wert", "Wert1=b", "Typ1=LL_TEXT", "Name2=text1", "Wert2=c",
        "Typ2=LL_TEXT", "Name3=wert1", "Wert3=d", "Typ3=LL_TEXT", "Name4=wert2", "Wert4=", "Typ4=LL_TEXT"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    pugi::xml_document dokument;
    pugi::xml_node felder = dokument.append_child("Felder");
    TBerichtSchreiber schreiber;
    f.schreibe(schreiber, felder);
    EXPECT_EQ(schreiber.AktuelleZeile(), felder.last_child());
    EXPECT_EQ(attribute(felder.last_child()), f.erwartet);
  }
}

TEST(BerichtXml, EachWriterContinuesItsOwnRow) {
  pugi::xml_document dokument;
  pugi::xml_node felder = dokument.append_child("Felder");
  TBerichtSchreiber komponente, unterkomponente;
  komponente.XMLZeile(felder, "Titel", "Anlage", "LL_TEXT");
  unterkomponente.XMLZeile(felder, "Titel", "Speicher", "LL_TEXT");
  komponente.XMLZeileErgaenzen("Einzeiler", "Solaranlage", "LL_TEXT");
  EXPECT_EQ(attribute(felder.first_child()).size(), 6u);
  EXPECT_EQ(attribute(felder.last_child()).size(), 3u);
}

TEST(BerichtXml, RefusesRowsThatWouldVanish) {
  TBerichtSchreiber schreiber;
  EXPECT_THROW(schreiber.XMLZeileErgaenzen("wert", "1", "LL_TEXT"), std::logic_error);
  EXPECT_THROW(schreiber.XMLTextWertErgaenzen("a", "b"), std::logic_error);
  EXPECT_THROW(schreiber.XMLTextWert(pugi::xml_node(), "a", "b"), std::logic_error);
  EXPECT_FALSE(schreiber.AktuelleZeile());
}

TEST(BerichtXml, RandomTextIsAWholeNumberUpTo99999) {
  for (int i = 0; i < 20; ++i) {
    const std::string text = ZufallsText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
    EXPECT_LE(std::stol(text), 99999);
  }
}

TEST(BerichtXml, SystemDrawingLiesInTheTemporaryFolder) {
  const std::string vorher = Pfade().Temppfad;
  Pfade().Temppfad = "/tmp/quel/";
  EXPECT_EQ(Anlagenbilddatei(), "/tmp/quel/anlage.emf");
  Pfade().Temppfad = vorher;
}

}  // namespace
