// The steps of the target-temperature loop: the three ways of working, the
// switching rules (direct, solar station, top charging with interval runs),
// the target temperature and the control factor, the results of a step, and
// the hourly step.
#include <cmath>
#include <exception>

#include "foundation/kern/fehler.h"
#include "foundation/kern/grenzpruefung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorkreis06.h"

namespace {

constexpr double Wasserkapazitaet = 4180.0;  // [J/(kg K)]
// Above this collector temperature the pump never runs [°C].
constexpr double Stillstandstemperatur = 130.0;
// The feed-forward acts on irradiance changes beyond this share [-].
constexpr double Vorsteuerschwelle = 0.05;
// Gain of the feedback on the outlet [1/(K min)].
constexpr double Regelverstaerkung = 0.2;
// Below this irradiance of the step before the ratio is 1 [W].
constexpr double KeineEinstrahlung = 1e-8;
// Top charging and the station aim this far above the store top [K].
constexpr double TopZuschlag = 5.0;
// It is summer while the day's mean outside temperature is above this [°C].
constexpr double Sommergrenze = 14.0;
// Interval runs: a run ends after more than this many minutes; a new one
// waits until more than Intervallpause minutes have passed since the stop.
constexpr int32_t Intervalllaufzeit = 4;
constexpr int32_t Intervallpause = 11;
// Sensor switching ends when f falls to this share [-].
constexpr double FuehlerFaktorgrenze = 0.8;
// The station iteration: settled within this change of the outlet [K],
// given up after this many passes, ended when the loop delivers nothing [W].
constexpr double StationToleranz = 0.01;
constexpr int32_t StationDurchlaeufe = 11;
constexpr double StationKeineLeistung = 1e-8;
// The hourly model feeds the loop this much above the store's return [K],
// with the indoor pipes at a fixed room temperature [°C].
constexpr double StundenZulaufzuschlag = 5.0;
constexpr double StundenInnentemperatur = 20.0;

}  // namespace

// The parts of the direct loop's step are inline in it.
void TKollektorkreis06::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  if (m_kreis == nullptr) return meldeFehler(zeit, _("Kollektorkreis ohne Kollektorfeld"));
  try {
    rechneSchritt(zeit, *static_cast<TKollektorkreis06Daten*>(schritt));
  } catch (const std::exception& e) {
    meldeFehler(zeit, e.what());
  }
}

inline void TKollektorkreis06::rechneSchritt(const TSimZeit& zeit, TKollektorkreis06Daten& d) {
  m_zustand.Kreis.TReferenz = d.TReferenz;
  double c = 0.0;  // the capacity flow handed on [W/K]
  if (m_wt == nullptr) {
    rechneDirekt(zeit, d);
    c = m_zustand.Kreis.Kapazitaetsstrom;
  } else {
    if (m_station)
      rechneStation(zeit, d);
    else
      rechneMitWT(zeit, d);
    c = m_zustand.WT.WpSekundaer;
  }
  schreibeErgebnisse(zeit, d, c);
}

inline void TKollektorkreis06::rechneKreis(const TSimZeit& zeit) { m_kreis->rechne(zeit, &m_zustand.Kreis); }

inline void TKollektorkreis06::rechneDirekt(const TSimZeit& zeit, TKollektorkreis06Daten& d) {
  TKollkreisSchnittstelle& s = m_zustand.Kreis;
  const TKollektorkreis06Parameter& p = m_parameter;
  d.PumpeEin = schalteDirekt(zeit, d);
  s.TInnen = d.TRaum;
  if (!d.PumpeEin) {
    // The collectors stagnate; the inlet keeps its last value.
    s.Kapazitaetsstrom = 0.0;
    rechneKreis(zeit);
    d.TKollektor = s.TAus;
    return;
  }
  s.Kapazitaetsstrom = m_cNenn * m_zustand.Faktor;
  s.TEin = d.TRuecklauf;
  const double gVorher = s.Einstrahlung;
  rechneKreis(zeit);
  if (p.Drehzahlgeregelt || m_station) regleFaktor(zeit, d, gVorher);
  if (s.TAus <= d.TReferenz + p.DTAus || s.TAus > Stillstandstemperatur || s.TAus < d.TKollektor)
    pruefeFeinschritt(zeit);
  d.TKollektor = s.TAus;
}

