// The steps of the collector field with two heat exchangers: the heating
// timer and the switching of both pumps, the loop flow and its speed
// control, the heating exchanger's two passes, the results of a step, and
// the hourly step with its choice of the side.
#include <algorithm>
#include <cmath>
#include <exception>

#include "foundation/kern/grenzpruefung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"

namespace {

constexpr double cWasser = KollektorfeldWasserkapazitaet;
// A heating charge stops once its timer passes this [min]; after a stop the
// heating request is ignored while the timer is at most the pause [min].
constexpr int32_t HeizladungMax = 60;
constexpr int32_t HeizPause = 10;
// The only reset of the maximum return temperature within a run [min].
constexpr int32_t MaximumZuruecksetzen = 522020;
// The hourly model feeds the loop this much above the side's return [K].
constexpr double StundenZuschlagWW = 2.0;
constexpr double StundenZuschlagHzg = 1.0;
// The hour goes to the heating side when the hot-water side would gain less
// than this share of the irradiated power [-].
constexpr double StundenMindestanteilWW = 0.3;

}  // namespace

void TKollektorfelder2WT::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  if (m_kreis == nullptr) return meldeFehler(zeit, _("Kollektorfeld ohne Kollektorkreis"));
  try {
    rechneSchritt(zeit, *static_cast<TKollektorfeld2WTDaten*>(schritt));
  } catch (const std::exception& e) {
    meldeFehler(zeit, e.what());
  }
}

void TKollektorfelder2WT::rechneSchritt(const TSimZeit& zeit, TKollektorfeld2WTDaten& d) {
  TSchrittzustand& z = m_zustand;
  const TKollektorfeld2WTParameter& p = m_parameter;
  if (zeit.Zaehler == MaximumZuruecksetzen) z.MaxRuecklauf = 0.0;
  TexternerWTSchritt& wt = z.WT;
  const bool warWW = z.PumpeWW != 0;
  // The heating charge stops after its hour; then the heating request waits
  // for the pause.
  if (z.PumpeHzg && z.Heiztimer > HeizladungMax) {
    d.AnforderungHzg = 0;
    z.PumpeHzg = 0;
    z.Heiztimer = 0;
  }
  if (!z.PumpeHzg && z.Heiztimer <= HeizPause) d.AnforderungHzg = 0;
  const bool warHzg = z.PumpeHzg != 0;
  schaltePumpen(d);
  z.Heiztimer += zeit.Schritt;
  if (m_wtHzg && !z.PumpeHzg) {
    // An idle pass keeps the exchanger's results current while nothing
    // flows; a running heating charge computes them below.
    wt.WpPrimaer = 0.0;
    wt.SollTemp = d.TZielHzg;
    wt.TPrimEin = z.TAus;
    wt.TSekEin = d.TRuecklaufHzg;
    m_wtHzg->rechne(zeit, &wt);
  }

  double c = z.PumpeWW || z.PumpeHzg ? m_c0 : 0.0;  // loop capacity flow [W/K]
  z.TRueck = 0.0;
  d.MassenstromWW = d.MassenstromHzg = 0.0;
  m_pWW = m_pHzg = 0.0;
  const auto startschritt = [&](double& massenstrom) {
    // The step in which a direct charge starts passes no flow; the negative
    // sign tells the system the flow to come.
    massenstrom = -massenstrom;
    c = 0.0;
    z.Drehzahlfaktor = p.Drehzahlgeregelt ? p.MinVolumen : 1.0;
  };
  if (z.PumpeWW) {
    c = m_c0 * z.Drehzahlfaktor;
    d.MassenstromWW = c / cWasser;
    if (!warWW) startschritt(d.MassenstromWW);
    z.TRueck = d.TRuecklaufWW;
  }
  if (z.PumpeHzg) {
    if (m_wtHzg) {
      wt.WpPrimaer = c;
      wt.WpSekundaer = c > 0.0 ? m_cs : 0.0;
      wt.SollTemp = d.TZielHzg;
      wt.TPrimEin = z.TAus;
      wt.TSekEin = d.TRuecklaufHzg;
      m_wtHzg->rechne(zeit, &wt);
      z.TRueck = wt.TPrimAus;
      d.MassenstromHzg = wt.WpSekundaer / cWasser;
    } else {
      d.MassenstromHzg = c / cWasser;
      if (!warHzg) startschritt(d.MassenstromHzg);
      z.TRueck = d.TRuecklaufHzg;
    }
  }

  rechneKreis(zeit, c);
  if (p.Drehzahlgeregelt && c > 0.0) drehzahlregelung(zeit, d, c);
  const double g = m_kreisSchritt.Einstrahlung;  // [W]
  z.GVorher = g;
  z.TAus = m_kreisSchritt.TAus;
  d.Einstrahlung = g;
  pruefeFeinschrittNachKreis(zeit, d);

  if (z.PumpeWW && warWW) {
    d.TVorlaufWW = z.TAus;
    m_pWW = m_kreisSchritt.Nutzleistung;
  }
  if (z.PumpeHzg) {
    d.TVorlaufHzg = z.TAus;
    m_pHzg = m_kreisSchritt.Nutzleistung;
    if (m_wtHzg) zweiterDurchgang(zeit, d, c);
  }
  d.LeistungWW = m_pWW;
  d.LeistungHzg = m_pHzg;
  d.RelativerDurchfluss = (m_pWW != 0.0 || m_pHzg != 0.0) && m_c0 != 0.0 ? c / m_c0 : 0.0;
  schreibeErgebnisse(d, c, g);
}

