// The result file of batch simulations: the header a new file gets, the
// annual values and ratio formulas of a line, and what stays of an old file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "app/start/batchergebnis.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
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
    auto e = std::make_unique<Ergrec>();
    e->Kurzname = kurzname;
    e->Einheit = einheit;
    e->Jahr = jahr;
    e->Jahr2 = jahr2;
    e->Ausgabe = ErgrecAusgeben;
    Ergrec& r = *e;
    k.getErgrecListe().push_back(std::move(e));
    return r;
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

TEST_F(BatchErgebnisTest, AFileThatCannotBeWrittenIsReportedAndAFolderIsNoResultFile) {
  EXPECT_THROW(HaengeBatchErgebnisAn(system, pfad("fehlt/erg.csv"), "Haus.var"), std::runtime_error);
  std::filesystem::create_directories(pfad("ordner.csv"));
  EXPECT_THROW(HaengeBatchErgebnisAn(system, pfad("ordner.csv"), "Haus.var"), QuelException);
}

}  // namespace
