// minutenjahrzaehler.h: the counters of a benchmark whose iteration is one
// year in one-minute steps: seconds per year and per step.
#pragma once

#include <benchmark/benchmark.h>

#include "foundation/kern/simzeit.h"

inline void ZaehleMinutenjahre(benchmark::State& state) {
  const auto jeEinheit = benchmark::Counter::kIsRate | benchmark::Counter::kInvert;
  const double jahre = static_cast<double>(state.iterations());
  state.counters["s/Jahr"] = benchmark::Counter(jahre, jeEinheit);
  state.counters["s/Schritt"] = benchmark::Counter(jahre * MinutenProJahr, jeEinheit);
}
