// The result graph: reading eight columns of the bundled example's hourly
// result file (its variant run once through the variant controller) and of
// a generated year of one-minute rows with as many columns (525,600 rows),
// and one drawing at 1600 x 1000 of eight curves in the year and in the week
// view, for hourly and for one-minute data, into a picture on Qt offscreen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/grafikaufbau.h"
#include "bench/qtbenchmarks.h"
#include "bench/ergebnisdateien.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace fs = std::filesystem;

namespace {

constexpr int Breite = 1600, Hoehe = 1000;

int64_t hoechsterSpeicherKB() {
  rusage nutzung{};
  getrusage(RUSAGE_SELF, &nutzung);
  return nutzung.ru_maxrss;
}

void lies(benchmark::State& state, const std::string& datei) {
  TGrafikablage ziel;
  TErgebnisgrafikZiel* vorher = SetzeErgebnisgrafikZiel(&ziel);
  std::vector<std::string> auswahl;
  const int64_t speicherVorher = hoechsterSpeicherKB();
  for (auto _ : state) {
    TDatei_inBaum leser(auswahl);
    if (!leser.ZeigeErgebnisgrafik(datei, nullptr, &dateien().Namen)) throw std::runtime_error("nicht gelesen");
  }
  SetzeErgebnisgrafikZiel(vorher);
  size_t werte = 0;
  for (const TKurvenreihen& r : ziel.Werte) werte += r.Reihe1.size() + r.Reihe2.size();
  state.counters["Werte"] = static_cast<double>(werte);
  state.counters["Felder MB"] = static_cast<double>(werte * sizeof(float)) / 1e6;
  state.counters["Speicherzuwachs MB"] = static_cast<double>(hoechsterSpeicherKB() - speicherVorher) / 1e3;
  state.counters["Datei MB"] = static_cast<double>(fs::file_size(datei)) / 1e6;
}

void BM_ReadHourlyExample(benchmark::State& state) { lies(state, dateien().Stunden); }
BENCHMARK(BM_ReadHourlyExample)->Unit(benchmark::kMillisecond);

void BM_ReadOneMinuteYear(benchmark::State& state) { lies(state, dateien().Minuten); }
BENCHMARK(BM_ReadOneMinuteYear)->Unit(benchmark::kMillisecond)->Iterations(3);

// One drawing of the eight curves; range(0): 0 hourly, 1 one-minute data;
// range(1): 4 year view, 2 week view (the week of 1 June).
void BM_Draw(benchmark::State& state) {
  const std::string& datei = state.range(0) == 0 ? dateien().Stunden : dateien().Minuten;
  auto modell = ErgebnisgrafikModell(datei, dateien().Namen, nullptr, Breite);
  if (!modell) throw std::runtime_error("kein Modell");
  if (state.range(1) == 2) {
    modell->Zeitachse->Z.Fensteranfang = 151 * 1440.0;
    modell->ZeigeWoche();
  }
  TQtBild bild(Breite, Hoehe);
  for (auto _ : state) {
    modell->ZeichneGrafik(bild.Zeichenflaeche(), {0, 0, Breite, Hoehe});
    static_cast<TQtZeichenflaeche&>(bild.Zeichenflaeche()).Abschliessen();
  }
}
BENCHMARK(BM_Draw)->ArgNames({"Minuten", "Ansicht"})->Args({0, 4})->Args({0, 2})->Args({1, 4})->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return StarteQtBenchmarks<QGuiApplication>(argc, argv); }
