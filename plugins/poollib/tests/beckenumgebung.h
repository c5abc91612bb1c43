// A small system of weather and one pool for the pool's tests: it hands the
// pool the weather before the run and a coupling record with the streams
// the test scripts for each step, as a pool system does.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/kern/simzeit.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/poollib/schwimmbad.h"

class TBeckenumgebung {
 public:
  // The default outdoor pool under a constant weather: 15 °C, no sun, no
  // wind, clearness 0.5; `p` may be changed before start().
  TBeckenumgebung() {
    Becken.init(true, "Schwimmbad", nullptr, nullptr, 0, 0);
    Becken.setzedefaultwerte(0, nullptr);
    Wetter.Stundenwerte = &m_zeiger;
    Wetter.KaltwasserFebruar = 8.0;
    Wetter.KaltwasserAugust = 10.0;
    setzeWetter(ReiheTemperatur, 15.0);
    setzeWetter(ReiheKlarheitsindex, 0.5);
  }
  void setzeWetter(TWetterreihe reihe, double wert) {
    for (int32_t h = 0; h < StundenImJahr; ++h) setzeStunde(reihe, h, wert);
  }
  void setzeStunde(TWetterreihe reihe, int32_t stunde, double wert) {
    (*m_stunden)[static_cast<size_t>(reihe * StundenImJahr + stunde)] = wert;
  }

  // What the system framework and a pool system do before the first step.
  void starte() {
    Becken.seturkompdata(DatenIdWetter, &Wetter);
    Becken.initrechne(true, &Start);
    bool bereit = true;
    Becken.vorausrechne(&Wetter, bereit, nullptr);
    K = SchwimmbadKopplung{};
    K.tRuecklauf = Start.sollTemp;
    K.tBecken = K.tBeckenAus = Start.tStart;
  }

  // One step of `dauer` minutes starting at the minute of the year; the
  // streams are those set in K beforehand.
  void schritt(int32_t minuteDesJahres, int32_t dauer = 6) {
    TSimZeit zeit;
    zeit.Schritt = dauer;
    SetzeMinute(minuteDesJahres, zeit);
    Becken.rechne(zeit, &K);
  }

  double wert(std::string_view kurzname) { return Becken.findeErgrecKurz(kurzname)->Wert; }
  double wert2(std::string_view kurzname) { return Becken.findeErgrecKurz(kurzname)->Wert2; }

  TSchwimmbad Becken;
  TWetterDaten Wetter;
  SchwimmbadStartwerte Start;
  SchwimmbadKopplung K;

 private:
  std::unique_ptr<TStundenwerte> m_stunden = std::make_unique<TStundenwerte>();
  const TStundenwerte* m_zeiger = m_stunden.get();
};

// Minute of the year of a day (1..365) and time.
constexpr int32_t minuteAm(int32_t tagDesJahres, int32_t stunde = 0, int32_t minute = 0) {
  return (tagDesJahres - 1) * MinutenProTag + stunde * 60 + minute;
}
