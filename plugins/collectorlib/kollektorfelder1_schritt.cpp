// The steps of the collector field: the switching of the loop pump, the
// loop flow and its speed control, the two passes of the heat exchanger,
// the results of a step, and the hourly step.
#include <cmath>
#include <exception>

#include "foundation/kern/grenzpruefung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/collectorlib/kollektorfelder1.h"

namespace {

// The hourly model feeds the loop this much above the store's return [K].
constexpr double StundenZulaufzuschlag = 5.0;

}  // namespace

void TKollektorfelder1::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  if (m_kreis == nullptr) return meldeFehler(zeit, _("Kollektorfeld ohne Kollektorkreis"), true);
  try {
    rechneSchritt(zeit, *static_cast<TKollektorfeldDaten*>(schritt));
  } catch (const std::exception& e) {
    meldeFehler(zeit, e.what(), true);
  }
}

void TKollektorfelder1::rechneSchritt(const TSimZeit& zeit, TKollektorfeldDaten& d) {
  TSchrittzustand& z = m_zustand.Aktuell;
  const TKollektorfeldParameter& p = m_parameter;
  m_daten = &d;
  if (z.Tageswechsel.NeuerTag(zeit)) z.Tagesmaximum = 0.0;
  const bool warAn = z.PumpeEin != 0;
  schaltePumpe(zeit, d);
  double c = z.PumpeEin ? m_c0 : 0.0;  // loop capacity flow [W/K]
  if (m_sekVorgegeben) m_cs = d.SekMassenstrom * Wasserkapazitaet;

  if (m_wt) {
    // First pass, on the loop outlet of the previous step: it gives the loop
    // its inlet.
    TexternerWTSchritt& wt = z.WT;
    wt.WpPrimaer = c;
    wt.WpSekundaer = c > 0.0 ? m_cs : 0.0;
    wt.SollTemp = wtZiel(d);
    wt.TPrimEin = z.TAus;
    wt.TSekEin = d.TRuecklauf;
    m_wt->rechne(zeit, &wt);
    z.TRueck = wt.TPrimAus;
    d.Massenstrom = wt.WpSekundaer / Wasserkapazitaet;
    z.Drehzahlfaktor = 1.0;
  } else {
    d.Massenstrom = c / Wasserkapazitaet;
    if (z.PumpeEin && !warAn) {
      // The step in which the pump starts passes no flow; the negative sign
      // tells the system the flow to come.
      c = 0.0;
      z.Drehzahlfaktor = p.Drehzahlgeregelt ? p.MinVolumen : 1.0;
      d.Massenstrom = -(m_c0 / Wasserkapazitaet) * z.Drehzahlfaktor;
    }
    z.TRueck = d.TRuecklauf;
  }

  m_kreisSchritt.TInnen = d.TInnen;
  m_kreisSchritt.TReferenz = d.TReferenz;
  if (c > 0.0) {
    c *= z.Drehzahlfaktor;
    d.Massenstrom = c / Wasserkapazitaet;
  }
  rechneKreis(zeit, c);
  if (p.Drehzahlgeregelt && c > 0.0) drehzahlregelung(zeit, d, c);
  const double g = m_kreisSchritt.Einstrahlung;         // [W]
  const double leistung = m_kreisSchritt.Nutzleistung;  // [W]
  z.GVorher = g;
  d.Leistung = leistung;
  z.TAus = m_kreisSchritt.TAus;
  pruefeFeinschrittNachKreis(zeit, d);

  if (m_wt)
    zweiterDurchgang(zeit, d, c);
  else
    d.TVorlauf = z.TAus;
  d.Einstrahlung = g;
  d.RelativerDurchfluss = m_c0 != 0.0 ? c / m_c0 : 0.0;
  SchreibeKollektorfeldSchritt(m_ergrecs, d, c, m_cv, leistung, z.Tagesmaximum);
}

// The loop outlet of the previous step serves as the collector sensor: while
// the pump is off the loop stagnates and its outlet is the collector's.
void TKollektorfelder1::schaltePumpe(const TSimZeit& zeit, const TKollektorfeldDaten& d) {
  TSchrittzustand& z = m_zustand.Aktuell;
  const TKollektorfeldParameter& p = m_parameter;
  if (!d.Freigabe) {
    z.PumpeEin = 0;
    return;
  }
  if (!z.PumpeEin) {
    if (z.TAus > d.TReferenz + p.DTEin) {
      z.PumpeEin = 1;
      pruefeFeinschritt(zeit);
    }
    return;
  }
  bool bleibt = p.AusSpreizung ? z.TAus - z.TRueck > p.DTAus : z.TAus > d.TReferenz + p.DTAus;
  // With a heat exchanger the loop must also stay warmer than the store's return.
  if (bleibt && m_wt) bleibt = z.TAus - d.TRuecklauf > p.DTAus;
  z.PumpeEin = bleibt;
}

