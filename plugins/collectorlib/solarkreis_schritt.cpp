// The run of the solar circuit: preparation, the minute step with its loop
// pass (directly or through the circuit's heat exchanger), the results of a
// step and the hourly step.
#include <algorithm>
#include <exception>

#include "plugins/collectorlib/solarkreis.h"

namespace {

constexpr double Wasserkapazitaet = 4180.0;  // [J/(kg K)]
// Below this total loop flow the mixed outlet is 0 [kg/s].
constexpr double KeinKreisstrom = 1e-6;
// Below this total loop flow nothing reaches the store through the exchanger [kg/s].
constexpr double KeinWTStrom = 1e-10;
// The secondary flow is per m² only above this reference area [m²].
constexpr double KeineFlaeche = 1e-6;
// Design power of the exchanger per m² of reference area [W/m²].
constexpr double WTLeistungProFlaeche = 500.0;
// Start values of the loops' outlet and inlet [°C].
constexpr double Starttemperatur = 20.0;
constexpr double KeinMaximum = -99.0;
// The step length at which a changed mixed outlet asks for one-minute steps
// instead of a second pass [min].
constexpr int32_t Feinschrittlaenge = 6;

}  // namespace

TKollektorkreis06* TSolarkreis::ersterVorhandenerKreis() const {
  for (TKollektorkreis06* kreis : m_kreise)
    if (kreis) return kreis;
  return nullptr;
}

void TSolarkreis::vorausrechne(void* daten, bool& bereit, void* lage) {
  if (daten != nullptr) m_wetter = *static_cast<const TWetterDaten* const*>(daten);
  for (TKollektorkreis06* kreis : m_kreise) {
    if (kreis == nullptr) continue;
    TKollektorkreis06Konfig konfig;
    konfig.Wetter = m_wetter;
    kreis->setparams(&konfig);
    kreis->vorausrechne(nullptr, bereit, lage);
  }
}

void TSolarkreis::initrechne(bool voll, void* daten) {
  m_flaeche = static_cast<double*>(daten);
  m_zustand = TSchrittzustand{};
  m_zustand.TKollMax = KeinMaximum;
  m_fehlerGemeldet = false;
  double kreisstrom = 0.0;  // [l/s]
  m_anzahlBesetzt = 0;
  for (size_t i = 0; i < MaxKreise; ++i) {
    m_auslegung[i] = TKollektorkreis06Auslegung{};
    if (m_kreise[i]) {
      m_kreise[i]->initrechne(voll, &m_auslegung[i]);
      m_besetzt[m_anzahlBesetzt++] = i;
    }
    kreisstrom += m_auslegung[i].Volumenstrom;
    TKollektorkreis06Daten& k = m_zustand.Kreise[i];
    k.TKollektor = k.TRuecklauf = Starttemperatur;
    k.PumpeEin = 0;
  }
  m_zustand.Kreisplaetze = m_anzahlBesetzt > 0 ? m_besetzt[m_anzahlBesetzt - 1] + 1 : 0;
  m_zustand.MitNetz = m_netz != nullptr;
  const double flaeche = Bezugsflaeche();
  if (m_flaeche) *m_flaeche = flaeche;
  // The loops feed the network one connection each; the transfer to the
  // store draws from it.
  m_netzStart = TNetzStartdaten{};
  m_netzStart.AnzahlLieferungen = AnzahlKreise();
  m_netzStart.AnzahlEntnahmen = 1;
  m_netzStart.StromLieferungen = kreisstrom;  // 1 kg per litre
  if (m_netz) m_netz->initrechne(voll, &m_netzStart);
  m_zustand.Netz.Lieferungen[0].TKorrigiert = Starttemperatur;
  m_zustand.Netz.Entnahmen[0].TKorrigiert = Starttemperatur;
  if (m_wt) {
    m_wtStart = TexternerWTStart{};
    m_wtStart.PMax = flaeche * WTLeistungProFlaeche;
    m_wtStart.MaxVol = 1.0;
    m_wt->initrechne(voll, &m_wtStart);
  }
  m_letzterMassenstrom = m_letzteTMisch = m_letzteLeistung = 0.0;
  if (voll) TStdKomp::initrechne(voll, daten);
}

inline double TSolarkreis::SekMassenstrom() const {
  double m = m_parameter.SekVolumenstrom / 3600.0;  // 1 kg per litre
  const double flaeche = m_flaeche ? *m_flaeche : 0.0;
  if (m_parameter.SekVolumenstromSpezifisch && flaeche > KeineFlaeche) m *= flaeche;
  return m;
}

