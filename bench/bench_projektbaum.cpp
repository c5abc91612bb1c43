// The rebuild of the project tree for a project of 108 variants, copies of
// the bundled example's variant: 100 closed ones, each read from its file
// through the plug-ins to name its node, and eight open ones, each shown
// with its system's component tree. The plug-ins are those of the build's
// program folder, loaded by the program's start-up without windows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/projekte/projektbaum.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

constexpr int Geschlossene = 100;
constexpr int Offene = 8;

class TGrossesProjekt {
 public:
  TGrossesProjekt() : m_umgebung("quel-bench-projektbaum") {
    StarteProgrammOhneFenster(m_presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
    const fs::path beispiel = fs::path(QUEL_PROGRAMM_DIR) / "Examples/Beispiel Warmwasser/Einfamilienhaus.var";
    ProjektDaten.Name = "Grosses Projekt";
    ProjektDaten.Ordner = (m_umgebung.Ordner / "projekt").string();
    fs::create_directories(ProjektDaten.Ordner);
    for (int i = 0; i < Geschlossene + Offene; ++i) {
      const std::string datei = ProjektDaten.Ordner + "/Variante " + std::to_string(i) + ".var";
      fs::copy_file(beispiel, datei);
      if (i >= Offene) continue;
      m_anlagen.push_back(LadeAnlage(KomponentenFabrik(), nullptr, datei));
      Fenster.push_back({m_anlagen.back().get(), datei});
    }
  }

  Projekt ProjektDaten;
  std::vector<TVarianteneintrag> Fenster;

 private:
  TEigeneUmgebung m_umgebung;
  TWerkzeugmeldungen m_meldungen{"bench_projektbaum"};
  MainPresenter m_presenter;
  std::vector<TKomponentenPlatz> m_anlagen;
};

void BM_RegenerateTree(benchmark::State& state) {
  static TGrossesProjekt projekt;
  size_t knoten = 0;
  for (auto _ : state) {
    const std::optional<TProjektbaumKnoten> baum = ErstelleProjektbaum(&projekt.ProjektDaten, projekt.Fenster);
    knoten = baum->Kinder.size();
    benchmark::DoNotOptimize(baum);
  }
  if (knoten != Geschlossene + Offene) throw std::runtime_error("der Baum hat nicht jede Variante");
  state.counters["Varianten"] = static_cast<double>(knoten);
}
BENCHMARK(BM_RegenerateTree)->Unit(benchmark::kMillisecond);

}  // namespace
