// The year of the room group's year test: four rooms with radiators, a split
// unit and night ventilation, driven by their owner on the bundled weather in
// one-minute steps (31 days of pre-run and the 525,600 steps of the year,
// each a network step with the rooms' updates, the results and the balance
// test), the results summed as the year loop sums them. Each iteration is
// one run from the group's start on; the group is set up once.
#include <benchmark/benchmark.h>

#include "bench/minutenjahrzaehler.h"
#include "foundation/kern/fehler.h"
#include "tools/bestest/bestest.h"
#include "tools/bestest/vierraumjahr.h"

namespace {

// The measured run, out of line so that a profiler can count exactly it.
[[gnu::noinline]] void gemessenesJahr(TVierraumgruppe& eigner) {
  eigner.RechneJahr();
  benchmark::ClobberMemory();
}

void BM_RaumverbundJahr(benchmark::State& state) {
  const TBestestWetter wetter(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
  TVierraumgruppe eigner(wetter.Daten());
  eigner.RechneJahr();  // one year before measuring: memory touched, files read
  if (!eigner.Fehler().empty()) state.SkipWithError(eigner.Fehler().front().c_str());
  for (auto _ : state) gemessenesJahr(eigner);
  ZaehleMinutenjahre(state);
  // What the year gave, so that a change of speed shows whether it changed
  // the results too: the group's annual heat flows [kWh].
  for (const auto& e : eigner.Gruppe().getErgrecListe())
    state.counters[OhneKlammerzusatz(UebersetzeZusammengesetzt(e->Kurzname.str()))] = e->Jahr / 1000.0;
}
BENCHMARK(BM_RaumverbundJahr)->Unit(benchmark::kMillisecond);

}  // namespace
