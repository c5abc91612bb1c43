// A year of a 300-litre tank in the test system: the energy it stores is the
// energy that entered, minus what left and what was lost.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/kern/meldungen.h"
#include "plugins/storagelib/tests/speicherjahr.h"

namespace {

TEST(Speicherjahr, KeepsItsEnergyOverAYearWithRepeatedMinutes) {
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&meldungen);
  Pfade().Qualitaetsmodus = true;  // every step checks its layers and its own balance too

  TBilanzSpeicher* speicher = nullptr;
  TAbstractKomp* anlage = NeueSpeicheranlage(speicher);
  anlage->initrechne(true, nullptr);
  std::ostringstream strom;
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &strom;
  lauf.Ausgabeintervall = 60;
  anlage->simuliere(lauf);
  Pfade().Qualitaetsmodus = false;
  SetzeMeldungsAusgabe(vorher);

  const TSpeicherbilanz& b = speicher->Bilanz;
  const double gespeichert = (speicher->Mitteltemperatur - 20) * 4180 * 0.3 * 1000;  // [J]
  EXPECT_NEAR(gespeichert, b.Zufuhr - b.Abfuhr - b.Verluste, 1e-6 * b.Durchsatz);
  EXPECT_GT(b.Durchsatz, 1e10);  // a real year's throughput, not an idle tank
  EXPECT_GT(b.Verluste, 0);
  // The corrected outlets asked for one-minute passes, which were computed
  // and discarded without leaving a trace in the sums.
  EXPECT_GT(speicher->Aufrufe, 87600);
  EXPECT_TRUE(speicher->getFehlerliste().empty());
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  EXPECT_GT(speicher->Fuehlertabelle.Temperatur[3], 40);  // the backup heater keeps the top warm
  GibKomponenteFrei(anlage);
}

}  // namespace