bool TKollektorfelder2WT::pumpeLaeuft(bool an, uint8_t anforderung, double referenz) const {
  const TSchrittzustand& z = m_zustand;
  const TKollektorfeld2WTParameter& p = m_parameter;
  if (anforderung != 1) return false;
  if (!an) return z.TAus > referenz + p.DTEin;
  if (p.AusSpreizung) return z.TAus - z.TRueck > p.DTAus;
  return z.TAus > referenz + p.DTAus;
}

// Hot water first: its pump is decided only while the heating pump is off,
// the heating pump only while the hot-water pump is off. The loop outlet of
// the previous step serves as the collector sensor.
void TKollektorfelder2WT::schaltePumpen(const TKollektorfeld2WTDaten& d) {
  TSchrittzustand& z = m_zustand;
  if (!z.PumpeHzg) z.PumpeWW = pumpeLaeuft(z.PumpeWW, d.AnforderungWW, d.TReferenzWW);
  if (z.PumpeWW) return;
  const uint8_t hzg = pumpeLaeuft(z.PumpeHzg, d.AnforderungHzg, d.TReferenzHzg);
  if (hzg != z.PumpeHzg) z.Heiztimer = 0;
  z.PumpeHzg = hzg;
}

// Asks for one-minute steps when the switching decision of the next step
// would differ from this step's pump state.
void TKollektorfelder2WT::pruefeFeinschrittNachKreis(const TSimZeit& zeit, const TKollektorfeld2WTDaten& d) {
  const TSchrittzustand& z = m_zustand;
  const TKollektorfeld2WTParameter& p = m_parameter;
  const auto wechsel = [&](bool an, double referenz) {
    if (!an) return z.TAus > referenz + p.DTEin;
    if (p.AusSpreizung) return z.TAus - z.TRueck <= p.DTAus;
    return z.TAus <= referenz + p.DTAus;
  };
  bool fein = false;
  if (z.PumpeWW)
    fein = wechsel(true, d.TReferenzWW);
  else
    fein = (d.AnforderungWW == 1 && wechsel(false, d.TReferenzWW)) ||
           (d.AnforderungHzg == 1 && wechsel(z.PumpeHzg != 0, d.TReferenzHzg));
  if (fein) pruefeFeinschritt(zeit);
}

void TKollektorfelder2WT::rechneKreis(const TSimZeit& zeit, double c) {
  m_kreisSchritt.Kapazitaetsstrom = c;
  m_kreisSchritt.TInnen = KollektorfeldInnentemperatur;
  m_kreisSchritt.TEin = m_zustand.TRueck;
  m_kreis->rechne(zeit, &m_kreisSchritt);
}

double TKollektorfelder2WT::begrenzeFaktor(double f) const {
  return PruefeMinimum(false, m_parameter.MinVolumen, PruefeMaximum(false, m_parameter.MaxVolumen, f));
}

