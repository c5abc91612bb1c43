#include "foundation/kern/inidatei.h"

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/kern/tests/kernordner.h"
#include "foundation/kern/zahlenformat.h"

namespace fs = std::filesystem;

namespace {

class IniDateiTest : public KernOrdnerTest {};

// Lowers the process's file-size limit, so that a write breaks off midway as
// on a full disk; the limit and the signal are restored on leaving the scope.
class DateigroessenGrenze {
 public:
  explicit DateigroessenGrenze(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_alt);
    m_altesSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit neu = m_alt;
    neu.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~DateigroessenGrenze() {
    ::setrlimit(RLIMIT_FSIZE, &m_alt);
    std::signal(SIGXFSZ, m_altesSignal);
  }

 private:
  rlimit m_alt{};
  void (*m_altesSignal)(int) = SIG_DFL;
};

TEST_F(IniDateiTest, ReadsNamesIgnoringCaseAndBlanksWithCrlfAndBom) {
  const std::string datei = pfad("quelLocalization.ini");
  schreibe(datei,
           "\xEF\xBB\xBF; shipped localisation\r\n"
           "[Localization]\r\n"
           "  Not defined = 0 \r\n"
           "North America=1\r\n"
           "[Init]\r\n"
           "tips=  Ja bitte  \r\n"
           "Leer=\r\n");
  const TIniDatei ini(datei);

  struct Case {
    const char* sektion;
    const char* schluessel;
    const char* erwartet;
  };
  const Case cases[] = {
      {"localization", "NOT DEFINED", "0"},
      {"LOCALIZATION", "north america", "1"},
      {" Init ", "Tips", "Ja bitte"},  // blanks around names and value do not count
      {"Init", "Leer", ""},            // present but empty is not the default
      {"Init", "fehlt", "vorgabe"},
      {"Fehlt", "tips", "vorgabe"},
      {"Localization", "; shipped localisation", "vorgabe"},  // a comment is no key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sektion) + "/" + c.schluessel);
    EXPECT_EQ(ini.LiesString(c.sektion, c.schluessel, "vorgabe"), c.erwartet);
  }
  EXPECT_TRUE(ini.SektionVorhanden("init"));
  EXPECT_FALSE(ini.SektionVorhanden("Languages"));
  EXPECT_TRUE(ini.SchluesselVorhanden("INIT", "leer"));
  EXPECT_FALSE(ini.SchluesselVorhanden("Init", "Not defined"));

  // Written back with plain line ends; the byte-order mark stays.
  TIniDatei(datei).SchreibeBool("localization", "Not Defined", true);
  EXPECT_EQ(lies(datei),
            "\xEF\xBB\xBF; shipped localisation\n"
            "[Localization]\n"
            "Not defined=1\n"
            "North America=1\n"
            "[Init]\n"
            "tips=  Ja bitte  \n"
            "Leer=\n");
}

TEST_F(IniDateiTest, NumbersThatAreNoIntegersGiveTheDefault) {
  struct Case {
    const char* wert;
    bool alsBoolVorgabeWahr, alsBoolVorgabeFalsch;
    int32_t alsInteger;
  };
  const Case cases[] = {
      {"1", true, true, 1},   {"0", false, false, 0},  {"2", true, true, 2},
      {"-1", true, true, -1}, {"abc", true, false, 7}, {"true", true, false, 7},
      {"", true, false, 7},   {"1.5", true, false, 7}, {"99999999999", true, false, 7},
  };
  std::string text = "[Werte]\n";
  for (size_t i = 0; i < std::size(cases); ++i) text += "k" + std::to_string(i) + "=" + cases[i].wert + "\n";
  schreibe(pfad("werte.ini"), text);
  const TIniDatei ini(pfad("werte.ini"));

  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = "k" + std::to_string(i);
    SCOPED_TRACE(std::string("value \"") + cases[i].wert + "\"");
    EXPECT_EQ(ini.LiesBool("Werte", key, true), cases[i].alsBoolVorgabeWahr);
    EXPECT_EQ(ini.LiesBool("Werte", key, false), cases[i].alsBoolVorgabeFalsch);
    EXPECT_EQ(ini.LiesInteger("Werte", key, 7), cases[i].alsInteger);
  }
}

