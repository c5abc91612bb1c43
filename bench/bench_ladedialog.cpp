// The silent choice of the common load dialog, as the store search of the
// plug-ins asks it: a folder of 1,000 bivalent stores (one store made as the
// shipped ones are, saved with 1,000 different volumes) scanned for the one
// nearest to "Volumen=300". One component buffer serves the whole scan.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "modules/morcommon/ladeliste.h"
#include "plugins/storagelib/wwspbiv.h"

namespace fs = std::filesystem;

namespace {

TAbstractKomp* fabrik(const std::string&, const std::string& klasse) {
  return Grossbuchstaben(klasse) == "TWWSPBIV" ? new TWWspbiv : nullptr;
}

// The folder of stores, made once; removed when the program ends.
class TSpeicherordner {
 public:
  TSpeicherordner() {
    m_wurzel = fs::temp_directory_path() / ("quel-bench-ladedialog-" + std::to_string(::getpid()));
    fs::remove_all(m_wurzel);
    fs::create_directories(m_wurzel / "units");
    fs::create_directories(Ordner());
    fs::copy_file(fs::path(QUEL_PROGRAMM_DIR) / "bin/units/QuelDefaultEinheiten.txt", m_wurzel / "units/einheiten.txt");
    Pfade().Einheitenpfad = (m_wurzel / "units").string() + "/";
    TKomponentenPlatz speicher(new TWWspbiv);
    speicher->init(true, "Bivalenter WW-Speicher", nullptr, nullptr, 0, 0);
    auto& biv = static_cast<TWWspbiv&>(*speicher);
    TKomponentenKennung& kennung = *speicher->getKennungPtr();
    kennung.Hersteller = "Standard";
    kennung.Optionen = "FA=Standard;" + kennung.Optionen.str();
    for (int i = 0; i < 1000; ++i) {
      const int liter = 100 + i * 7;  // 100 .. 7093 l, none exactly 300
      kennung.Typ = "Bivalent " + std::to_string(liter) + " l";
      biv.Parameter().Volumenfest = liter / 1000.0;
      SpeichereKomponentendatei(*speicher, Ordner() + "Standard" + std::to_string(i) + ".kom");
    }
  }
  ~TSpeicherordner() {
    std::error_code fehler;
    fs::remove_all(m_wurzel, fehler);
  }
  std::string Ordner() const { return (m_wurzel / "Biv_DHW_Tank").string() + "/"; }

 private:
  fs::path m_wurzel;
};

void BM_StillerSpeicherscan(benchmark::State& state) {
  static TSpeicherordner ordner;
  TAufzeichnendeMeldungen meldungen;
  SetzeMeldungsAusgabe(&meldungen);
  TKomponentenKennung kennung{};
  kennung.Klassengruppe = "WWspbiv";
  kennung.Klassenname = "TWWspbiv";
  std::string gewaehlt;
  for (auto _ : state) {
    TLadeliste liste(Pfade(), UnterOrdner(), &fabrik);
    liste.bereiteVor("", ordner.Ordner(), false, nullptr, kennung, TLadeAnsicht::Bericht,
                     "FA=Standard;WTU=1;WTO=1;Lanze=0", "Volumen=300");
    liste.durchsucheOrdner();
    gewaehlt = liste.Eintraege().at(static_cast<size_t>(liste.Gewaehlt())).Pfad;
    benchmark::DoNotOptimize(gewaehlt);
  }
  SetzeMeldungsAusgabe(nullptr);
  // 100 + 29 x 7 = 303 l is the nearest.
  if (fs::path(gewaehlt).filename() != "Standard29.kom" || !meldungen.Meldungen.empty())
    state.SkipWithError(("falsche Wahl: " + gewaehlt).c_str());
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StillerSpeicherscan)->Unit(benchmark::kMillisecond);

}  // namespace
