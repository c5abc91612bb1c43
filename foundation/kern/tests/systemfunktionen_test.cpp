#include "foundation/kern/systemfunktionen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/zahlenformat.h"

namespace fs = std::filesystem;

namespace {

// A program folder of its own, so the marker file of one test never switches
// debug mode for another.
class DebugModusTest : public ::testing::Test {
protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("quel-debug-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    SetzeProgrammDatei((ordner / "quelpro").string());
    vorher = SetzeMeldungsAusgabe(&aufzeichnung);
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(vorher);
    SetzeProgrammDatei("");
    SetzeLogDatei("");
    fs::remove_all(ordner);
  }
  void markiere() { std::ofstream(ordner / "debugmode.txt") << ""; }

  fs::path ordner;
  TAufzeichnendeMeldungen aufzeichnung;
  TMeldungsAusgabe* vorher = nullptr;
};

TEST_F(DebugModusTest, FollowsTheMarkerFileAtEveryCall) {
  EXPECT_EQ(DebugModusDatei(), (ordner / "debugmode.txt").string());
  EXPECT_FALSE(IstDebugModus());
  DebugMeldung("still");
  EXPECT_TRUE(aufzeichnung.Nachrichten.empty());

  markiere();
  EXPECT_TRUE(IstDebugModus());
  DebugMeldung("ohne Logdatei");  // no log file: a plain message box
  EXPECT_EQ(aufzeichnung.Nachrichten, std::vector<std::string>{"ohne Logdatei"});

  fs::remove(ordner / "debugmode.txt");
  EXPECT_FALSE(IstDebugModus());
}

TEST_F(DebugModusTest, WritesOneLogLinePerMessage) {
  markiere();
  const fs::path log = ordner / "quel.log";
  SetzeLogDatei(log.string());
  ASSERT_TRUE(LogDateiGesetzt());
  DebugMeldung("erste");
  DebugMeldung("zweite");
  EXPECT_TRUE(aufzeichnung.Nachrichten.empty());

  std::ifstream datei(log);
  std::string zeile;
  const std::regex muster(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \[quelpro\]\[DEBUG\] - (erste|zweite))");
  int zeilen = 0;
  while (std::getline(datei, zeile)) {
    EXPECT_TRUE(std::regex_match(zeile, muster)) << zeile;
    ++zeilen;
  }
  EXPECT_EQ(zeilen, 2);
}

TEST(Datumsreihenfolge, ComesFromTheShortDateFormat) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  ErmittleDatumsReihenfolge();
  EXPECT_TRUE(DatumTagZuerst);
  SetzeZahlenformat(TZahlenformat::Englisch());
  ErmittleDatumsReihenfolge();
  EXPECT_FALSE(DatumTagZuerst);
}

TEST(Systemtexte, DescribeSystemAndProcessor) {
  TBetriebssystemRec rec;
  const std::string text = BetriebssystemText(rec);
  EXPECT_EQ(text.rfind("Betriebssystem:\n\r", 0), 0u);
  EXPECT_NE(text.find("Major Version: " + rec.Major + "\n\r"), std::string::npos);
  EXPECT_NE(text.find("Build: " + rec.Build + "\n\r"), std::string::npos);

  const std::string prozessor = ProzessorText();
  EXPECT_EQ(prozessor.rfind("Prozessor:\n\r", 0), 0u);
  EXPECT_EQ(prozessor.size(), std::string("Prozessor:\n\r").size() + 12 + 2 + 10 + 2 + 48 + 2);

  std::string meldung;
  EXPECT_FALSE(ProgIDVorhanden("Kalvoran.Database.Facade", meldung));
  EXPECT_EQ(meldung, "Kalvoran.Database.Facade kann nicht erzeugt werden!");
}

}  // namespace
