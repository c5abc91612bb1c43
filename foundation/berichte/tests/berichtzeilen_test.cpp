#include "foundation/berichte/berichtzeilen.h"

#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/berichte/berichtxml.h"
#include "foundation/kern/fehler.h"

namespace {

// One row as "full name=value:type|..." for compact comparison.
std::string alsText(const TZeile& z) {
  std::string text = z.IstVariable() ? "V " : "F ";
  for (int i = 0; i < z.Anzahl(); ++i) text += (i ? "|" : "") + z.Name(i) + "=" + z.Wert(i) + ":" + z.Typ(i);
  return text;
}

std::vector<std::string> alsText(const TZeilenList& liste) {
  std::vector<std::string> zeilen;
  for (int i = 0; i < liste.Count(); ++i) zeilen.push_back(alsText(liste.Zeile(i)));
  return zeilen;
}

pugi::xml_document lade(const char* xml) {
  pugi::xml_document dokument;
  EXPECT_TRUE(dokument.load_string(xml));
  return dokument;
}

constexpr const char* Bericht =
    "<Projektbericht>"
    "<Titelseite><Bezeichner>Titelseite</Bezeichner><Felder>"
    "<Zeilen Name=\"leer\" Wert=\".\" Typ=\"LL_TEXT\"/></Felder></Titelseite>"
    "<Gruppe><Bezeichner>KopfFussZeile</Bezeichner><Variablen>"
    "<Zeilen Name=\"Titel\" Wert=\"1\" Typ=\"LL_NUMERIC\" Name1=\"x\" Wert1=\"y\" Typ1=\"LL_TEXT\"/></Variablen></Gruppe>"
    // No Bezeichner: the rows keep the previous group's name. Attributes are
    // read by position, whatever they are called.
    "<Gruppe><Felder><Zeilen a=\"text\" b=\"Volumen:\" c=\"LL_TEXT\" d=\"wert\" e=\"300 l\" f=\"LL_TEXT\"/>"
    "</Felder><Unbekannt><Zeilen Name=\"n\" Wert=\"w\" Typ=\"t\"/></Unbekannt></Gruppe>"
    "<Gruppe><Bezeichner/><Felder><!-- note --><Zeilen Name=\"Einzeiler\" Wert=\"\" Typ=\"\"/></Felder></Gruppe>"
    "</Projektbericht>";

TEST(BerichtZeilen, ReadsRowsByPositionWithTheirGroupNames) {
  pugi::xml_document dokument = lade(Bericht);
  const pugi::xml_node wurzel = dokument.document_element();
  EXPECT_EQ(alsText(LiesZeilen(wurzel, TZeilenAuswahl::FelderUndVariablen)),
            (std::vector<std::string>{
                "F Titelseite.leer=.:LL_TEXT",
                "V KopfFussZeile.Titel=1:LL_NUMERIC|KopfFussZeile.x=y:LL_TEXT",
                "F KopfFussZeile.text=Volumen::LL_TEXT|KopfFussZeile.wert=300 l:LL_TEXT",
                "F .Einzeiler=:",
            }));
  // The HTML view reads the table rows only.
  EXPECT_EQ(LiesZeilen(wurzel, TZeilenAuswahl::NurFelder).Count(), 3);
}

TEST(BerichtZeilen, ReadsBackWhatTheWritersWrote) {
  pugi::xml_document dokument;
  pugi::xml_node wurzel = dokument.append_child("Projektbericht");
  TBerichtSchreiber schreiber;
  const std::string wert = "<\"Groß\" & 'klein'>\r\n\tÄ";
  schreiber.XMLText1Wert1Wert2(XMLGruppe(wurzel), "a", wert, "");
  std::ostringstream gespeichert;
  dokument.save(gespeichert);
  pugi::xml_document geladen = lade(gespeichert.str().c_str());
  const TZeilenList zeilen = LiesZeilen(geladen.document_element(), TZeilenAuswahl::NurFelder);
  ASSERT_EQ(zeilen.Count(), 1);
  EXPECT_EQ(zeilen.Zeile(0).Wert(1), wert);
  EXPECT_EQ(alsText(zeilen.Zeile(0)),
            "F alles.text1=a:LL_TEXT|alles.wert1=" + wert + ":LL_TEXT|alles.wert2=:LL_TEXT");
}

TEST(BerichtZeilen, RejectsRowsWithoutWholeTriples) {
  struct Fall {
    const char* name;
    const char* xml;
  };
  const Fall faelle[] = {
      {"no attributes", "<Projektbericht><Gruppe><Bezeichner>G</Bezeichner><Felder><Zeilen/></Felder></Gruppe>"
                        "</Projektbericht>"},
      {"value missing", "<Projektbericht><Gruppe><Felder><Zeilen Name=\"a\"/></Felder></Gruppe></Projektbericht>"},
      {"fourth attribute",
       "<Projektbericht><Gruppe><Variablen><Zeilen Name=\"a\" Wert=\"b\" Typ=\"c\" Name1=\"d\"/></Variablen>"
       "</Gruppe></Projektbericht>"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    pugi::xml_document dokument = lade(f.xml);
    try {
      LiesZeilen(dokument.document_element(), TZeilenAuswahl::FelderUndVariablen);
      ADD_FAILURE() << "no error";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerDatenBeschaedigt);
      EXPECT_NE(std::string(e.what()).find("Projektbericht"), std::string::npos) << e.what();
    }
  }
}

TEST(BerichtZeilen, MapsTypeNamesToFieldTypeConstants) {
  struct Fall {
    const char* typ;
    int32_t erwartet;
  };
  const Fall faelle[] = {
      {"LL_TEXT", 0x10000000},         {"LL_NUMERIC_LOCALIZED", 0x08000001}, {"LL_DATE_OLE", 0x04000002},
      {"LL_DATE_MS", 0x04000002},      {"LL_DATE_LOCALIZED", 0x04000008},    {"LL_BOOLEAN", 0x02000000},
      {"LL_HTML", 0x00800000},         {"LL_DRAWING", 0x20000000},           {"LL_DRAWING_HEMETA", 0x20000006},
      {"LL_BARCODE", 0x40000000},      {"LL_IMAGE", 0x10000000},             {"", 0x10000000},
      {"ll_boolean", 0x10000000},  // names are compared exactly
  };
  TZeile zeile("G");
  for (int i = 0; i < static_cast<int>(std::size(faelle)); ++i) {
    zeile.SetzeName(i, "n");
    zeile.SetzeWert(i, "w");
    zeile.SetzeTyp(i, faelle[i].typ);
  }
  for (int i = 0; i < static_cast<int>(std::size(faelle)); ++i) {
    SCOPED_TRACE(faelle[i].typ);
    EXPECT_EQ(zeile.LlTyp(i), faelle[i].erwartet);
  }
}

TEST(BerichtZeilen, ListsEachGroupNameOnceInAscendingOrder) {
  TZeilenList liste;
  for (const char* gruppe : {"B", "A", "B"}) {
    TZeile zeile(gruppe);
    zeile.SetzeName(0, "Titel");
    liste.AddZeile(zeile);
  }
  EXPECT_EQ(liste.Bezeichnerliste(), (std::vector<std::string>{"A", "B"}));
  liste.Clear();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_TRUE(liste.Bezeichnerliste().empty());
}

TEST(BerichtZeilen, IndexesOutsideTheEntriesAreErrors) {
  TZeilenList liste;
  EXPECT_THROW(liste.AddZeile(TZeile("G")), std::out_of_range);  // a row needs an entry
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_THROW(liste.Zeile(0), std::out_of_range);

  TZeile zeile("G");
  zeile.SetzeName(0, "text");
  EXPECT_EQ(zeile.Name(0), "G.text");
  EXPECT_EQ(zeile.Anzahl(), 1);
  EXPECT_THROW(zeile.Wert(0), std::out_of_range);
  EXPECT_THROW(zeile.Name(-1), std::out_of_range);
  EXPECT_THROW(zeile.SetzeTyp(-1, "LL_TEXT"), std::out_of_range);
}

}  // namespace
