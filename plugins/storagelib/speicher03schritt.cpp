// The general multi-port tank in a run: the layered model built from the
// block, and the step that feeds it the system's flows and hands back the
// outlets, heat rates, sensors and the auxiliary heater's decision.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/kern/fehler.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/speicherregister.h"

namespace {

// Turns the parameter block into a layered tank and runs it step by step. initrechne checks the
// modes, sets volume, exchanger and geometry, registers connections and sensors, and lets the base
// class set itself up before lance and correction flags are written. In each step rechne calls
// vorbereiten, which writes the record's flows into the connection table, then the base class's
// calculation, then auswerten, which reads outlets and sensors back into the same record. Hot
// water, heating and process water share one code path, driven by three constant TDienst
// descriptors. Connections and sensors are addressed by role, because sorting by height moves
// their positions.
constexpr double cpWasser = 4180.0;       // [J/(kg K)]
constexpr double startTemperatur = 20.0;  // sensors at the start of a run [°C]
// A share of the tank height that the block cannot change; baueTabellen registers the lower return
// there, while the upper return takes its height from hNHRuecklauf.
constexpr double NHRuecklaufUnten = 0.2;  // the fixed lower heater return of the two-level modes
constexpr double Schichtleitung03 = 0.2;  // heat conduction between the layers per step [-]

using S = TSpeicher03Schritt;
using P = TSpeicher03Parameter;

// The heater modes the step simulates. pruefeArten, baueTabellen, vorbereiten and
// nachheizungAuswerten ask the same question here, so a new mode has to be added in this place for
// them to agree.
bool istEinAus(uint8_t art) { return art == 2 || art == 3 || art == 5 || art == 6; }

}  // namespace

// Describes one discharge service through roles and member pointers, so that entladen and
// entladungAuswerten need no code of their own per service. The three constants fill it by
// position: a field added or moved here must be added or moved in each of them.
struct TSpeicher03::TDienst {
  TEntladedaten TSpeicher03Parameter::*daten;
  const char* name;  // in the refusal messages
  TAnschlussrolle RL, VL, RLMitte;
  TFuehlerrolle Bypass, UV, Ein, Aus;
  // The member pointers from here to TUV pick fields of the step record; s.*(d.Ruecklauf) is
  // s.TWWRuecklauf for hot water and s.THzgRuecklauf for heating.
  double S::*Ruecklauf;
  double S::*Vorlauf;
  double S::*m;
  double S::*Q;
  double S::*TEin;
  double S::*TAus;
  double S::*TUV;     // nullptr: the record has no field for it
  int32_t korrektur;  // position in Korrekturflags
  bool mitDeltaTein;  // the return goes to the middle from DeltaTein below the switch-valve sensor on
  // Indices into m_ergrecs. The result of the off value has no field of its own: it is written to
  // ergEin + 1, so the two results must stay neighbours.
  int32_t ergEin, ergBypass;
};

// Hot water is the one service without a record field for the switch-valve sensor and the one
// whose return switches to the middle DeltaTein below that sensor's temperature.
const TSpeicher03::TDienst TSpeicher03::DienstWW{
    &P::EntladungWW, "Warmwasser", AnschlussWWRL, AnschlussWWVL, AnschlussWWRLMitte,
    FuehlerWWBypass, FuehlerWWUV,  FuehlerWWEin,  FuehlerWWAus,  &S::TWWRuecklauf,
    &S::TWWVorlauf,  &S::mWW,      &S::QWW,       &S::TWWEin,    &S::TWWAus,
    nullptr,         KorrekturWW,  true,          ErgWWEin,      ErgWWBypass};
// Heating is the one service that pruefeArten lets run in mode 4, which reads THzgUV back from the
// record; its TUV pointer must therefore not be null.
const TSpeicher03::TDienst TSpeicher03::DienstHzg{
    &P::EntladungHzg, "Heizung",    AnschlussHzgRL, AnschlussHzgVL, AnschlussHzgRLMitte,
    FuehlerHzgBypass, FuehlerHzgUV, FuehlerHzgEin,  FuehlerHzgAus,  &S::THzgRuecklauf,
    &S::THzgVorlauf,  &S::mHzg,     &S::QHzg,       &S::THzgEin,    &S::THzgAus,
    &S::THzgUV,       KorrekturHzg, false,          ErgHzgEin,      ErgHzgBypass};
