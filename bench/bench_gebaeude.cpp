// The year of the dynamic building: the default building (two floors, two
// room groups of four rooms, radiators) driven by its test owner on the
// bundled weather in one-minute steps (31 days of pre-run and the 525,600
// steps of the year, each the building's step with its air-handling unit,
// heating curve and both groups' network steps, room updates, results and
// balance tests), the results summed as the year loop sums them. Each
// iteration is one run from the building's start on, the document built
// again; the owner is set up once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/minutenjahrzaehler.h"
#include "tools/bestest/bestest.h"
#include "tools/bestest/gebaeudejahr.h"

namespace {

constexpr int32_t Vorlauftage = 31;

// The measured run, out of line so that a profiler can count exactly it.
[[gnu::noinline]] void gemessenesJahr(TGebaeudeeigner& eigner) {
  eigner.RechneJahr(Vorlauftage);
  benchmark::ClobberMemory();
}

void BM_GebaeudeJahr(benchmark::State& state) {
  const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("quel_bench_gebaeude_" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  RichteGebaeudeordnerEin(QUEL_PROGRAMM_DIR "/", ordner.string() + "/");
  const TBestestWetter wetter(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
  TGebaeudeeigner eigner(wetter.Daten());
  eigner.SetzeKonstanteNutzung(20.0, 3.0, 0.0);
  eigner.RechneJahr(Vorlauftage);  // one year before measuring: memory touched, files read
  if (!eigner.Fehler().empty()) state.SkipWithError(eigner.Fehler().front().c_str());
  for (auto _ : state) gemessenesJahr(eigner);
  ZaehleMinutenjahre(state);
  // What the year gave, so that a change of speed shows whether it changed
  // the results too [kWh].
  state.counters["E-Hzg"] = eigner.Jahreswert("E-Hzg") / 1000.0;
  state.counters["E-Fenster"] = eigner.Jahreswert("E-Fenster") / 1000.0;
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_GebaeudeJahr)->Unit(benchmark::kMillisecond);

}  // namespace
