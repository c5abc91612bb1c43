// The result graph: reading eight columns of the bundled example's hourly
// result file (its variant run once through the variant controller) and of
// a generated year of one-minute rows with as many columns (525,600 rows),
// and one drawing at 1600 x 1000 of eight curves in the year and in the week
// view, for hourly and for one-minute data, into a picture on Qt offscreen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/grafikaufbau.h"
#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/simzeit.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

constexpr int Breite = 1600, Hoehe = 1000;

int64_t hoechsterSpeicherKB() {
  rusage nutzung{};
  getrusage(RUSAGE_SELF, &nutzung);
  return nutzung.ru_maxrss;
}

// The example's result file and a generated one-minute file beside it.
class TErgebnisdateien {
 public:
  TErgebnisdateien() : m_umgebung("quel-bench-ergebnisgrafik") {
    StarteProgrammOhneFenster(m_presenter, QUEL_PROGRAMM_DIR, QUEL_VERSION);
    const fs::path beispiel = fs::path(QUEL_PROGRAMM_DIR) / "Examples" / "Beispiel Warmwasser";
    const fs::path kopie = m_umgebung.Ordner / "Beispiel Warmwasser";
    fs::copy(beispiel, kopie, fs::copy_options::recursive);
    ProjektManager& manager = *m_presenter.ProjektVerwaltung;
    manager.OeffneProjekt(kopie.string());
    TVariante variante(*manager.AktuellesProjekt(), &manager);
    if (!variante.LadeVariante(IniLiesString((beispiel / ProjektIniName).string(), "Variants", "V0", "")) ||
        !variante.Simuliere())
      throw std::runtime_error("das Beispiel rechnet nicht");
    Stunden = variante.Ergebnisdatei();

    std::vector<std::string> auswahl;
    TDatei_inBaum kopf(auswahl);
    kopf.Dateiname = Stunden;
    if (!kopf.LeseDateikopf() || kopf.Spalten.size() < 8) throw std::runtime_error("zu wenige Spalten");
    for (size_t i = 0; i < 8; ++i) Namen.push_back(kopf.Spalten[i * kopf.Spalten.size() / 8].Kurzname);
    Minuten = (m_umgebung.Ordner / "minuten.erg").string();
    schreibeMinuten(kopf.Spalten.size(), kopf.StrukturEnde + 4);
  }

  std::string Stunden, Minuten;
  std::vector<std::string> Namen;

 private:
  // The example's head over a year of one-minute rows of all its columns.
  void schreibeMinuten(size_t spalten, int32_t kopfzeilen) {
    std::ifstream ein(Stunden, std::ios::binary);
    std::FILE* aus = std::fopen(Minuten.c_str(), "wb");
    std::string zeile;
    for (int32_t i = 0; i < kopfzeilen && std::getline(ein, zeile); ++i) std::fputs((zeile + "\n").c_str(), aus);
    char puffer[64];
    for (int m = 1; m <= 525600; ++m) {
      const int tagImJahr = m / 1440, minute = m % 1440;
      int monat = 0;
      while (monat < 11 && tagImJahr >= Monatsanfaenge[static_cast<size_t>(monat + 1)]) ++monat;
      const int tag = tagImJahr - Monatsanfaenge[static_cast<size_t>(monat)] + 1;
      std::snprintf(puffer, sizeof puffer, "%d/%d/%d\t%d:%02d:00", m == 525600 ? 1 : monat + 1, m == 525600 ? 1 : tag,
                    m == 525600 ? 1999 : 1998, minute / 60, minute % 60);
      std::fputs(puffer, aus);
      for (size_t s = 0; s < spalten; ++s) {
        std::snprintf(puffer, sizeof puffer, "\t%.5g", 10.0 + 40.0 * ((m + static_cast<int>(s) * 97) % 1440) / 1440.0);
        std::fputs(puffer, aus);
      }
      std::fputs("\r\n", aus);
    }
    std::fclose(aus);
  }

  TEigeneUmgebung m_umgebung;
  TWerkzeugmeldungen m_meldungen{"bench_ergebnisgrafik"};
  MainPresenter m_presenter;
};

TErgebnisdateien& dateien() {
  static TErgebnisdateien d;
  return d;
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

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