const TSpeicher03::TDienst TSpeicher03::DienstPW{
    &P::EntladungPW, "ProzesswaErme", AnschlussPWRL, AnschlussPWVL, AnschlussPWRLMitte,
    FuehlerPWBypass, FuehlerPWUV,     FuehlerPWEin,  FuehlerPWAus,  &S::TPWRuecklauf,
    &S::TPWVorlauf,  &S::mPW,         &S::QPW,       &S::TPWEin,    &S::TPWAus,
    &S::TPWUV,       KorrekturPW,     false,         ErgPWEin,      ErgPWBypass};

// Inflow height for the two-level modes: at least 0.1 above the active return h, and higher the
// hotter the flow. The second test overrides the first, and exactly 55 °C still gives 0.5. With t
// = 60 and h = 0.2, c is 0.7 and h + 0.1 is 0.3, so the result is 0.7; with h = 0.75 it is 0.85.
double TSpeicher03::NHVorlaufhoehe(double t, double h) {
  double c = 0.5;
  if (t > 55) c = 0.7;
  if (t > 67) c = 0.95;
  return h + 0.1 > c ? h + 0.1 : c;
}

bool TSpeicher03::istBetriebszeit(const TSimZeit& zeit) const {
  const TNachheizdaten& n = m_parameter.Nachheizung;
  if (n.OhneBetriebszeiten) return true;
  // The index is weekday * 24 + hour, so hour 5 of weekday 2 reads entry 53. operator[] does not
  // check it: Wochenstunde must stay within 0 to 167.
  return n.Betriebsstunden[Wochenstunde(zeit)] != 0;
}

// These five wrappers translate a role into its place in the height-sorted tables. Callers should
// keep roles, not positions, since a changed height in the block can reorder the tables at the
// next set-up.
double TSpeicher03::T(TFuehlerrolle rolle) const { return FuehlerAn(Fuehlerposition(rolle)); }
void TSpeicher03::setzeVolumen(TAnschlussrolle rolle, double v) { setzeVolumenAn(Anschlussposition(rolle), v); }
void TSpeicher03::setzeEintritt(TAnschlussrolle rolle, double t) { setzeEintrittAn(Anschlussposition(rolle), t); }
double TSpeicher03::Eintritt(TAnschlussrolle rolle) const { return EintrittAn(Anschlussposition(rolle)); }
double TSpeicher03::Austritt(TAnschlussrolle rolle) const { return AustrittAn(Anschlussposition(rolle)); }

// ---------------------------------------------------------------- set-up

