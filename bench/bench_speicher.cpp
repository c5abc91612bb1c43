// The layered tank: one 6-minute step of a 300-litre hot-water tank with
// coil, draws, solar loop and backup heater (cycling through the inputs of a
// day, so that the layering is that of a working tank), and the same tank's
// year in the test system with hourly rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

#include "plugins/storagelib/tests/speicherjahr.h"

namespace {

void BM_Speicherschritt(benchmark::State& state) {
  TBilanzSpeicher speicher;
  speicher.init(true, "Speicher", nullptr, nullptr, 0, 0);
  RichteJahresspeicherEin(speicher);
  speicher.initrechne(true, nullptr);
  TSpeicherTreiber treiber;
  treiber.Speicher = &speicher;
  // A few days first, so that the measured steps start from a working tank.
  int32_t minute = 0;
  const auto schritt = [&] {
    const TSimZeit zeit = Schrittzeit(minute, 6);
    treiber.rechne(zeit, nullptr);
    speicher.rechne(zeit, nullptr);
    minute = (minute + 6) % 525600;
  };
  for (int32_t k = 0; k < 3 * 240; ++k) schritt();
  double schichten = 0;
  int32_t hoechstens = 0;
  for (auto _ : state) {
    schritt();
    schichten += speicher.Schichtliste.Anzahl() - 2;
    hoechstens = std::max(hoechstens, speicher.Schichtliste.Anzahl() - 2);
  }
  state.counters["Schichten"] = schichten / static_cast<double>(state.iterations());
  state.counters["MaxSchichten"] = hoechstens;
}
BENCHMARK(BM_Speicherschritt);

void BM_Speicherjahr(benchmark::State& state) {
  TBilanzSpeicher* speicher = nullptr;
  TAbstractKomp* anlage = NeueSpeicheranlage(speicher);
  for (auto _ : state) {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Ausgabeintervall = 60;
    anlage->simuliere(lauf);
    benchmark::DoNotOptimize(strom.str().size());
  }
  state.SetItemsProcessed(state.iterations() * 87600);  // 6-minute steps
  state.counters["Schritte"] = speicher->Aufrufe / static_cast<double>(state.iterations());
  GibKomponenteFrei(anlage);
}
BENCHMARK(BM_Speicherjahr)->Unit(benchmark::kMillisecond);

}  // namespace
