// qtbenchmarks.h: the main function of the benchmarks that draw or show
// windows: the Qt application of kind TAnwendung (QGuiApplication or
// QApplication) on the offscreen platform, unless the environment names
// another, for as long as the benchmarks run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

template <class TAnwendung>
int StarteQtBenchmarks(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TAnwendung anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