void TSpeicher03::initrechne(bool voll, void* daten) {
  Schichtleitung = Schichtleitung03;
  auto* kopplung = static_cast<TSpeicher03Kopplung*>(daten);
  if (kopplung == nullptr) return;
  m_kopplung = kopplung;
  TSpeicher03Parameter& p = m_parameter;

  // A system of this manufacturer decides the bypasses itself.
  if (Kennung.Hersteller.str() == "Farnhold" && kopplung->BypassAnfrage) {
    BypassHzgUebernommen = kopplung->BypassHzgAnzeigen != 0;
    // This overwrites the block itself and has to happen before baueTabellen, which registers a
    // bypass sensor only for a service whose Bypass is set.
    p.EntladungHzg.Bypass = kopplung->BypassHzg != 0 ? 1 : 0;
    p.EntladungWW.Bypass = 1;
    // Clearing the request marks it as taken over; the next set-up with the same record leaves the
    // bypasses alone unless the system asks again.
    kopplung->BypassAnfrage = 0;
  }
  // Runs before volume, tables or base class are touched, so a refused configuration throws
  // without a half-built model.
  pruefeArten();

  const TSpeicherdaten& sd = p.Speicherdaten;
  Volumen = sd.Volumen;
  kopplung->DeltaTausWW = p.EntladungWW.DeltaTaus;
  kopplung->DeltaTeinWW = p.EntladungWW.DeltaTein;
  kopplung->DeltaTausHzg = p.EntladungHzg.DeltaTaus;
  kopplung->DeltaTeinHzg = p.EntladungHzg.DeltaTein;
  // A damaged block's count of 0 or less would divide every flow by zero.
  AnzahlSpeicher = std::max(int32_t{sd.AnzahlSpeicher}, 1);
  // Total over the identical tanks: 3 tanks of 0.8 m³ report 2.4 m³. Volumen itself stays that of
  // one tank, because a single tank is modelled and the flows are divided among them.
  kopplung->Gesamtvolumen = AnzahlSpeicher * Volumen;
  setzeGeometrie();

  const TBeladedaten& b = p.Beladung;
  const double v = Volumen;
  // A specific kA is per litre while v is in m³, hence the 1000: 0.8 m³ at 0.5 W/K per litre gives
  // 400 W/K. The factor applies to the fixed kA alone, so the lance in mode 9 doubles that value
  // but not a specific one.
  const auto kA = [&](double faktor) { return b.WT.kAproVolumen ? v * b.WT.kAspez * 1000.0 : b.WT.kAfest * faktor; };
  // Set for the internal exchanger of mode 1 only. The lance of mode 9 also uses WT2's data but is
  // switched on through Lanzenbetrieb further down.
  mitWT2 = b.Art == 1 ? 1 : 0;
  if (b.Art == 1) {
    WT2.ObereHoehe = b.Hoben;
    WT2.UntereHoehe = b.Hunten;
    WT2.kA = kA(1.0);
  } else if (b.Art == 9) {
    // The lance's exchanger has a fixed place at the bottom of the tank, from 0.01 to 0.25 of its
    // height; Hunten and Hoben are not read in this mode.
    WT2.ObereHoehe = 0.25;
    WT2.UntereHoehe = 0.01;
    WT2.kA = kA(2.0);
  }
  if (b.Art == 1 || b.Art == 9) {
    WT2.VerlustUnten = b.Vunten;
    WT2.VerlustOben = b.Voben;
  } else {
    WT2.Durchfluss = 0;  // no exchanger: nothing of an earlier run's flow counts
  }
  // Needs the final bypass flags and must precede setzeKorrekturflags, which looks up the
  // positions assigned here.
  baueTabellen();

  TStandardspeicher2::initrechne(voll, daten);
  // The layered tank's set-up clears the lance.
  Lanzenbetrieb = b.Art == 9 ? 1 : 0;
  WT2.LanzeMaxHoehe = b.HLanze;
  setzeKorrekturflags();
}

// Modes the step does not simulate would lose the flows the system hands
// over, or write to a connection that is not there: the run is refused.
void TSpeicher03::pruefeArten() const {
  const TSpeicher03Parameter& p = m_parameter;
  // Throws with the tank's name, the service and the mode, so the first unsupported service ends
  // the check and the later ones are not reported.
  const auto verweigere = [this](const char* dienst, int32_t art) {
    throw QuelException::Fmt(FehlerRechenfehler, "%s : %s mit Betriebsart %d wird nicht simuliert",
                             {Kennung.Name.str(), std::string(dienst), art});
  };
  const uint8_t bel = p.Beladung.Art;
  if (bel != 0 && bel != 1 && bel != 3 && bel != 7 && bel != 9) verweigere("Beladung", bel);
  const uint8_t nh = p.Nachheizung.Art;
  if (nh != 0 && !istEinAus(nh)) verweigere("Nachheizung", nh);
  if (p.EntladungWW.Art > 2) verweigere("Warmwasser", p.EntladungWW.Art);
  // Heating allows one mode more than the other services: 4, the draw-off at the heater's return
  // height. Mode 3, the return into a lance, is refused here as it is for hot water and process
  // water.
  if (p.EntladungHzg.Art > 4 || p.EntladungHzg.Art == 3) verweigere("Heizung", p.EntladungHzg.Art);
  if (p.EntladungPW.Art > 2) verweigere("ProzesswaErme", p.EntladungPW.Art);
}

void TSpeicher03::setzeGeometrie() {
  const TSpeicherdaten& sd = m_parameter.Speicherdaten;
  // The shape comes from the ratio HdurchD, not from the descriptive Hoehe and Durchmesser, and
  // the side insulation stands for every surface. Changing the descriptive sizes alone leaves the
  // model as it is.
  setzeZylinder(m_parameter.HdurchD, sd.Daemmdicke, sd.Daemmlambda);
}