TEST_F(IniDateiTest, WriteKeepsEverythingItDidNotWrite) {
  const std::string datei = pfad("quelpro.ini");
  schreibe(datei,
           "; written by hand\n"
           "[Paths]\n"
           "project=/home/a/Projects\n"
           "; older folder\n"
           "Profiles=/x\n"
           "\n"
           "[Init]\n"
           "tips=1\n");
  TIniDatei ini(datei);
  // Another part of the program changes the file after `ini` loaded it.
  TIniDatei(datei).SchreibeString("Update", "UpdateProxyURL", "proxy");

  ini.SchreibeString("paths", "PROFILES", "/neu");           // existing key: in place, spelling kept
  ini.SchreibeInteger("Paths", "component", -3);             // new key: after the section's last key
  ini.SchreibeString("Localization", "North America", "0");  // new section: at the end

  EXPECT_EQ(lies(datei),
            "; written by hand\n"
            "[Paths]\n"
            "project=/home/a/Projects\n"
            "; older folder\n"
            "Profiles=/neu\n"
            "component=-3\n"
            "\n"
            "[Init]\n"
            "tips=1\n"
            "\n"
            "[Update]\n"
            "UpdateProxyURL=proxy\n"
            "\n"
            "[Localization]\n"
            "North America=0\n");
  // The object reads what it last wrote, the other writer's key included.
  EXPECT_EQ(ini.LiesInteger("PATHS", "Component", 0), -3);
  EXPECT_EQ(ini.LiesString("update", "updateproxyurl", ""), "proxy");
}

TEST_F(IniDateiTest, ListsAndErasesSectionsByName) {
  const std::string datei = pfad("quelpro.ini");
  const std::string vorher =
      "[ErlaubteSprachenProg]\n"
      "deu=1\n"
      "; not offered yet\n"
      "en_us=0\n"
      "DEU=0\n"
      "fra=1\n"
      "[LetzteProjekte]\n"
      "0=Haus\n"
      "\n"
      "[Init]\n"
      "tips=0\n"
      "[letzteprojekte]\n"
      "1=Halle\n";
  schreibe(datei, vorher);
  TIniDatei ini(datei);
  EXPECT_EQ(ini.LiesSchluessel("erlaubtesprachenprog"), (std::vector<std::string>{"deu", "en_us", "fra"}));
  EXPECT_EQ(ini.LiesSektionen(), (std::vector<std::string>{"ErlaubteSprachenProg", "LetzteProjekte", "Init"}));
  EXPECT_TRUE(ini.LiesBool("ErlaubteSprachenProg", "deu", false));  // the first of two equal keys counts
  EXPECT_TRUE(ini.LiesSchluessel("Fehlt").empty());

  ini.LoescheSektion("LETZTEPROJEKTE");
  EXPECT_EQ(lies(datei),
            "[ErlaubteSprachenProg]\n"
            "deu=1\n"
            "; not offered yet\n"
            "en_us=0\n"
            "DEU=0\n"
            "fra=1\n"
            "[Init]\n"
            "tips=0\n");
  EXPECT_FALSE(ini.SektionVorhanden("LetzteProjekte"));

  // Erasing what is not there writes nothing, so no file appears.
  TIniDatei(pfad("neu.ini")).LoescheSektion("Init");
  EXPECT_FALSE(fs::exists(pfad("neu.ini")));
}

TEST_F(IniDateiTest, GatheredChangesReachTheFileOnlyWhenSaved) {
  const std::string datei = pfad("project.ini");
  schreibe(datei, "[Default]\nKlimadaten=Bozen.wbv\n[Variants]\nV0=Alt.var\ncount=1\n");
  {
    TIniDatei ini(datei);
    ini.SammleAenderungen();
    ini.LoescheSektion("Variants");
    ini.SchreibeString("Variants", "V0", "Neu.var");
    ini.SchreibeInteger("Variants", "count", 1);
    EXPECT_EQ(ini.LiesString("Variants", "V0", ""), "Neu.var");
    // Nothing written yet, and no file beside it.
    EXPECT_EQ(lies(datei), "[Default]\nKlimadaten=Bozen.wbv\n[Variants]\nV0=Alt.var\ncount=1\n");
    EXPECT_EQ(eintraege(), std::set<std::string>{"project.ini"});
    ini.Speichern();
  }
  EXPECT_EQ(lies(datei), "[Default]\nKlimadaten=Bozen.wbv\n\n[Variants]\nV0=Neu.var\ncount=1\n");
  EXPECT_EQ(eintraege(), std::set<std::string>{"project.ini"});

  // Changes never saved leave the file as it was.
  TIniDatei ini(datei);
  ini.SammleAenderungen();
  ini.SchreibeString("Default", "Klimadaten", "Wien.wbv");
  EXPECT_EQ(IniLiesString(datei, "Default", "Klimadaten", ""), "Bozen.wbv");
}

TEST_F(IniDateiTest, FreeFunctionsOpenTheFileForEachAccess) {
  const std::string datei = pfad("quelpro.ini");
  EXPECT_EQ(IniLiesString(datei, "Drucken", "Zeile1", "-"), "-");  // no file yet
  EXPECT_TRUE(IniLiesBool(datei, "Update", "AutomaticInternetUpdate", true));
  EXPECT_FALSE(IniSektionVorhanden(datei, "Drucken"));

  IniSchreibeString(datei, "Drucken", "Zeile1", "Firma Muster");
  IniSchreibeInteger(datei, "Update", "UpdateProxyPorg", 3128);
  EXPECT_EQ(IniLiesString(datei, "drucken", "zeile1", "-"), "Firma Muster");
  EXPECT_EQ(IniLiesInteger(datei, "UPDATE", "updateproxyporg", 8080), 3128);
  EXPECT_TRUE(IniSektionVorhanden(datei, "drucken"));
}

