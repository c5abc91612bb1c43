// The combination tanks for the tests and the benchmarks, with small
// stand-ins for the combination store's system that fill a tank's step
// record every step: a collector loop that heats by the sun and stops when
// the tank forbids charging, a boiler that answers the tank's request in the
// next step, a heating circuit in the heating season, draws in the morning,
// at noon and in the evening, and a circulation by day. The year tanks sum
// the heat that passed their boundary; how the hot water leaves is each
// tank's own.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/tests/fremderblock.h"
#include "plugins/storagelib/tests/kombiwtspeicher.h"

class TOffenerKombiSpTank : public TMitFremdemBlock<TKombiSpTank> {
 public:
  using TKombiSpTank::m_ergrecs;
  using TKombiSpTank::m_texte;
  using TStandardspeicher2::Anschlusstabelle;
  using TStandardspeicher2::AnzahlAnschluesse;
  using TStandardspeicher2::AnzahlSpeicher;
  using TStandardspeicher2::Durchmesser;
  using TStandardspeicher2::Fuehlertabelle;
  using TStandardspeicher2::Gesamtverlust;
  using TStandardspeicher2::Hoehe;
  using TStandardspeicher2::Innentank;
  using TStandardspeicher2::mitKorrektur;
  using TStandardspeicher2::mitTankInTank;
  using TStandardspeicher2::mitTankWT;
  using TStandardspeicher2::Mitteltemperatur;
  using TStandardspeicher2::Querschnittsflaeche;
  using TStandardspeicher2::Schichtliste;
  using TStandardspeicher2::Tankladung;
  using TStandardspeicher2::UADeckel;
  using TStandardspeicher2::UAWand;
  using TStandardspeicher2::Volumen;
  using TStandardspeicher2::WT2;

  double Ergebnis(size_t i) const { return m_ergrecs[i]->Wert; }
  // Heat held by the outer layers and the inner zones above 0 °C, one tank [J].
  double Inhalt() const { return Mitteltemperatur * (Volumen + Innentank.Volumen()) * 1000 * 4180; }
};

// The store of the year runs: 10 m² and 0.2 m³ a day, which with the
// specific defaults give 0.5 m³; heating with return raising and
// circulation.
inline void RichteJahresauslegungEin(TKombiAuslegung& auslegung) {
  auslegung.Kollektorflaeche = 10;
  auslegung.Tagesverbrauch = 0.2;
  auslegung.mitHeizung = 1;
  auslegung.mitZirkulation = 1;
  auslegung.Zirkulationswert = 20;
}

// The tank-in-tank store of the year runs, with an inner tank of 0.04 m³.
// `modell42`: the refined model, the collector charging the inner tank and
// the boiler heating it through its exchanger.
inline void RichteJahreskombiEin(TKombiSpTank& tank, TKombiAuslegung& auslegung, bool modell42) {
  RichteJahresauslegungEin(auslegung);
  TKombiParameter& p = tank.TankParameter().Kombi;
  if (!modell42) return;
  p.Modell_4_2 = 1;
  p.KollWTimTank = 1;
  p.WTNHkAFest = 0.7;
  p.WTWWkaKoeffT = 1.0;  // the inner wall passes about 150 W/(m2 K) at 50 °C
}

// The store's system: the records and the stand-ins, which read what the
// tank reported in the step before. The step record is registered, so that
// a repeated minute starts from the same latches and outlets.
class TKombibetrieb : public TStdKompNonUI {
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
    const TTage& t = tage();
    const auto tag = static_cast<size_t>(zeit.TagDesJahres);
    const int32_t h = zeit.Stunde;
    r.TUmgebung = 15 + 3 * t.Sinus[tag];
    r.TKW = 10 - 4 * t.Kosinus[tag];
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
    const double sonne = t.Sonne[static_cast<size_t>(h * 60 + zeit.Minute) % 1440];
    const double bezug = r.TFuehlerKeinaus;
    const double gewinn = 10 * (0.8 * sonne * t.Einstrahlung[tag] - 4 * (bezug - r.TUmgebung));  // [W]
    constexpr double durchfluss = 0.12;                                                          // [kg/s]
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

 private:
  // The waves of the year and of the day, worked out once, so that the
  // stand-ins cost little beside the steps they feed.
  struct TTage {
    std::array<double, 366> Sinus{}, Kosinus{}, Einstrahlung{};  // by day of the year
    std::array<double, 1440> Sonne{};                            // by minute of the day
  };
  static const TTage& tage() {
    static const TTage t = [] {
      TTage w;
      for (size_t d = 0; d < w.Sinus.size(); ++d) {
        const double jahr = 2 * std::numbers::pi * static_cast<double>(d) / 365.0;
        w.Sinus[d] = std::sin(jahr);
        w.Kosinus[d] = std::cos(jahr);
        w.Einstrahlung[d] = 600 - 300 * std::cos(2 * std::numbers::pi * (static_cast<double>(d) + 10) / 365.0);
      }
      for (size_t m = 0; m < w.Sonne.size(); ++m)
        w.Sonne[m] = std::max(0.0, std::sin(std::numbers::pi * (static_cast<double>(m) / 60.0 - 6) / 12));
      return w;
    }();
    return t;
  }
};

