// The buffer tank of the year test and the benchmark: 0.5 m³ (50 l per m²
// of 10 m² of collectors), and a small stand-in for its buffer system: a
// collector field of 10 m² whose loop enters through the two inlets behind
// the diverter, a high-temperature circuit by day and a low-temperature
// circuit in the heating season whose returns come back through the return
// diverter, and a boiler that answers the tank's demand in the next step at
// the temperature asked for.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/tests/puffertestspeicher.h"

// What the buffer system keeps for its tank: the records, the step record
// registered so that a repeated minute starts from the same latches and
// corrected outlets.
class TPufferbetrieb : public TStdKompNonUI {
 public:
  TPufferauslegung Auslegung;
  TPufferdaten Daten;
  bool MitNTKreis = true;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Daten, sizeof Daten);
  }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    Auslegung = TPufferauslegung{};
    Auslegung.Kollektorflaeche = 10;
    Auslegung.mitHTKreis = 1;
    Auslegung.mitNTKreis = MitNTKreis ? 1 : 0;
    if (voll) Daten = TPufferdaten{};
  }
  // The inputs of the step from the outputs of the previous one.
  void rechne(const TSimZeit& zeit, void*) override {
    constexpr double cp = 4180.0;  // [J/(kg K)]
    TPufferdaten& d = Daten;
    const double jahr = 2 * std::numbers::pi * (zeit.TagDesJahres - 15) / 365.0;
    const double stunde = zeit.Stunde + zeit.Minute / 60.0;
    d.TUmgebung = 15 - 3 * std::cos(jahr);
    const double aussen = 9 - 10 * std::cos(jahr);
    d.SollTempHT = 60;
    d.SollTempNT = 40;

    // Collector field: gains by the sun, runs while it gains and the tank allows.
    const double sonne = std::max(0.0, std::sin(std::numbers::pi * (stunde - 6) / 12));
    const double einstrahlung = sonne * (550 - 350 * std::cos(jahr));
    const double gewinn = 10 * (0.8 * einstrahlung - 4 * (d.TFuehlerKEinAus - aussen));
    if (gewinn > 100 && d.KollLadenErlaubt) {
      d.mKoll = 0.12;
      d.TKollVL = d.TFuehlerKEinAus + gewinn / (d.mKoll * cp);
    } else {
      d.mKoll = 0;
      d.TKollVL = d.TFuehlerKEinAus;
    }

    // The high-temperature circuit by day all year, the low-temperature one
    // through the heating season; each returns what it draws, cooled.
    d.mHT = stunde >= 6 && stunde < 22 ? 0.05 : 0.0;
    const bool heizzeit = zeit.TagDesJahres < 120 || zeit.TagDesJahres > 273;
    d.mNT = MitNTKreis && heizzeit ? 0.1 : 0.0;
    d.mRLUV = d.mHT;
    d.TRLUV = std::max(15.0, d.THTVL - 20);
    d.mRLunten = d.mNT;
    d.TRLunten = std::max(15.0, d.TNTVL - 8);
    d.mRLoben = 0;
    d.TRLoben = 0;

    // The boiler answers the demand of the previous step.
    d.mKessel = d.Kesselanforderung ? 0.15 : 0.0;
    d.TKesselVL = d.Kesselanforderung ? d.TKesselSoll : d.TKesselRL;
  }
};

// The tank's parameters for the year: the specific volume and the collector
// diverter switching by its sensor.
inline void RichteJahrespufferEin(TPufferSpeicher& speicher) {
  TPufferparameter& p = speicher.Parameter();
  p.volumenSpezifisch = 1;  // 50 l/m² of 10 m²
  p.StatusKUV = 3;
  p.DTKUV = 5;
}
