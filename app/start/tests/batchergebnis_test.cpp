// The result file of batch simulations: the header a new file gets, the
// annual values and ratio formulas of a line, and what stays of an old file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/start/batchergebnis.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/tests/testkomponenten.h"
#include "foundation/tests/testordner.h"

namespace {

// 15 March 2023, 12:00:00.
double festeZeit() { return 45000.5; }

class BatchErgebnisTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    SetzeJetzt(&festeZeit);
    TTestKomp::AnzahlErgrecs = 0;
    system.init(true, "System", nullptr, nullptr, 0, 0);
    auto* unter = new TTestKomp;
    unter->init(true, "Unter", nullptr, &system, 0, 0);
    system.Haenge(unter);
    TTestKomp::AnzahlErgrecs = 2;
    neu(system, "Qsol", 2, 1234.5678, 0);
    neu(system, "SF", 5, 30, 60);
    neu(system, "SFnull", 17, 0, 0);
    neu(system, "Aus", 2, 7, 0).Ausgabe = ErgrecNichtAusgeben;
    neu(*unter, "Unten", 19, 1, 0);
  }
  void TearDown() override {
    SetzeJetzt(nullptr);
    TestMitOrdner::TearDown();
  }
  static Ergrec& neu(TAbstractKomp& k, const char* kurzname, uint8_t einheit, double jahr, double jahr2) {
    return HaengeErgrecAn(k, kurzname, einheit, jahr, jahr2);
  }

  static std::string lies(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }

  TTestSystem system;
};

TEST_F(BatchErgebnisTest, ANewFileGetsTheHeaderOfTheActiveRecordsThenTheLine) {
  for (const bool leereDatei : {false, true}) {
    SCOPED_TRACE(leereDatei ? "empty file" : "no file");
    const std::string datei = leereDatei ? schreibe("leer.csv", "\r\n") : pfad("neu.csv");
    HaengeBatchErgebnisAn(system, datei, "Haus.var");
    EXPECT_EQ(lies(datei),
              "Variante;Datum;Qsol;SF;SFnull;Unten\r\n"
              "Haus.var;2023-03-15 12:00:00;1234.6;=30/60;0;=1/0\r\n");
  }
}

TEST_F(BatchErgebnisTest, AnOldFileKeepsItsLinesAndItsHeaderDecidesTheColumns) {
  const std::string datei = schreibe("alt.csv", "Variante;Datum;sf;Aus;Fehlt\nAlt.var;2020-01-01 00:00:00;1;2;3\n");
  HaengeBatchErgebnisAn(system, datei, "Neu.var");
  EXPECT_EQ(lies(datei),
            "Variante;Datum;sf;Aus;Fehlt\r\n"
            "Alt.var;2020-01-01 00:00:00;1;2;3\r\n"
            "Neu.var;2023-03-15 12:00:00;=30/60;7;ErgRec not found.\r\n");
}

TEST_F(BatchErgebnisTest, AShortNameOfTwoComponentsGivesEachColumnItsOwnRecord) {
  neu(system, "Verbr.", 2, 0, 0).Ausgabe = ErgrecNichtAusgeben;
  neu(system, "Verbr.", 2, 11, 0);
  neu(*system.getUnterkomponenten()[0], "Verbr.", 2, 22, 0);
  const std::string datei = pfad("doppelt.csv");
  HaengeBatchErgebnisAn(system, datei, "Haus.var");
  EXPECT_EQ(lies(datei),
            "Variante;Datum;Qsol;SF;SFnull;Verbr.;Unten;Verbr.\r\n"
            "Haus.var;2023-03-15 12:00:00;1234.6;=30/60;0;11;=1/0;22\r\n");
}