// The parts of the step are inline in it.
void TSolarkreis::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& d = *static_cast<TSolarkreisDaten*>(schritt);
  try {
    if (zeit.MinuteDesTages == 0) m_zustand.TKollMax = 0.0;
    if (m_netz)
      rechneNetz(zeit, d);
    else if (m_wt)
      rechneMitWT(zeit, d);
    else
      rechneDirekt(zeit, d);
    schreibeErgebnisse(zeit, d);
  } catch (const std::exception&) {
    if (!m_fehlerGemeldet) meldeRechenfehler(0, zeit);
    m_fehlerGemeldet = true;
  }
}

inline TSolarkreis::TDurchgang TSolarkreis::Kreisdurchgang(const TSimZeit& zeit, TSolarkreisDaten& d,
                                                           double tRuecklauf) {
  TDurchgang g;
  double waerme = 0.0;  // sum of mass flow x outlet [kg/s °C]
  d.Einstrahlung = 0.0;
  for (size_t n = 0; n < m_anzahlBesetzt; ++n) {
    const size_t i = m_besetzt[n];
    TKollektorkreis06Daten& k = m_zustand.Kreise[i];
    k.TRuecklauf = tRuecklauf;
    k.TRaum = d.TRaum;
    k.TReferenz = d.TReferenz;
    k.Gesperrt = d.Gesperrt;
    k.TOben = d.TOben;
    m_kreise[i]->rechne(zeit, &k);
    m_zustand.TKollMax = std::max(m_zustand.TKollMax, k.TKollektor);
    waerme += k.Massenstrom * k.TKollektor;
    g.Massenstrom += k.Massenstrom;
    d.Einstrahlung += k.Einstrahlung;
    g.Leistung += k.Leistung;
  }
  if (g.Massenstrom > KeinKreisstrom) g.TMisch = waerme / g.Massenstrom;
  m_letzteLeistung = g.Leistung;
  return g;
}

inline void TSolarkreis::rechneDirekt(const TSimZeit& zeit, TSolarkreisDaten& d) {
  const TDurchgang g = Kreisdurchgang(zeit, d, d.TRuecklauf);
  d.Massenstrom = g.Massenstrom;
  d.TVorlauf = d.TVorlaufKorrigiert = g.TMisch;
}

inline void TSolarkreis::rechneMitWT(const TSimZeit& zeit, TSolarkreisDaten& d) {
  TexternerWTSchritt& wt = m_zustand.WT;
  wt.TSekEin = d.TRuecklauf;
  const double cSek = SekMassenstrom() * Wasserkapazitaet;
  // One pass: the exchanger on the loops' last mixed outlet, then the loops
  // on its primary outlet.
  const auto durchgang = [&] {
    wt.WpPrimaer = m_letzterMassenstrom * Wasserkapazitaet;
    wt.WpSekundaer = wt.WpPrimaer > 0.0 ? cSek : 0.0;
    wt.TPrimEin = m_letzteTMisch;
    wt.SollTemp = 0.0;
    m_wt->rechne(zeit, &wt);
    const TDurchgang g = Kreisdurchgang(zeit, d, wt.TPrimAus);
    m_letzterMassenstrom = g.Massenstrom;
    m_letzteTMisch = g.TMisch;
  };
  durchgang();
  if (m_letzteTMisch != wt.TPrimEin) {
    if (zeit.Schritt == Feinschrittlaenge)
      pruefeFeinschritt(zeit);
    else
      durchgang();
  }
  if (wt.WpSekundaer > 0.0) {
    wt.SollTemp = ModusSekundaerstrom;  // the secondary outlet is given
    wt.TPrimEin = m_letzteTMisch;
    wt.TSekAus = (wt.TPrimEin - wt.TPrimAus) * m_letzterMassenstrom * Wasserkapazitaet / wt.WpSekundaer + wt.TSekEin;
    m_wt->rechne(zeit, &wt);
  }
  d.Massenstrom = m_letzterMassenstrom <= KeinWTStrom ? 0.0 : SekMassenstrom();
  d.TVorlauf = d.TVorlaufKorrigiert = wt.TSekAus;
}

