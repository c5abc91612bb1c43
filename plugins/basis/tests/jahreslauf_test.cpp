// The year loop of the system base, run with the test system.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/basis/tests/testanlage.h"

namespace {

std::vector<std::string> zeilenVon(const std::string& text) {
  std::vector<std::string> zeilen;
  size_t anfang = 0;
  for (size_t ende = text.find("\r\n"); ende != std::string::npos; ende = text.find("\r\n", anfang)) {
    zeilen.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 2;
  }
  return zeilen;
}

double festesDatum() { return 46372.5; }  // 16 December 2026, noon

class JahreslaufTest : public ::testing::Test {
protected:
  void SetUp() override {
    TZahlenformat zf = TZahlenformat::Deutsch();
    zf.KurzesDatumsformat = "dd.MM.yyyy";
    zf.LangesZeitformat = "hh:nn:ss";
    // The rows are written in the file format.
    SetzeDateizahlenformat(zf);
    SetzeJetzt(&festesDatum);
    vorher = SetzeMeldungsAusgabe(&meldungen);
    anlage = NeueTestAnlage();
    anlage->Neu<TTestWetter>("Wetter");
    sonde = anlage->Neu<TSonde>("S");
  }
  void TearDown() override {
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    SetzeMeldungsAusgabe(vorher);
    SetzeJetzt(nullptr);
    SetzeDateizahlenformat(TZahlenformat::Englisch());
  }
  // Runs and returns the data rows (the header's lines dropped).
  std::vector<std::string> lauf(int32_t start, int32_t ende, int32_t schritt, int32_t intervall, bool vorlauf = false) {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf l;
    l.Stopp = &stopp;
    l.Ergebnisse = &strom;
    l.Rueckmeldung = rueckmeldung;
    l.Startminute = start;
    l.Endminute = ende;
    l.Schritt = schritt;
    l.Ausgabeintervall = intervall;
    l.Vorlauf = vorlauf;
    anlage->simuliere(l);
    text = strom.str();
    std::vector<std::string> zeilen = zeilenVon(text);
    if (!vorlauf) {
      const size_t kopf = std::find(zeilen.begin(), zeilen.end(), "Struktur Ende") - zeilen.begin();
      zeilen.erase(zeilen.begin(), zeilen.begin() + static_cast<std::ptrdiff_t>(std::min(kopf + 4, zeilen.size())));
    }
    return zeilen;
  }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  TTestAnlage* anlage = nullptr;
  TSonde* sonde = nullptr;
  std::function<bool(TSimZeit&)> rueckmeldung;
  std::string text;
};

TEST_F(JahreslaufTest, AYearInSixMinuteStepsWritesHourlyRows) {
  const auto zeilen = lauf(0, 524160, 6, 60);
  EXPECT_EQ(sonde->Aufrufe, 87600);
  ASSERT_EQ(zeilen.size(), 8760u);
  EXPECT_EQ(zeilen.front(), "01.01.1998\t00:00:00\t1000");
  EXPECT_EQ(zeilen[1], "01.01.1998\t01:00:00\t1000");
  EXPECT_EQ(zeilen.back(), "31.12.1998\t23:00:00\t1000");
  EXPECT_EQ(text.rfind("Struktur Anfang\r\n", 0), 0u);
  EXPECT_NE(text.find("Datum\tUhrzeit\tLeistung\r\n\t\tQ-S\r\n\t\tWh\r\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(sonde->E().Jahr, 8760000.0);
  EXPECT_EQ(anlage->Laufsummen().Schrittminuten, 525600);
  // The run record: start, last step, and the (fixed) date of the run.
  EXPECT_EQ(anlage->Systemdatenblock().Lauf.Startminute, 0);
  EXPECT_EQ(anlage->Systemdatenblock().Lauf.Endminute, 525594);
  EXPECT_EQ(anlage->Systemdatenblock().Lauf.Laufjahr, 2026);
  EXPECT_EQ(anlage->Systemdatenblock().Wetterort.Standort.str(), "Teststadt");
}

TEST_F(JahreslaufTest, ARefinementRepeatsTheStepMinuteByMinuteAndCountsItOnce) {
  sonde->MinutenMerken = true;
  sonde->WillFeinschritt = [](const TSimZeit& z) { return z.Zaehler == 600; };
  const auto zeilen = lauf(0, 0, 6, 60);
  const std::vector<int32_t> erwartet = {594, 600, 600, 601, 602, 603, 604, 605, 606, 612};
  const auto ab = std::find(sonde->Minuten.begin(), sonde->Minuten.end(), 594);
  ASSERT_NE(ab, sonde->Minuten.end());
  EXPECT_EQ(std::vector<int32_t>(ab, ab + 10), erwartet);
  EXPECT_EQ(anlage->Laufsummen().Schrittminuten, 1440);
  EXPECT_DOUBLE_EQ(sonde->Energie, 1000.0 * 60 * 1440);  // the discarded pass left no trace
  ASSERT_EQ(zeilen.size(), 24u);
  EXPECT_EQ(zeilen[10], "01.01.1998\t10:00:00\t1000");
}

TEST_F(JahreslaufTest, LockedOrOneMinuteRunsTakeNoRefinement) {
  sonde->WillFeinschritt = [](const TSimZeit&) { return true; };
  lauf(0, 0, 6, 60);
  EXPECT_EQ(sonde->Aufrufe, 240 + 240 * 6);  // each 6-minute step discarded and refined once

  sonde->Aufrufe = 0;
  sonde->Sperrt = true;
  lauf(0, 0, 6, 60);
  EXPECT_EQ(sonde->Aufrufe, 240);

  sonde->Aufrufe = 0;
  sonde->Sperrt = false;
  anlage->Minutenmodus = true;  // every step one minute; requests change nothing
  lauf(0, 0, 6, 60);
  EXPECT_EQ(sonde->Aufrufe, 1440);
}

// Whatever the output interval against the step, every minute of the year
// lies in exactly one row; a row holds the means over the minutes summed
// into it, stamped with the start of the time it covers; the interval still
// open at the end of the year is closed; and the annual values are those of
// hourly rows. A step that does not divide the year is cut short at its end.
TEST_F(JahreslaufTest, EveryIntervalKeepsEveryMinuteOfTheYearAndItsMeans) {
  auto* mittel = anlage->Neu<TSonde>("M");
  mittel->E().Einheit = 0;             // a mean, as a temperature is
  constexpr int32_t wechsel = 262500;  // a minute on the grid of 6, 7 and 60
  mittel->Leistung = [](const TSimZeit& z) { return z.Zaehler < wechsel ? 10.0 : 20.0; };
  const double jahresmittel = (wechsel * 10.0 + (525600 - wechsel) * 20.0) / 525600;
  struct Fall {
    int32_t schritt, intervall;
    size_t zeilen;
    const char* erste;
    const char* zweite;
    const char* letzte;
  };
  const Fall faelle[] = {
      {6, 60, 8760, "01.01.1998\t00:00:00\t1000\t10", "01.01.1998\t01:00:00\t1000\t10",
       "31.12.1998\t23:00:00\t1000\t20"},
      // A row after every second step: twelve minutes each.
      {6, 10, 43800, "01.01.1998\t00:00:00\t200\t10", "01.01.1998\t00:12:00\t200\t10", "31.12.1998\t23:48:00\t200\t20"},
      // Rows of 63 minutes; the last 54 minutes of the year close at its end.
      {7, 60, 8343, "01.01.1998\t00:00:00\t1050\t10", "01.01.1998\t01:03:00\t1050\t10",
       "31.12.1998\t23:06:00\t900\t20"},
      // No interval ends within the year: one row of the whole year.
      {6, 600000, 1, "01.01.1998\t00:00:00\t8,76E6\t15,006", nullptr, nullptr},
      // Six rows of one minute per step.
      {6, 1, 525600, "01.01.1998\t00:00:00\t16,667\t10", "01.01.1998\t00:01:00\t16,667\t10",
       "31.12.1998\t23:59:00\t16,667\t20"},
      // Two rows per step, of 3 and 4 minutes; the last step, cut to 5
      // minutes, gives one.
      {7, 3, 150171, "01.01.1998\t00:00:00\t50\t10", "01.01.1998\t00:03:00\t66,667\t10",
       "31.12.1998\t23:55:00\t83,333\t20"},
      // Rows of 1442 minutes drift through the days; the last holds 712.
      {7, 1440, 365, "01.01.1998\t00:00:00\t24033\t10", "02.01.1998\t00:02:00\t24033\t10",
       "31.12.1998\t12:08:00\t11867\t20"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.schritt) + " " + std::to_string(f.intervall));
    const auto zeilen = lauf(0, 524160, f.schritt, f.intervall);
    ASSERT_EQ(zeilen.size(), f.zeilen);
    EXPECT_EQ(zeilen.front(), f.erste);
    if (f.zweite != nullptr) {
      EXPECT_EQ(zeilen[1], f.zweite);
      EXPECT_EQ(zeilen.back(), f.letzte);
    }
    EXPECT_DOUBLE_EQ(sonde->E().Jahr, 8760000.0);
    EXPECT_NEAR(mittel->E().Jahr, jahresmittel, 1e-9);
    EXPECT_EQ(anlage->Laufsummen().Schrittminuten, 525600);
    EXPECT_EQ(anlage->Systemdatenblock().Lauf.Endminute, f.schritt == 7 ? 525595 : 525600 - f.schritt);
  }
}

TEST_F(JahreslaufTest, APreRunWritesNothingAndLeavesTheSums) {
  const auto zeilen = lauf(-2 * 1440, 0, 6, 60, true);
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(zeilen.empty());
  EXPECT_EQ(sonde->Aufrufe, 3 * 240);  // two days and the whole first day
  EXPECT_EQ(anlage->Laufsummen().Schrittminuten, 0);
}

TEST_F(JahreslaufTest, TheStopFlagEndsTheRunAfterThePass) {
  rueckmeldung = [](TSimZeit& z) { return z.Zaehler < 120; };
  const auto zeilen = lauf(0, 524160, 6, 60);
  EXPECT_EQ(sonde->Aufrufe, 21);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[2], "01.01.1998\t02:00:00\t100");  // the six minutes of the last pass
  EXPECT_GT(sonde->E().Jahr, 0.0);  // nachrechne ran
}

// Steps between rows, steps that close a row and the steps of a pre-run
// are checked on different paths of the loop.
TEST_F(JahreslaufTest, AValueThatIsNoNumberEndsTheRunWithACalculationError) {
  struct Fall {
    const char* name;
    int32_t minute;
    double wert;
    bool vorlauf;
  };
  const Fall faelle[] = {
      {"no number between rows", 300, std::nan(""), false},
      {"infinite at the end of a row", 354, HUGE_VAL, false},
      {"no number in a pre-run", 300, std::nan(""), true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    sonde->Leistung = [f](const TSimZeit& z) { return z.Zaehler == f.minute ? f.wert : 1.0; };
    try {
      lauf(0, 524160, 6, 60, f.vorlauf);
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerRechenfehler);
      EXPECT_NE(std::string(e.what()).find("Minute des Jahres " + std::to_string(f.minute)), std::string::npos);
    }
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);
  }
}

