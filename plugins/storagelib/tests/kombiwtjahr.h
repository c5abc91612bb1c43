// Stand-ins of a combination store's system for the year tests and the
// benchmarks of the exchanger combination tank: they fill the tank's step
// record every step with a collector loop that heats by the sun and stops
// when the tank forbids charging, a boiler that answers the tank's request
// in the next step, a heating circuit in the heating season, draws in the
// morning, at noon and in the evening, and a circulation by day. The tank
// sums the heat that passed its boundary.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/tests/kombiwtspeicher.h"

// The tank of the year runs: 10 m² and 0.2 m³ a day with the specific
// defaults give 0.5 m³; heating with return raising and circulation.
inline void RichteJahresWTEin(TKombiSpWT& tank, TKombiAuslegung& auslegung, bool modell42) {
  auslegung.Kollektorflaeche = 10;
  auslegung.Tagesverbrauch = 0.2;
  auslegung.mitHeizung = 1;
  auslegung.mitZirkulation = 1;
  auslegung.Zirkulationswert = 20;
  tank.WTParameter().Kombi.Modell_4_2 = modell42 ? 1 : 0;
}

// The store's system: the records and the stand-ins, which read what the
// tank reported in the step before. The step record is registered, so that
// a repeated minute starts from the same latches and outlets.
class TKombiWTBetrieb : public TStdKompNonUI {
 public:
  TKombiAuslegung Auslegung;
  TKombiSchnittstelle Schritt;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Schritt, sizeof Schritt);
  }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    if (voll) Schritt = TKombiSchnittstelle{};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    TKombiSchnittstelle& r = Schritt;
    const double jahr = 2 * std::numbers::pi * zeit.TagDesJahres / 365.0;
    const int32_t h = zeit.Stunde;
    r.TUmgebung = 15 + 3 * std::sin(jahr);
    r.TKW = 10 - 4 * std::cos(jahr);
    r.TWWSoll = 45;
    r.THzgVLSoll = 40;
    // Whole hours, so that minute and hourly runs draw alike: 288 litres a day.
    r.mWW = h == 7 ? 0.04 : (h == 12 ? 0.01 : (h == 19 ? 0.03 : 0.0));
    r.mZirk = h >= 6 && h < 22 ? 0.01 : 0.0;
    r.TZirkRL = std::max(r.TKW, r.TWW - 5);
    const bool heizzeit = zeit.TagDesJahres <= 120 || zeit.TagDesJahres >= 274;
    r.mHzg = heizzeit && h >= 6 && h < 22 ? 0.05 : 0.0;
    r.THzgRL = 30;

    // Collector: 10 m2 gaining by the sun above the tank's reference.
    const double tag = 2 * std::numbers::pi * (zeit.TagDesJahres + 10) / 365.0;
    const double sonne = std::max(0.0, std::sin(std::numbers::pi * (h + zeit.Minute / 60.0 - 6) / 12));
    const double bezug = r.TFuehlerKeinaus;
    const double gewinn = 10 * (0.8 * sonne * (600 - 300 * std::cos(tag)) - 4 * (bezug - r.TUmgebung));  // [W]
    constexpr double durchfluss = 0.12;                                                                   // [kg/s]
    const bool laden = gewinn > 100 && r.KollLadenErlaubt;
    r.mKoll = laden ? durchfluss : 0.0;
    r.TKollVL = bezug + (laden ? gewinn / (durchfluss * 4180) : 0.0);
    r.QKollAngebot = laden ? gewinn : 0.0;

    // The boiler answers the request of the step before.
    r.mKessel = r.NHAnforderung ? 0.1 : 0.0;
    r.TKesselVL = r.NHAnforderung ? r.TNHSollKessel : 20.0;
    // The hourly run: the backup may run, up to 8 kW; the heating asks for 3 kW.
    if (zeit.Schritt >= 60) {
      r.NHAnforderung = 1;
      r.PNachheizung = 8000;
      r.PHzg = r.mHzg > 0 ? 3000 : 0.0;
    }
  }
};

// Sums over the kept steps of a minute run [J], of all tanks together,
// registered so that a discarded pass leaves none.
struct TKombiWTBilanz {
  double Kollektor = 0, Kessel = 0;                     // heat in
  double Heizung = 0, Warmwasser = 0, Zirkulation = 0;  // heat out
  double Verluste = 0;
  double Durchsatz = 0;  // the magnitudes of all terms
};

// The tank stepped with the system's record; it sums its heats by the
// uncorrected outlets.
class TJahresKombiWT : public TOffenerKombiSpWT {
 public:
  TKombiWTBetrieb* Betrieb = nullptr;  // not owned
  TKombiWTBilanz Bilanz;
  int32_t Aufrufe = 0;  // steps computed, discarded passes included

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TOffenerKombiSpWT::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Bilanz, sizeof Bilanz);
  }
  void initrechne(bool voll, void*) override {
    TOffenerKombiSpWT::initrechne(voll, &Betrieb->Auslegung);
    if (voll) Bilanz = {};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    ++Aufrufe;
    TKombiSchnittstelle& r = Betrieb->Schritt;
    TOffenerKombiSpWT::rechne(zeit, &r);
    const double s = zeit.Schritt * 60.0, n = AnzahlSpeicher;
    const auto summe = [&](double& wohin, double joule) {
      wohin += joule;
      Bilanz.Durchsatz += std::fabs(joule);
    };
    if (r.mKoll > 0) summe(Bilanz.Kollektor, r.mKoll * 4180 * (r.TKollVL - WT2.Austritt) * s);
    // Boiler and heating leave together through the tank with return
    // raising; their difference is that of the unmixed outlets.
    summe(Bilanz.Kessel, r.mKessel * 4180 * (r.TKesselVL - r.TKesselRL) * s);
    summe(Bilanz.Heizung, r.PHzg * s);
    if (WTParameter().Kombi.WTWWExtern) {
      // What the external exchanger's connections took from the tank.
      double entnommen = 0;  // [m3 K]
      for (const auto rolle : {AnsWWExternAus, AnsWWExternRL, AnsWWExternRLOben})
        entnommen -= VolumenAn(rolle) * AustrittAn(rolle);
      summe(Bilanz.Warmwasser, entnommen * 1000 * 4180 * n);
    } else if (WT1.Durchfluss > 0) {
      // The drinking water and the circulation's return take the exchanger's heat.
      summe(Bilanz.Warmwasser, r.PWW * s);
      summe(Bilanz.Zirkulation, r.mZirk * 4180 * (WT1.Austritt - r.TZirkRL) * s);
    }
    summe(Bilanz.Verluste, Gesamtverlust * s);
  }
};