TEST_F(IniDateiTest, RejectsEntriesThatWouldNotReadBack) {
  const std::string datei = pfad("quelpro.ini");
  schreibe(datei, "[Init]\ntips=1\n");
  struct Case {
    const char* name;
    const char* sektion;
    const char* schluessel;
    const char* wert;
  };
  const Case cases[] = {
      {"empty key", "Init", "  ", "1"},
      {"'=' in key", "Init", "a=b", "1"},
      {"comment-like key", "Init", ";tips", "1"},
      {"']' in section", "In]it", "tips", "1"},
      {"line break in value", "Init", "tips", "1\n[Boese]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(TIniDatei(datei).SchreibeString(c.sektion, c.schluessel, c.wert), std::invalid_argument);
  }
  EXPECT_EQ(lies(datei), "[Init]\ntips=1\n");
}

TEST_F(IniDateiTest, FailedWriteLeavesOldFileAndNoTemporaryFile) {
  const std::string alt = "[Init]\ntips=1\n";
  schreibe(pfad("quelpro.ini"), alt);
  fs::create_directory(ordner / "Config");

  struct Case {
    const char* name;
    std::string datei;
    bool abbruchBeimSchreiben;
  };
  const Case cases[] = {
      {"write breaks off midway", pfad("quelpro.ini"), true},
      {"folder does not exist", pfad("fehlt/quelpro.ini"), false},  // and is not created
      {"target is a folder", pfad("Config"), false},
  };
  const std::set<std::string> vorher = eintraege();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TIniDatei ini(c.datei);
    try {
      std::optional<DateigroessenGrenze> grenze;
      if (c.abbruchBeimSchreiben) grenze.emplace(alt.size() + 10);
      ini.SchreibeString("Init", "gross", std::string(4096, 'x'));
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.datei), std::string::npos) << e.what();
    }
    EXPECT_EQ(eintraege(), vorher);
    EXPECT_EQ(lies(pfad("quelpro.ini")), alt);
  }
}

// A project's file may have arrived as a link: with Verweigern the write is
// refused and the file the link points to keeps its content.
TEST_F(IniDateiTest, AWriterThatRefusesLinksLeavesTheLinkedFile) {
  const std::string echt = pfad("echt.ini");
  schreibe(echt, "[Init]\ntips=1\n");
  fs::create_symlink(echt, pfad("project.ini"));
  EXPECT_THROW(TIniDatei(pfad("project.ini"), TVerknuepfung::Verweigern).SchreibeString("Default", "Klimadaten", "x"),
               std::runtime_error);
  EXPECT_EQ(lies(echt), "[Init]\ntips=1\n");
  EXPECT_TRUE(fs::is_symlink(pfad("project.ini")));
}

TEST_F(IniDateiTest, ReplacingKeepsLinkAndAccessRights) {
  const std::string echt = pfad("echt.ini");
  schreibe(echt, "[Init]\ntips=1\n");
  fs::permissions(echt,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink(echt, pfad("link.ini"));

  IniSchreibeString(pfad("link.ini"), "Init", "tips", "0");

  EXPECT_TRUE(fs::is_symlink(pfad("link.ini")));
  EXPECT_EQ(lies(echt), "[Init]\ntips=0\n");
  EXPECT_EQ(fs::status(echt).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(IniDateiTest, FloatsAreWrittenInTheUsersFormatAndReadInEither) {
  const std::string datei = pfad("quelpro.ini");
  schreibe(datei, "[Assistent]\nPunkt=0.6\nKomma=0,15\nExponent=1e-3\nTausender=1.234,5\nText=viel\nLeer=\n");
  const TIniDatei ini(datei);
  struct Fall {
    const char* schluessel;
    double erwartet;
  };
  const Fall faelle[] = {{"Punkt", 0.6}, {"Komma", 0.15}, {"Exponent", 0.001},
                         {"Tausender", -1}, {"Text", -1},  {"Leer", -1}, {"Fehlt", -1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.schluessel);
    EXPECT_EQ(ini.LiesFloat("Assistent", f.schluessel, -1), f.erwartet);
  }

  // A settings file is a file: the user's file format, whatever the screens show.
  const TZahlenformat vorher = Dateizahlenformat();
  SetzeDateizahlenformat(TZahlenformat::Deutsch());
  IniSchreibeFloat(datei, "Assistent", "Punkt", 0.55);
  SetzeDateizahlenformat(vorher);
  EXPECT_EQ(IniLiesString(datei, "Assistent", "Punkt", ""), "0,55");
  EXPECT_EQ(IniLiesFloat(datei, "Assistent", "Punkt", -1), 0.55);
}

}  // namespace
