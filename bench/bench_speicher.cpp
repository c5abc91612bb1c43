// The layered tank: one 6-minute step of a 300-litre hot-water tank with
// coil, draws, solar loop and backup heater (cycling through the inputs of a
// day, so that the layering is that of a working tank), the same step with
// the refined model's finer layers, and the same tank's year in the test
// system with hourly rows. The buffer tank: one step of
// the year test's tank with both circuits and all three diverters, beside
// the layered tank's step. The general multi-port tank: one step in two
// configurations, and each catalogue tank of the year test: one step, beside
// the layered tank's step. The tank-in-tank combination tank: one step of
// each year test's tank and one hourly step. The exchanger combination tank
// of its year test: a step with the immersed hot-water exchanger, one with
// the external exchanger and its search for the tank-side flow, and an
// hourly step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <sstream>
#include <vector>

#include "plugins/storagelib/tests/kombijahr.h"
#include "plugins/storagelib/tests/orvatjahr.h"
#include "plugins/storagelib/tests/pufferjahr.h"
#include "plugins/storagelib/tests/speicher03jahr.h"
#include "plugins/storagelib/tests/speicherjahr.h"

namespace {

// One 6-minute step from `minute` on; the minute moves on, round the year.
template <typename F>
void sechsMinuten(int32_t& minute, F rechne) {
  rechne(Schrittzeit(minute, 6));
  minute = (minute + 6) % 525600;
}

// A tank of a year test with its stand-in system that sets its inputs,
// stepped from minute 0 on; `einrichten` sets the tank up after its init.
template <typename Speicher, typename Treiber>
struct TStellvertreterLauf {
  Speicher speicher;
  Treiber treiber;
  int32_t minute = 0;

  template <typename F>
  TStellvertreterLauf(const char* name, F einrichten) {
    speicher.init(true, name, nullptr, nullptr, 0, 0);
    einrichten(speicher);
    speicher.initrechne(true, nullptr);
    treiber.Speicher = &speicher;
  }
  void schritt() {
    sechsMinuten(minute, [this](const TSimZeit& zeit) {
      treiber.rechne(zeit, nullptr);
      speicher.rechne(zeit, nullptr);
    });
  }
};

// The layered tank of the year test.
struct TSchichtspeicherLauf : TStellvertreterLauf<TBilanzSpeicher, TSpeicherTreiber> {
  explicit TSchichtspeicherLauf(bool modell42 = false)
      : TStellvertreterLauf("Speicher", [modell42](TBilanzSpeicher& s) {
          RichteJahresspeicherEin(s);
          s.Modell_4_2 = modell42;
        }) {}
};

// The buffer tank of the year test with its stand-in system, all diverters
// on; stepped from 1 January on, in the heating season (both circuits).
struct TPufferLauf {
  TOffenerPuffer speicher;
  TPufferbetrieb betrieb;
  int32_t minute = 0;

