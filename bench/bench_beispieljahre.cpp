// Every variant of the bundled example projects through a year as the batch
// run computes it (6-minute steps, hourly rows, no days before the year),
// one benchmark per variant, named "<project>/<variant>" with every
// character that is no letter or digit as '_'. The plug-ins are those of the
// build's program folder, loaded by the program's start-up without windows.
// Each variant is loaded and prepared once; each iteration is one annual run
// from initrechne on. bench/beispieljahre counts the instructions of one run.
//
//   bench_beispieljahre [--ergebnisse=<folder>] [benchmark flags]
//
// With --ergebnisse the first year of each variant leaves its result file
// ("<name>.erg") and the bits of its results ("<name>.werte": every result
// record of the tree with its annual, monthly and weekly values of both
// series, then the system's annual summary), so that two builds can be
// compared byte for byte.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "bench/zaehlpuffer.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/simulationslauf.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

// The program started without windows in a private HOME, and a copy of the
// example projects to run their variants in.
class TBeispielumgebung {
 public:
  TBeispielumgebung() : m_umgebung("quel-bench-beispieljahre") {
    StarteProgrammOhneFenster(m_presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
    fs::copy(fs::path(QUEL_PROGRAMM_DIR) / "Examples", Beispiele(), fs::copy_options::recursive);
  }
  fs::path Beispiele() const { return m_umgebung.Ordner / "Examples"; }

 private:
  TEigeneUmgebung m_umgebung;
  TWerkzeugmeldungen m_meldungen{"bench_beispieljahre"};
  MainPresenter m_presenter;
};

TBeispielumgebung& umgebung() {
  static TBeispielumgebung u;
  return u;
}

std::string ergebnisordner;  // --ergebnisse: where the first years leave their results

// One annual run from its set-up on, as the batch run makes it: through the
// last step of the year.
[[gnu::noinline]] void jahreslauf(TAbstractKomp& anlage, std::ostream& ergebnisse) {
  anlage.initrechne(true, nullptr);
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &ergebnisse;
  lauf.Startminute = 0;
  lauf.Endminute = 525540;
  lauf.Schritt = 6;
  lauf.Ausgabeintervall = 60;
  anlage.simuliere(lauf);
}

// The measured run, out of line so that bench/beispieljahre counts the
// instructions of exactly these calls. Not a tail call, so that callgrind
// sees it return.
[[gnu::noinline]] void gemessenesJahr(TAbstractKomp& anlage) {
  TZaehlpuffer puffer;
  std::ostream strom(&puffer);
  jahreslauf(anlage, strom);
  benchmark::DoNotOptimize(puffer.Zeichen);
}

void schreibeReihe(std::FILE* aus, const char* name, const double* werte, size_t n) {
  std::fprintf(aus, " %s", name);
  for (size_t i = 0; i < n; ++i) std::fprintf(aus, " %a", werte[i]);
  std::fputc('\n', aus);
}

// The bits of what the year gave: every record of the tree, then the
// annual summary's bytes.
bool schreibeWerte(TAbstractKomp& anlage, const std::string& datei) {
  std::FILE* aus = std::fopen(datei.c_str(), "w");
  if (aus == nullptr) return false;
  TErgrecVerweise ergebnisse;
  anlage.sammleErgrecs(&ergebnisse);
  for (const Ergrec* e : ergebnisse) {
    std::fprintf(aus, "%s [%d]\n", e->Kurzname.str().c_str(), int{e->Einheit});
    schreibeReihe(aus, "Jahr", &e->Jahr, 1);
    schreibeReihe(aus, "Monat", e->Monat, 12);
    schreibeReihe(aus, "Woche", e->Woche, 53);
    schreibeReihe(aus, "Jahr2", &e->Jahr2, 1);
    schreibeReihe(aus, "Monat2", e->Monat2, 12);
    schreibeReihe(aus, "Woche2", e->Woche2, 53);
  }
  TMainInfo info;
  std::memset(static_cast<void*>(&info), 0, sizeof info);
  info.EHeizstab = -1.0;
  info.tgesamt = 525540;
  anlage.getmaininfo(info);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&info);
  std::fputs("TMainInfo", aus);
  for (size_t i = 0; i < sizeof info; ++i) std::fprintf(aus, i % 32 == 0 ? "\n%02x" : "%02x", bytes[i]);
  std::fputc('\n', aus);
  return std::fclose(aus) == 0;
}

void beispieljahr(benchmark::State& state, const fs::path& projekt, const std::string& datei,
                  const std::string& name) {
  const fs::path variante = umgebung().Beispiele() / projekt / datei;
  // The variant's folder is its project's folder, as in the batch run.
  Pfade().Projektordner = MitPfadtrenner(variante.parent_path().string());
  TKomponentenPlatz anlage = LadeAnlage(KomponentenFabrik(), nullptr, variante.string());
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  if (!bereit) {
    state.SkipWithError("the system refused the run");
    return;
  }
  // One year before measuring, so that the measured years start with the
  // files read and the memory touched; it leaves the results when asked.
  if (ergebnisordner.empty()) {
    TZaehlpuffer puffer;
    std::ostream strom(&puffer);
    jahreslauf(*anlage, strom);
  } else {
    const fs::path ziel = fs::path(ergebnisordner) / name;
    fs::create_directories(ziel.parent_path());
    std::ofstream erg(ziel.string() + ".erg", std::ios::binary | std::ios::trunc);
    jahreslauf(*anlage, erg);
    if (!erg.flush() || !schreibeWerte(*anlage, ziel.string() + ".werte")) {
      state.SkipWithError("the results could not be written");
      return;
    }
  }
  for (auto _ : state) gemessenesJahr(*anlage);
  state.counters["s/Jahr"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::string benchmarkname(const std::string& projekt, const std::string& datei) {
  std::string name = projekt + "/" + datei.substr(0, datei.rfind('.'));
  for (char& c : name)
    if (c != '/' && !std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The variants the example projects list, project by project.
void registriereBeispiele() {
  const fs::path beispiele = fs::path(QUEL_PROGRAMM_DIR) / "Examples";
  std::vector<fs::path> projekte;
  for (const fs::directory_entry& e : fs::directory_iterator(beispiele))
    if (e.is_directory() && fs::is_regular_file(e.path() / ProjektIniName)) projekte.push_back(e.path().filename());
  std::sort(projekte.begin(), projekte.end());
  for (const fs::path& p : projekte) {
    const std::string ini = (beispiele / p / ProjektIniName).string();
    const int anzahl = IniLiesInteger(ini, "Variants", "count", 0);
    for (int i = 0; i < anzahl; ++i) {
      const std::string datei = IniLiesString(ini, "Variants", "V" + std::to_string(i), "");
      const std::string name = benchmarkname(p.string(), datei);
      benchmark::RegisterBenchmark(name.c_str(), [p, datei, name](benchmark::State& s) { beispieljahr(s, p, datei, name); })
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string schalter = "--ergebnisse=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], schalter.c_str(), schalter.size()) != 0) continue;
    ergebnisordner = argv[i] + schalter.size();
    fs::create_directories(ergebnisordner);
    std::copy(argv + i + 1, argv + argc, argv + i);
    --argc;
    break;
  }
  registriereBeispiele();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
