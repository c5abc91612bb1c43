// The pool's run: the weather it reads, the start of a run and the heat
// balance of one step.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/poollib/schwimmbadphysik.h"
#include "plugins/poollib/schwimmbadtabellen.h"

namespace {

// Result records in the order init registers them.
enum TErgebnis : size_t { ErgT, ErgTMittel, ErgVerluste, ErgInhalt, ErgStrahlung };

constexpr int32_t VorlaufMinuten = 14400;  // ten days
constexpr double Hysterese = 0.5;           // [K] of the demand for auxiliary heat
constexpr double Ruecklaufzuschlag = 2.0;   // [K] offered back to the heat source
constexpr double UErdreich = 0.27;          // walls and floor to the ground [W/(m² K)]
constexpr double VerdunstungUnterAbdeckung = 0.05;
constexpr double StrahlungUnterAbdeckung = 0.8;
// The lowest relative humidity taken from the weather: its dew point stays
// finite for the sky.
constexpr double KleinsteFeuchte = 0.01;
// The cover schedule and the fresh water go by the weekday alone.
const TFeiertagstabelle KeineFeiertage{};

bool endlich(double a, double b, double c, double d, double e, double f) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
         std::isfinite(f);
}

}  // namespace

void TSchwimmbad::seturkompdata(uint8_t id, void* daten) {
  TStdKomp::seturkompdata(id, daten);
  if (id != DatenIdWetter || daten == nullptr) return;
  const auto& wetter = *static_cast<const TWetterDaten*>(daten);
  m_kwKlimaFebruar = wetter.KaltwasserFebruar;
  m_kwKlimaAugust = wetter.KaltwasserAugust;
  m_klimaBekannt = true;
  if (Parameter.kaltwasserAusKlima != 0) kaltwasserAusWetter(Parameter, m_kwKlimaFebruar, m_kwKlimaAugust);
  if (Parameter.erdreichAusKlima != 0) erdreichAusWetter(Parameter, m_kwKlimaFebruar, m_kwKlimaAugust);
}

void TSchwimmbad::vorausrechne(void* daten, bool& bereit, void* lage) {
  TStdKomp::vorausrechne(daten, bereit, lage);
  if (daten != nullptr) m_wetter = static_cast<const TWetterDaten*>(daten);
}

double TSchwimmbad::reihe(TWetterreihe r, int32_t stunde) const {
  if (m_wetter == nullptr || m_wetter->Stundenwerte == nullptr || *m_wetter->Stundenwerte == nullptr) return 0;
  const int32_t h = std::clamp(stunde, 0, StundenImJahr - 1);
  return (**m_wetter->Stundenwerte)[static_cast<size_t>(r * StundenImJahr + h)];
}

