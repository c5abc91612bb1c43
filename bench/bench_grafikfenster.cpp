// The graph window offscreen at a paint box of 1600 x 1000: opening eight
// curves of a result file (reader, window, first paint), one page forward in
// the week view with its repaint, for hourly and for one-minute data, and a
// year of hourly data switched to the table view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <stdexcept>

#include "app/ergebnisgrafik/fenster/bildschirme.h"
#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "bench/qtbenchmarks.h"
#include "bench/ergebnisdateien.h"

namespace {

constexpr int Breite = 1600, Hoehe = 1000;

std::unique_ptr<TGrafikForm> oeffne(const std::string& datei) {
  std::unique_ptr<TGrafikForm> form = BildschirmGrafikForm(datei, dateien().Namen);
  if (!form) throw std::runtime_error("keine Grafik");
  form->PaintBox1().setFixedSize(Breite, Hoehe);
  form->PaintBox1().grab();
  return form;
}

const std::string& datei(int64_t minuten) { return minuten == 0 ? dateien().Stunden : dateien().Minuten; }

// range(0): 0 hourly, 1 one-minute data.
void BM_Open(benchmark::State& state) {
  dateien();  // the example's run and the generated file are not timed
  for (auto _ : state) benchmark::DoNotOptimize(oeffne(datei(state.range(0))));
}
BENCHMARK(BM_Open)->ArgName("Minuten")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PageForwardInTheWeekView(benchmark::State& state) {
  std::unique_ptr<TGrafikForm> form = oeffne(datei(state.range(0)));
  form->Modell().ZeigeWoche();
  for (auto _ : state) {
    form->Modell().SeiteVor();
    if (form->Modell().Zeitachse->Z.Fensteranfang + form->Modell().Zeitachse->Z.Fensterbreite >=
        form->Modell().Zeitachse->Z.Endzeit)
      form->Modell().SeiteAnfang();
    form->PaintBox1().grab();
  }
}
BENCHMARK(BM_PageForwardInTheWeekView)->ArgName("Minuten")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TableOfAYear(benchmark::State& state) {
  std::unique_ptr<TGrafikForm> form = oeffne(dateien().Stunden);
  for (auto _ : state) {
    form->Tabelle1Click();
    form->Grafik1Click();
  }
}
BENCHMARK(BM_TableOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return StarteQtBenchmarks<QApplication>(argc, argv); }