// Fixed flows on both sides; the collector sensor is the loop outlet of the
// step before.
void TKollektorkreis06::rechneMitWT(const TSimZeit& zeit, TKollektorkreis06Daten& d) {
  TKollkreisSchnittstelle& s = m_zustand.Kreis;
  TexternerWTSchritt& wt = m_zustand.WT;
  const TKollektorkreis06Parameter& p = m_parameter;
  const double sensor = s.TAus;
  const bool warEin = d.PumpeEin != 0;
  if (!warEin && !d.Gesperrt) {
    d.PumpeEin = sensor > d.TReferenz + p.DTEin && sensor > d.TRuecklauf + p.DTEin && m_cFest > 0.0 &&
                 sensor < Stillstandstemperatur;
    if (d.PumpeEin) pruefeFeinschritt(zeit);
  } else {
    const bool aus = sensor <= d.TReferenz + p.DTAus || d.Gesperrt || sensor < d.TRuecklauf + p.DTAus ||
                     sensor > Stillstandstemperatur;
    d.PumpeEin = !aus;
    if (aus && warEin) pruefeFeinschritt(zeit);
  }
  s.TInnen = d.TRaum;
  if (!d.PumpeEin) {
    wt = TexternerWTSchritt{};
    m_wt->rechne(zeit, &wt);
    s.Kapazitaetsstrom = 0.0;
    rechneKreis(zeit);
    d.TKollektor = s.TAus;
    return;
  }
  wt = TexternerWTSchritt{};
  wt.WpPrimaer = wt.WpSekundaer = m_cFest;
  wt.TPrimEin = s.TAus;
  wt.TSekEin = d.TRuecklauf;
  m_wt->rechne(zeit, &wt);
  s.Kapazitaetsstrom = wt.WpPrimaer;
  s.TEin = wt.TPrimAus;
  rechneKreis(zeit);
  zweiterDurchgang(zeit, d);
}

void TKollektorkreis06::zweiterDurchgang(const TSimZeit& zeit, TKollektorkreis06Daten& d) {
  const TKollkreisSchnittstelle& s = m_zustand.Kreis;
  TexternerWTSchritt& wt = m_zustand.WT;
  if (s.TAus <= d.TReferenz + m_parameter.DTAus || s.TAus > Stillstandstemperatur || s.TAus < wt.TPrimEin)
    pruefeFeinschritt(zeit);
  if (wt.TPrimEin == wt.TPrimAus) {
    // The first pass moved no heat: nothing is handed over in this step.
    wt.TSekAus = wt.TSekEin;
  } else {
    wt.SollTemp = ModusSekundaerstrom;
    wt.TPrimEin = s.TAus;
    wt.TSekAus =
        ::Waermetauscher::AustrittAusBilanz(wt.TPrimEin, wt.TPrimAus, wt.WpPrimaer, wt.TSekEin, wt.WpSekundaer);
    m_wt->rechne(zeit, &wt);
  }
  d.TKollektor = wt.TSekAus;
}

// The station's exchanger replaces the loop's own sizing; its inlet follows
// from the loop outlet by iteration, and the switching reads the power of
// the step before.
void TKollektorkreis06::rechneStation(const TSimZeit& zeit, TKollektorkreis06Daten& d) {
  TKollkreisSchnittstelle& s = m_zustand.Kreis;
  TexternerWTSchritt& wt = m_zustand.WT;
  const double gVorher = s.Einstrahlung;
  s.TInnen = d.TRaum;
  s.Kapazitaetsstrom = m_cNenn * m_zustand.Faktor;
  s.TEin = d.TRuecklauf;
  iteriereStation(zeit, d);
  d.PumpeEin = schalteStation(zeit, d);
  regleFaktor(zeit, d, gVorher);
  if (!d.PumpeEin) {
    wt.WpPrimaer = wt.WpSekundaer = wt.SollTemp = 0.0;
    m_wt->rechne(zeit, &wt);
    s.Kapazitaetsstrom = 0.0;
    rechneKreis(zeit);
    d.TKollektor = s.TAus;
    return;
  }
  wt.WpPrimaer = wt.WpSekundaer = s.Kapazitaetsstrom;
  wt.SollTemp = 0.0;
  wt.TPrimEin = s.TAus;
  wt.TSekEin = d.TRuecklauf;
  m_wt->rechne(zeit, &wt);
  zweiterDurchgang(zeit, d);
}