TEST_F(JahreslaufTest, DeliveryChecksNameShortfallAndExcess) {
  struct Fall {
    double geliefert;
    bool thermosiphon;
    const char* beginn;  // of the error text, empty for none
  };
  const Fall faelle[] = {
      {96, false, ""},
      {94, false, "6PrCent des Energiebedarfs"},
      {107, false, "7PrCent mehr als der Energiebedarf"},
      {50, true, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.geliefert);
    for (auto [name, jahr] : {std::pair{"E-TWW", f.geliefert}, std::pair{"E-WW Vorg.", 100.0}}) {
      auto e = std::make_unique<Ergrec>();
      e->Kurzname = name;
      e->Jahr = jahr;
      anlage->Ergebnisse().push_back(std::move(e));
    }
    anlage->Thermosiphon = f.thermosiphon;
    anlage->getFehlerliste().clear();
    anlage->pruefeNachSimulation();
    if (*f.beginn == '\0') {
      EXPECT_TRUE(anlage->getFehlerliste().empty());
    } else {
      ASSERT_EQ(anlage->getFehlerliste().size(), 1u);
      EXPECT_EQ(anlage->getFehlerliste()[0].Nummer, 7001);
      EXPECT_EQ(anlage->getFehlerliste()[0].Meldung.rfind(f.beginn, 0), 0u);
    }
    anlage->Ergebnisse().resize(anlage->Ergebnisse().size() - 2);
  }
}

