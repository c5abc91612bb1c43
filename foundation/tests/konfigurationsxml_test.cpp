#include "foundation/konfigurationsxml.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/fehler.h"
#include "foundation/tests/testordner.h"

namespace {

class KonfigurationTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    LadeKonfigurationsdokument(std::string(QUEL_TESTDATEN) + "/konfiguration.xml", dokument);
  }
  pugi::xml_document dokument;
};

TEST_F(KonfigurationTest, StepsIntoElementsByNameIdAndIndex) {
  TConfigurationReader leser(dokument.document_element());
  EXPECT_FALSE(leser.ElementVorhanden());  // an empty path selects nothing
  leser.Verlassen();                       // and leaving it does nothing

  leser.Betreten("system", "A1", 0, "");
  ASSERT_TRUE(leser.Knoten());
  EXPECT_STREQ(leser.Knoten().attribute("name").value(), "A1");

  leser.Betreten("store", "Speicher", 0, "WW");  // index 0: by name and id only
  EXPECT_EQ(leser.LiesErsatz("Heizstab", "", 0), "Heizstab 3 kW");  // the first match in document order
  leser.Verlassen();
  leser.Betreten("store", "Speicher", 2, "WW");
  EXPECT_EQ(leser.LiesErsatz("Heizstab", "", 0), "Heizstab 3 kW");
  leser.Verlassen();
  leser.Betreten("store", "Speicher", 5, "WW");
  EXPECT_FALSE(leser.Knoten());
  EXPECT_FALSE(leser.ElementVorhanden());
  EXPECT_FALSE(leser.HatErsatz("Heizstab", "", 0));
  EXPECT_EQ(leser.LiesErsatz("Heizstab", "", 0), "");
  leser.Verlassen();

  leser.Verlassen();  // back to ".": the document node itself
  EXPECT_TRUE(leser.ElementVorhanden());
  leser.Betreten("system", "A2", 0, "");
  EXPECT_FALSE(leser.ElementVorhanden());
}

TEST_F(KonfigurationTest, FindsReplacementsWithAndWithoutIdAndIndex) {
  TConfigurationReader leser(dokument.document_element());
  leser.Betreten("system", "A1", 0, "");
  struct Fall {
    const char* name;
    const char* id;
    int32_t index;
    const char* ersatz;  // "" for none
  };
  const Fall faelle[] = {
      {"Kessel", "", 0, "Gasbrennwertkessel"},
      {"Pumpe", "", 0, "Hocheffizienzpumpe"},   // by name alone: the first entry
      {"Pumpe", "P", 0, "Hocheffizienzpumpe"},
      {"Pumpe", "P", 2, "Zweite Pumpe"},
      {"Pumpe", "", 3, "Dritte Pumpe"},         // an index without id asks for an empty id
      {"Pumpe", "P", 3, ""},
      {"Pumpe", "Q", 0, ""},
      {"Kessel", "X", 0, ""},
      {"Regler \"neu\" o'Brien", "", 0, "Sonderregler"},
      {"x\"] | //component[@name=\"", "", 0, ""},
      {"x' or '1'='1", "", 0, ""},
      {"x\" or \"1\"=\"1", "", 0, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.name << " / " << f.id << " / " << f.index);
    EXPECT_EQ(leser.HatErsatz(f.name, f.id, f.index), *f.ersatz != '\0');
    EXPECT_EQ(leser.LiesErsatz(f.name, f.id, f.index), f.ersatz);
  }
}

TEST_F(KonfigurationTest, QuotesInNamesAndOddElementNamesCannotWidenTheQuery) {
  TConfigurationReader leser(dokument.document_element());
  leser.Betreten("system", "A1\" or \"1\"=\"1", 0, "");
  EXPECT_FALSE(leser.ElementVorhanden());
  leser.Verlassen();
  leser.Betreten("system", "A1' or '1'='1", 0, "' or '1'='1");
  EXPECT_FALSE(leser.ElementVorhanden());
  leser.Verlassen();
  leser.Betreten("*", "A1", 0, "");
  EXPECT_FALSE(leser.ElementVorhanden());
  leser.Verlassen();
  leser.Betreten("system[1] | //store", "Speicher", 0, "WW");
  EXPECT_FALSE(leser.ElementVorhanden());
}

TEST_F(KonfigurationTest, BrokenDocumentsRaiseAClearError) {
  const std::pair<const char*, std::string> faelle[] = {
      {"unclosed element", "<configuration><system name=\"A1\"></configuration>"},
      {"two root elements", "<a/><b/>"},
      {"text after the root", "<a/>x"},
      {"mismatched end tag", "<a><b></a></b>"},
      {"empty file", ""},
  };
  for (const auto& [name, inhalt] : faelle) {
    SCOPED_TRACE(name);
    const std::string datei = schreibe("kaputt.xml", inhalt);
    try {
      LadeKonfigurationsdokument(datei, dokument);
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerDatenBeschaedigt);
      EXPECT_NE(std::string(e.what()).find(datei), std::string::npos) << e.what();
    }
    EXPECT_FALSE(dokument.document_element());
  }
  EXPECT_THROW(LadeKonfigurationsdokument(pfad("fehlt.xml"), dokument), QuelException);
}

}  // namespace
