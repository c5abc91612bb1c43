// The layered tank: one 6-minute step of a 300-litre hot-water tank with
// coil, draws, solar loop and backup heater (cycling through the inputs of a
// day, so that the layering is that of a working tank), and the same tank's
// year in the test system with hourly rows; one step of the general
// multi-port tank in two configurations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>

#include "plugins/storagelib/tests/speicher03jahr.h"
#include "plugins/storagelib/tests/speicherjahr.h"

namespace {

// A tank cycling through the inputs of its driver in 6-minute steps,
// started with a few days so that the layering is that of a working tank.
template <typename Speicher, typename Treiber>
struct TSchrittlauf {
  Speicher& speicher;
  Treiber& treiber;
  int32_t minute = 0;
  TSchrittlauf(Speicher& s, Treiber& t) : speicher(s), treiber(t) {
    treiber.Speicher = &speicher;
    for (int32_t k = 0; k < 3 * 240; ++k) (*this)();
  }
  void operator()() {
    const TSimZeit zeit = Schrittzeit(minute, 6);
    treiber.rechne(zeit, nullptr);
    speicher.rechne(zeit, nullptr);
    minute = (minute + 6) % 525600;
  }
  // Seconds per step over n steps.
  double sekundenProSchritt(int32_t n) {
    const auto start = std::chrono::steady_clock::now();
    for (int32_t k = 0; k < n; ++k) (*this)();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
  }
};

struct TReferenzspeicher {
  TBilanzSpeicher speicher;
  TSpeicherTreiber treiber;
  TReferenzspeicher() {
    speicher.init(true, "Speicher", nullptr, nullptr, 0, 0);
    RichteJahresspeicherEin(speicher);
    speicher.initrechne(true, nullptr);
  }
};

// Times the steps of a run and reports the layers it holds.
template <typename Lauf>
void messe(benchmark::State& state, Lauf& lauf, const TSchichtliste& liste) {
  double schichten = 0;
  int32_t hoechstens = 0;
  for (auto _ : state) {
    lauf();
    schichten += liste.Anzahl() - 2;
    hoechstens = std::max(hoechstens, liste.Anzahl() - 2);
  }
  state.counters["Schichten"] = schichten / static_cast<double>(state.iterations());
  state.counters["MaxSchichten"] = hoechstens;
}

void BM_Speicherschritt(benchmark::State& state) {
  TReferenzspeicher r;
  TSchrittlauf lauf(r.speicher, r.treiber);
  messe(state, lauf, r.speicher.Schichtliste);
}
BENCHMARK(BM_Speicherschritt);

// One step of the general multi-port tank with its stand-in system (lance,
// heater, hot-water, heating and process-heat draws), and its time per step
// against the layered tank's step above ("ZuSpeicherschritt").
void speicher03Schritt(benchmark::State& state, const std::function<void(TSpeicher03Parameter&)>& einrichten) {
  TJahresSpeicher03 speicher;
  speicher.init(true, "Pufferspeicher", nullptr, nullptr, 0, 0);
  speicher.getKennungPtr()->Hersteller = "Standard";
  einrichten(speicher.Parameter());
  speicher.initrechne(true, nullptr);
  TSpeicher03Treiber treiber;
  TSchrittlauf lauf(speicher, treiber);
  messe(state, lauf, speicher.Schichtliste);
  // The best of alternating rounds, so that a busy machine shows less.
  TReferenzspeicher r;
  TSchrittlauf referenz(r.speicher, r.treiber);
  constexpr int32_t n = 5 * 240;
  double eigen = 1e9, bezug = 1e9;
  for (int32_t runde = 0; runde < 7; ++runde) {
    eigen = std::min(eigen, lauf.sekundenProSchritt(n));
    bezug = std::min(bezug, referenz.sekundenProSchritt(n));
  }
  state.counters["ZuSpeicherschritt"] = eigen / bezug;
}

void BM_Speicher03Schritt(benchmark::State& state) {
  speicher03Schritt(state, [](TSpeicher03Parameter&) {});
}
BENCHMARK(BM_Speicher03Schritt);

// Ten connections: charging with switch valve, the two-level heater, hot
// water and heating with simple returns.
void BM_Speicher03SchrittZehnAnschluesse(benchmark::State& state) {
  speicher03Schritt(state, [](TSpeicher03Parameter& p) { SetzeArten(p, {7, 6, 1, 1, 0}); });
}
BENCHMARK(BM_Speicher03SchrittZehnAnschluesse);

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
