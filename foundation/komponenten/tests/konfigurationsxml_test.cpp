/*
 * Checks how a configuration document is loaded, searched and read out. A reader starts at the
 * root element and keeps a path: Betreten goes one step down by element, name, index and id,
 * Verlassen takes that step back, and queries refer to the element reached. Reading a parameter
 * removes it from the document and strikes its path from the list of unread ones, while problems
 * are collected in an error record instead of being thrown. Only loading a broken or missing
 * document throws.
 */
#include "foundation/komponenten/konfigurationsxml.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/tests/testordner.h"

namespace {

// The document is reloaded for each test. It must outlive the readers, because pugixml nodes are
// mere handles into it.
class KonfigurationTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    LadeKonfigurationsdokument(std::string(QUEL_TESTDATEN) + "/konfiguration.xml", dokument);
  }
  pugi::xml_document dokument;
};

// Steps and returns must balance. A step that finds nothing still counts as one: queries then
// answer false or an empty text, and it has to be left like the others.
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
  // No such store has index 5. The path now points nowhere, and the Verlassen below leads back to
  // the system, not above it.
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

// Index 0 means that the index is not compared, and an empty id together with index 0 leaves the
// name alone to decide. With an index the id counts even when empty, so "Pumpe" with index 3 is
// found without id but not with "P".
TEST_F(KonfigurationTest, FindsReplacementsWithAndWithoutIdAndIndex) {
  TConfigurationReader leser(dokument.document_element());
  leser.Betreten("system", "A1", 0, "");
  struct Fall {
    const char* name;
    const char* id;
    int32_t index;
    const char* ersatz;  // "" for none
  };
  // The last rows hold quotes and pieces of query syntax. They must be compared as plain text: the
  // regulator whose name has both kinds of quotes is found, the others match nothing.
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

// If a quote ended the text inside the query, the added condition "1"="1" would be true for every
// system. Element names are held to the same rule: neither "*" nor a whole path expression may
// select something.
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
  // Each broken text must lead to the same error number and a message naming the file, so that the
  // user can tell which document is meant.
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
    // The fixture had loaded a good document into this object; after a failure nothing of it may
    // remain, or old settings would pass for the new file's.
    EXPECT_FALSE(dokument.document_element());
  }
  EXPECT_THROW(LadeKonfigurationsdokument(pfad("fehlt.xml"), dokument), QuelException);
}

// Reading the parameters of a component's element.
class ParameterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dokument.load_string(R"(<configuration name="K">
  <system name="A1">
    <collector name="Flach">
      <parameter name="Eta0">12.5</parameter>
      <parameter name="Komma">12,5</parameter>
      <parameter name="Leer"></parameter>
      <parameter name="Zwei">1;2</parameter>
      <parameter name="MitX">1;x;3</parameter>
      <parameter name="Drei"> 1; 2.5 ;-3e2</parameter>
      <parameter name="Ja">True</parameter>
      <parameter name="Eins">1</parameter>
      <parameter name="Vielleicht">vielleicht</parameter>
      <parameter name="Ganz">-42</parameter>
      <parameter name="Bruch">4.2</parameter>
      <parameter name="Text">Hallo Welt</parameter>
      <parameter name="Verschachtelt">a<b>b<c>c</c></b><![CDATA[<d>]]></parameter>
    </collector>
  </system>
</configuration>)"));
    // The reader is created only now because it needs the loaded root element. It is given the
    // address of the error record and writes its findings there.
    leser.emplace(dokument.document_element(), &fehler);
    leser->Betreten("system", "A1", 0, "");
    leser->Betreten("collector", "Flach", 0, "");
    // The list is filled by hand. "Andere" has no element in the document, so its path shows what
    // happens to entries that are not read.
    fehler.Ungelesen = {"A1.Flach.Eta0", "A1.Flach.Komma", "A1.Flach.Text", "A1.Flach.Andere"};
  }
  bool vorhanden(const char* name) {
    for (pugi::xml_node p : leser->Knoten().children("parameter"))
      if (std::string(p.attribute("name").value()) == name) return true;
    return false;
  }

  // The reader refers to the two members before it. Declared last, it is destroyed first.
  pugi::xml_document dokument;
  TReadingErrors fehler;
  std::optional<TConfigurationReader> leser;
};