// The connections and sensors of the services in their fixed order, then
// sorted by height; each role keeps its position.
void TSpeicher03::baueTabellen() {
  const TSpeicher03Parameter& p = m_parameter;
  const TBeladedaten& b = p.Beladung;
  const TNachheizdaten& n = p.Nachheizung;

  TRegister<AnzahlAnschlussrollen> a;
  // Remembers where a service's entries start, so that dienst receives this index together with
  // the service's name after they have been added.
  size_t vorher = a.anzahl;
  if (b.Art == 3 || b.Art == 7) {
    a.neu(AnschlussBelUnten, b.Hunten, b.Vunten);
    a.neu(AnschlussBelOben, b.Hoben, b.Voben);
  }
  if (b.Art == 7) a.neu(AnschlussBelMitte, b.Hoben2, b.Voben2);
  a.dienst(vorher, "Beladung");
  // Returns the count from before its own additions. The call sits in the argument of a.dienst, so
  // the connections are registered before dienst runs and it still gets the start index.
  const auto entladung = [&a](const TEntladedaten& e, const TDienst& d) {
    const size_t vorher = a.anzahl;
    if (e.Art == 1 || e.Art == 2) {
      a.neu(d.RL, e.hentlRL, e.VentlRL);
      a.neu(d.VL, e.hentlVL, e.ventlVL);
    }
    if (e.Art == 2) a.neu(d.RLMitte, e.hentlRlmitte, e.ventlRLmitte);
    return vorher;
  };
  a.dienst(entladung(p.EntladungWW, DienstWW), "Warmwasser");
  vorher = a.anzahl;
  if (istEinAus(n.Art)) a.neu(AnschlussNHRL, n.hNHRuecklauf, n.vNHRuecklauf);
  // The lower return has no loss coefficient in the block and takes that of the upper one.
  if (n.Art == 5 || n.Art == 6) a.neu(AnschlussNHRLUnten, NHRuecklaufUnten, n.vNHRuecklauf);
  if (istEinAus(n.Art)) a.neu(AnschlussNHVL, n.hNHVorlauf, n.vNHVorlauf);
  a.dienst(vorher, "Nachheizung");
  const TEntladedaten& h = p.EntladungHzg;
  vorher = a.anzahl;
  if (h.Art == 1 || h.Art == 2 || h.Art == 4) a.neu(AnschlussHzgRL, h.hentlRL, h.VentlRL);
  if (h.Art == 1 || h.Art == 2) a.neu(AnschlussHzgVL, h.hentlVL, h.ventlVL);
  // Mode 4 draws its supply at the heater's return height, not at hentlVL, and gets no connection
  // loss of its own.
  if (h.Art == 4) a.neu(AnschlussHzgVL, n.hNHRuecklauf, 0.0);
  if (h.Art == 2) a.neu(AnschlussHzgRLMitte, h.hentlRlmitte, h.ventlRLmitte);
  a.dienst(vorher, "Heizung");
  a.dienst(entladung(p.EntladungPW, DienstPW), "ProzesswaErme");

  TRegister<AnzahlFuehlerrollen> f;
  vorher = f.anzahl;
  if (b.Art == 1 || b.Art == 3 || b.Art == 7 || b.Art == 9) {
    f.neu(FuehlerKollEinAus, b.hfeinaus);
    f.neu(FuehlerKollAb, b.hfab);
  }
  // Mode 7 registers a switch-valve sensor in place of the threshold sensor. auswerten skips the
  // threshold reading in that mode for the same reason, so both conditions must change together.
  if (b.Art == 1 || b.Art == 3 || b.Art == 9) f.neu(FuehlerSchwellwert, b.HFSchwellwert);
  if (b.Art == 7) f.neu(FuehlerUmschaltventil, b.HFumschaltventil);
  f.dienst(vorher, "Beladung");
  // Mode 5's control reads the four sensors as mode 6's does.
  vorher = f.anzahl;
  if (n.Art == 2 || n.Art == 3 || n.Art == 5 || n.Art == 6) {
    f.neu(FuehlerNHEin, n.hfuehlerNhein);
    f.neu(FuehlerNHAus, n.hfuehlerNhaus);
  }
  if (n.Art == 3 || n.Art == 5 || n.Art == 6) {
    f.neu(FuehlerNHEinUnten, n.hfuehlerNheinunten);
    f.neu(FuehlerNHAusUnten, n.hfuehlerNhausunten);
  }
  f.dienst(vorher, "Nachheizung");
  const TEntladedaten& w = p.EntladungWW;
  vorher = f.anzahl;
  if (w.Art != 0 && w.Bypass) f.neu(FuehlerWWBypass, w.HFbypass);
  if (w.Art != 0 && w.MitFuehlern) {
    f.neu(FuehlerWWAus, w.hfuehlerentladungaus);
    f.neu(FuehlerWWEin, w.hfuehlerentladungein);
  }
  if (w.Art == 2) f.neu(FuehlerWWUV, w.hfuehler_UV);
  f.dienst(vorher, "Warmwasser");
  vorher = f.anzahl;
  if (h.Art != 0 && h.Bypass) f.neu(FuehlerHzgBypass, h.HFbypass);
  if (h.Art == 2) f.neu(FuehlerHzgUV, h.hfuehler_UV);
  if (h.MitFuehlern) {
    f.neu(FuehlerHzgAus, h.hfuehlerentladungaus);
    f.neu(FuehlerHzgEin, h.hfuehlerentladungein);
  }
  // Mode 4 needs this sensor although it has no switch valve: entladungAuswerten derives the
  // heating on and off values from it.
  if (h.Art == 4) f.neu(FuehlerHzgUV, h.hfuehler_UV);
  f.dienst(vorher, "Heizung");
  const TEntladedaten& pw = p.EntladungPW;
  vorher = f.anzahl;
  if (pw.Art != 0 && pw.Bypass) f.neu(FuehlerPWBypass, pw.HFbypass);
  if (pw.Art == 2) f.neu(FuehlerPWUV, pw.hfuehler_UV);
  if (pw.MitFuehlern) {
    f.neu(FuehlerPWAus, pw.hfuehlerentladungaus);
    f.neu(FuehlerPWEin, pw.hfuehlerentladungein);
  }
  f.dienst(vorher, "ProzesswaErme");

  // Counted first: a configuration the layered tank cannot hold is refused
  // before its tables are written.
  PruefeUmfang(Kennung.Name.str(), a, f);

  SchreibeTabellen(a, f, Anschlusstabelle, AnzahlAnschluesse, m_anschluss, Fuehlertabelle, AnzahlFuehler, m_fuehler,
                   startTemperatur);
}

