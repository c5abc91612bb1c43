// A year of the test system (weather and one probe) in 6-minute steps with
// hourly rows, and the loop's own cost per step without rows.
#include <benchmark/benchmark.h>

#include <sstream>

#include "plugins/basis/tests/testanlage.h"

namespace {

void jahr(benchmark::State& state, int32_t intervall, bool vorlauf) {
  TAbstractKomp* anlage = NeueTestAnlage();
  auto* a = static_cast<TTestAnlage*>(anlage);
  a->Neu<TTestWetter>("Wetter");
  a->Neu<TSonde>("S");
  for (auto _ : state) {
    a->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Ausgabeintervall = intervall;
    lauf.Vorlauf = vorlauf;
    a->simuliere(lauf);
    benchmark::DoNotOptimize(strom.str().size());
  }
  state.SetItemsProcessed(state.iterations() * 87600);  // steps
  GibKomponenteFrei(anlage);
}

void BM_JahrMitStundenzeilen(benchmark::State& state) { jahr(state, 60, false); }
void BM_JahrOhneZeilen(benchmark::State& state) { jahr(state, 60, true); }
BENCHMARK(BM_JahrMitStundenzeilen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JahrOhneZeilen)->Unit(benchmark::kMillisecond);

}  // namespace
