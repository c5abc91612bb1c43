// The energy-saving regulation check of the bundled hot-water example (the
// standard system of type A) with the program's plug-ins: the simulation of
// its copy through the year under the regulation's climate, profile and
// demand, with the copy and its preparation as the check runs them, and the
// two norm calculations. bench/callgrind-satypa counts the
// instructions of one simulation (BM_EnEVSimulation) beside BM_SATypAJahr.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "tools/enevrechner/enevrechner.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

// The program started without windows in a private HOME, the example's
// system loaded and its check set up with both norm calculations done.
class TEnEVUmgebung {
 public:
  TEnEVUmgebung() : m_umgebung("quel-bench-enev") {
    StarteProgrammOhneFenster(m_presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
    const fs::path projekt = fs::path(QUEL_PROGRAMM_DIR) / "Examples" / "Beispiel Warmwasser";
    Pfade().Projektordner = projekt.string() + "/";
    const std::string datei = IniLiesString((projekt / "project.ini").string(), "Variants", "V0", "");
    Anlage = LadeAnlage(KomponentenFabrik(), nullptr, (projekt / datei).string());
    Modell = RechneEnEV(*Anlage, false);
  }
  ~TEnEVUmgebung() {
    Modell.reset();
    Anlage.reset();
    m_presenter.GibModuleFrei();
  }

  TKomponentenPlatz Anlage;
  std::unique_ptr<EnEVModell> Modell;

 private:
  TEigeneUmgebung m_umgebung;
  TWerkzeugmeldungen m_meldungen{"bench_enev"};
  MainPresenter m_presenter;
};

TEnEVUmgebung& umgebung() {
  static TEnEVUmgebung u;
  return u;
}

// One check's year: a fresh copy prepared, then its run.
[[gnu::noinline]] void jahreslauf(EnEVSimulation& simulation) {
  simulation.bereiteVor();
  simulation.simuliere();
}

// The measured year, out of line so that bench/callgrind-satypa counts the
// instructions of exactly these calls. Not a tail call, so that callgrind
// sees it return.
[[gnu::noinline]] void gemessenesJahr(EnEVSimulation& simulation) {
  jahreslauf(simulation);
  benchmark::DoNotOptimize(simulation.ErgebnisseGueltig());
}

void BM_EnEVSimulation(benchmark::State& state) {
  EnEVSimulation& simulation = umgebung().Modell->Simulation();
  gemessenesJahr(simulation);  // the files read and the memory touched before measuring
  if (!simulation.ErgebnisseGueltig()) {
    state.SkipWithError(simulation.Vorbereitungsfehler() ? simulation.Fehlertext().c_str() : "no valid year");
    return;
  }
  for (auto _ : state) gemessenesJahr(simulation);
  state.counters["s/Jahr"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnEVSimulation)->Unit(benchmark::kMillisecond);

void BM_EnEVNormrechnung(benchmark::State& state) {
  EnEVModell& modell = *umgebung().Modell;
  EnEVNormRechengang& rechnung = state.range(0) == 1 ? modell.Standard() : modell.Planung();
  for (auto _ : state) {
    rechnung.rechne();
    benchmark::DoNotOptimize(rechnung.Energien().Solarertrag.Summe());
  }
}
BENCHMARK(BM_EnEVNormrechnung)->ArgName("Modus")->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