// Sums over the kept steps of a minute run [J], of all tanks together,
// registered so that a discarded pass leaves none.
struct TKombibilanz {
  double Kollektor = 0, Kessel = 0;                     // heat in
  double Heizung = 0, Warmwasser = 0, Zirkulation = 0;  // heat out
  double Verluste = 0;
  double Durchsatz = 0;  // the magnitudes of all terms
};

// A combination tank stepped with the system's record; it sums its heats
// by the uncorrected outlets, those of the hot water as the tank makes it.
template <typename Offen>
class TJahresKombispeicher : public Offen {
 public:
  TKombibetrieb* Betrieb = nullptr;  // not owned
  TKombibilanz Bilanz;
  int32_t Aufrufe = 0;  // steps computed, discarded passes included

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    Offen::init(voll, name, fenster, owner, x, y);
    this->RegistriereSchrittzustand(&Bilanz, sizeof Bilanz);
  }
  void initrechne(bool voll, void*) override {
    Offen::initrechne(voll, &Betrieb->Auslegung);
    if (voll) Bilanz = {};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    ++Aufrufe;
    TKombiSchnittstelle& r = Betrieb->Schritt;
    Offen::rechne(zeit, &r);
    const double s = zeit.Schritt * 60.0;
    if (r.mKoll > 0) summe(Bilanz.Kollektor, r.mKoll * 4180 * (r.TKollVL - this->WT2.Austritt) * s);
    // Boiler and heating leave together through the tank with return
    // raising; their difference is that of the unmixed outlets.
    summe(Bilanz.Kessel, r.mKessel * 4180 * (r.TKesselVL - r.TKesselRL) * s);
    summe(Bilanz.Heizung, r.PHzg * s);
    summiereWarmwasser(r, s, this->AnzahlSpeicher);
    summe(Bilanz.Verluste, this->Gesamtverlust * s);
  }

 protected:
  void summe(double& wohin, double joule) {
    wohin += joule;
    Bilanz.Durchsatz += std::fabs(joule);
  }
  // The hot water's and the circulation's heat of a step of `s` seconds,
  // `n` tanks.
  virtual void summiereWarmwasser(const TKombiSchnittstelle& r, double s, double n) = 0;
};

// The tank-in-tank store: the inner zones give the hot water and, by their
// withdrawal power, the circulation.
class TJahreskombi : public TJahresKombispeicher<TOffenerKombiSpTank> {
 protected:
  void summiereWarmwasser(const TKombiSchnittstelle& r, double s, double n) override {
    summe(Bilanz.Warmwasser, r.PWW * s);
    summe(Bilanz.Zirkulation, Innentank.Entnahmeleistung * n * s);
  }
};

// The exchanger store of the year runs.
inline void RichteJahresWTEin(TKombiSpWT& tank, TKombiAuslegung& auslegung, bool modell42) {
  RichteJahresauslegungEin(auslegung);
  tank.WTParameter().Kombi.Modell_4_2 = modell42 ? 1 : 0;
}

// The exchanger store: the immersed exchanger heats the drinking water and
// the circulation's return, or the external exchanger takes its heat
// through its connections.
class TJahresKombiWT : public TJahresKombispeicher<TOffenerKombiSpWT> {
 protected:
  void summiereWarmwasser(const TKombiSchnittstelle& r, double s, double n) override {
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
  }
};

// Both made ready for a run of a year tank outside a system; `einrichten`
// sets up the tank and the set-up record after the defaults.
template <typename Speicher, typename F>
void BereiteKombilaufVor(TKombibetrieb& betrieb, Speicher& tank, F einrichten) {
  betrieb.init(true, "Betrieb", nullptr, nullptr, 0, 0);
  tank.init(true, "Kombispeicher", nullptr, nullptr, 0, 0);
  tank.setzedefaultwerte(0, nullptr);
  einrichten(tank, betrieb.Auslegung);
  betrieb.initrechne(true, nullptr);
  tank.initrechne(true, &betrieb.Auslegung);
}

// The year tank through a day of May in six-minute steps: the sun and the
// draws leave the zones and the layers at different temperatures.
inline void SimuliereMaitag(TKombibetrieb& betrieb, TOffenerKombiSpTank& tank) {
  BereiteKombilaufVor(betrieb, tank, [](TKombiSpTank& t, TKombiAuslegung& a) { RichteJahreskombiEin(t, a, false); });
  for (int32_t minute = 130 * 1440; minute < 131 * 1440; minute += 6) {
    TSimZeit zeit;
    zeit.Schritt = 6;
    SetzeMinute(minute, zeit);
    betrieb.rechne(zeit, nullptr);
    tank.rechne(zeit, &betrieb.Schritt);
  }
}
