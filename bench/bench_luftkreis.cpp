// The air-collector circuit with its collector row on the bundled weather:
// one step in a working state with the fan running (four collectors in the
// row, the air through the hot-water heat exchanger's ducts, a June noon),
// the same step with the fan off, and the year of the circuit's year test
// in one-minute steps, driven by its owner; and what the circuit's dialog
// does for a new tilt (zeigeEinstrahlung: the circuit's pre-run, the year's
// hourly irradiance tables, and the labels). The circuit is set up once;
// each iteration of the year is one run from the circuit's start on.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "bench/minutenjahrzaehler.h"
#include "bench/qtbenchmarks.h"
#include "foundation/einheiten/einheitensystem.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/satz.h"
#include "plugins/airlib/dlg/dlgluftkollektorkreis.h"
#include "plugins/airlib/testkit/luftkreisjahr.h"
#include "plugins/basis/dlg/basisdialoge.h"

namespace {

// The program folder of the build, a user data folder of its own for the
// units table (the circuit writes its label with units), removed at the
// end, and the circuit's factory, put back at the end.
class TLuftumgebung {
 public:
  TLuftumgebung() {
    char muster[] = "/tmp/bench_luftkreis_XXXXXX";
    if (mkdtemp(muster) == nullptr) return;
    m_ordner = muster;
    TPfade& p = Pfade();
    p.Programmpfad = std::string(QUEL_PROGRAMM_DIR) + "/";
    p.Binpfad = p.Programmpfad + "bin/";
    p.Benutzerpfad = m_ordner + "/";
    SetzeEinheitensystem(0);
    m_fabrik = SetzeKomponentenFabrik(Luftkreisfabrik);
  }
  ~TLuftumgebung() {
    if (m_ordner.empty()) return;
    SetzeKomponentenFabrik(m_fabrik);
    std::error_code fehler;
    std::filesystem::remove_all(m_ordner, fehler);
  }
  TLuftumgebung(const TLuftumgebung&) = delete;
  TLuftumgebung& operator=(const TLuftumgebung&) = delete;
  bool Bereit() const { return !m_ordner.empty(); }

 private:
  std::string m_ordner;
  TKomponentenFabrik m_fabrik = nullptr;
};

// The owner on the bundled weather, when the environment and the circuit are ready.
std::unique_ptr<TLuftkreisjahr> NeuerEigner(benchmark::State& state, const TLuftumgebung& umgebung) {
  if (!umgebung.Bereit()) {
    state.SkipWithError("no temporary folder");
    return nullptr;
  }
  auto eigner = std::make_unique<TLuftkreisjahr>(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
  if (eigner->Bereit()) return eigner;
  state.SkipWithError("weather or circuit not ready");
  return nullptr;
}

// The measured step, out of line so that a profiler can count exactly it.
[[gnu::noinline]] void gemessenerSchritt(QuelarAirCircuit& kreis, const TSimZeit& zeit, void* schritt) {
  kreis.rechne(zeit, schritt);
  benchmark::ClobberMemory();
}

// Steps of the minutes of 21 June 12:00 to 13:00 in turn, the row having
// come to its working state in that hour before.
void BM_LuftkreisSchritt(benchmark::State& state, bool laeuft) {
  const TLuftumgebung umgebung;
  const std::unique_ptr<TLuftkreisjahr> eigner = NeuerEigner(state, umgebung);
  if (!eigner) return;
  QuelarAirCircuit& kreis = eigner->Kreis();
  kreis.Kollektor()->Parameter().Kollektoranzahl = 4;
  eigner->Starte();
  constexpr int32_t mittag = (171 * 24 + 12) * 60;  // 21 June 12:00
  Luftkreiszustand s;
  eigner->SetzeEingaben(mittag, s);
  s.Bedarf = laeuft;
  s.mitWT = true;
  s.TAus = 40.0;  // the outlet the fan control reads in the first step: well above the switch-on difference
  TSatz satz(&s);
  TSimZeit zeit;
  zeit.Schritt = 1;
  int32_t minute = 0;
  const auto naechste = [&] {
    SetzeMinute(mittag + minute, zeit);
    minute = (minute + 1) % 60;
  };
  for (int i = 0; i < 60; ++i) {
    naechste();
    kreis.rechne(zeit, &satz);
  }
  if ((s.VAus > 0) != laeuft) {
    state.SkipWithError(laeuft ? "the fan does not run" : "the fan runs");
    return;
  }
  for (auto _ : state) {
    naechste();
    gemessenerSchritt(kreis, zeit, &satz);
  }
  state.counters["TAus"] = s.TAus;
  state.counters["VAus_m3h"] = s.VAus;
}
BENCHMARK_CAPTURE(BM_LuftkreisSchritt, Ventilator_an, true);
BENCHMARK_CAPTURE(BM_LuftkreisSchritt, Ventilator_aus, false);

// The measured run, out of line so that a profiler can count exactly it.
[[gnu::noinline]] void gemessenesJahr(TLuftkreisjahr& eigner, TLuftkreisjahressummen& summen) {
  summen = eigner.RechneJahr();
  benchmark::ClobberMemory();
}

void BM_LuftkreisJahr(benchmark::State& state) {
  const TLuftumgebung umgebung;
  const std::unique_ptr<TLuftkreisjahr> eigner = NeuerEigner(state, umgebung);
  if (!eigner) return;
  TLuftkreisjahressummen j = eigner->RechneJahr();  // one year before measuring: memory touched
  for (auto _ : state) gemessenesJahr(*eigner, j);
  ZaehleMinutenjahre(state);
  // What the year gave, so that a change of speed shows whether it changed
  // the results too [kWh, h, W].
  state.counters["G_Bezug_kWh"] = j.Einstrahlung / 1000.0;
  state.counters["dH_luft_kWh"] = j.Luft / 1000.0;
  state.counters["Kanaele_kWh"] = j.Kanaele / 1000.0;
  state.counters["LKK_DHluft_kWh"] = j.Kreiswaerme / 1000.0;
  state.counters["Rest_kWh"] = j.Rest / 1000.0;
  state.counters["GroessterRest_W"] = j.GroessterRest;
  state.counters["Ventilator_h"] = j.Laufminuten / 60.0;
}
BENCHMARK(BM_LuftkreisJahr)->Unit(benchmark::kMillisecond);

// The dialog's irradiation shown anew, as after a new tilt; compared by
// instructions with the type-A year (BM_SATypAJahr).
void BM_LuftkreisZeigeEinstrahlung(benchmark::State& state) {
  const TLuftumgebung umgebung;
  const std::unique_ptr<TLuftkreisjahr> eigner = NeuerEigner(state, umgebung);
  if (!eigner) return;
  TDlgSolarAirCircuit dialog;
  BindeDialog(dialog, eigner->Kreis(), -10);
  for (auto _ : state) {
    dialog.zeigeEinstrahlung();
    benchmark::ClobberMemory();
  }
  state.counters["G_Ebene_kWh_m2"] = eigner->Kreis().Parameter().SummeGEbene / 1000.0;
}
BENCHMARK(BM_LuftkreisZeigeEinstrahlung)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return StarteQtBenchmarks<QApplication>(argc, argv); }
