// The collector: one 6-minute step of the default array (cycling through the
// hours of a summer day with the pump running, so that both passes and the
// plug flow are exercised), and a year of a collector loop in the test
// system without rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "plugins/collectorlib/tests/kollektorumgebung.h"

namespace {

void BM_Kollektorschritt(benchmark::State& state) {
  const bool interpolieren = Pfade().InterpoliereStrahlung;
  Pfade().InterpoliereStrahlung = true;
  TFlachKollektor* kollektor = NeueKomponente<TFlachKollektor>("TFlachKollektor", "Flachkollektor");
  auto tabelle = std::make_unique<TEinstrahlungsTabelle>();
  bool bereit = true;
  kollektor->vorausrechne(tabelle.get(), bereit, nullptr);
  for (size_t h = 0; h < StundenImJahr; ++h)
    tabelle->GAbsorbiert[h] = std::max(0.0, 800.0 * std::sin((static_cast<double>(h % 24) - 6.0) * 3.14159 / 12.0));
  TKollkreisDurchfluss durchfluss;
  TRohrdaten rohre = HandRohre(&durchfluss);
  kollektor->initrechne(true, &rohre);

  int32_t minute = 24 * 60 * 180;
  TKollektorSchritt z;
  z.TEin = 30;
  z.TAussen = 20;
  z.TInnen = 20;
  for (auto _ : state) {
    z.Kapazitaetsstrom = tabelle->GAbsorbiert[static_cast<size_t>(minute / 60)] > 200 ? 500.0 : 0.0;
    z.TEin = 30;
    kollektor->rechne(Zeitpunkt(minute, 6), &z);
    benchmark::DoNotOptimize(z.TAus);
    minute = 24 * 60 * 180 + (minute + 6) % 1440;
  }
  TAbstractKomp* k = kollektor;
  GibKomponenteFrei(k);
  Pfade().InterpoliereStrahlung = interpolieren;
}

void BM_KollektorkreisJahr(benchmark::State& state) {
  const TKomponentenFabrik vorher = SetzeKomponentenFabrik(&KollektorFabrik);
  TAbstractKomp* anlage = NeueTestAnlage();
  auto* a = static_cast<TTestAnlage*>(anlage);
  a->Neu<TTestWetter>("Wetter");
  a->Neu<TTestKollektorfeld>("Feld");
  for (auto _ : state) {
    a->initrechne(true, nullptr);
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Vorlauf = true;  // no rows: the loop's own cost
    a->simuliere(lauf);
  }
  state.SetItemsProcessed(state.iterations() * 87600);  // 6-minute steps
  GibKomponenteFrei(anlage);
  SetzeKomponentenFabrik(vorher);
}

BENCHMARK(BM_Kollektorschritt);
BENCHMARK(BM_KollektorkreisJahr)->Unit(benchmark::kMillisecond);

}  // namespace
