// The two catalogue tanks in the test system with stand-ins for their
// owning systems: a buffer tank with collector loop, through-flow, charging
// loop and monovalent auxiliary heating; a hot-water tank with the lower
// collector loop, the bivalent auxiliary heating on a weekly schedule,
// drinking water with circulation and cold-water admixture and the
// legionella circuit. Each stand-in answers the tank's controls of the step
// before, as the systems do.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "plugins/storagelib/tests/orvatklasse.h"
#include "plugins/storagelib/tests/speicherjahr.h"

// The tank with the system's records, summing its own energy balance.
template <typename T>
class TJahresOrvat : public TOffeneOrvatKlasse<T> {
 public:
  using T::Mitteltemperatur;
  OrvatAuslegung Auslegung{};
  OrvatSpeicherdaten Schritt{};
  TSpeicherbilanz Bilanz;
  int32_t Aufrufe = 0;  // steps computed, discarded passes included

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    T::init(voll, name, fenster, owner, x, y);
    // The step record carries the control states and the outlets from step
    // to step, as the system's own record does.
    this->RegistriereSchrittzustand(&Schritt, sizeof Schritt);
    this->RegistriereSchrittzustand(&Bilanz, sizeof Bilanz);
  }
  void initrechne(bool voll, void*) override {
    T::initrechne(voll, &Auslegung);
    Bilanz = {};
    Schritt = OrvatSpeicherdaten{};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    ++Aufrufe;
    T::rechne(zeit, &Schritt);
    SummiereSchritt(Bilanz, *this, zeit);
  }
};

using TJahresPuffer = TJahresOrvat<Tpufferspeicherorvat>;
using TJahresWW = TJahresOrvat<Twwspeicherorvat>;

// The weather of the stand-ins: ambient and collector supply by the time.
struct TOrvatWetter {
  double umgebung, kollektor;
  bool sonne;
  explicit TOrvatWetter(const TSimZeit& zeit) {
    const double stunde = zeit.Stunde + zeit.Minute / 60.0;
    const double jahr = 2 * std::numbers::pi * zeit.TagDesJahres / 365.0;
    umgebung = 15 + 3 * std::sin(jahr);
    sonne = zeit.Stunde >= 9 && zeit.Stunde < 16;
    kollektor = 35 + (40 - 15 * std::cos(jahr)) * std::sin(std::numbers::pi * (stunde - 9) / 7);
  }
};

class TPufferTreiber : public TStdKompNonUI {
 public:
  TJahresPuffer* Speicher = nullptr;  // not owned
  int32_t Geladen = 0, Nachgeheizt = 0, Abgeschaltet = 0;  // passes with the charging, the heating on, the collector stopped

  void rechne(const TSimZeit& zeit, void*) override {
    OrvatSpeicherdaten& s = Speicher->Schritt;
    const TOrvatWetter w(zeit);
    s.TUmgebung = w.umgebung;
    // The collector loop by day until the tank is too hot at its sensor;
    // its return starts at the ambient temperature of its cooled pipes.
    const bool lief = s.mKoll > 0;
    s.mKoll = w.sonne && !s.KollUebertemperatur ? 0.12 : 0.0;
    if (w.sonne && s.KollUebertemperatur) ++Abgeschaltet;
    if (s.mKoll > 0 && !lief) s.TKollRuecklauf = w.umgebung;
    s.TKollVorlauf = w.kollektor;
    // A consumer draws through the tank, its returns at the bottom and in
    // the middle.
    s.mEntAustritt = zeit.Stunde == 7 || zeit.Stunde == 19 ? 0.1 : (zeit.Stunde == 12 ? 0.04 : 0.0);
    s.mEntUnten = 0.7 * s.mEntAustritt;
    s.mEntMitte = 0.3 * s.mEntAustritt;
    s.TEntUnten = 25;
    s.TEntMitte = 35;
    // The charging loop answers the tank's control of the step before.
    s.TBelSollEin = 45;
    s.TBelSollAus = 55;
    s.mBel = s.BeladungEin ? 0.06 : 0.0;
    if (s.BeladungEin) ++Geladen;
    s.TBelVorlauf = 60;
    // The heating answers its demand with the supply asked for.
    s.TNHSollVariabel = 50;
    s.mNH = s.NHAnforderung ? 0.1 : 0.0;
    if (s.NHAnforderung) ++Nachgeheizt;
    s.TNHVorlauf = s.NHAnforderung ? s.TNHVorlaufSoll : 20.0;
  }
};

class TWWTreiber : public TStdKompNonUI {
 public:
  TJahresWW* Speicher = nullptr;  // not owned
  int32_t Nachgeheizt = 0, Desinfiziert = 0, Beigemischt = 0;
  int32_t NachtsAngefordert = 0;  // demands the tank raised in a blocked hour
  int32_t LetzteStunde = 12;      // of the step before