// Outlets the system takes over are corrected for the error of reporting a
// whole step's mix; the heater's returns are not.
void TSpeicher03::setzeKorrekturflags() {
  const TSpeicher03Parameter& p = m_parameter;
  // Emptied first, since the positions may belong to other connections than in an earlier run.
  mitKorrektur = {};
  const auto an = [this](TAnschlussrolle rolle, uint8_t wert) {
    const int32_t k = Anschlussposition(rolle);
    // A role that was not registered has a negative position and is skipped, which lets the supply
    // flags below be set without asking whether the service exists.
    if (k >= 0) mitKorrektur[static_cast<size_t>(k)] = wert;
  };
  const uint8_t bel = p.Beladung.Art;
  if (bel == 1 || bel == 9) mitKorrektur[KorrekturWT2 - 1] = 1;
  // In mode 3 the block's flag decides about the correction, while mode 7 switches it on
  // regardless.
  if (bel == 3) an(AnschlussBelUnten, p.Korrekturflags[KorrekturBeladung]);
  if (bel == 7) an(AnschlussBelUnten, 1);
  an(AnschlussWWVL, 1);
  an(AnschlussHzgVL, 1);
  an(AnschlussPWVL, 1);
}

// ---------------------------------------------------------------- step

void TSpeicher03::rechne(const TSimZeit& zeit, void* daten) {
  auto* s = static_cast<TSpeicher03Schritt*>(daten);
  if (s == nullptr) {
    meldeFehlerImSchritt(Kennung.Name.str() + " : Speicher ohne Schrittdaten gerechnet");
    return;
  }
  TUmgebung = s->TUmgebung;
  // The order is fixed: sensors read in vorbereiten still show the state before this step and
  // decide on bypass and switch valves, whereas auswerten needs the results of the base class's
  // calculation.
  vorbereiten(zeit, *s);
  TStandardspeicher2::rechne(zeit, daten);
  auswerten(zeit, *s);
}