// Asks for one-minute steps when the switching decision of the next step
// would differ from this step's pump state.
void TKollektorfelder1::pruefeFeinschrittNachKreis(const TSimZeit& zeit, const TKollektorfeldDaten& d) {
  const TSchrittzustand& z = m_zustand.Aktuell;
  const TKollektorfeldParameter& p = m_parameter;
  bool wechsel = false;
  if (!z.PumpeEin)
    wechsel = z.TAus > d.TReferenz + p.DTEin;
  else if (p.AusSpreizung)
    wechsel = z.TAus - z.TRueck <= p.DTAus;
  else
    wechsel = z.TAus <= d.TReferenz + p.DTAus;
  if (wechsel) pruefeFeinschritt(zeit);
}

void TKollektorfelder1::rechneKreis(const TSimZeit& zeit, double c) {
  m_kreisSchritt.Kapazitaetsstrom = c;
  m_kreisSchritt.TEin = m_zustand.Aktuell.TRueck;
  m_kreis->rechne(zeit, &m_kreisSchritt);
}

// The heat exchanger's target: absolute, or above the base temperature by
// the target difference (by the matched-flow difference while the upper
// store is below the threshold).
double TKollektorfelder1::wtZiel(const TKollektorfeldDaten& d) const {
  const TKollektorfeldParameter& p = m_parameter;
  if (p.ZielAbsolut) return p.TZiel;
  if (p.MatchedFlow && d.TOben < p.MatchedFlowSchwelle) return d.TBasis + p.MatchedFlowDT;
  return d.TBasis + p.TZiel;
}

double TKollektorfelder1::Zieltemperatur(double sensor, double oben, double basis) {
  const TKollektorfeldParameter& p = m_parameter;
  if (p.ZielAbsolut) return p.TZiel;
  double ziel = basis + p.TZiel;
  if (p.MatchedFlow && oben < p.MatchedFlowSchwelle) ziel = basis + p.MatchedFlowDT;
  if (!p.Fuehlerumschaltung || sensor <= 0.0) return ziel;
  // Sensor switching aims at the sensor temperature plus the matched-flow
  // difference while the sensor is below its limit, the pump runs near full
  // flow (or the switching already acts) and the supply of the previous step
  // is not too far below the sensor.
  TSchrittzustand& z = m_zustand.Aktuell;
  const bool aktiv = sensor < m_daten->TFuehlerGrenze && (z.Drehzahlfaktor > 0.8 || z.FuehlerAktiv) &&
                     sensor - m_daten->TVorlauf < p.FuehlerumschaltDT;
  z.FuehlerAktiv = aktiv;
  return aktiv ? sensor + p.MatchedFlowDT : ziel;
}

double TKollektorfelder1::begrenzeFaktor(double f) const {
  return PruefeMinimum(false, m_parameter.MinVolumen, PruefeMaximum(false, m_parameter.MaxVolumen, f));
}

// A feed-forward follows a change of irradiance within the step (running the
// loop again with the new flow); a feedback on the loop outlet against the
// target sets the flow of the next step.
void TKollektorfelder1::drehzahlregelung(const TSimZeit& zeit, TKollektorfeldDaten& d, double& c) {
  TSchrittzustand& z = m_zustand.Aktuell;
  const double g = m_kreisSchritt.Einstrahlung;
  // |G − G_prev| > 5 % of G_prev: a change of exactly 5 % leaves the flow.
  if (z.GVorher > 0.0 && std::fabs(g - z.GVorher) > KollektorfeldVorsteuerschwelle * z.GVorher) {
    z.Drehzahlfaktor = begrenzeFaktor(z.Drehzahlfaktor * g / z.GVorher);
    c = m_c0 * z.Drehzahlfaktor;
    d.Massenstrom = c / Wasserkapazitaet;
    rechneKreis(zeit, c);
  }
  const double basis = m_parameter.BezugRuecklauf ? z.TRueck : d.TReferenz;
  const double ziel = Zieltemperatur(d.TFuehler, d.TOben, basis);
  z.Drehzahlfaktor =
      begrenzeFaktor(z.Drehzahlfaktor * (1.0 + KollektorfeldRegelverstaerkung * (m_kreisSchritt.TAus - ziel) * zeit.Schritt));
}