// A feed-forward follows a change of irradiance within the step (running the
// loop again with the new flow); a feedback on the loop outlet against the
// hot-water reference plus the target difference sets the next step's flow,
// whichever side is charged.
void TKollektorfelder2WT::drehzahlregelung(const TSimZeit& zeit, TKollektorfeld2WTDaten& d, double& c) {
  TSchrittzustand& z = m_zustand;
  const double g = m_kreisSchritt.Einstrahlung;
  if (z.GVorher > 0.0 && std::fabs(g - z.GVorher) > KollektorfeldVorsteuerschwelle * z.GVorher) {
    z.Drehzahlfaktor = begrenzeFaktor(z.Drehzahlfaktor * g / z.GVorher);
    c = m_c0 * z.Drehzahlfaktor;
    if (z.PumpeWW) d.MassenstromWW = c / cWasser;
    // Through the heating exchanger the heating side keeps its secondary flow.
    if (z.PumpeHzg && !m_wtHzg) d.MassenstromHzg = c / cWasser;
    rechneKreis(zeit, c);
  }
  const double ziel = d.TReferenzWW + m_parameter.TSollPlus;
  z.Drehzahlfaktor =
      begrenzeFaktor(z.Drehzahlfaktor * (1.0 + KollektorfeldRegelverstaerkung * (m_kreisSchritt.TAus - ziel) * zeit.Schritt));
}

// The second pass on the new loop outlet, so that the heating side receives
// what the loop handed on.
void TKollektorfelder2WT::zweiterDurchgang(const TSimZeit& zeit, TKollektorfeld2WTDaten& d, double c) {
  TexternerWTSchritt& wt = m_zustand.WT;
  if (ZweiterWTDurchgang(*m_wtHzg, wt, zeit, c, m_zustand.TAus, m_cs, m_parameter.SekDrehzahlgeregelt != 0))
    pruefeFeinschritt(zeit);
  d.TVorlaufHzg = wt.TSekAus;
  d.MassenstromHzg = wt.WpSekundaer / cWasser;
}

void TKollektorfelder2WT::schreibeErgebnisse(const TKollektorfeld2WTDaten& d, double c, double g) {
  TSchrittzustand& z = m_zustand;
  const bool fliesst = c > 0.0;
  const auto setze = [this](TErgebnis e, double wert) { m_ergrecs[e]->Wert = wert; };
  setze(ErgReferenzWW, d.TReferenzWW);
  setze(ErgReferenzHzg, d.TReferenzHzg);
  const bool ww = z.PumpeWW != 0;
  const auto laufwert = [this](TErgebnis e, bool laeuft, double wert) { SetzeLaufwert(*m_ergrecs[e], laeuft, wert); };
  laufwert(ErgRuecklauf, fliesst, ww ? d.TRuecklaufWW : d.TRuecklaufHzg);
  z.MaxRuecklauf = std::max({z.MaxRuecklauf, d.TRuecklaufWW, d.TRuecklaufHzg});
  setze(ErgRuecklaufMax, z.MaxRuecklauf);
  laufwert(ErgVorlauf, fliesst, ww ? d.TVorlaufWW : d.TVorlaufHzg);
  laufwert(ErgSpreizung, fliesst && ww, d.TVorlaufWW - d.TReferenzWW);
  laufwert(ErgSpreizung2, fliesst && z.PumpeHzg, d.TVorlaufHzg - d.TReferenzHzg);
  // The loop's flow, as the other fields give it: a flow per m² would read
  // as litres per second in the results.
  setze(ErgVolumenstrom, fliesst ? c / (m_cv / 1000.0) : 0.0);  // [l/s]
  setze(ErgEnergie, m_pWW + m_pHzg);
  setze(ErgEnergieWW, m_pWW);
  setze(ErgEnergieHzg, m_pHzg);
  setze(ErgNutzung, m_pWW + m_pHzg);
  m_ergrecs[ErgNutzung]->Wert2 = g;
}