void TSpeicher03::vorbereiten(const TSimZeit& zeit, TSpeicher03Schritt& s) {
  const TSpeicher03Parameter& p = m_parameter;
  // Converts a mass flow into the water volume of one step, at 1000 kg/m³ and with Schritt in
  // minutes: 0.1 kg/s over 3 minutes is 0.1 * 60 / 1000 * 3 = 0.018 m³.
  const auto vol = [&zeit](double m) { return m * 60.0 / 1000.0 * zeit.Schritt; };
  const auto korrektur = [&p](int32_t k) { return p.Korrekturflags[static_cast<size_t>(k)] != 0; };
  // Cleared in every step, because a bypassed service, an inactive heater return or the unused
  // charging inlet writes no volume and would otherwise keep its last flow.
  Anschlusstabelle.Volumen = {};

  switch (p.Beladung.Art) {
    case 1:
    case 9:
      WT2.Eintritt = s.TBelVorlauf;
      // The exchanger's flow is divided here because the division at the end of this method covers
      // the connection table only.
      WT2.Durchfluss = s.mBel / AnzahlSpeicher;
      WT2.Waerme = 0;
      s.QBel = 0;
      WT2.KorrigierterAustritt = s.TBelRuecklauf;
      break;
    case 3:
    case 7: {
      // Volumes are signed: negative leaves the tank, positive enters it. Each loop writes the
      // same amount with both signs, which keeps the tank's content balanced.
      setzeVolumen(AnschlussBelUnten, -vol(s.mBel));
      // On a connection that draws from the tank, the inlet temperature carries the outlet
      // correction: it starts from the last reported value, and auswerten reads the corrected one
      // back from the same place.
      if (korrektur(KorrekturBeladung)) setzeEintritt(AnschlussBelUnten, s.TBelRuecklauf);
      // The switch valve sends supply colder than the tank at its sensor to the middle.
      const bool oben = p.Beladung.Art == 3 || s.TBelVorlauf > T(FuehlerUmschaltventil);
      const TAnschlussrolle ein = oben ? AnschlussBelOben : AnschlussBelMitte;
      setzeVolumen(ein, vol(s.mBel));
      setzeEintritt(ein, s.TBelVorlauf);
      break;
    }
    default:
      break;
  }

  const TNachheizdaten& n = p.Nachheizung;
  if (istEinAus(n.Art)) {
    const bool zweiEbenen = n.Art == 5 || n.Art == 6;
    const TAnschlussrolle aktiv = !zweiEbenen || s.NHOben ? AnschlussNHRL : AnschlussNHRLUnten;
    setzeVolumen(aktiv, -vol(s.mNH));
    setzeVolumen(AnschlussNHVL, vol(s.mNH));
    if (korrektur(KorrekturNH)) {
      setzeEintritt(AnschlussNHRL, s.TNHRuecklauf);
      setzeEintritt(AnschlussNHRLUnten, s.TNHRuecklauf);
    }
    setzeEintritt(AnschlussNHVL, s.TNHVorlauf);
    if (zweiEbenen)
      Anschlusstabelle.Hoehe[static_cast<size_t>(Anschlussposition(AnschlussNHVL))] =
          NHVorlaufhoehe(s.TNHVorlauf, Anschlusstabelle.Hoehe[static_cast<size_t>(Anschlussposition(aktiv))]);
    s.NHLaeuft = s.mNH > 0 ? 1 : 0;
  }

  for (const TDienst* d : {&DienstWW, &DienstHzg, &DienstPW}) entladen(*d, s, vol(s.*(d->m)));

  // Each tank of the row takes its share; a single tank (as a rule) all, v / 1 being v.
  if (AnzahlSpeicher > 1)
    for (int32_t i = 0; i < AnzahlAnschluesse; ++i) Anschlusstabelle.Volumen[static_cast<size_t>(i)] /= AnzahlSpeicher;
}