  void rechne(const TSimZeit& zeit, void*) override {
    OrvatSpeicherdaten& s = Speicher->Schritt;
    const TOrvatWetter w(zeit);
    s.TUmgebung = w.umgebung;
    s.mKoll = w.sonne && !s.KollUebertemperatur ? 0.08 : 0.0;
    s.TKollVorlauf = w.kollektor;
    // The upper heating with its fixed set point, when demanded.
    s.mNH = s.NHAnforderung ? 0.08 : 0.0;
    if (s.NHAnforderung) ++Nachgeheizt;
    if (s.NHAnforderung && (LetzteStunde >= 22 || LetzteStunde < 5)) ++NachtsAngefordert;
    LetzteStunde = zeit.Stunde;
    s.TNHVorlauf = s.NHAnforderung ? s.TNHVorlaufSoll : 20.0;
    // Draws in the morning, at noon and in the evening, the circulation by
    // day, mixed to 50 °C with cold water.
    const double jahr = 2 * std::numbers::pi * zeit.TagDesJahres / 365.0;
    s.TKaltwasser = 10 - 4 * std::cos(jahr);
    s.mWW = zeit.Stunde == 7 || zeit.Stunde == 19 ? 0.08 : (zeit.Stunde == 12 ? 0.03 : 0.0);
    s.mZirk = zeit.Stunde >= 6 && zeit.Stunde < 22 ? 0.02 : 0.0;
    s.TZirkRuecklauf = 45;
    s.TWWSoll = 50;
    if (s.mWW > 0 && s.mWWSpeicher < s.mWW) ++Beigemischt;
    // The legionella circuit on Monday nights while the tank asks for it.
    const bool montagnacht = (zeit.TagDesJahres + 3) % 7 == 0 && zeit.Stunde >= 1 && zeit.Stunde < 4;
    s.mLeg = montagnacht && s.LegAnforderung ? 0.05 : 0.0;
    if (s.mLeg > 0) ++Desinfiziert;
    s.TLegVorlauf = s.mLeg > 0 ? s.TLegVorlaufSoll : 20.0;
  }
};

// Circuit positions in the flags: 0 Kollganz, 1 Kollu, 2 Ent, 3 EntR,
// 4 Belganz, 5 Belu, 6 NHganz, 7 NHo, 8 NHWT, 9 WW, 10 Leg.
// The buffer tank's circuits and values, set up as its system would.
inline void RichteOrvatPufferEin(TJahresPuffer& puffer) {
  puffer.setzedefaultwerte(0, nullptr);
  OrvatKonfiguration k{};
  for (int kreis : {0, 2, 4, 6}) k.Kreisflags[kreis] = 1;
  k.Bildvariante = 0;
  k.mitMitteneintritt = 1;
  // Every outflow corrected: the outlets' jumps ask for finer steps.
  for (TOrvatKorrektur korrektur : {KorrKollektor, KorrDurchfluss, KorrBeladung, KorrNachheizung})
    k.Anschlusskorrektur[korrektur] = 1;
  puffer.setparams(&k);
  OrvatParameter& p = puffer.Parameter();
  p.Volumenfest = 0.8;
  p.anzahlspeicher = 2;
  puffer.getKennungPtr()->Typ = "PS 800";
  puffer.Auslegung.DTBeladungAus = 1;
  puffer.Auslegung.DTBeladungEin = 2;
}

// The test system with the stand-in before the tank; the system is owned by
// the caller (GibKomponenteFrei).
inline TTestAnlage* NeueOrvatAnlage(TJahresPuffer*& puffer, TPufferTreiber*& treiber) {
  TTestAnlage* anlage = NeueTestAnlage();
  treiber = anlage->Neu<TPufferTreiber>("Pufferanlage");
  puffer = anlage->Neu<TJahresPuffer>("Pufferspeicher");
  treiber->Speicher = puffer;
  RichteOrvatPufferEin(*puffer);
  return anlage;
}

// The hot-water tank's circuits and values, set up as its system would.
inline void RichteOrvatWWEin(TJahresWW& ww) {
  ww.setzedefaultwerte(0, nullptr);
  OrvatKonfiguration k{};
  for (int kreis : {1, 7, 9, 10}) k.Kreisflags[kreis] = 1;
  k.Bildvariante = 1;
  k.Anschlusskorrektur[KorrTrinkwasser] = 1;
  ww.setparams(&k);
  OrvatParameter& p = ww.Parameter();
  p.Volumenfest = 0.5;
  p.MRWW.mitKWBeimischung = 1;
  NachheizungSatz& n = p.MRNHo;
  n.absSollwert = 1;
  n.TSollwert = 58;
  n.ImmerLaden = 0;
  // No heating at night, 22:00 to 5:00.
  for (size_t h = 0; h < n.Ladezeiten.Stunden.size(); ++h) n.Ladezeiten.Stunden[h] = h % 24 >= 5 && h % 24 < 22;
  p.MLeg.absSollwert = 1;
  ww.getKennungPtr()->Typ = "WW 500";
  OrvatAuslegung& a = ww.Auslegung;
  a.mitZirk = 1;
  a.mitLeg = 1;
  a.Legionellenoption = 0;
  a.WWSolltemperatur = 50;
}

inline TTestAnlage* NeueOrvatWWAnlage(TJahresWW*& ww, TWWTreiber*& treiber) {
  TTestAnlage* anlage = NeueTestAnlage();
  treiber = anlage->Neu<TWWTreiber>("WW-Anlage");
  ww = anlage->Neu<TJahresWW>("WW-Speicher");
  treiber->Speicher = ww;
  RichteOrvatWWEin(*ww);
  return anlage;
}