void TKollektorkreis06::iteriereStation(const TSimZeit& zeit, const TKollektorkreis06Daten& d) {
  TKollkreisSchnittstelle& s = m_zustand.Kreis;
  double delta = 1.0;
  int32_t n = 0;
  while (std::fabs(delta) > StationToleranz && n < StationDurchlaeufe) {
    ++n;
    const double vorher = s.TAus;
    s.TEin = m_modell->Austrittstemperatur(s.TAus, s.Kapazitaetsstrom, d.TRuecklauf, s.Kapazitaetsstrom);
    rechneKreis(zeit);
    if (s.Nutzleistung < StationKeineLeistung) return;
    delta = s.TAus - vorher;
  }
  // Eleven passes: the last one stands. The run reports the count once.
  if (n == StationDurchlaeufe) ++m_zustand.NichtKonvergiert;
}

inline bool TKollektorkreis06::schalteDirekt(const TSimZeit& zeit, const TKollektorkreis06Daten& d) {
  if (m_station) return schalteStation(zeit, d);
  if (Topladebetrieb(zeit)) return schalteToplade(zeit, d);
  const TKollektorkreis06Parameter& p = m_parameter;
  const double tc = d.TKollektor;
  if (d.Gesperrt || tc > Stillstandstemperatur) {
    if (d.PumpeEin) pruefeFeinschritt(zeit);
    return false;
  }
  if (!d.PumpeEin) {
    if (!(tc > d.TReferenz + p.DTEin)) return false;
    startFaktor();
    pruefeFeinschritt(zeit);
    return true;
  }
  if (tc > d.TReferenz + p.DTAus) return true;
  // At exactly the switch-off difference the pump goes off without a fine step.
  if (tc < d.TReferenz + p.DTAus) pruefeFeinschritt(zeit);
  return false;
}

bool TKollektorkreis06::schalteStation(const TSimZeit& zeit, const TKollektorkreis06Daten& d) {
  const TKollektorkreis06Parameter& p = m_parameter;
  const double tc = d.TKollektor;
  if (d.Gesperrt || tc > Stillstandstemperatur) {
    if (d.PumpeEin) pruefeFeinschritt(zeit);
    return false;
  }
  if (!d.PumpeEin) {
    if (!(tc > d.TReferenz + p.DTEin)) return false;
    m_zustand.Faktor = p.MinFaktor;
    pruefeFeinschritt(zeit);
    return true;
  }
  // The power of the step before decides, whatever the temperatures.
  if (d.Leistung > p.Ausschaltleistung) return true;
  if (d.Leistung < p.Ausschaltleistung) pruefeFeinschritt(zeit);
  return false;
}

bool TKollektorkreis06::schalteToplade(const TSimZeit& zeit, const TKollektorkreis06Daten& d) {
  const TKollektorkreis06Parameter& p = m_parameter;
  TSchrittzustand& z = m_zustand;
  const double tc = d.TKollektor;
  const int32_t jetzt = zeit.MinuteDesJahres;
  const double ziel = Zieltemperatur(zeit, d);
  if (d.Gesperrt || tc > Stillstandstemperatur) {
    if (d.PumpeEin) pruefeFeinschritt(zeit);
    return false;
  }
  if (!d.PumpeEin) {
    if (tc < d.TReferenz + p.DTEin) return false;
    if (tc > ziel) {
      z.Stopp = 0;
    } else if (!(tc > d.TReferenz + p.DTEin) || Intervallsperre(jetzt)) {
      return false;
    }
    z.Start = jetzt;
    startFaktor();
    pruefeFeinschritt(zeit);
    return true;
  }
  if (tc > d.TOben) {
    z.Start = jetzt;
    z.Stopp = 0;
    return true;
  }
  if (tc > d.TReferenz + p.DTAus) {
    if (jetzt - z.Start <= Intervalllaufzeit) return true;
    z.Stopp = jetzt;  // the end of an interval run
    pruefeFeinschritt(zeit);
    return false;
  }
  if (tc < d.TReferenz + p.DTAus) {
    z.Stopp = jetzt;
    pruefeFeinschritt(zeit);
  }
  return false;
}

