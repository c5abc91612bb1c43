// The charging system with space heating under a test owner: its real
// exchanger, tanks and boiler, a heating circuit that answers fixed flows
// and returns, and an owner that counts the requests for finer steps.
#pragma once

#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/tests/wwbereiterumgebung.h"
#include "plugins/storagelib/wwbereitunghzg.h"

// A heating circuit whose branches the test switches: while there is a
// demand, each present branch draws its flow, returns at its temperature
// and asks for its flow temperature.
class THeizkreisAttrappe : public TStdKomp {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKomp::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = "Heizkreis";
    Kennung.Klassenname = "THeizkreis";
  }
  void initrechne(bool, void* daten) override {
    auto& a = *static_cast<Heizkreisauslegung*>(daten);
    Raumtemperatur = a.Raumtemperatur;
    Heizlast = a.Heizlast;
    a.HTAktiv = HT;
    a.NTAktiv = NT;
    a.MaxMassenstrom = 0.25;
  }
  // Its kind by the branches switched on (both when none is).
  void geturkompdata(uint8_t id, void* daten) override {
    if (id != DatenIdHeizkreisart || daten == nullptr) return TStdKomp::geturkompdata(id, daten);
    *static_cast<uint8_t*>(daten) = HT && !NT ? HeizkreisNurHT : NT && !HT ? HeizkreisNurNT : HeizkreisBeide;
  }
  void rechne(const TSimZeit&, void* daten) override {
    auto& r = *static_cast<Heizkreisschnittstelle*>(daten);
    Quelle = r.QuelleHT;
    const bool an = r.Bedarf > 0;
    r.MassenstromHT = an && HT ? StromHT : 0.0;
    r.RuecklaufHT = RuecklaufHT;
    r.VorlaufSollHT = an && HT ? 70.0 : 0.0;
    r.MassenstromNT = an && NT ? StromNT : 0.0;
    r.RuecklaufNT = RuecklaufNT;
    r.VorlaufSollNT = an && NT ? 45.0 : 0.0;
  }

  uint8_t HT = 1, NT = 0;
  double StromHT = 0.1, StromNT = 0.05;          // [kg/s]
  double RuecklaufHT = 40.0, RuecklaufNT = 30.0;  // [°C]
  double Raumtemperatur = 0, Heizlast = 0, Quelle = 0;
};

// An owner that counts the requests for finer steps.
class TFeinschrittEigner : public TUrKomp {
 public:
  void fordereFeinschritt() override { ++Anforderungen; }
  int Anforderungen = 0;
};

// Set while a test wants the boiler's place left empty.
inline bool HzgOhneKessel = false;

inline TAbstractKomp* HzgFabrik(const std::string& gruppe, const std::string& klasse) {
  if (HzgOhneKessel && GleichOhneGross(klasse, "Tbrenner_mod")) return nullptr;
  if (GleichOhneGross(klasse, "THeizkreis")) {
    ++Pfade().Urkompindex;
    return new THeizkreisAttrappe;
  }
  if (GleichOhneGross(klasse, "TWWbereiterundHzg")) {
    ++Pfade().Urkompindex;
    return new TwwbereiterundHzg;
  }
  return BereiterFabrik(gruppe, klasse);
}

class HzgUmgebung : public BereiterUmgebung {
 protected:
  void SetUp() override {
    BereiterUmgebung::SetUp();
    SetzeKomponentenFabrik(HzgFabrik);
  }

  TwwbereiterundHzg& neuHzg() { return neu<TwwbereiterundHzg>(); }
  TwwbereiterundHzg& hzg() { return static_cast<TwwbereiterundHzg&>(*bereiter); }
  THeizkreisAttrappe& heizkreis() { return static_cast<THeizkreisAttrappe&>(*hzg().Heizkreis()); }

  // The owner's set-up of a run: 0.2 m³ a day at 60 °C from 10 °C cold
  // water, 10 kW heating load, 0.05 m³/h at most; buffer at 70 °C.
  void starteHzg(double tagesvolumen = 0.2) {
    hstart.Tagesvolumen = tagesvolumen;
    hstart.TWarmSoll = 60.0;
    hstart.TKalt = 10.0;
    hstart.Last2 = 60.0;
    hstart.VMaxStunde = 0.05;
    hstart.HzLast = 10000.0;
    hstart.HzWert = 20.0;
    hstart.DTAus = 3.0;
    hstart.DTEin = 5.0;
    hstart.DTHzAus = 2.0;
    hstart.DTHzEin = 5.0;
    bereiter->initrechne(true, &hstart);
    hschritt = TWWBereitungHzgSchritt{};
    hschritt.TUmgebung = 20.0;
    hschritt.TWarmSoll = 60.0;
    hschritt.TKalt = 10.0;
    hschritt.TPufferAus = hschritt.TPufferEin = hschritt.TPufferAusschalt = 70.0;
    zustand.Erfasse(*bereiter);
  }
  void rechneHzg(const TSimZeit& zeit) {
    zustand.Vorbereiten(zeit.Zaehler);
    bereiter->rechne(zeit, &hschritt);
  }
  double wert(const std::string& kurz) { return bereiter->findeErgrecKurz(kurz)->Wert; }

  TWWBereitungHzgStart hstart{};
  TWWBereitungHzgSchritt hschritt{};
};
