// The general multi-port tank in the test system with stand-ins for its
// system: a collector loop through the lance stopped by the cut-off sensor,
// a heater loop that answers the tank's demand in the next step with the
// flow temperature asked, hot-water, heating and process-heat draws.
#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "plugins/storagelib/tests/speicher03test.h"
#include "plugins/storagelib/tests/speicherjahr.h"

// The tank with the system's records, summing its own energy balance.
class TJahresSpeicher03 : public TOffenerSpeicher03 {
 public:
  TSpeicher03Kopplung Kopplung;
  TSpeicher03Schritt Schritt;
  TSpeicherbilanz Bilanz;
  int32_t Aufrufe = 0;  // steps computed, discarded passes included

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TOffenerSpeicher03::init(voll, name, fenster, owner, x, y);
    // The step record carries the heater's state and the corrected outlets
    // from step to step, as the system's own record does.
    RegistriereSchrittzustand(&Schritt, sizeof Schritt);
    RegistriereSchrittzustand(&Bilanz, sizeof Bilanz);
  }
  void initrechne(bool voll, void*) override {
    TOffenerSpeicher03::initrechne(voll, &Kopplung);
    Bilanz = {};
    Schritt = TSpeicher03Schritt{};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    ++Aufrufe;
    TOffenerSpeicher03::rechne(zeit, &Schritt);
    SummiereSchritt(Bilanz, *this, zeit);
  }
};

// Sets the tank's inputs before its step from the time and the tank's
// answers of the step before.
class TSpeicher03Treiber : public TStdKompNonUI {
 public:
  TJahresSpeicher03* Speicher = nullptr;      // not owned
  int32_t Abgeschaltet = 0, Nachgeheizt = 0;  // passes with the collector loop stopped, with the heater on

  void rechne(const TSimZeit& zeit, void*) override {
    TSpeicher03Schritt& s = Speicher->Schritt;
    const double stunde = zeit.Stunde + zeit.Minute / 60.0;
    const double jahr = 2 * std::numbers::pi * zeit.TagDesJahres / 365.0;
    s.TUmgebung = 15 + 3 * std::sin(jahr);
    // The collector loop by day until the tank is hot at its cut-off sensor.
    const bool sonne = zeit.Stunde >= 9 && zeit.Stunde < 16;
    s.mBel = sonne && !s.KollAbschalten ? 0.08 : 0.0;
    if (sonne && s.KollAbschalten) ++Abgeschaltet;
    s.TBelVorlauf = 40 + 65 * std::sin(std::numbers::pi * (stunde - 9) / 7);
    // The heater answers the last step's demand with the flow temperature asked.
    s.mNH = s.NHEin ? 0.15 : 0.0;
    if (s.NHEin) ++Nachgeheizt;
    s.TNHVorlauf = s.NHEin ? s.SollNH : 20.0;
    s.SollVorgabe = 55;
    s.SollUnten = 40;
    s.NHOben = zeit.Stunde % 2 == 0 ? 1 : 0;
    // Draws in the morning, at noon and in the evening; heating in the cold half.
    s.mWW = zeit.Stunde == 7 || zeit.Stunde == 19 ? 0.1 : (zeit.Stunde == 12 ? 0.03 : 0.0);
    s.TWWRuecklauf = 10 - 4 * std::cos(jahr);
    const bool winter = zeit.TagDesJahres < 120 || zeit.TagDesJahres > 280;
    s.mHzg = winter && (zeit.Stunde < 8 || zeit.Stunde >= 17) ? 0.12 : 0.0;
    s.THzgRuecklauf = 28 + 6 * std::sin(std::numbers::pi * stunde / 24);
    s.mPW = zeit.Stunde == 14 ? 0.05 : 0.0;
    s.TPWRuecklauf = 35;
  }
};

struct TJahreslauf {
  TTestAnlage* anlage = nullptr;
  TSpeicher03Treiber* treiber = nullptr;
  TJahresSpeicher03* speicher = nullptr;
};

inline TJahreslauf NeueSpeicher03Anlage(const std::function<void(TSpeicher03Parameter&)>& einrichten) {
  TJahreslauf l;
  l.anlage = NeueTestAnlage();
  l.treiber = l.anlage->Neu<TSpeicher03Treiber>("Treiber");
  l.speicher = l.anlage->Neu<TJahresSpeicher03>("Pufferspeicher");
  l.speicher->getKennungPtr()->Hersteller = "Standard";
  l.treiber->Speicher = l.speicher;
  einrichten(l.speicher->Parameter());
  return l;
}