void TSpeicher03::entladen(const TDienst& d, TSpeicher03Schritt& s, double v) {
  const TEntladedaten& e = m_parameter.*(d.daten);
  if (e.Art == 0) return;
  const double ruecklauf = s.*(d.Ruecklauf);
  if (m_parameter.Korrekturflags[static_cast<size_t>(d.korrektur)]) setzeEintritt(d.VL, s.*(d.Vorlauf));
  // Example: with a return of 30 °C and DTbypass 5 K, a bypass sensor at 34 °C sends the flow past
  // the tank, and one at 35 °C lets it through.
  if (e.Bypass && T(d.Bypass) - ruecklauf < e.DTbypass) {
    setzeEintritt(d.RL, ruecklauf);
    return;  // no flow through the tank
  }
  setzeVolumen(d.VL, -v);
  TAnschlussrolle rl = d.RL;
  // A warm return goes to the middle to spare the cold bottom layers. With the sensor at 40 °C and
  // DeltaTein 5 K, hot water switches above 35 °C; the other services ignore DeltaTein here and
  // switch above 40 °C.
  if (e.Art == 2 && ruecklauf > T(d.UV) - (d.mitDeltaTein ? e.DeltaTein : 0.0)) rl = d.RLMitte;
  setzeVolumen(rl, v);
  setzeEintritt(rl, ruecklauf);
}

void TSpeicher03::auswerten(const TSimZeit& zeit, TSpeicher03Schritt& s) {
  const TSpeicher03Parameter& p = m_parameter;
  const auto korrektur = [&p](int32_t k) { return p.Korrekturflags[static_cast<size_t>(k)] != 0; };
  const auto ergebnis = [this](int32_t e, double wert) { m_ergrecs[static_cast<size_t>(e)]->Wert = wert; };
  s.Verlust = Gesamtverlust;

  const TBeladedaten& b = p.Beladung;
  switch (b.Art) {
    case 1:
      s.TBelRuecklauf = korrektur(KorrekturBeladung) ? WT2.KorrigierterAustritt : WT2.Austritt;
      // Positive when the loop heats the tank: 0.1 kg/s cooled from 60 to 40 °C gives 0.1 * 4180 *
      // 20 = 8360 W. The record's flow covers all tanks, so no factor for their number is needed.
      s.QBel = s.mBel * cpWasser * (s.TBelVorlauf - s.TBelRuecklauf);
      break;
    case 3:
    case 7:
      s.TBelRuecklauf = korrektur(KorrekturBeladung) ? Eintritt(AnschlussBelUnten) : Austritt(AnschlussBelUnten);
      s.QBel = s.mBel * cpWasser * (s.TBelVorlauf - s.TBelRuecklauf);
      break;
    case 9:
      // The lance's heat rate is that of one tank.
      s.TBelRuecklauf = WT2.KorrigierterAustritt;
      s.QBel = WT2.Waerme * AnzahlSpeicher;
      break;
    default:
      break;
  }
  if (b.Art == 1 || b.Art == 3 || b.Art == 7 || b.Art == 9) {
    s.TKollEinAus = T(FuehlerKollEinAus);
    s.TKollAb = T(FuehlerKollAb);
    s.KollAbschalten = s.TKollAb > b.TAb ? 1 : 0;
    if (b.Art != 7) s.TSchwellwert = T(FuehlerSchwellwert);
    ergebnis(ErgKollEinAus, s.TKollEinAus);
    ergebnis(ErgKollAb, s.TKollAb);
    ergebnis(ErgSchwellwert, s.TSchwellwert);
  }
  ergebnis(ErgEKoll, s.QBel);

  nachheizungAuswerten(zeit, s);
  for (const TDienst* d : {&DienstWW, &DienstHzg, &DienstPW}) entladungAuswerten(*d, s);
}

void TSpeicher03::nachheizungAuswerten(const TSimZeit& zeit, TSpeicher03Schritt& s) {
  const TNachheizdaten& n = m_parameter.Nachheizung;
  if (!istEinAus(n.Art)) return;
  const bool zweiEbenen = n.Art == 5 || n.Art == 6;
  const TAnschlussrolle aktiv = !zweiEbenen || s.NHOben ? AnschlussNHRL : AnschlussNHRLUnten;
  s.TNHRuecklauf = Austritt(aktiv);
  s.QNH = s.mNH * cpWasser * (s.TNHVorlauf - s.TNHRuecklauf);
  s.TNHEin = T(FuehlerNHEin);
  s.TNHAus = T(FuehlerNHAus);
  s.Sollwert = n.EigenerSollwert ? n.SollwertNH : s.SollVorgabe;
  if (n.Art == 2) {
    if (n.OptWWNH) s.Sollwert = GleitenderSollwert(s.Sollwert, T(FuehlerKollEinAus));
    bool an = istBetriebszeit(zeit);
    // Two thresholds on two sensors keep the heater from short cycling. With a set point of 50 °C,
    // DTEinNH 0 and DTAusNH 5, it starts when the on sensor is below 50 °C and runs until the off
    // sensor reaches 55 °C.
    if (an) an = s.NHLaeuft ? s.Sollwert + n.DTAusNH > s.TNHAus : s.Sollwert + n.DTEinNH > s.TNHEin;
    s.NHEin = an ? 1 : 0;
    // Asks for 3 K more than the switch-off temperature, 58 °C in that example, so that the off
    // sensor can be reached. Without demand the record keeps its previous value.
    if (an) s.SollNH = s.Sollwert + n.DTAusNH + 3.0;
  } else {
    ZweizonenNachheizung(zeit, s);
    s.NHEin = s.NHLaeuft;
  }
  s.SollNH2 = s.SollNH;
  m_ergrecs[ErgNHEin]->Wert = s.TNHEin;
  m_ergrecs[ErgNHAus]->Wert = s.TNHAus;
}