// The loops feed the network on the corrected return of the last step; the
// transfer to the store runs while the flow line's corrected water is warm
// enough above the store (switch-on and switch-off differences). While it
// is off, the network's drawing connection returns the flow-line water
// unchanged.
void TSolarkreis::rechneNetz(const TSimZeit& zeit, TSolarkreisDaten& d) {
  TNetzSchrittdaten& netz = m_zustand.Netz;
  TNetzAnschluss& entnahme = netz.Entnahmen[0];
  const TDurchgang g = Kreisdurchgang(zeit, d, netz.Lieferungen[0].TKorrigiert);
  // The n-th loop present feeds the network's n-th connection.
  for (size_t n = 0; n < m_anzahlBesetzt; ++n) {
    const TKollektorkreis06Daten& k = m_zustand.Kreise[m_besetzt[n]];
    netz.Lieferungen[n].Strom = k.Massenstrom;
    netz.Lieferungen[n].TEin = k.TKollektor;
  }
  netz.TGebaeude = d.TRaum;
  netz.TAussen = d.TAussen;
  netz.TErdreich = d.TErdreich;
  entnahme.Strom = g.Massenstrom;
  const double schwelle = d.TReferenz + (d.PumpeEin ? m_parameter.DTAus : m_parameter.DTEin);
  const bool ein = entnahme.TKorrigiert >= schwelle && g.Massenstrom > 0.0;
  TexternerWTSchritt& wt = m_zustand.WT;
  const double cSek = SekMassenstrom() * Wasserkapazitaet;
  if (ein) {
    entnahme.TEin = d.TRuecklauf;
    d.Massenstrom = g.Massenstrom;
    d.PumpeEin = 1;
    netz.Durchreichen = 0;
    if (m_wt) {
      wt.WpPrimaer = g.Massenstrom * Wasserkapazitaet;
      wt.WpSekundaer = cSek;
      wt.SollTemp = 0.0;
      wt.TPrimEin = entnahme.TKorrigiert;
      wt.TSekEin = d.TRuecklauf;
      m_wt->rechne(zeit, &wt);
      d.Massenstrom = SekMassenstrom();
      entnahme.TEin = wt.TPrimAus;
    }
  } else {
    entnahme.TEin = d.TVorlaufKorrigiert;
    d.Massenstrom = 0.0;
    d.PumpeEin = 0;
    netz.Durchreichen = 1;
    if (m_wt) {
      wt.WpPrimaer = wt.WpSekundaer = wt.SollTemp = wt.TPrimEin = wt.TSekEin = 0.0;
      m_wt->rechne(zeit, &wt);
    }
  }
  m_netz->rechne(zeit, &netz);
  d.TVorlauf = entnahme.TGeliefert;
  d.TVorlaufKorrigiert = entnahme.TKorrigiert;
  if (m_wt == nullptr) return;
  if (entnahme.TGeliefert < wt.TPrimEin) pruefeFeinschritt(zeit);
  // The store side carries what the primary side gave at the delivered
  // temperature; without secondary flow there is nothing to carry.
  if (wt.TPrimEin - wt.TPrimAus != 0.0 && wt.WpSekundaer > 0.0) {
    wt.SollTemp = ModusSekundaerstrom;
    wt.TPrimEin = entnahme.TGeliefert;
    wt.TSekAus = (wt.TPrimEin - wt.TPrimAus) * wt.WpPrimaer / wt.WpSekundaer + wt.TSekEin;
    m_wt->rechne(zeit, &wt);
    d.TVorlauf = wt.TSekAus;
  }
}

// The step's values are read before the first write: a record could be any
// of them as far as the compiler knows.
inline void TSolarkreis::schreibeErgebnisse(const TSimZeit& zeit, const TSolarkreisDaten& d) {
  const double m = d.Massenstrom;
  const double minuten = m > 0.0 ? zeit.Schritt : 0.0;
  const double referenz = d.TReferenz, ruecklauf = d.TRuecklauf, korrigiert = d.TVorlaufKorrigiert;
  const double vorlauf = d.TVorlauf, einstrahlung = d.Einstrahlung;
  const double verlust = m_zustand.Netz.Verlust, inhalt = m_zustand.Netz.Inhaltsaenderung;  // 0 without network
  const double leistung = m_letzteLeistung, maximum = m_zustand.TKollMax;
  const auto* const e = m_ergrecs.data();
  const auto setze = [e](TErgebnis i, double wert, double wert2 = 0.0) {
    e[i]->Wert = wert;
    e[i]->Wert2 = wert2;
  };
  setze(ErgReferenz, referenz);
  setze(ErgTEin, minuten * ruecklauf, minuten);
  setze(ErgTAus, minuten * korrigiert, minuten);
  setze(ErgMassenstrom, m);
  setze(ErgNutzung, m * Wasserkapazitaet * (korrigiert - ruecklauf), einstrahlung);
  setze(ErgEinstrahlung, einstrahlung);
  setze(ErgNetzVerlust, verlust);
  setze(ErgNetzInhalt, inhalt);
  setze(ErgKreisleistung, leistung);
  setze(ErgAnSpeicher, m * Wasserkapazitaet * (vorlauf - ruecklauf));
  setze(ErgTKollMax, maximum);
}

void TSolarkreis::kurzrechne(const TSimZeit& zeit, void* schritt) {
  if (TKollektorkreis06* kreis = ersterVorhandenerKreis()) kreis->kurzrechne(zeit, schritt);
}

void TSolarkreis::TSSchnellauslegung(int32_t modus, void* daten) {
  if (TKollektorkreis06* kreis = ersterVorhandenerKreis()) kreis->TSSchnellauslegung(modus, daten);
}
