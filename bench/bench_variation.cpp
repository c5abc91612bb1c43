// A parameter variation of eight runs of the bundled example over a whole
// year with its project settings (6-minute steps, pre-run): the number of
// collectors of its collector loop from 3 to 10, with one and with four
// workers, each run on its own copy of the system. The CPU time of the
// process and its page faults during the variation are reported as counters.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "app/start/mainpresenter.h"
#include "app/variation/variationsdaten.h"
#include "foundation/kern/inidatei.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace {

// The example's copy and the eight runs.
struct TBeispiel {
  TBeispiel() : umgebung("quel-bench-variation") {
    StarteProgrammOhneFenster(presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
    const std::filesystem::path beispiel = std::filesystem::path(QUEL_PROGRAMM_DIR) / "Examples" / "Beispiel Warmwasser";
    const std::filesystem::path kopie = umgebung.Ordner / "Beispiel Warmwasser";
    std::filesystem::copy(beispiel, kopie, std::filesystem::copy_options::recursive);
    ProjektManager& manager = *presenter.ProjektVerwaltung;
    manager.OeffneProjekt(kopie.string());
    variante = std::make_unique<TVariante>(*manager.AktuellesProjekt(), &manager);
    if (!variante->LadeVariante(IniLiesString((beispiel / ProjektIniName).string(), "Variants", "V0", "")))
      throw std::runtime_error("das Beispiel laedt nicht");
    TAbstractKomp* kreis = variante->Anlage()->findeKomponenteNachKennung("kollektorkreise", "TKollektorkreis", 0, "");
    if (kreis == nullptr) throw std::runtime_error("das Beispiel hat keinen Kollektorkreis");
    TVariationsmodell m;
    m.Tiefe = 0;
    TVariationsParameter& s = m.Slots[0];
    s.Ziel = {*KomponentenPfad(*variante->Anlage(), *kreis), "TKollektorkreis", 152};
    s.Min = 3;
    s.Max = 10;
    s.Anzahl = 8;
    s.Schritt = 1;
    m.Slots[1].Anzahl = 1;
    m.BerechneLaufwerte(0);
    auftraege = m.Auftraege(0);
    einstellungen.Simulation = variante->Projektdaten().Simulation;
  }
  TEigeneUmgebung umgebung;
  MainPresenter presenter;
  std::unique_ptr<TVariante> variante;
  std::vector<TVariationsauftrag> auftraege;
  TVariationseinstellungen einstellungen;
};

TBeispiel& beispiel() {
  static TBeispiel b;
  return b;
}

rusage nutzung() {
  rusage n{};
  getrusage(RUSAGE_SELF, &n);
  return n;
}

double sekunden(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

void BM_Variation(benchmark::State& state) {
  TBeispiel& b = beispiel();
  b.einstellungen.Arbeiter = static_cast<int32_t>(state.range(0));
  const rusage vorher = nutzung();
  for (auto _ : state) {
    TVariationslauf lauf;
    lauf.Starte(*b.variante->Anlage(), b.auftraege, b.einstellungen);
    int fertig = 0;
    while (lauf.Laeuft())
      if (auto e = lauf.Hole(100)) {
        if (e->Rechenfehler) state.SkipWithError("ein Lauf endet mit einem Rechenfehler");
        ++fertig;
      }
    if (fertig != 8) state.SkipWithError("nicht alle Laeufe fertig");
  }
  const rusage nachher = nutzung();
  state.counters["CPU_s"] = sekunden(nachher.ru_utime) + sekunden(nachher.ru_stime) - sekunden(vorher.ru_utime) -
                            sekunden(vorher.ru_stime);
  state.counters["Seitenfehler"] = static_cast<double>(nachher.ru_minflt - vorher.ru_minflt);
}

}  // namespace

BENCHMARK(BM_Variation)->Arg(1)->Arg(4)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK_MAIN();