// The upper zone first; only without its demand the lower zone's set point
// may start the heater.
void TSpeicher03::ZweizonenNachheizung(const TSimZeit& zeit, TSpeicher03Schritt& s) {
  const TNachheizdaten& n = m_parameter.Nachheizung;
  if (!istBetriebszeit(zeit)) {
    s.NHLaeuft = 0;
    return;
  }
  // Has to be read before NHLaeuft is overwritten, as it selects between the on and the off
  // thresholds.
  const bool warAn = s.NHLaeuft != 0;
  double soll = n.EigenerSollwert ? n.SollwertNH : s.Sollwert;
  if (n.OptWWNH) soll = GleitenderSollwert(soll, T(FuehlerKollEinAus));
  const bool oben = warAn ? s.Sollwert + n.DTAusNH > T(FuehlerNHAus) : soll + n.DTEinNH > T(FuehlerNHEin);
  const bool unten = !oben && (warAn ? s.SollUnten + n.DTAusNH > T(FuehlerNHAusUnten)
                                     : s.SollUnten + n.DTEinNH > T(FuehlerNHEinUnten));
  s.NHLaeuft = oben || unten ? 1 : 0;
  // The higher set point of the two zones counts, whichever zone asked: 35 °C below, 50 °C above
  // and DTAusNH 5 give 50 + 5 + 2 = 57 °C.
  if (s.NHLaeuft) s.SollNH = std::max(s.SollUnten, soll) + n.DTAusNH + 2.0;
}

void TSpeicher03::entladungAuswerten(const TDienst& d, TSpeicher03Schritt& s) {
  const TEntladedaten& e = m_parameter.*(d.daten);
  if (e.Art == 0) return;
  const double ruecklauf = s.*(d.Ruecklauf);
  // A reference into the record: what is assigned here is what the system receives. The bypass
  // branch relies on this when it replaces the supply by the return and sets the heat rate to 0,
  // so it must come after both have been calculated.
  double& vorlauf = s.*(d.Vorlauf);
  vorlauf = m_parameter.Korrekturflags[static_cast<size_t>(d.korrektur)] ? Eintritt(d.VL) : Austritt(d.VL);
  s.*(d.Q) = s.*(d.m) * cpWasser * (vorlauf - ruecklauf);
  if (e.Bypass && T(d.Bypass) - ruecklauf < e.DTbypass) {
    vorlauf = ruecklauf;
    s.*(d.Q) = 0;
    m_ergrecs[static_cast<size_t>(d.ergBypass)]->Wert = T(d.Bypass);
  }
  if (d.TUV != nullptr) s.*(d.TUV) = T(d.UV);
  s.*(d.TEin) = T(d.Ein);
  s.*(d.TAus) = T(d.Aus);
  if (e.Art == 4) {
    // Mode 4 shifts both values from the one sensor: at 50 °C with DeltaTein 5 and DeltaTaus 2
    // they become 45 and 48 °C. It follows the plain sensor readings in order to override them,
    // and needs TUV filled beforehand.
    s.*(d.TEin) = s.*(d.TUV) - e.DeltaTein;
    s.*(d.TAus) = s.*(d.TUV) - e.DeltaTaus;
  }
  m_ergrecs[static_cast<size_t>(d.ergEin)]->Wert = s.*(d.TEin);
  m_ergrecs[static_cast<size_t>(d.ergEin + 1)]->Wert = s.*(d.TAus);
}