// The loop's hourly model for one side: its return raised by the side's
// margin, its switch-off limit and the power the system rejects.
void TKollektorfelder2WT::kurzrechneSeite(const TSimZeit& zeit, double referenz, double ruecklauf, double zuschlag,
                                          double vorlauf, double abgewiesen, double c) {
  TKollkreisSchnittstelle& s = m_kreisSchritt;
  s.TEin = ruecklauf + zuschlag;
  s.DTMin = referenz - ruecklauf + m_parameter.DTAus;
  s.DTEinschalt = m_parameter.DTEin;
  s.Vorlauftemperatur = vorlauf;
  s.Zusatzverlust = abgewiesen;
  s.Kapazitaetsstrom = c;
  s.TInnen = KollektorfeldInnentemperatur;
  m_kreis->kurzrechne(zeit, &s);
}

// The hour goes to the hot-water side while it asks, unless it would gain
// little of the sun and its return is warmer than the heating side's, which
// then takes the hour.
void TKollektorfelder2WT::kurzrechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  if (m_kreis == nullptr) return meldeFehler(zeit, _("Kollektorfeld ohne Kollektorkreis"));
  auto& d = *static_cast<TKollektorfeld2WTDaten*>(schritt);
  const TKollkreisSchnittstelle& s = m_kreisSchritt;
  const double abgewiesen = d.LeistungWW + d.LeistungHzg;  // [W]
  const double cNenn = d.AnforderungWW != 0 || d.AnforderungHzg != 0 ? m_c0 : 0.0;
  bool ww = d.AnforderungWW != 0;
  m_pWW = m_pHzg = 0.0;
  if (ww) {
    kurzrechneSeite(zeit, d.TReferenzWW, d.TRuecklaufWW, StundenZuschlagWW, d.TVorlaufWW, abgewiesen, cNenn);
    m_pWW = (s.TAus - s.TEin) * s.Kapazitaetsstrom;
    if (s.Einstrahlung > 0.0 && d.AnforderungHzg != 0 && StundenMindestanteilWW * s.Einstrahlung > m_pWW &&
        d.TRuecklaufWW > d.TRuecklaufHzg) {
      ww = false;
      m_pWW = 0.0;
    }
  }
  if (!ww)
    kurzrechneSeite(zeit, d.TReferenzHzg, d.TRuecklaufHzg, StundenZuschlagHzg, d.TVorlaufHzg, abgewiesen, cNenn);
  const double c = s.Kapazitaetsstrom;
  if (!ww) m_pHzg = (s.TAus - s.TEin) * c;
  const auto seite = [&](bool genommen, double leistung, double& p, double& m, double& rl, double& vl) {
    p = genommen ? leistung : 0.0;
    m = genommen ? c / cWasser : 0.0;
    rl = genommen ? s.TEin : 0.0;
    vl = genommen ? s.TAus : 0.0;
  };
  seite(ww, m_pWW, d.LeistungWW, d.MassenstromWW, d.TRuecklaufWW, d.TVorlaufWW);
  seite(!ww, m_pHzg, d.LeistungHzg, d.MassenstromHzg, d.TRuecklaufHzg, d.TVorlaufHzg);
  d.Einstrahlung = s.Einstrahlung;

  const bool fliesst = c > 0.0;
  const auto setze = [this](TErgebnis e, double wert) { m_ergrecs[e]->Wert = wert; };
  setze(ErgReferenzWW, d.TReferenzWW);
  setze(ErgReferenzHzg, d.TReferenzHzg);
  SetzeLaufwert(*m_ergrecs[ErgRuecklauf], fliesst, s.TEin);
  setze(ErgRuecklaufMax, 0.0);
  SetzeLaufwert(*m_ergrecs[ErgVorlauf], fliesst, s.TAus);
  // The hourly model gives no spread and no flow.
  SetzeLaufwert(*m_ergrecs[ErgSpreizung], false, 0.0);
  SetzeLaufwert(*m_ergrecs[ErgSpreizung2], false, 0.0);
  setze(ErgVolumenstrom, 0.0);
  setze(ErgEnergie, m_pWW + m_pHzg - abgewiesen);
  setze(ErgEnergieWW, m_pWW);
  setze(ErgEnergieHzg, m_pHzg);
  setze(ErgNutzung, m_pWW + m_pHzg - abgewiesen);
  m_ergrecs[ErgNutzung]->Wert2 = s.Einstrahlung;
}

void TKollektorfelder2WT::meldeFehler(const TSimZeit& zeit, const std::string& text) {
  MeldeKollektorfeldFehler(*this, m_fehlerGemeldet, zeit, text);
}