// The header names the records as a reader sees them; a header of the keys,
// of the shown names, or of the names with their letters but in another
// language reads alike.
TEST_F(BatchErgebnisTest, TheHeaderShowsTheNamesAndAnyOfTheirFormsReads) {
  neu(system, "T-W auSZen", 2, 12.5, 0);
  SetzeUebersetzer([](std::string_view msgid) { return msgid == "T-W auSZen" ? "T-W außen" : std::string(msgid); });
  const std::string neu = pfad("neu.csv");
  HaengeBatchErgebnisAn(system, neu, "Haus.var");
  EXPECT_EQ(lies(neu).substr(0, lies(neu).find("\r\n")), "Variante;Datum;Qsol;SF;SFnull;T-W außen;Unten");
  const struct {
    const char* name;
    const char* spalte;
    bool mitKatalog;
  } faelle[] = {
      {"the key, as older files have it", "T-W auSZen", true},
      {"the shown name", "T-W außen", true},
      {"the letters without the catalogue", "T-W außen", false},
      {"letter case ignored", "t-w AUSZEN", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    if (!f.mitKatalog) SetzeUebersetzer({});
    const std::string datei = schreibe("alt.csv", std::string("Variante;Datum;") + f.spalte + "\r\n");
    HaengeBatchErgebnisAn(system, datei, "Haus.var");
    EXPECT_EQ(lies(datei), std::string("Variante;Datum;") + f.spalte + "\r\nHaus.var;2023-03-15 12:00:00;12.5\r\n");
  }
  SetzeUebersetzer({});
}

// A header of many columns of one name (a damaged or foreign file) is
// matched in one pass: each column after the active records takes the
// first record of its name.
TEST_F(BatchErgebnisTest, AHeaderOfManyColumnsIsMatchedInOnePass) {
  constexpr int Spalten = 200000;
  std::string kopf = "Variante;Datum", erwartet = "Haus.var;2023-03-15 12:00:00";
  for (int i = 0; i < Spalten; ++i) kopf += ";qsol", erwartet += ";1234.6";
  const std::string datei = schreibe("breit.csv", kopf + ";SF\r\n");
  const auto anfang = std::chrono::steady_clock::now();
  HaengeBatchErgebnisAn(system, datei, "Haus.var");
  EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(10));
  EXPECT_EQ(lies(datei), kopf + ";SF\r\n" + erwartet + ";=30/60\r\n");
}