void TSchwimmbad::initrechne(bool voll, void* daten) {
  SchwimmbadParameter& p = Parameter;
  auto* start = static_cast<SchwimmbadStartwerte*>(daten);
  m_zustand = TZustand{};
  m_letzterSchritt = TSchrittwerte{};
  m_strahlungGemeldet = false;
  if (start != nullptr) p.nachheizungSichtbar = start->nachheizungMoeglich;
  m_vorlauf = p.zehnTageVorlauf != 0 ? VorlaufMinuten : 0;
  m_zustand.T = p.betriebsbeginn > p.betriebsende ? p.sollTemp : jahresgang(p, p.betriebsbeginn / MinutenProTag);

  m_mitAbdeckung = p.abdeckungsart != 0;
  p.mitAbdeckung = m_mitAbdeckung ? 1 : 0;
  m_tauAbdeckung = 1.0;
  m_uAbdeckung = 1.0;
  if (p.abdeckungsart > 0 && p.abdeckungsart < static_cast<int32_t>(Abdeckungen.size())) {
    m_tauAbdeckung = Abdeckungen[static_cast<size_t>(p.abdeckungsart)].Transmission;
    m_uAbdeckung = Abdeckungen[static_cast<size_t>(p.abdeckungsart)].Waermeuebergang;
  }

  const TBeckenflaechen f = beckenflaechen(p.beckenform, p.laenge, p.breite, p.flaeche, p.tiefe);
  m_A = f.A;
  m_AWandBoden = f.AWandBoden;
  m_masse = m_A * p.tiefe * DichteWasser;
  m_c = 1.0 - p.spaltverlust / 100.0;
  m_absorption = absorptionsgrad(std::clamp(p.fliesenfarbe, 0, 3), p.tiefe);
  const bool freibad = p.freibad != 0;
  if (freibad) {
    m_faktorLage = Lagefaktoren[static_cast<size_t>(std::clamp(p.lage, 0, 3))];
    m_faktorWindschutz = Windschutzfaktoren[static_cast<size_t>(std::clamp(p.windschutz, 0, 2))];
  }
  m_zustand.Taupunkt = taupunkt(freibad ? 5.0 : 27.0, freibad);
  bereiteAnimationVor();

  if (start != nullptr) {
    start->nachheizungAktiv = p.mitNachheizung;
    start->masse = m_masse;
    start->sollTemp = p.sollTemp;
    start->tStart = jahresgang(p, (p.betriebsbeginn - m_vorlauf) / MinutenProTag);
  }
  TStdKomp::initrechne(voll, daten);
  if (voll) p.anteilUeber20 = p.anteilUeber22 = p.anteilUeberSoll = 0;

  // A basin without water has no balance: the run is refused rather than
  // dividing by a mass of 0 in every step.
  if (!(m_A > 0 && p.tiefe > 0 && m_masse > 0)) {
    m_masse = 0;
    throw QuelException::Fmt(FehlerRechenfehler,
                             "Rechenfehler in \"%s\": das Becken enthaElt kein Wasser (FlaEche und Tiefe "
                             "muEssen groESZer als 0 sein)",
                             {Kennung.Name.str()});
  }
}

void TSchwimmbad::meldeFehler(const TSimZeit& zeit, const char* text, bool& gemeldet) {
  if (gemeldet) return;
  gemeldet = true;
  DebugMeldung(Kennung.Name.str() + " : " + text + " (Minute " + std::to_string(zeit.MinuteDesJahres) + ")");
}

void TSchwimmbad::zustandSichern(const TSimZeit& zeit) {
  TZustand& z = m_zustand;
  if (zeit.Zaehler == z.Zaehler) {
    z.T = z.TGesichert;
    z.Summen = z.SummenGesichert;
  } else {
    z.TGesichert = z.T;
    z.SummenGesichert = z.Summen;
    z.Zaehler = zeit.Zaehler;
  }
  z.TSchrittbeginn = z.TGesichert;
}

void TSchwimmbad::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt != nullptr) m_kopplung = static_cast<SchwimmbadKopplung*>(schritt);
  if (m_kopplung == nullptr || m_masse <= 0) return;
  SchwimmbadKopplung& k = *m_kopplung;
  zustandSichern(zeit);
  const int32_t h = zeit.MinuteDesJahres / 60;
  if (k.massenstromSolar < 0) k.massenstromSolar = 0;
  const bool mitFeuchte = m_wetter != nullptr && m_wetter->MitFeuchte != 0;
  const double tFluss = rechneBeckenbilanz(k, zeit, reihe(ReiheTemperatur, h), reihe(ReiheGlobal, h),
                                           reihe(ReiheSonnenhoehe, h) * 180.0 / std::numbers::pi,
                                           reihe(ReiheKlarheitsindex, h),
                                           mitFeuchte ? reihe(ReiheFeuchte, h) : -1.0);
  if (!std::isfinite(tFluss)) return;  // the step was refused
  const SchwimmbadParameter& p = Parameter;
  const bool mitVorlauf = inSaison(p, zeit.MinuteDesJahres, m_vorlauf);
  k.ueberMaximum = k.tBecken > p.tMax ? 1 : 0;
  k.tBeckenAus = k.tBecken;
  k.tRuecklauf = k.tBecken + Ruecklaufzuschlag;
  k.solarFreigabe = k.ueberMaximum ? 0 : 1;
  if (!(p.mitNachheizung != 0 && mitVorlauf)) k.nachheizAnforderung = 0;
  if (tFluss > p.tMax || !mitVorlauf) k.solarFreigabe = 0;
}

