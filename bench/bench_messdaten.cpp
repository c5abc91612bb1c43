// The measured-data preparation on a year of one-minute values (527,040
// lines, three columns, about 11 MB): placing ten datasets read from those
// columns in the year table (target 3 s), converting them to hours and
// writing the ".mes" file (target 1 s), and writing and reading the work
// state (target 5 s). The peak resident memory of the process is reported
// as a counter.
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/messdaten/bearbeitungsstand.h"
#include "app/messdaten/mesdatei.h"
#include "app/messdaten/messdatei.h"
#include "app/messdaten/platzierung.h"
#include "app/messdaten/stundenwerte.h"
#include "foundation/kern/zahlenformat.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t Datensaetze = 10;

// The measured file and its description, made once; removed when the program ends.
class TMinutenjahr {
 public:
  TMinutenjahr() {
    m_ordner = fs::temp_directory_path() / ("quel-bench-messdaten-" + std::to_string(::getpid()));
    fs::create_directories(m_ordner);
    std::ofstream aus(Datei("minuten.csv"), std::ios::binary);
    aus << "Temperatur;Strahlung;Leistung\r\n";
    for (int32_t m = 0; m < 366 * 1440; ++m)
      aus << ZahlFest(10 + (m % 997) * 0.01, 2, ',') << ';' << ZahlFest((m % 1440) * 0.6, 2, ',') << ';'
          << ZahlFest((m % 61) * 0.125, 3, ',') << "\r\n";
    aus.close();

    B = NeueMessdatenbeschreibung();
    B.Trennzeichen = ';';
    B.Dezimaltrenner = ',';
    B.Messbeginn = Jahresanfang(2004);
    B.Messintervall = 11;  // 1 minute
    B.AnzahlDatensaetze = Datensaetze;
    for (int32_t d = 0; d < Datensaetze; ++d) {
      B.Datensaetze[d].Name = "Datensatz " + std::to_string(d);
      B.Datensaetze[d].Spalte = d % 3 + 1;
      B.Datensaetze[d].Einheiten = Einheitensatz(5);
      B.Datensaetze[d].Einheiten.Einheitenindex = 4;  // kW
    }
    for (int32_t d = 0; d < Datensaetze; ++d) Katalog.push_back({B.Datensaetze[d].Name.str(), Einheitensatz(5), "S" + std::to_string(d)});
  }
  ~TMinutenjahr() { fs::remove_all(m_ordner); }
  std::string Datei(const std::string& name) const { return (m_ordner / name).string(); }

  // The table with every dataset placed.
  TJahrestabelle Platziert() const {
    const TMessdatei datei(Datei("minuten.csv"));
    TJahrestabelle tabelle(Messjahr(B), IntervallMinuten(B), Datensaetze);
    for (int32_t d = 0; d < Datensaetze; ++d) PlatziereDatensatz(tabelle, d, datei, B);
    return tabelle;
  }

  TMessdatenbeschreibung B;
  std::vector<TKatalogeintrag> Katalog;

 private:
  fs::path m_ordner;
};

const TMinutenjahr& minutenjahr() {
  static const TMinutenjahr jahr;
  return jahr;
}

void spitzenspeicher(benchmark::State& state) {
  rusage nutzung{};
  getrusage(RUSAGE_SELF, &nutzung);
  state.counters["Spitze_MB"] = static_cast<double>(nutzung.ru_maxrss) / 1024.0;
}

void BM_ZehnDatensaetzePlatzieren(benchmark::State& state) {
  const TMinutenjahr& jahr = minutenjahr();
  for (auto _ : state) {
    TJahrestabelle tabelle = jahr.Platziert();
    benchmark::DoNotOptimize(tabelle.Text(527039, 9));
  }
  spitzenspeicher(state);
}
BENCHMARK(BM_ZehnDatensaetzePlatzieren)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StundenwerteUndMesDatei(benchmark::State& state) {
  const TMinutenjahr& jahr = minutenjahr();
  const TJahrestabelle tabelle = jahr.Platziert();
  for (auto _ : state) {
    TMessreihen reihen;
    LiesMessreihen(tabelle, jahr.B, reihen);
    TMessreihen stunden = BerechneStundenwerte(reihen, jahr.B);
    EntferneSchalttag(stunden, jahr.B.Messbeginn);
    SchreibeMesDatei(jahr.Datei("jahr.mes"), stunden, jahr.B, jahr.Katalog);
  }
  spitzenspeicher(state);
}
BENCHMARK(BM_StundenwerteUndMesDatei)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BearbeitungsstandSchreibenUndLesen(benchmark::State& state) {
  const TMinutenjahr& jahr = minutenjahr();
  const TJahrestabelle tabelle = jahr.Platziert();
  for (auto _ : state) {
    SchreibeBearbeitungsstand(jahr.Datei("stand.mtp"), jahr.B, jahr.Datei("minuten.csv"), tabelle);
    const TBearbeitungsstand stand = LiesBearbeitungsstand(jahr.Datei("stand.mtp"));
    benchmark::DoNotOptimize(stand.Tabelle.Text(0, 0));
  }
  spitzenspeicher(state);
}
BENCHMARK(BM_BearbeitungsstandSchreibenUndLesen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
