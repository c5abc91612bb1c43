#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/sprachen/sprachen.h"
#include "foundation/sprachen/textdomains.h"
#include "tools/deukatalog/pokatalog.h"
#include "tools/deukatalog/umlaute.h"

namespace {

std::string liesDatei(const std::string& name) {
  std::ifstream ein(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The transliteration the msgids are written in: the rule's inverse.
std::string transliteriert(std::string text) {
  for (const auto& [buchstabe, umschrift] : {std::pair{"ä", "aE"}, {"ö", "oE"}, {"ü", "uE"}, {"Ä", "AE"},
                                              {"Ö", "OE"}, {"Ü", "UE"}, {"ß", "SZ"}, {"³", "QUUU"}, {"²", "QUU"},
                                              {"°", "GGG"}, {"%", "PrCent"}})
    for (size_t pos = text.find(buchstabe); pos != std::string::npos; pos = text.find(buchstabe, pos))
      text.replace(pos, std::string_view(buchstabe).size(), umschrift);
  return text;
}

// A msgid in the one spelling the inverse writes: "sZ" after a small letter
// is the other spelling of "SZ".
std::string einheitlich(std::string text) {
  // A letter before "sZ" is small when it is one, or a transliterated small
  // umlaut ("gemaEsZ").
  const auto klein = [&](size_t j) {
    return std::islower(static_cast<unsigned char>(text[j])) ||
           (text[j] == 'E' && j > 0 && std::string_view("aou").find(text[j - 1]) != std::string_view::npos);
  };
  for (size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == 's' && text[i + 1] == 'Z' && klein(i - 1)) text[i] = 'S';
  return text;
}

TEST(Umlaute, RestoresGermanAndLeavesNamesAlone) {
  struct Fall {
    const char* msgid;
    const char* deutsch;
  };
  const Fall faelle[] = {
      {"WaErmetauscher", "Wärmetauscher"},
      {"BuEro", "Büro"},
      {"&LoEschen", "&Löschen"},
      {"KaElteerzeugung", "Kälteerzeugung"},
      {"GroESZeres", "Größeres"},
      {"Mittlere AusZentemperatur", "Mittlere Außentemperatur"},  // "sZ" after a small letter too
      {"musZ", "muß"},
      {"Anzahl sZenarien", "Anzahl sZenarien"},  // not after a letter
      {"AEnderung", "Änderung"},
      {"&OEffnen", "&Öffnen"},
      {"UEberpruEfen", "Überprüfen"},
      {"\r\nUEberpruEfen Sie", "\r\nÜberprüfen Sie"},
      {"OSZ Kombi", "OSZ Kombi"},          // "SZ" after a capital stays
      {"QUELDEU.chm", "QUELDEU.chm"},      // "UE" inside a word stays
      {"UEBER", "UEBER"},                  // capitals before a capital stay
      {"ErdwaErmesonde TWqaEWS", "Erdwärmesonde TWqaEWS"},  // the exception stays, the rest not
      {"%s kann nicht als Zahl interpretiert werden", "%s kann nicht als Zahl interpretiert werden"},
  };
  const std::vector<std::string> ausnahmen = {"TWqaEWS"};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.msgid);
    EXPECT_EQ(UmlauteWiederherstellen(f.msgid, ausnahmen), f.deutsch);
  }
  EXPECT_EQ(UmlauteWiederherstellen("TWqaEWS", {}), "TWqäWS");  // what the exception prevents
}

// Spelled-out words go into the transliteration before the letters are
// restored, but inside an exception; a word that merely contains the
// letters of another one stays.
TEST(Umlaute, WritesSpelledOutWordsWithTheirLetters) {
  const std::vector<TSchreibweise> schreibweisen = {{"flaeche", "flaEche"}, {"chliessen", "chlieSZen"},
                                                    {"Kuehlen", "KuEhlen"}};
  const struct {
    const char* msgid;
    const char* deutsch;
  } faelle[] = {
      {"Einstrahlung auf Kollektorflaeche gesamt", "Einstrahlung auf Kollektorfläche gesamt"},
      {"Schliessen", "Schließen"},
      {"anschliessend", "anschließend"},
      {"Kuehlen zu heisZ", "Kühlen zu heiß"},
      {"KuehlenHeizen has no digit", "KuehlenHeizen has no digit"},  // the exception
      {"geschlossen", "geschlossen"},
  };
  for (const auto& f : faelle) EXPECT_EQ(DeutscherText(f.msgid, {"KuehlenHeizen"}, schreibweisen), f.deutsch) << f.msgid;
  EXPECT_EQ(LiesSchreibweisen("# Kommentar\nflaeche=flaEche\r\n\n"),
            (std::vector<TSchreibweise>{{"flaeche", "flaEche"}}));
  for (const char* falsch : {"ohne Gleichheitszeichen", "=links leer", "rechts leer="})
    EXPECT_THROW(LiesSchreibweisen(falsch), std::runtime_error) << falsch;
}

TEST(Umlaute, APluralKeyReadsAsItsStem) {
  EXPECT_EQ(DeutscherText("Unternehmen_Plural", {}), "Unternehmen");
  EXPECT_EQ(DeutscherText("WaErmepumpe_Plural", {}), "Wärmepumpe");
  EXPECT_EQ(DeutscherText("_Plural", {}), "_Plural");
}

TEST(Umlaute, ReadsTheExceptionList) {
  EXPECT_EQ(LiesAusnahmen("# Kommentar\r\nTWqaEWS\r\n\nOSZ Kombi\n"), (std::vector<std::string>{"TWqaEWS", "OSZ Kombi"}));
}

TEST(PoKatalog, ReadsTemplateEntriesWithEscapesAndContinuations) {
  const std::string pot =
      "# Kopf\n#, fuzzy\nmsgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: quelpro 5.0.0.1\\n\"\n\n"
      "#: foundation/a.cpp:1\n#, c-format\nmsgid \"\"\n\"Zeile 1\\r\\n\"\n\"%s \\\"zitiert\\\" \\\\ \\t\\033\"\nmsgstr \"\"\n\n"
      "msgctxt \"Menue\"\nmsgid \"Datei\"\nmsgstr \"\"\n";
  const std::vector<TPoEintrag> eintraege = LiesPoEintraege(pot);
  ASSERT_EQ(eintraege.size(), 3u);
  EXPECT_EQ(eintraege[0].Msgid, "");
  EXPECT_EQ(eintraege[0].Msgstr, "Project-Id-Version: quelpro 5.0.0.1\n");
  EXPECT_EQ(eintraege[1].Kommentare, (std::vector<std::string>{"#: foundation/a.cpp:1", "#, c-format"}));
  EXPECT_EQ(eintraege[1].Msgid, "Zeile 1\r\n%s \"zitiert\" \\ \t\033");
  EXPECT_EQ(PoLiteral(eintraege[1].Msgid), "\"Zeile 1\\r\\n%s \\\"zitiert\\\" \\\\ \\t\\033\"");
  EXPECT_EQ(eintraege[2].Kontext, "Menue");
  EXPECT_EQ(eintraege[2].Msgid, "Datei");
}

TEST(PoKatalog, RefusesWhatItDoesNotKnow) {
  for (const char* pot : {"msgid \"a\"\nmsgid_plural \"b\"\n", "\"ohne Schluesselwort\"\n", "msgid \"a\\q\"\n",
                          "msgid \"offen\n", "msgid \"a\\\"\n"}) {
    SCOPED_TRACE(pot);
    EXPECT_THROW(LiesPoEintraege(pot), std::runtime_error);
  }
}

// Over every msgid of the program: the rule changes nothing but transliterated
// letters, keeps every exception, and the German catalogue the build made
// answers each msgid through _() with the rule's text.
class ProgrammKatalog : public ::testing::Test {
 protected:
  void SetUp() override {
    SetzeTextDomains(QUEL_LOCALE);
    SetzeUebersetzungssprache("deu");
  }
  void TearDown() override { LoeseTextDomains(); }
};

TEST_F(ProgrammKatalog, RestoresEveryMsgidWithoutCorruptingIt) {
  const std::vector<TPoEintrag> eintraege = LiesPoEintraege(liesDatei(QUEL_POT));
  const std::vector<std::string> ausnahmen = LiesAusnahmen(liesDatei(QUEL_AUSNAHMEN));
  const std::vector<TSchreibweise> schreibweisen = LiesSchreibweisen(liesDatei(QUEL_SCHREIBWEISEN));
  ASSERT_GT(eintraege.size(), 20u);
  for (const TPoEintrag& eintrag : eintraege) {
    if (eintrag.Msgid.empty()) continue;
    SCOPED_TRACE(eintrag.Msgid);
    const std::string deutsch = DeutscherText(eintrag.Msgid, ausnahmen, schreibweisen);
    std::string msgid = eintrag.Msgid;
    if (msgid.ends_with("_Plural")) msgid.resize(msgid.size() - 7);  // a key reads as its stem
    // Nothing changes but the spelled-out words and the transliterated letters.
    msgid = SchreibweisenBerichtigen(msgid, schreibweisen, ausnahmen);
    EXPECT_EQ(transliteriert(deutsch), transliteriert(einheitlich(msgid)));
    for (const std::string& ausnahme : ausnahmen) {
      if (eintrag.Msgid.find(ausnahme) != std::string::npos) {
        EXPECT_NE(deutsch.find(ausnahme), std::string::npos);
      }
    }
    EXPECT_EQ(_(eintrag.Msgid), deutsch);
  }
}

TEST_F(ProgrammKatalog, GivesTheGlobalTextsInGerman) {
  InitUebersetzteTexte();
  EXPECT_EQ(Betriebskostennamen[4], "Kälteerzeugung");
  EXPECT_EQ(Gebaeudearten[0], "Wohngebäude");
  EXPECT_EQ(Gebaeudearten[2], "Büro");
  EXPECT_EQ(_("UEberpruEfen Sie die Pfade im Dialog Optionen/Pfade!"), "Überprüfen Sie die Pfade im Dialog Optionen/Pfade!");
}

// The system types' descriptions, which the variant window shows under the
// scheme, are in the catalogue wherever they need German letters.
TEST_F(ProgrammKatalog, GivesTheSystemTypesDescriptionsInGerman) {
  const std::vector<std::string> ausnahmen = LiesAusnahmen(liesDatei(QUEL_AUSNAHMEN));
  const std::vector<TSchreibweise> schreibweisen = LiesSchreibweisen(liesDatei(QUEL_SCHREIBWEISEN));
  for (const TAnlagentyp& typ : Anlagentypen)
    EXPECT_EQ(Uebersetze(typ.Name), DeutscherText(std::string(typ.Name), ausnahmen, schreibweisen)) << typ.Id;
  EXPECT_EQ(Uebersetze(Anlagentypen[AnlagentypNummer("A5")].Name), "Kombispeichersystem (RL-Anhebung,WT) für WW und Hzg");
}

// The texts of the shipped unit tables are in the catalogue, their unit
// symbols restored.
TEST_F(ProgrammKatalog, GivesTheUnitTablesTextsInGerman) {
  EXPECT_EQ(_("WaErmetechnik"), "Wärmetechnik");
  EXPECT_EQ(_("kWh/mQUU"), "kWh/m²");
  EXPECT_EQ(_("mQUUU"), "m³");
  EXPECT_EQ(_("GGGC"), "°C");
  EXPECT_EQ(EinheitenzeichenWiederherstellen("W/(mQUU GGGK)"), "W/(m² °K)");
}

}  // namespace