// The second pass of the heat exchanger, on the new loop outlet.
void TKollektorfelder1::zweiterDurchgang(const TSimZeit& zeit, TKollektorfeldDaten& d, double c) {
  TSchrittzustand& z = m_zustand.Aktuell;
  TexternerWTSchritt& wt = z.WT;
  const double ziel = wt.SollTemp;
  if (m_parameter.Drehzahlgeregelt) {
    // The exchanger finds the secondary flow that carries the primary heat to
    // the target (or to the first pass's secondary outlet). The primary side
    // is the loop as it ran: the speed control's feed-forward may have
    // changed its flow since the first pass. A first pass that moved no
    // heat on the primary side hands nothing over in this step.
    if (wt.WpPrimaer > 0.0 && wt.TPrimEin == wt.TPrimAus) {
      wt.TSekAus = wt.TSekEin;
    } else if (wt.WpPrimaer > 0.0) {
      wt.WpPrimaer = c;
      wt.TPrimEin = z.TAus;
      wt.WpSekundaer = m_cs;
      if (ziel > wt.TSekEin) wt.TSekAus = ziel;
      if (wt.TSekAus > wt.TSekEin) {
        wt.SollTemp = ModusSekundaerstrom;
        m_wt->rechne(zeit, &wt);
      } else {
        // A first pass that warmed the store's side by nothing (or cooled
        // it) leaves no outlet to aim at: nothing is transferred.
        wt.TSekAus = wt.TSekEin;
      }
    }
    d.Massenstrom = wt.WpSekundaer / Wasserkapazitaet;
    wt.SollTemp = ziel;
    d.TVorlauf = wt.TSekAus;
    return;
  }
  // Without speed control the secondary rise of the first pass is scaled
  // like the primary drop, k = (T_out − T_prim,out) / (T_prim,in − T_prim,out),
  // so that the store receives what the loop delivered; the exchanger is
  // handed the result as its given secondary outlet.
  if (!(wt.WpPrimaer > 0.0) || wt.TPrimEin == wt.TPrimAus) {
    d.TVorlauf = wt.TSekEin;  // the store receives what it sent
    return;
  }
  const double k = (z.TAus - wt.TPrimAus) / (wt.TPrimEin - wt.TPrimAus);
  if (wt.TPrimAus > z.TAus) pruefeFeinschritt(zeit);
  wt.TPrimEin = z.TAus;
  wt.TSekAus = wt.TSekEin + (wt.TSekAus - wt.TSekEin) * k;
  wt.SollTemp = ModusSekundaerstrom;
  m_wt->rechne(zeit, &wt);
  d.Massenstrom = wt.WpSekundaer / Wasserkapazitaet;
  wt.SollTemp = ziel;
  d.TVorlauf = wt.TSekAus;
}

// The loop's hourly model decides the pump for the hour; the system's power
// field holds what it rejects in this hour.
void TKollektorfelder1::kurzrechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  if (m_kreis == nullptr) return meldeFehler(zeit, _("Kollektorfeld ohne Kollektorkreis"), false);
  auto& d = *static_cast<TKollektorfeldDaten*>(schritt);
  m_daten = &d;
  try {
    RechneKollektorfeldStunde(*m_kreis, zeit, m_kreisSchritt, d, m_ergrecs, StundenZulaufzuschlag,
                              m_parameter.DTEin, m_parameter.DTAus, m_c0);
  } catch (const std::exception& e) {
    meldeFehler(zeit, e.what(), false);
  }
}

// A failed step is kept in the error list and reported once per run (a
// minute step as a calculation error, an hour in a message box); reporting
// every following step would only repeat it.
void TKollektorfelder1::meldeFehler(const TSimZeit& zeit, const std::string& text, bool rechenfehler) {
  if (m_fehlerGemeldet) return;
  m_fehlerGemeldet = true;
  const std::string meldung = Kennung.Name.str() + " : " + text;
  TErrorRec fehler;
  ErrorRecSetzen(fehler, FehlerRechenfehler, meldung, Kennung.Name.str(), {}, zeit.MinuteDesJahres);
  m_fehler.push_back(std::move(fehler));
  DebugMeldung(meldung);
  if (rechenfehler)
    meldeRechenfehler(0, zeit);
  else
    ZeigeNachricht(_("Fehler in Kollektorfelder1"));
}
