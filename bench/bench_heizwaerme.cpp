// The heating demand's preparation on the bundled weather in the mode of a
// given annual demand: the window irradiance of the four façades and the fit
// of the design heat load. The dialog repeats it after every input.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/presetlib/heizwaerme.h"
#include "plugins/presetlib/wetter.h"

namespace {

template <typename T>
T* neu(const std::string& name) {
  auto* k = new T;
  ++Pfade().Urkompindex;
  k->init(true, name, nullptr, nullptr, 0, 0);
  return k;
}

void frei(TAbstractKomp* k) { GibKomponenteFrei(k); }

void BM_HeizwaermeJahresvorgabe(benchmark::State& state) {
  Pfade().Wetterpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/";
  TWetter* wetter = neu<TWetter>("Wetter");
  bool bereit = false;
  wetter->vorausrechne(nullptr, bereit, nullptr);
  if (!bereit) {
    state.SkipWithError("keine Wetterdaten");
    frei(wetter);
    return;
  }
  TWetterDaten daten;
  wetter->getparams(&daten);
  THeizwaerme* heizwaerme = neu<THeizwaerme>("HeizwaErme");
  heizwaerme->setparams(&daten);
  heizwaerme->Parameter().Vorgabetyp = 1;
  heizwaerme->Parameter().WaermebedarfJaehrlich = 20000 * 3.6e6;  // 20,000 kWh
  for (auto _ : state) {
    heizwaerme->vorausrechne(nullptr, bereit, nullptr);
    benchmark::DoNotOptimize(heizwaerme->Parameter().Normwaermestrombedarf);
  }
  state.counters["Pth_W"] = heizwaerme->Parameter().Normwaermestrombedarf;
  frei(heizwaerme);
  frei(wetter);
}
BENCHMARK(BM_HeizwaermeJahresvorgabe)->Unit(benchmark::kMillisecond);

}  // namespace
