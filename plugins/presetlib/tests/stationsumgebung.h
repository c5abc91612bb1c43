// The fresh-water station's surroundings in tests: an exchanger stand-in
// and the owning system, a factory that makes the station's places, and a
// new station under an owner.
#pragma once

#include <cstring>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/presetlib/lastgang.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wwstation.h"
#include "plugins/storagelib/externerwtsaetze.h"

// Stands in for the external exchanger: sizes itself as the exchanger does
// (maximum power / 5 K, or the fixed kA an owner gave it), remembers the
// set-ups and the last step it got, and answers a step with a primary flow
// equal to the secondary one, 2 K above the secondary inlet.
class TSondenWT : public TStdKompNonUI {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    Parameterblock = &FesterKA;
    Kennung.Parametergroesse = sizeof FesterKA;
    if (!voll) return;
    Kennung.Klassengruppe = "externerWT";
    Kennung.Klassenname = "TexternerWT";
  }
  void seturkompdata(uint8_t id, void* daten) override {
    TStdKompNonUI::seturkompdata(id, daten);
    if (id == DatenIdFesterKAWert && daten != nullptr) std::memcpy(&FesterKA, daten, sizeof FesterKA);
  }
  void initrechne(bool voll, void* daten) override {
    auto& a = *static_cast<TexternerWTStart*>(daten);
    a.kA = FesterKA > 0 ? FesterKA : a.PMax / 5.0;
    Start = a;
    ++Auslegungen;
    LetzteVoll = voll;
    TStdKompNonUI::initrechne(voll, daten);
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TexternerWTSchritt*>(schritt);
    s.WpPrimaer = s.WpSekundaer;
    s.TPrimAus = s.TSekEin + 2.0;
    Schritt = s;
  }
  double FesterKA = 0;  // [W/K]; 0: sized from the maximum power
  TexternerWTStart Start;
  TexternerWTSchritt Schritt;
  int32_t Auslegungen = 0;
  bool LetzteVoll = true;
};

inline TAbstractKomp* StationsFabrik(const std::string&, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (GleichOhneGross(klasse, "TexternerWT")) k = new TSondenWT;
  else if (GleichOhneGross(klasse, "TLastgang")) k = new TLastgang;
  else if (GleichOhneGross(klasse, "TWarmwasserverbraucher")) k = new TWarmwasserverbraucher;
  if (k != nullptr) ++Pfade().Urkompindex;
  return k;
}

// The owning system, with the type the station asks for.
class TTestEigner : public TStdKompNonUI {
 public:
  explicit TTestEigner(const char* typ) { Kennung.Typ = typ; }
};

// A new station, initialised in full under the owner.
inline TWWstation* NeueStation(TAbstractKomp& eigner, TFensterHandleRef fenster = nullptr) {
  auto* station = new TWWstation;
  ++Pfade().Urkompindex;
  station->init(true, "Frischwasserstation", fenster, &eigner, 0, 0);
  return station;
}
