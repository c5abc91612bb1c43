// The command line: its switches, the arguments of a batch simulation with
// every error they can give, the error text and the progress line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/start/commandline.h"
#include "app/start/tests/konsole.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"

namespace {

struct SchalterFall {
  const char* name;
  std::vector<std::string> argumente;
  bool konsole, schablonen, simulation, datenbank;
};

TEST(CommandLine, ReadsTheConsoleSwitchAndOneModeSwitch) {
  const SchalterFall faelle[] = {
      {"nothing", {}, false, false, false, true},
      {"-nodb first", {"-nodb"}, false, false, false, false},
      {"-nodb after -console", {"-console", "-nodb"}, true, false, false, false},
      {"-nodb after another mode switch is ignored", {"-s", "-nodb"}, false, false, true, true},
      {"-nodb second without -console is ignored", {"-x", "-nodb"}, false, false, false, true},
      {"-console alone", {"-console"}, true, false, false, true},
      {"-console only counts first", {"-s", "-console"}, false, false, true, true},
      {"templates", {"-console", "-g", "tabelle.txt"}, true, true, false, true},
      {"simulation", {"-console", "-s", "-f", "a.var"}, true, false, true, true},
      {"other letter case is ignored", {"-Console", "-S"}, false, false, false, true},
  };
  for (const SchalterFall& f : faelle) {
    SCOPED_TRACE(f.name);
    TCommandLine k(f.argumente);
    k.LiesParameter();
    EXPECT_EQ(k.Konsolenmodus, f.konsole);
    EXPECT_EQ(k.SchablonenLauf, f.schablonen);
    EXPECT_EQ(k.SimulationsLauf, f.simulation);
    EXPECT_EQ(k.DatenbankPruefen, f.datenbank);
  }
}

TEST(CommandLine, HandsOutTheArgumentsOneByOne) {
  TCommandLine k({"a", "b"});
  EXPECT_EQ(k.NaechsterParameter(), "a");
  EXPECT_EQ(k.NaechsterParameter(), "b");
  EXPECT_EQ(k.NaechsterParameter(), "");
  EXPECT_EQ(k.Argumentindex, 3);
  k.ZuruecksetzenParameter();
  EXPECT_EQ(k.NaechsterParameter(), "a");
}

TEST(CommandLine, WithoutAModeSwitchThereIsNothingToDo) {
  for (const std::vector<std::string>& argumente :
       {std::vector<std::string>{"-console"}, std::vector<std::string>{"-console", "-nodb"}}) {
    SCOPED_TRACE(argumente.back());
    TKonsolenMitschnitt konsole;
    TCommandLine k(argumente);
    k.LiesParameter();
    EXPECT_TRUE(k.Ausfuehren());
    EXPECT_EQ(konsole.Text(), "");
  }
}

struct FehlerFall {
  const char* name;
  std::vector<std::string> argumente;
  std::string text;
};

TEST(CommandLine, EveryFaultyBatchCommandEndsWithItsError) {
  const std::string leer = (std::filesystem::temp_directory_path() / ("quel-leer-" + std::to_string(::getpid())))
                               .string();
  std::filesystem::create_directories(leer);
  std::filesystem::create_directories(leer + "/ordner.var");  // a folder is no variant file
  const std::string intervalle = _("Intervalle fuEr Simulation und Aufzeichnung erwartet.");
  const std::string arbeiter = _("Anzahl der gleichzeitig gerechneten Varianten erwartet.");
  const FehlerFall faelle[] = {
      {"-f without a file", {"-f"}, _("Keine Datei angegeben.")},
      {"-d without a folder", {"erg.csv", "-d"}, _("Kein Verzeichnis angegeben.")},
      {"-i without values", {"-f", "a.var", "erg.csv", "-i"}, intervalle},
      {"-i with one value", {"-f", "a.var", "erg.csv", "-i", "6"}, intervalle},
      {"-i with a fraction", {"-f", "a.var", "-i", "6", "1.5", "erg.csv"}, intervalle},
      {"-i with a step of 0", {"-f", "a.var", "-i", "0", "60", "erg.csv"}, intervalle},
      {"-i with a word", {"-f", "a.var", "-i", "sechs", "60", "erg.csv"}, intervalle},
      {"unknown switch", {"-f", "a.var", "-x", "erg.csv"}, _("Ungueltiger Parameter: ") + "-x"},
      {"-j without a count", {"-d", leer, "erg.csv", "-j"}, arbeiter},
      {"-j with 0 workers", {"-d", leer, "-j", "0", "erg.csv"}, arbeiter},
      {"-j with a word", {"-d", leer, "-j", "alle", "erg.csv"}, arbeiter},
      {"a switch in another letter case", {"-d", leer, "-J", "2", "erg.csv"}, _("Ungueltiger Parameter: ") + "-J"},
      {"neither -f nor -d", {"erg.csv"}, _("Parameter -f oder -d muss angegeben werden.")},
      {"nothing at all", {}, _("Parameter -f oder -d muss angegeben werden.")},
      {"both -f and -d", {"-f", "a.var", "-d", leer, "erg.csv"},
       _("Parameter -f und -d koennen nicht gleichzeitig verwendet werden.")},
      {"no result file", {"-f", "a.var", "-i", "6", "60"}, _("Keine Ergebnisdatei angegeben.")},
      {"folder without variant files", {"-d", leer, "erg.csv"},
       _("Keine Variantendateien (*.var) im angegebenen Verzeichnis gefunden: ") + leer},
  };
  for (const FehlerFall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKonsolenMitschnitt konsole;
    ASSERT_TRUE(konsole.EingabeUmgeleitet());
    std::vector<std::string> argumente = {"-console", "-s"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    TCommandLine k(argumente);
    k.LiesParameter();
    EXPECT_FALSE(k.Ausfuehren());
    EXPECT_NE(konsole.Text().find(_("Fehler: ") + f.text + "\r\n"), std::string::npos) << konsole.Text();
  }
  std::filesystem::remove_all(leer);
}

TEST(CommandLine, TemplatesNeedATableAndNothingMore) {
  const FehlerFall faelle[] = {
      {"no table", {}, _("Keine Schablonendatei angegeben.")},
      {"a word after the table", {"tabelle.txt", "mehr"}, _("Ungueltiger Parameter: ") + "mehr"},
      {"a switch after the table", {"tabelle.txt", "-s", "x"}, _("Ungueltiger Parameter: ") + "-s"},
  };
  for (const FehlerFall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKonsolenMitschnitt konsole;
    std::vector<std::string> argumente = {"-console", "-g"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    TCommandLine k(argumente);
    k.LiesParameter();
    EXPECT_FALSE(k.Ausfuehren());
    EXPECT_NE(konsole.Text().find(_("Fehler: ") + f.text + "\r\n"), std::string::npos) << konsole.Text();
  }
}

TEST(CommandLine, AnErrorIsWrittenWithTheDocumentationHintAndDoesNotWaitWithoutATerminal) {
  TKonsolenMitschnitt konsole;
  TCommandLine({}).MeldeFehler("Etwas fehlt.");
  EXPECT_EQ(konsole.Text(),
            "\r\n\n\rFehler: Etwas fehlt.\r\n\r\nDokumentation im Wiki unter Quelvo - Kommandozeile.\r\n");
}

TEST(CommandLine, ProgressShowsEachDayOnce) {
  TKonsolenMitschnitt konsole;
  TCommandLine k({});
  TSimZeit zeit;
  SetzeMinute((31 + 4) * 1440 + 600, zeit);  // 5 February, 10:00
  EXPECT_TRUE(k.Fortschritt(zeit));
  SetzeMinute((31 + 4) * 1440 + 606, zeit);
  EXPECT_TRUE(k.Fortschritt(zeit));
  SetzeMinute((59 + 30) * 1440, zeit);  // 31 March
  EXPECT_TRUE(k.Fortschritt(zeit));
  EXPECT_EQ(konsole.Text(), "\r   Simuliere: 05. Feb        \r\n\r   Simuliere: 31. Mrz        \r\n");
  EXPECT_EQ(k.LetzterTag, 90);
}

}  // namespace
