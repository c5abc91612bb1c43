// The batch run over the folder of the bundled example "Beispiel
// Anlagentypen" (every variant's year in 6-minute steps, hourly rows) with
// 1, 2, 4 and 8 workers, as "quelpro -console -s -d <folder> -j <n>" runs
// it. Each run starts with an empty result file; its lines must equal those
// of the run with one worker byte for byte (the clock is held still), or
// the benchmark fails. The counter "x" is the speed-up over one worker.
//
//   bench_ordnerlauf [benchmark flags]
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/start/commandline.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

double festeZeit() { return 45000.5; }

class TOrdnerumgebung {
 public:
  TOrdnerumgebung() : m_umgebung("quel-bench-ordnerlauf") {
    StarteProgrammOhneFenster(m_presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
    fs::copy(fs::path(QUEL_PROGRAMM_DIR) / "Examples" / "Beispiel Anlagentypen", Ordner(),
             fs::copy_options::recursive);
    SetzeJetzt(&festeZeit);
  }
  fs::path Ordner() const { return m_umgebung.Ordner / "Beispiel Anlagentypen"; }
  std::string Ergebnis() const { return (m_umgebung.Ordner / "Ergebnisse.csv").string(); }

  std::string Nacheinander;  // the lines of the run with one worker
  double SekundenNacheinander = 0.0;

 private:
  TEigeneUmgebung m_umgebung;
  TWerkzeugmeldungen m_meldungen{"bench_ordnerlauf"};
  MainPresenter m_presenter;
};

TOrdnerumgebung& umgebung() {
  static TOrdnerumgebung u;
  return u;
}

std::string lies(const std::string& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::ostringstream text;
  text << ein.rdbuf();
  return text.str();
}

void BM_Ordnerlauf(benchmark::State& state) {
  TOrdnerumgebung& u = umgebung();
  const std::string arbeiter = std::to_string(state.range(0));
  double sekunden = 0.0;
  for (auto _ : state) {
    fs::remove(u.Ergebnis());
    TCommandLine kommandozeile({"-console", "-s", "-d", u.Ordner().string(), "-j", arbeiter, u.Ergebnis()});
    kommandozeile.LiesParameter();
    const auto anfang = std::chrono::steady_clock::now();
    const bool erfolg = kommandozeile.Ausfuehren();
    sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    state.SetIterationTime(sekunden);
    if (!erfolg) {
      state.SkipWithError("the folder run failed");
      return;
    }
  }
  const std::string zeilen = lies(u.Ergebnis());
  if (state.range(0) == 1) {
    u.Nacheinander = zeilen;
    u.SekundenNacheinander = sekunden;
  } else if (zeilen != u.Nacheinander) {
    state.SkipWithError("the lines differ from those of one worker");
    return;
  }
  if (u.SekundenNacheinander > 0.0) state.counters["x"] = u.SekundenNacheinander / sekunden;
}
BENCHMARK(BM_Ordnerlauf)
    ->ArgName("Arbeiter")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