TEST_F(JahreslaufTest, KeyFiguresAreRatiosOfTheSystemsRecords) {
  auto e = std::make_unique<Ergrec>();
  e->Kurzname = "deckung ww";
  e->Jahr = 30;
  e->Jahr2 = 60;
  anlage->Ergebnisse().push_back(std::move(e));
  TKennzahlen k;
  k.DeckungGes = 99;
  anlage->getKennzahlen(k);
  EXPECT_DOUBLE_EQ(k.DeckungWW, 0.5);
  EXPECT_EQ(k.DeckungGes, 0.0);
}

TEST_F(JahreslaufTest, TheOutsideRunWritesDailyRowsAndKeyFigures) {
  const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("quel-aussen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  Pfade().Projektordner = ordner.string();
  anlage->initrechne(true, nullptr);
  TKennzahlen k;
  EXPECT_TRUE(anlage->simuliereVonAussen(nullptr, &k));
  std::ifstream datei(ordner / "SimVonAussen.erg", std::ios::binary);
  const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
  const auto zeilen = zeilenVon(inhalt);
  ASSERT_GT(zeilen.size(), 365u);
  EXPECT_EQ(zeilen.back(), "31.12.1998\t00:00:00\t24000");
  EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(), [](const std::string& z) { return z.find("1998\t") != std::string::npos; }),
            365);
  Pfade().Projektordner.clear();
  std::filesystem::remove_all(ordner);
}

// Without an open project there is no folder for the file, and a file that
// cannot be made is no finished run: both say so and answer false.
TEST_F(JahreslaufTest, TheOutsideRunFailsWithoutAProjectOrItsFile) {
  const bool imWurzelordner = std::filesystem::exists("/SimVonAussen.erg");
  const std::string fehlt =
      (std::filesystem::temp_directory_path() / ("quel-fehlt-" + std::to_string(::getpid())) / "").string();
  for (const std::string& projektordner : {std::string(), fehlt}) {
    SCOPED_TRACE(projektordner.empty() ? "no project" : "a folder that is gone");
    meldungen.Meldungen.clear();
    Pfade().Projektordner = projektordner;
    anlage->initrechne(true, nullptr);
    TKennzahlen k;
    k.DeckungWW = 7;
    EXPECT_FALSE(anlage->simuliereVonAussen(nullptr, &k));
    EXPECT_EQ(k.DeckungWW, 7);  // no key figures of a run that did not happen
    EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  }
  Pfade().Projektordner.clear();
  EXPECT_EQ(std::filesystem::exists("/SimVonAussen.erg"), imWurzelordner);
  EXPECT_FALSE(std::filesystem::exists(fehlt));
}

}  // namespace