TEST_F(ParameterTest, ReadValuesAreTypedAndRemoved) {
  double eta0 = 0;
  leser->LeseFloat("Eta0", eta0);
  EXPECT_EQ(eta0, 12.5);
  EXPECT_FALSE(vorhanden("Eta0"));
  EXPECT_EQ(fehler.Ungelesen, (std::vector<std::string>{"A1.Flach.Komma", "A1.Flach.Text", "A1.Flach.Andere"}));

  double drei[3] = {};
  // Three numbers are expected because the array has three elements. Blanks around the semicolons
  // do no harm, and -3e2 is read as -300.
  leser->LeseFloatArray("Drei", drei);
  EXPECT_EQ(drei[0], 1.0);
  EXPECT_EQ(drei[1], 2.5);
  EXPECT_EQ(drei[2], -300.0);
  bool ja = false, eins = false;
  leser->LeseBool("Ja", ja);
  leser->LeseBool("Eins", eins);
  EXPECT_TRUE(ja);
  EXPECT_TRUE(eins);
  int32_t ganz = 0;
  leser->LeseInteger("Ganz", ganz);
  EXPECT_EQ(ganz, -42);
  // A text longer than the target is cut: "Hallo Welt" leaves five characters, without an error
  // being recorded.
  ShortString<5> text;
  leser->LeseShortString("Text", text);
  EXPECT_EQ(text.str(), "Hallo");
  EXPECT_FALSE(vorhanden("Text"));
  std::string verschachtelt;
  leser->LeseString("Verschachtelt", verschachtelt);
  // Text of nested elements and CDATA is joined in document order: a, b, c, then <d>.
  EXPECT_EQ(verschachtelt, "abc<d>");  // all text below the parameter

  EXPECT_TRUE(fehler.Fehlend.empty());
  EXPECT_TRUE(fehler.Fehlerhaft.empty());
  EXPECT_TRUE(fehler.Fehler.empty());
  EXPECT_EQ(fehler.Ungelesen, (std::vector<std::string>{"A1.Flach.Komma", "A1.Flach.Andere"}));
}

// A malformed value counts as read: it is removed from the document and from the unread list, and
// goes into the error lists. Apart from the decimal number, the target keeps its former value.
TEST_F(ParameterTest, MalformedValuesAreRecordedWithPathNumberAndText) {
  double komma = 0;
  leser->LeseFloat("Komma", komma);
  // Reading stops at the comma of "12,5", so 12 is stored even though the error is recorded.
  EXPECT_EQ(komma, 12.0);  // as far as the text is a number
  double zwei[3] = {7, 7, 7}, mitX[3] = {7, 7, 7};
  // "1;2" has two of the three elements. "1;x;3" fails at index 1, and even the 1 before it is not
  // stored: both arrays keep their sevens.
  leser->LeseFloatArray("Zwei", zwei);
  leser->LeseFloatArray("MitX", mitX);
  bool vielleicht = true;
  leser->LeseBool("Vielleicht", vielleicht);
  int32_t bruch = 5;
  leser->LeseInteger("Bruch", bruch);

  EXPECT_EQ(fehler.Fehlerhaft, (std::vector<std::string>{"A1.Flach.Komma", "A1.Flach.Zwei", "A1.Flach.MitX",
                                                         "A1.Flach.Vielleicht", "A1.Flach.Bruch"}));
  struct Erwartet {
    int32_t nummer;
    const char* text;
  } const erwartet[] = {
      {4004, "Kein Gleitkommawert gefunden."},
      {4005, "Anzahl der Elemente des Array ist nicht korrekt. Required array size: 3"},
      {4004, "Kein Gleitkommawert gefunden. Array index = 1"},
      {4002, "Kein Bool-Wert gefunden."},
      {4003, "Kein Ganzzahlwert gefunden."},
  };
  ASSERT_EQ(fehler.Fehler.size(), std::size(erwartet));
  for (size_t i = 0; i < std::size(erwartet); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fehler.Fehler[i].Nummer, erwartet[i].nummer);
    EXPECT_EQ(fehler.Fehler[i].Meldung, erwartet[i].text);
    EXPECT_EQ(fehler.Fehler[i].Wert, -1);
  }
  for (double w : zwei) EXPECT_EQ(w, 7.0);
  for (double w : mitX) EXPECT_EQ(w, 7.0);
  EXPECT_TRUE(vielleicht);
  EXPECT_EQ(bruch, 5);
  for (const char* name : {"Komma", "Zwei", "MitX", "Vielleicht", "Bruch"}) EXPECT_FALSE(vorhanden(name)) << name;
  EXPECT_EQ(fehler.Ungelesen, (std::vector<std::string>{"A1.Flach.Eta0", "A1.Flach.Text", "A1.Flach.Andere"}));
}