TEST_F(BatchErgebnisTest, AFileThatIsNoResultFileOrMayNotBeWrittenIsRefusedAndLeftAsItWas) {
  const std::string kopf = "Variante;Datum;Qsol\r\nAlt.var;2020-01-01 00:00:00;1\r\n";
  struct Fall {
    const char* name;
    std::string inhalt;
    bool schreibgeschuetzt;
    bool keineErgebnisdatei;  // else: may not be written
  };
  const Fall faelle[] = {
      {"a variant", std::string("\x0cSolaranlagen\0\0\0\r\nTSAtypA", 25), false, true},
      {"a table of other data", "Stunde;T\r\n1;20\r\n", false, true},
      {"a header with only one field", "Variante\r\n", false, true},
      {"a text whose first line is empty", "\r\nVariante;Datum\r\n", false, true},
      {"a read-only result file", kopf, true, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = schreibe("erg.csv", f.inhalt);
    if (f.schreibgeschuetzt) std::filesystem::permissions(datei, std::filesystem::perms::owner_read);
    try {
      HaengeBatchErgebnisAn(system, datei, "Haus.var");
      ADD_FAILURE() << "accepted";
    } catch (const QuelException& e) {
      EXPECT_TRUE(f.keineErgebnisdatei) << e.what();
      EXPECT_EQ(e.Nummer(), FehlerKeineErgebnisdatei);
    } catch (const std::runtime_error& e) {
      EXPECT_FALSE(f.keineErgebnisdatei) << e.what();
      EXPECT_NE(std::string(e.what()).find(datei), std::string::npos) << e.what();
    }
    EXPECT_EQ(lies(datei), f.inhalt);
    std::filesystem::remove(datei);
  }
  // A header behind a byte-order mark, as a spreadsheet program saves it, is ours.
  const std::string mitBom = schreibe("bom.csv", "\xEF\xBB\xBFvariante ; datum;Qsol\r\n");
  HaengeBatchErgebnisAn(system, mitBom, "Haus.var");
  EXPECT_EQ(lies(mitBom), "\xEF\xBB\xBFvariante ; datum;Qsol\r\nHaus.var;2023-03-15 12:00:00;1234.6\r\n");
}

// Four processes append ten lines each to one file at the same time; every
// line must be kept, each once.
TEST_F(BatchErgebnisTest, RunsAppendingToOneFileAtTheSameTimeKeepEveryLine) {
  constexpr int Prozesse = 4, Zeilen = 10;
  const std::string datei = pfad("gemeinsam.csv");
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> kinder;
  for (int p = 0; p < Prozesse; ++p) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      ::close(start[1]);
      char c;
      const bool los = ::read(start[0], &c, 1) == 0;  // all start when the pipe closes
      int fehler = los ? 0 : 1;
      for (int z = 0; z < Zeilen; ++z) {
        try {
          HaengeBatchErgebnisAn(system, datei, "P" + std::to_string(p) + "-" + std::to_string(z) + ".var");
        } catch (...) {
          fehler = 1;
        }
      }
      ::_exit(fehler);
    }
    kinder.push_back(kind);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (const pid_t kind : kinder) {
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  std::istringstream text(lies(datei));
  std::vector<std::string> zeilen;
  for (std::string zeile; std::getline(text, zeile);) zeilen.push_back(zeile);
  ASSERT_EQ(zeilen.size(), 1u + Prozesse * Zeilen);
  EXPECT_EQ(zeilen[0].rfind("Variante;Datum;", 0), 0u);
  std::set<std::string> varianten;
  for (size_t i = 1; i < zeilen.size(); ++i) varianten.insert(zeilen[i].substr(0, zeilen[i].find(';')));
  EXPECT_EQ(varianten.size(), static_cast<size_t>(Prozesse * Zeilen));
  std::set<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.insert(e.path().filename().string());
  EXPECT_EQ(namen, std::set<std::string>{"gemeinsam.csv"});  // no temporary file left
}

// A result file that is a link is refused before anything is made: neither
// the lock nor the save creates or changes the file it points to.
TEST_F(BatchErgebnisTest, AResultFileThatIsALinkIsRefusedAndNothingOutsideComesIntoBeing) {
  const std::filesystem::path draussen = ordner / "draussen";
  for (const bool zielDa : {false, true}) {
    SCOPED_TRACE(zielDa ? "link to an old result file" : "dangling link");
    std::filesystem::remove_all(draussen);
    std::filesystem::create_directories(draussen);
    const std::string ziel = (draussen / "erg.csv").string();
    const std::string altesErgebnis = "Variante;Datum;Qsol\r\nAlt.var;2020-01-01 00:00:00;1\r\n";
    if (zielDa) std::ofstream(ziel, std::ios::binary) << altesErgebnis;
    const std::string verweis = pfad("verweis.csv");
    std::filesystem::remove(verweis);
    std::filesystem::create_symlink(ziel, verweis);
    try {
      HaengeBatchErgebnisAn(system, verweis, "Haus.var");
      ADD_FAILURE() << "written through the link";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(verweis), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(verweis));
    EXPECT_EQ(std::filesystem::exists(ziel), zielDa);
    if (zielDa) EXPECT_EQ(lies(ziel), altesErgebnis);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(draussen), std::filesystem::directory_iterator()),
              zielDa ? 1 : 0);
  }
}

TEST_F(BatchErgebnisTest, AFileThatCannotBeWrittenIsReportedAndAFolderIsNoResultFile) {
  EXPECT_THROW(HaengeBatchErgebnisAn(system, pfad("fehlt/erg.csv"), "Haus.var"), std::runtime_error);
  std::filesystem::create_directories(pfad("ordner.csv"));
  EXPECT_THROW(HaengeBatchErgebnisAn(system, pfad("ordner.csv"), "Haus.var"), QuelException);
}

}  // namespace