bool TKollektorkreis06::Intervallsperre(int32_t jetzt) const {
  return jetzt - m_zustand.Start >= Intervalllaufzeit + 1 && jetzt - m_zustand.Stopp <= Intervallpause;
}

inline bool TKollektorkreis06::Sommer(const TSimZeit& zeit) const {
  if (m_wetter == nullptr || zeit.TagDesJahres < 1 || zeit.TagDesJahres > 365) return false;
  return m_wetter->Tagesmittel[zeit.TagDesJahres - 1] > Sommergrenze;
}

inline bool TKollektorkreis06::Topladebetrieb(const TSimZeit& zeit) const {
  return m_parameter.Toplade && Sommer(zeit);
}

inline void TKollektorkreis06::startFaktor() {
  m_zustand.Faktor = m_parameter.Drehzahlgeregelt ? m_parameter.MinFaktor : 1.0;
}

// Later rules override earlier ones.
double TKollektorkreis06::Zieltemperatur(const TSimZeit& zeit, const TKollektorkreis06Daten& d) {
  const TKollektorkreis06Parameter& p = m_parameter;
  TSchrittzustand& z = m_zustand;
  const double referenz = z.Kreis.TReferenz;
  double ziel = p.ZielAbsolut ? p.TZielAbsolut : referenz + p.TZielRelativ;
  if (Topladebetrieb(zeit) || m_station) ziel = d.TOben + TopZuschlag;
  if (p.Matchflow && d.TMatchflow < p.MatchflowSchwelle) ziel = referenz + p.MatchflowDT;
  if (p.Fuehlerumschaltung && d.TFuehler > 0.0) {
    const bool aus = d.TFuehler >= d.TFuehlerGrenze || (z.Faktor <= FuehlerFaktorgrenze && z.Fuehlerzustand == 0) ||
                     d.TFuehler - z.Kreis.TAus >= p.FuehlerumschaltDT;
    z.Fuehlerzustand = aus ? 0 : 1;
    if (!aus) ziel = d.TFuehler + p.MatchflowDT;
  }
  return ziel;
}

double TKollektorkreis06::begrenzeFaktor(double f) const {
  return PruefeMinimum(false, m_parameter.MinFaktor, PruefeMaximum(false, m_parameter.MaxFaktor, f));
}

// A feed-forward follows a change of irradiance G against the step before
// (running the loop again with the new flow); the feedback on the outlet
// against the target sets the flow of the next step: above the target it
// rises. Without irradiation before, the ratio counts as 1.
void TKollektorkreis06::regleFaktor(const TSimZeit& zeit, const TKollektorkreis06Daten& d, double gVorher) {
  TSchrittzustand& z = m_zustand;
  TKollkreisSchnittstelle& s = z.Kreis;
  // |G / G_prev - 1| > 5 %, compared without the ratio's rounding, so that
  // a change of exactly 5 % leaves the flow.
  if (gVorher > KeineEinstrahlung && std::fabs(s.Einstrahlung - gVorher) > Vorsteuerschwelle * gVorher) {
    z.Faktor = begrenzeFaktor(z.Faktor * s.Einstrahlung / gVorher);
    s.TInnen = d.TRaum;
    s.Kapazitaetsstrom = m_cNenn * z.Faktor;
    s.TEin = d.TRuecklauf;
    rechneKreis(zeit);
  }
  const double ziel = Zieltemperatur(zeit, d);
  z.Faktor = begrenzeFaktor(z.Faktor * (1.0 + Regelverstaerkung * zeit.Schritt * (s.TAus - ziel)));
}