double TSchwimmbad::rechneBeckenbilanz(SchwimmbadKopplung& k, const TSimZeit& zeit, double tLuft, double global,
                                       double sonnenhoeheGrad, double klarheit, double feuchte) {
  const SchwimmbadParameter& p = Parameter;
  TZustand& z = m_zustand;
  const bool freibad = p.freibad != 0;
  const double dt = static_cast<double>(zeit.Schritt * 60);  // [s]
  const int32_t wochentag = Tagesart(zeit, KeineFeiertage);
  const bool abgedecktJetzt = m_mitAbdeckung && abgedeckt(p, wochentag, zeit.Stunde) == 1;
  const bool mitVorlauf = inSaison(p, zeit.MinuteDesJahres, m_vorlauf);
  const bool ohneVorlauf = inSaison(p, zeit.MinuteDesJahres, 0);
  const bool leer = p.neuFuellen != 0 && !mitVorlauf;

  double T = z.T;
  double tBeginn = z.TSchrittbeginn;
  if (p.neuFuellen != 0) {
    if (mitVorlauf && zeit.MinuteDesJahres == p.betriebsbeginn - m_vorlauf) T = tBeginn = jahresgang(p, zeit.TagDesJahres);
    if (!mitVorlauf) T = tBeginn = 0;
  }
  const double tp = T;
  const double t1 = std::max(k.tZulaufSolar, 0.0);
  const double t2 = std::max(k.tZulaufNachheizung, 0.0);
  const double tFrisch = jahresgang(p, zeit.TagDesJahres);

  const int32_t stundeWind = static_cast<int32_t>(std::nearbyint(zeit.MinuteDesJahres / 60.0 - 1.0));
  const double v = leer ? 0.0
                        : (freibad ? reihe(ReiheWind, std::max(stundeWind, 0)) * m_faktorLage * m_faktorWindschutz
                                   : 0.1);
  const double ta = freibad ? tLuft : p.tHalle;
  // Without the weather's humidity the air's dew point is estimated each
  // morning and held for the day.
  if (zeit.Stunde == 6) z.Taupunkt = taupunkt(ta, freibad);
  if (z.Taupunkt > ta) z.Taupunkt = ta;

  // The vapour pressure of the air: the hall's humidity, the weather's
  // humidity of the hour, or that of the estimated dew point.
  const double pa = saettigungsdruck(ta);
  double pd = 0, td = z.Taupunkt;
  if (!freibad) {
    pd = p.phiHalle * pa;
  } else if (feuchte >= 0 && feuchte <= 1) {
    pd = std::max(feuchte, KleinsteFeuchte) * pa;
    td = taupunktAusDampfdruck(pd);
  } else {
    pd = saettigungsdruck(td);
  }

  double fEv = 1, fRad = 1, fSol = 1;
  if (abgedecktJetzt) {
    fEv = VerdunstungUnterAbdeckung * m_c + (1 - m_c);
    fRad = StrahlungUnterAbdeckung * m_c + (1 - m_c);
    fSol = m_tauAbdeckung * m_c + (1 - m_c);
  }
  const TOberflaeche oberflaeche = offeneOberflaeche(tp, ta, pd, v);
  const double alpha = oberflaeche.Alpha;
  const double hKonv = abgedecktJetzt ? (1 - m_c) * alpha + m_c * alphaAbgedeckt(m_uAbdeckung, alpha) : alpha;

  double qEv = -dt * m_A * fEv * oberflaeche.Verdunstung;
  double qSol = 0, qRad = 0;
  if (freibad) {
    qSol = dt * m_A * fSol * m_absorption * eindringanteil(sonnenhoeheGrad) * global;
    const TStrahlungsaustausch s = strahlungsaustausch(klarheit, ta, tp, td);
    if (!s.Gueltig) meldeFehler(zeit, "Langwelliger Strahlungsaustausch nicht berechenbar", m_strahlungGemeldet);
    qRad = -fRad * m_A * dt * s.Waermestrom;
  }
  double qKonv = -hKonv * dt * m_A * (tp - ta);
  double qErd = -UErdreich * m_AWandBoden * dt * (tp - erdreichJahresgang(p, zeit.TagDesJahres));
  double qFw = -CpWasser * dt * frischwasserStrom(p, zeit, wochentag, m_vorlauf) * (tp - tFrisch);
  if (T < 1) {
    qKonv = std::max(qKonv, 0.0);
    qRad = qEv = qErd = 0;
    qFw = std::max(qFw, 0.0);
  }
  double summe = qSol + qKonv + qRad + qEv + qErd + qFw;
  double verluste = qKonv + qRad + qEv + qErd + qFw;
  const double tk = k.tBecken;
  double q1 = dt * k.massenstromSolar * CpWasser * (t1 - tk);
  double q2 = dt * k.massenstromNachheizung * CpWasser * (t2 - tk);
  const double waerme = m_masse * CpWasser;
  uint8_t anforderung = k.nachheizAnforderung;
  if (mitVorlauf) {
    T += (summe + q1 + q2) / waerme;
    anforderung = k.massenstromSolar + k.massenstromNachheizung > 0 ? (T - Hysterese <= p.sollTemp)
                                                                    : (T + Hysterese <= p.sollTemp);
    if (T < 0) T = 0;
  } else {
    q1 = q2 = 0;
    if (p.neuFuellen != 0) {
      T = 0;
      anforderung = 0;
      qSol = qKonv = qRad = qEv = qErd = qFw = summe = verluste = 0;
    } else {
      T += summe / waerme;
    }
  }
  double angerechnet = 0;
  if (p.solarAnrechnung == 1 && T <= p.solarBisTemp) angerechnet = q1;
  if (p.solarAnrechnung == 2) angerechnet = q1;
  angerechnet /= dt;

  const double eInhalt = (T - tBeginn) * waerme / (zeit.Schritt * 60.0);
  const double wv = -verluste / dt;
  const double eStrahlung = qSol / dt;
  const auto setze = [this](TErgebnis e, double wert, double wert2 = 0) {
    m_ergrecs[e]->Wert = wert;
    m_ergrecs[e]->Wert2 = wert2;
  };
  setze(ErgT, T);
  setze(ErgTMittel, ohneVorlauf ? dt * T : 0.0, ohneVorlauf ? dt : 0.0);
  setze(ErgVerluste, wv);
  setze(ErgInhalt, eInhalt);
  setze(ErgStrahlung, eStrahlung);
  // A value that is not finite ends the step here: the year loop's check of
  // the results reports it, and the water keeps the step's start.
  if (!endlich(T, eInhalt, wv, eStrahlung, angerechnet, dt * T)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  m_letzterSchritt = {qSol / dt, qEv / dt, qKonv / dt, qRad / dt, qErd / dt, qFw / dt, tp, ta, pd / pa, v};
  z.T = T;
  k.nachheizAnforderung = anforderung;
  k.qSolarAngerechnet = angerechnet;
  k.tBecken = T;
  if (ohneVorlauf) {
    z.Summen.Betrieb += dt;
    if (T > 20) z.Summen.Ueber20 += dt;
    if (T > 22) z.Summen.Ueber22 += dt;
    if (T > p.sollTemp) z.Summen.UeberSoll += dt;
  }
  return tp;
}

void TSchwimmbad::nachrechne(int32_t wert) {
  const TZeitsummen& s = m_zustand.Summen;
  if (s.Betrieb > 0) {
    Parameter.anteilUeber22 = s.Ueber22 / s.Betrieb;
    Parameter.anteilUeber20 = s.Ueber20 / s.Betrieb;
    Parameter.anteilUeberSoll = s.UeberSoll / s.Betrieb;
  }
  TStdKomp::nachrechne(wert);
}
