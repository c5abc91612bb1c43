// The clock runs once per simulation step: a year has 87,600 six-minute steps
// and up to 525,600 one-minute steps.
#include <benchmark/benchmark.h>

#include "foundation/kern/simzeit.h"

namespace {

void BM_JahrInSechsMinutenSchritten(benchmark::State& state) {
  TFeiertagstabelle feiertage;
  InitFeiertage(feiertage);
  for (auto _ : state) {
    TSimZeit zeit;
    zeit.Schritt = 6;
    SetzeMinute(0, zeit);
    int32_t summe = 0;
    while (zeit.Zaehler < 525600) {
      summe += Tagesart(zeit, feiertage);
      NaechsterSchritt(zeit);
    }
    benchmark::DoNotOptimize(summe);
  }
  state.SetItemsProcessed(state.iterations() * 87600);
}
BENCHMARK(BM_JahrInSechsMinutenSchritten);

}  // namespace