// An empty parameter is treated like an absent one: its path goes into the missing list, the
// target stays at 3 and no error entry is made.
TEST_F(ParameterTest, EmptyAndAbsentParametersAreMissing) {
  double wert = 3;
  leser->LeseFloat("Leer", wert);
  leser->LeseFloat("Fehlt", wert);
  EXPECT_EQ(wert, 3.0);
  EXPECT_FALSE(vorhanden("Leer"));
  EXPECT_EQ(fehler.Fehlend, (std::vector<std::string>{"A1.Flach.Leer", "A1.Flach.Fehlt"}));
  EXPECT_TRUE(fehler.Fehler.empty());

  // An optional parameter that is absent takes its default and leaves no trace.
  const std::vector<std::string> ungelesen = fehler.Ungelesen;
  leser->LeseFloatOptional("Andere", wert, 0.25);
  EXPECT_EQ(wert, 0.25);
  EXPECT_EQ(fehler.Fehlend.size(), 2u);
  EXPECT_EQ(fehler.Ungelesen, ungelesen);
  // If the optional parameter is present, its own value 12.5 wins over the default.
  leser->LeseFloatOptional("Eta0", wert, 0.25);
  EXPECT_EQ(wert, 12.5);
}

// A path begins at the enclosing system if there is one, which is why "R" is absent from the
// second result, and otherwise at the root. An element without a name is shown by a placeholder,
// so that the gap stays visible.
TEST(KonfigurationPfad, NamesFromTheSystemOrTheRootDown) {
  pugi::xml_document dokument;
  ASSERT_TRUE(dokument.load_string(
      R"(<root name="R"><a name="x"><parameter name="p">1</parameter></a>)"
      R"(<system name="S"><group><parameter name="q">2</parameter></group></system></root>)"));
  const TConfigurationReader leser(dokument.document_element());
  const pugi::xml_node root = dokument.document_element();
  EXPECT_EQ(leser.Pfad(root.child("a").child("parameter")), "R.x.p");
  EXPECT_EQ(leser.Pfad(root.child("system").child("group").child("parameter")),
            "S.<Attribute 'name' not found!>.q");
  EXPECT_EQ(leser.Pfad(root.child("a").child("parameter").first_child()), "");  // text, no element
  EXPECT_EQ(XMLHelper::Attribut(root.child("a"), "name"), "x");
  EXPECT_EQ(XMLHelper::Attribut(root.child("a"), "id"), "");
  // A null node answers an empty text like a missing attribute, so callers need not test the node
  // first.
  EXPECT_EQ(XMLHelper::Attribut(pugi::xml_node(), "name"), "");
}

}  // namespace