  TPufferLauf() {
    betrieb.init(true, "Betrieb", nullptr, nullptr, 0, 0);
    speicher.init(true, "Puffer", nullptr, nullptr, 0, 0);
    speicher.setzedefaultwerte(0, nullptr);
    RichteJahrespufferEin(speicher);
    speicher.Parameter().StatusBUV = 3;
    betrieb.initrechne(true, nullptr);
    speicher.initrechne(true, &betrieb.Auslegung);
  }
  void schritt() {
    sechsMinuten(minute, [this](const TSimZeit& zeit) {
      betrieb.rechne(zeit, nullptr);
      speicher.rechne(zeit, &betrieb.Daten);
    });
  }
};

// Seconds per step of `n` steps.
double sekundenProSchritt(const std::function<void()>& schritt, int32_t n) {
  const auto start = std::chrono::steady_clock::now();
  for (int32_t k = 0; k < n; ++k) schritt();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

// A few days first, so that the measured steps start from a working tank;
// then the steps with the mean and the most layers the tank holds.
template <typename Lauf>
void messeSchritte(benchmark::State& state, Lauf& lauf) {
  for (int32_t k = 0; k < 3 * 240; ++k) lauf.schritt();
  double schichten = 0;
  int32_t hoechstens = 0;
  for (auto _ : state) {
    lauf.schritt();
    schichten += lauf.speicher.Schichtliste.Anzahl() - 2;
    hoechstens = std::max(hoechstens, lauf.speicher.Schichtliste.Anzahl() - 2);
  }
  state.counters["Schichten"] = schichten / static_cast<double>(state.iterations());
  state.counters["MaxSchichten"] = hoechstens;
}

// The time per step against the layered tank's step, the best of
// alternating rounds from both working states, so that a busy machine shows
// less.
template <typename Lauf>
double zuSpeicherschritt(Lauf& lauf, int32_t runden) {
  TSchichtspeicherLauf referenz;
  for (int32_t k = 0; k < 3 * 240; ++k) referenz.schritt();
  constexpr int32_t n = 5 * 240;
  double eigen = 1e9, bezug = 1e9;
  for (int32_t runde = 0; runde < runden; ++runde) {
    eigen = std::min(eigen, sekundenProSchritt([&] { lauf.schritt(); }, n));
    bezug = std::min(bezug, sekundenProSchritt([&] { referenz.schritt(); }, n));
  }
  return eigen / bezug;
}

void BM_Speicherschritt(benchmark::State& state) {
  TSchichtspeicherLauf lauf;
  messeSchritte(state, lauf);
}
BENCHMARK(BM_Speicherschritt);

// The same tank with the finer layers of the refined model, and the ratio
// of its step to the plain one's (the best of alternating rounds).
void BM_SpeicherschrittModell42(benchmark::State& state) {
  TSchichtspeicherLauf lauf(true);
  messeSchritte(state, lauf);
  state.counters["ZuSpeicherschritt"] = zuSpeicherschritt(lauf, 5);
}
BENCHMARK(BM_SpeicherschrittModell42);

// Also reports the ratio of its step to the layered tank's, both timed here
// over the same number of steps from their working states (target: 1.5 at
// most).
void BM_Pufferschritt(benchmark::State& state) {
  TPufferLauf lauf;
  for (int32_t k = 0; k < 3 * 240; ++k) lauf.schritt();
  double schichten = 0;
  for (auto _ : state) {
    lauf.schritt();
    schichten += lauf.speicher.Schichtliste.Anzahl() - 2;
  }
  state.counters["Schichten"] = schichten / static_cast<double>(state.iterations());

  TPufferLauf puffer;
  TSchichtspeicherLauf schichtspeicher;
  for (int32_t k = 0; k < 3 * 240; ++k) {
    puffer.schritt();
    schichtspeicher.schritt();
  }
  constexpr int32_t n = 20 * 240;
  const double tPuffer = sekundenProSchritt([&] { puffer.schritt(); }, n);
  const double tSchicht = sekundenProSchritt([&] { schichtspeicher.schritt(); }, n);
  state.counters["VerhaeltnisZuSpeicherschritt"] = tPuffer / tSchicht;
}
BENCHMARK(BM_Pufferschritt);

// The general multi-port tank with its stand-in system (lance, heater,
// hot-water, heating and process-heat draws).
struct TSpeicher03Lauf : TStellvertreterLauf<TJahresSpeicher03, TSpeicher03Treiber> {
  explicit TSpeicher03Lauf(const std::function<void(TSpeicher03Parameter&)>& einrichten)
      : TStellvertreterLauf("Pufferspeicher", [&](TJahresSpeicher03& s) {
          s.getKennungPtr()->Hersteller = "Standard";
          einrichten(s.Parameter());
        }) {}
};

// One step and its layers, and the time per step against the layered tank's
// step ("ZuSpeicherschritt", the best of alternating rounds, so that a busy
// machine shows less; target: 1.5 at most).
template <typename Lauf>
void schrittZuSpeicherschritt(benchmark::State& state, Lauf& lauf) {
  messeSchritte(state, lauf);
  state.counters["ZuSpeicherschritt"] = zuSpeicherschritt(lauf, 7);
}

void speicher03Schritt(benchmark::State& state, const std::function<void(TSpeicher03Parameter&)>& einrichten) {
  TSpeicher03Lauf lauf(einrichten);
  schrittZuSpeicherschritt(state, lauf);
}

void BM_Speicher03Schritt(benchmark::State& state) {
  speicher03Schritt(state, [](TSpeicher03Parameter&) {});
}
BENCHMARK(BM_Speicher03Schritt);

// Ten connections: charging with switch valve, the two-level heater, hot
// water and heating with simple returns.
void BM_Speicher03SchrittZehnAnschluesse(benchmark::State& state) {
  speicher03Schritt(state, [](TSpeicher03Parameter& p) { SetzeArten(p, {7, 6, 1, 1, 0}); });
}
BENCHMARK(BM_Speicher03SchrittZehnAnschluesse);

// The buffer tank: collector loop, through-flow, charging loop, heating.
void BM_OrvatPufferschritt(benchmark::State& state) {
  TStellvertreterLauf<TJahresPuffer, TPufferTreiber> lauf("Pufferspeicher", RichteOrvatPufferEin);
  schrittZuSpeicherschritt(state, lauf);
}
BENCHMARK(BM_OrvatPufferschritt);

// The hot-water tank: lower collector loop, upper heating, drinking water
// with circulation and admixture, legionella circuit.
void BM_OrvatWWSchritt(benchmark::State& state) {
  TStellvertreterLauf<TJahresWW, TWWTreiber> lauf("WW-Speicher", RichteOrvatWWEin);
  schrittZuSpeicherschritt(state, lauf);
}
BENCHMARK(BM_OrvatWWSchritt);

void BM_Speicherjahr(benchmark::State& state) {
  TBilanzSpeicher* speicher = nullptr;
  TAbstractKomp* anlage = NeueSpeicheranlage(speicher);
  for (auto _ : state) {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Ausgabeintervall = 60;
    anlage->simuliere(lauf);
    benchmark::DoNotOptimize(strom.str().size());
  }
  state.SetItemsProcessed(state.iterations() * 87600);  // 6-minute steps
  state.counters["Schritte"] = speicher->Aufrufe / static_cast<double>(state.iterations());
  GibKomponenteFrei(anlage);
}
BENCHMARK(BM_Speicherjahr)->Unit(benchmark::kMillisecond);

// A combination tank of the year tests with its stand-in store, stepped
// from 1 January on (sun, draws, circulation, heating and boiler) in steps
// of `laenge` minutes, or with 60 hour by hour on the coarse model.
template <typename Speicher>
struct TKombiLauf {
  Speicher speicher;
  TKombibetrieb betrieb;
  int32_t minute = 0;
  int32_t laenge = 6;  // [min]

  template <typename F>
  TKombiLauf(int32_t laenge_, F einrichten) : laenge(laenge_) {
    BereiteKombilaufVor(betrieb, speicher, einrichten);
  }
  void schritt() {
    const TSimZeit zeit = Schrittzeit(minute, laenge);
    betrieb.rechne(zeit, nullptr);
    if (laenge == 60)
      speicher.kurzrechne(zeit, &betrieb.Schritt);
    else
      speicher.rechne(zeit, &betrieb.Schritt);
    minute = (minute + laenge) % 525600;
  }
};

// The hourly step alone: a month with the stand-ins first, then the steps
// of the next day replayed from their records, so that the stand-ins' cost
// does not hide the step's fixed cost.
template <typename Speicher>
struct TKombiStundenLauf {
  TKombiLauf<Speicher> lauf;
  std::array<TSimZeit, 24> zeiten{};
  std::array<TKombiSchnittstelle, 24> eingaben{};
  size_t stunde = 0;
  Speicher& speicher = lauf.speicher;

  template <typename F>
  explicit TKombiStundenLauf(F einrichten) : lauf(60, einrichten) {
    for (int32_t k = 0; k < 30 * 24; ++k) lauf.schritt();
    for (size_t k = 0; k < 24; ++k) {
      zeiten[k] = Schrittzeit(lauf.minute, 60);
      lauf.betrieb.rechne(zeiten[k], nullptr);
      eingaben[k] = lauf.betrieb.Schritt;
      lauf.speicher.kurzrechne(zeiten[k], &lauf.betrieb.Schritt);
      lauf.minute += 60;
    }
  }
  void schritt() {
    TKombiSchnittstelle r = eingaben[stunde];
    lauf.speicher.kurzrechne(zeiten[stunde], &r);
    benchmark::DoNotOptimize(r.PWW);
    stunde = (stunde + 1) % 24;
  }
};

// Each combination tank's benchmark reports one step, its layers and the
// time per step against the layered tank's step ("ZuSpeicherschritt").
// Targets: the tank-in-tank store 2 at most in six-minute steps, 6 with the
// refined model in one-minute steps; the exchanger store 2 at most with the
// immersed exchanger, 3 with the external exchanger's search; the hourly
// steps a tenth.

// The tank-in-tank store of the year tests; `modell42` the refined model.
auto tankEinrichten(bool modell42) {
  return [modell42](TKombiSpTank& t, TKombiAuslegung& a) { RichteJahreskombiEin(t, a, modell42); };
}
// The exchanger store of the year test; `einrichten` changes its block.
template <typename F>
auto wtEinrichten(F einrichten) {
  return [einrichten](TKombiSpWT& t, TKombiAuslegung& a) {
    RichteJahresWTEin(t, a, false);
    einrichten(t.WTParameter().Kombi);
  };
}
const auto ohneAenderung = [](TKombiParameter&) {};

void BM_KombiTankSchritt(benchmark::State& state) {
  TKombiLauf<TOffenerKombiSpTank> lauf(6, tankEinrichten(false));
  schrittZuSpeicherschritt(state, lauf);
}
BENCHMARK(BM_KombiTankSchritt);

void BM_KombiTankSchrittModell42(benchmark::State& state) {
  TKombiLauf<TOffenerKombiSpTank> lauf(1, tankEinrichten(true));
  schrittZuSpeicherschritt(state, lauf);
}
BENCHMARK(BM_KombiTankSchrittModell42);

void BM_KombiTankStundenschritt(benchmark::State& state) {
  TKombiStundenLauf<TOffenerKombiSpTank> lauf(tankEinrichten(false));
  schrittZuSpeicherschritt(state, lauf);
}
BENCHMARK(BM_KombiTankStundenschritt);

void BM_KombiWTSchritt(benchmark::State& state) {
  TKombiLauf<TOffenerKombiSpWT> lauf(6, wtEinrichten(ohneAenderung));
  schrittZuSpeicherschritt(state, lauf);
}
BENCHMARK(BM_KombiWTSchritt);

void BM_KombiWTSchrittExternerWT(benchmark::State& state) {
  TKombiLauf<TOffenerKombiSpWT> lauf(6, wtEinrichten([](TKombiParameter& p) {
                                       p.WTWWExtern = 1;
                                       p.TauWWWT = 0.001;
                                       p.KoKAfest = 3000;
                                     }));
  schrittZuSpeicherschritt(state, lauf);
}
BENCHMARK(BM_KombiWTSchrittExternerWT);

void BM_KombiWTStunde(benchmark::State& state) {
  TKombiStundenLauf<TOffenerKombiSpWT> lauf(wtEinrichten(ohneAenderung));
  schrittZuSpeicherschritt(state, lauf);
}
BENCHMARK(BM_KombiWTStunde);

}  // namespace