// The step's values are read before the first write: a record could be any
// of them as far as the compiler knows.
inline void TKollektorkreis06::schreibeErgebnisse(const TSimZeit& zeit, TKollektorkreis06Daten& d, double c) {
  const TKollkreisSchnittstelle& s = m_zustand.Kreis;
  const double massenstrom = c / Wasserkapazitaet;
  const double einstrahlung = s.Einstrahlung, nutzleistung = s.Nutzleistung;
  d.Massenstrom = massenstrom;
  d.Einstrahlung = einstrahlung;
  d.Leistung = nutzleistung;
  const double referenz = d.TReferenz, kollektor = d.TKollektor, faktor = m_zustand.Faktor;
  const auto* const e = m_ergrecs.data();
  const auto setze = [e](TErgebnis i, double wert, double wert2 = 0.0) {
    e[i]->Wert = wert;
    e[i]->Wert2 = wert2;
  };
  setze(ErgEnergie, nutzleistung);
  setze(ErgNutzung, nutzleistung, einstrahlung);
  setze(ErgReferenz, referenz);
  const double minuten = massenstrom > 0.0 ? zeit.Schritt : 0.0;
  setze(ErgTAus, minuten * kollektor, minuten);
  setze(ErgVolumenstrom, massenstrom);
  setze(ErgFaktor, faktor);
}

void TKollektorkreis06::kurzrechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& h = *static_cast<TKollektorkreis06Stunde*>(schritt);
  try {
    if (m_kreis == nullptr) throw QuelException(FehlerRechenfehler, _("Kollektorkreis ohne Kollektorfeld"));
    const double eEin = h.Energie;  // [W]
    TKollkreisSchnittstelle& s = m_zustand.Kreis;
    s.Kapazitaetsstrom = h.PumpeEin ? m_cNenn : 0.0;
    s.TInnen = StundenInnentemperatur;
    s.TEin = h.TRuecklauf + StundenZulaufzuschlag;
    s.Vorlauftemperatur = h.TVorlauf;
    s.DTMin = h.TReferenz - h.TRuecklauf + m_parameter.DTAus;
    s.DTEinschalt = m_parameter.DTEin;
    s.Zusatzverlust = eEin;
    m_kreis->kurzrechne(zeit, &s);

    const double c = s.Kapazitaetsstrom;
    const double e = (s.TAus - s.TEin) * c;
    h.Energie = e;
    h.Massenstrom = c / Wasserkapazitaet;
    h.TRuecklauf = s.TEin;
    h.TVorlauf = s.TAus;
    h.Einstrahlung = s.Einstrahlung;
    // The hour's outlet and flow are recorded as in a minute step.
    const double minuten = h.Massenstrom > 0.0 ? zeit.Schritt : 0.0;
    m_ergrecs[ErgEnergie]->Wert = e - eEin;
    m_ergrecs[ErgNutzung]->Wert = e - eEin;
    m_ergrecs[ErgNutzung]->Wert2 = s.Einstrahlung;
    m_ergrecs[ErgReferenz]->Wert = h.TReferenz;
    m_ergrecs[ErgTAus]->Wert = minuten * s.TAus;
    m_ergrecs[ErgTAus]->Wert2 = minuten;
    m_ergrecs[ErgVolumenstrom]->Wert = h.Massenstrom;
  } catch (const std::exception& e) {
    // Kept once and said once after the run, not in every hour.
    if (m_stundenfehler) return;
    m_stundenfehler = true;
    merkeFehler(Kennung.Name.str() + " : " + e.what(), zeit.MinuteDesJahres);
  }
}

// A failed step is kept in the error list and reported once per run as a
// calculation error; reporting every following step would only repeat it.
void TKollektorkreis06::meldeFehler(const TSimZeit& zeit, const std::string& text) {
  if (m_fehlerGemeldet) return;
  m_fehlerGemeldet = true;
  const std::string meldung = Kennung.Name.str() + " : " + text;
  merkeFehler(meldung, zeit.MinuteDesJahres);
  DebugMeldung(meldung);
  meldeRechenfehler(0, zeit);
}

void TKollektorkreis06::merkeFehler(const std::string& text, int32_t minute) {
  TErrorRec fehler;
  ErrorRecSetzen(fehler, FehlerRechenfehler, text, Kennung.Name.str(), {}, minute);
  m_fehler.push_back(std::move(fehler));
}
