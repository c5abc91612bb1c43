// The general multi-port tank in the test system: a year and single days with
// stand-ins for its system (a collector loop through the lance, a heater
// loop that answers the tank's demand, hot-water and heating draws).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "foundation/kern/meldungen.h"
#include "plugins/storagelib/tests/speicher03jahr.h"
#include "plugins/storagelib/tests/speicher03umgebung.h"

namespace {

// Runs from minute `start` through the day of `ende`; the result rows.
std::string simuliere(TAbstractKomp& anlage, int32_t start, int32_t ende) {
  anlage.initrechne(true, nullptr);
  std::ostringstream strom;
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &strom;
  lauf.Ausgabeintervall = 60;
  lauf.Startminute = start;
  lauf.Endminute = ende;
  anlage.simuliere(lauf);
  return strom.str();
}

class Speicher03JahrTest : public Speicher03Umgebung {
 protected:
  void SetUp() override {
    Speicher03Umgebung::SetUp();
    vorher = SetzeMeldungsAusgabe(&meldungen);
    Pfade().Qualitaetsmodus = true;  // every step checks its layers and its own balance too
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(vorher);
    Speicher03Umgebung::TearDown();
  }
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
};

TEST_F(Speicher03JahrTest, TheNewTankKeepsItsEnergyOverAYear) {
  std::string zeilen[2];
  for (std::string& z : zeilen) {
    TJahreslauf l = NeueSpeicher03Anlage([](TSpeicher03Parameter&) {});
    z = simuliere(*l.anlage, 0, 524160);
    const TJahresSpeicher03& s = *l.speicher;
    const TSpeicherbilanz& b = s.Bilanz;
    const double gespeichert = (s.Mitteltemperatur - 20) * 4180 * 1.0 * 1000;  // [J]
    EXPECT_NEAR(gespeichert, b.Zufuhr - b.Abfuhr - b.Verluste, 1e-3 * b.Durchsatz);
    EXPECT_GT(b.Durchsatz, 1e10);
    EXPECT_GT(b.Verluste, 0);
    // Finer passes were computed and discarded without a trace in the sums.
    EXPECT_GT(s.Aufrufe, 87600);
    EXPECT_TRUE(l.speicher->getFehlerliste().empty());
    EXPECT_GT(l.speicher->getErgrecListe()[21]->Jahr, 0) << "collector heat";
    EXPECT_GT(l.treiber->Abgeschaltet, 0) << "the cut-off sensor stopped the collector loop";
    EXPECT_GT(l.treiber->Nachgeheizt, 0) << "the heater answered the demand";
    TAbstractKomp* anlage = l.anlage;
    GibKomponenteFrei(anlage);
  }
  EXPECT_EQ(zeilen[0], zeilen[1]) << "two runs give the same results";
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
}

// A day in summer for every combination of charging, heater and hot water,
// with heating 2 and process heat 1: it runs without a balance question
// where the connections fit, and is refused with the count otherwise.
TEST_F(Speicher03JahrTest, EveryCombinationRunsOrIsRefused) {
  int32_t gelaufen = 0, verweigert = 0;
  for (const uint8_t beladung : {1, 3, 7, 9})
    for (const uint8_t nh : {2, 3, 6})
      for (const uint8_t ww : {1, 2}) {
        SCOPED_TRACE(std::to_string(beladung) + " " + std::to_string(nh) + " " + std::to_string(ww));
        TJahreslauf l = NeueSpeicher03Anlage([&](TSpeicher03Parameter& p) { SetzeArten(p, {beladung, nh, ww, 2, 1}); });
        const int32_t anschluesse = (beladung == 3 ? 2 : beladung == 7 ? 3 : 0) + (nh == 6 ? 3 : 2) + ww + 1 + 3 + 2;
        meldungen.Meldungen.clear();
        try {
          simuliere(*l.anlage, 181 * 1440, 181 * 1440);
          EXPECT_LE(anschluesse, 10);
          ++gelaufen;
          EXPECT_TRUE(l.speicher->getFehlerliste().empty());
          EXPECT_GE(l.speicher->Aufrufe, 240);
        } catch (const QuelException& e) {
          EXPECT_GT(anschluesse, 10);
          EXPECT_NE(std::string(e.what()).find(std::to_string(anschluesse) + " AnschluEsse verlangt"),
                    std::string::npos)
              << e.what();
          ++verweigert;
        }
        for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
        TAbstractKomp* anlage = l.anlage;
        GibKomponenteFrei(anlage);
      }
  EXPECT_GT(gelaufen, 0);
  EXPECT_GT(verweigert, 0);
}

}  // namespace
