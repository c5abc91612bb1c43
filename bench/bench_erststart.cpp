// What a first start in an empty home copies: the shipped component library
// and profiles into the user's folders, and the example projects into the
// user's projects folder, as the start-up and the main window set them up.
// Each iteration starts from an empty user folder and a program INI that
// remembers no example. The counter "Dateien" is the number of files copied.
//
//   bench_erststart [benchmark flags]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/start/benutzerbibliothek.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

class TStartumgebung {
 public:
  TStartumgebung() : m_umgebung("quel-bench-erststart") {
    StarteProgrammOhneFenster(m_presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
  }
  fs::path Ordner() const { return m_umgebung.Ordner; }

 private:
  TEigeneUmgebung m_umgebung;
  TWerkzeugmeldungen m_meldungen{"bench_erststart"};
  MainPresenter m_presenter;
};

TStartumgebung& umgebung() {
  static TStartumgebung u;
  return u;
}

size_t dateienIn(const fs::path& ordner) {
  size_t anzahl = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(ordner))
    if (e.is_regular_file()) ++anzahl;
  return anzahl;
}

void BM_ErsterStart(benchmark::State& state) {
  TStartumgebung& u = umgebung();
  TPfade& p = Pfade();
  const std::string benutzerpfad = p.Benutzerpfad, projektpfad = p.Projektpfad;
  size_t dateien = 0, nummer = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path heim = u.Ordner() / ("leer" + std::to_string(nummer++));
    fs::create_directories(heim / "Projects");
    p.Benutzerpfad = heim.string() + "/";
    p.Projektpfad = (heim / "Projects").string() + "/";
    std::error_code fehler;
    fs::remove(ProgrammIniDatei(), fehler);
    state.ResumeTiming();
    RichteBenutzerbibliothekEin(p, UnterOrdner());
    RichteBeispielprojekteEin(p);
    state.PauseTiming();
    dateien = dateienIn(heim);
    fs::remove_all(heim, fehler);
    state.ResumeTiming();
  }
  p.Benutzerpfad = benutzerpfad;
  p.Projektpfad = projektpfad;
  state.counters["Dateien"] = static_cast<double>(dateien);
}
BENCHMARK(BM_ErsterStart)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
