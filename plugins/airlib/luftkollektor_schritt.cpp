// The step of a row of air collectors: each collector in flow order, its
// outlet temperature by bisection while the air flows, the approach of the
// enclosed air to the mass while it stands.
#include <algorithm>
#include <cmath>
#include <exception>

#include "foundation/komponenten/satz.h"
#include "plugins/airlib/feuchteluft.h"
#include "plugins/airlib/luftkollektor.h"

using namespace FeuchteLuft;

namespace {

constexpr double Klammer = 30.0;         // first bracket of the outlet temperature from its start [K]
constexpr double Erweiterung = 15.0;     // its one widening when the solution lies beyond it [K]
constexpr double EngsteKlammer = 0.005;  // a bracket this narrow on its far end is exhausted [K]
constexpr double KleinsteBreite = 1e-9;  // nothing is gained below this width [K]
constexpr double Restfehler = 0.5;       // balance a collector is solved to [W]

}  // namespace

void QuelarAirCollector::rechne(const TSimZeit& zeit, void* schritt) {
  TStdKomp::rechne(zeit, schritt);
  if (schritt == nullptr) return;
  Luftkollektorzustand* k = empfangeSatz<Luftkollektorzustand>(*static_cast<const TSatz*>(schritt));
  if (k == nullptr) return;
  try {
    rechneReihe(zeit, *k);
  } catch (const std::exception& fehler) {
    meldeErstenRechenfehler(m_fehlerGemeldet, fehler.what(), zeit);
  }
}

void QuelarAirCollector::rechneReihe(const TSimZeit& zeit, Luftkollektorzustand& k) {
  // A minute computed again starts from the record its first pass found.
  if (zeit.Zaehler == m_z.Minutenzaehler)
    k = m_z.Kopie;
  else
    m_z.Kopie = k;
  m_z.Minutenzaehler = zeit.Zaehler;

  const size_t n = reihenlaenge();
  const double dt = zeit.Schritt * 60.0;  // [s]
  for (size_t i = 0; i < n; ++i) {
    richteEin(i, n, k);
    stroemungen(i, k);
    m_z.TMasseNeu[i] = m_z.TMasseAlt[i];
    if (m_z.mAusKoll > 0)
      stroemend(i, dt, k);
    else
      stehend(i, dt, k);
  }
  if (n > 0) {
    stroemungen(n - 1, k);
    k.TAus = m_z.TKoll[n - 1];
  }
  m_z.TMasseAlt = m_z.TMasseNeu;
  m_z.TKollVorher = m_z.TKoll;
  setzeErgebnisse(n, k);
}

// Inlet of collector i. The first takes the row's inlet: with the nominal
// flow at the inlet its mass flow follows from it; with the nominal flow at
// the outlet the outlet mass flow follows from the row's last outlet of the
// previous step and the inlet from the leakage of all n collectors. A
// later one takes the air of the one before it.
void QuelarAirCollector::richteEin(size_t i, size_t n, Luftkollektorzustand& k) {
  const TLuftkollektorParameter& p = m_parameter;
  TZustand& z = m_z;
  z.TStartKoll[i] = z.TKoll[i];
  if (i > 0) {
    z.TEinKoll[i] = z.TKoll[i - 1];
    z.mEinKoll = z.mAusKoll;
    k.xEin = k.xAus;
    k.VKoll = k.VNenn;
    return;
  }
  z.TEinKoll[0] = k.TEin;
  if (p.VolumenstromAmEintritt != 0) {
    z.mEinKoll = MassenstromAusVolumenstrom(k.VKoll, k.TEin, k.pEin, k.xEin);
    return;
  }
  z.mAusKoll = MassenstromAusVolumenstrom(k.VNenn, z.TKoll[n - 1], k.pAus, k.xAus);
  z.mEinKoll = k.mitWT ? z.mAusKoll : m_durchlass * z.mAusKoll;
  k.VKoll = VolumenstromAusMassenstrom(z.mEinKoll, z.TEinKoll[0], k.pEin, k.xEin);
}

// Outlet flows of collector i at its current outlet temperature. A pushed
// row loses air through the leaks, a pulled one draws outdoor air in; the
// step through the heat exchanger has no leakage.
void QuelarAirCollector::stroemungen(size_t i, Luftkollektorzustand& k) {
  const TLuftkollektorParameter& p = m_parameter;
  TZustand& z = m_z;
  const double leckage = p.LeckageKollektor;
  const bool amEintritt = p.VolumenstromAmEintritt != 0;
  k.xAus = k.xEin;
  if (!amEintritt && !k.mitWT && k.VKoll > 0) k.xAus = k.xEin / (1.0 - leckage * k.xAussen);
  if (k.mitWT)
    z.mAusKoll = z.mEinKoll;
  else if (amEintritt)
    z.mAusKoll = z.mEinKoll * (1.0 - leckage);
  else
    z.mAusKoll = z.mEinKoll / (1.0 - leckage);
  k.VNenn = VolumenstromAusMassenstrom(z.mAusKoll, z.TKoll[i], k.pAus, k.xAus);
  k.pAus = k.pEin;
  // The mean air temperature lies 5/7 of the way from the inlet to the
  // outlet. Only standing air reads it, before its step moves the
  // collector's temperature: the base is then the previous step's
  // temperature, which TKoll still holds, and the weight multiplies zero.
  // It stays, as the collector's model defines the mean so.
  const double basis = z.mAusKoll != 0 ? z.TEinKoll[i] : z.TKollVorher[i];
  z.TLuftMittel = basis + (z.TKoll[i] - basis) * 5.0 / 7.0;
}

// Net absorbed power of collector i: the irradiance on the reference area
// less the optical losses A G (1 − f η0) and the thermal losses
// A f (k1 + k2 ΔT) ΔT. The coefficients hold at VMax; towards VMin the
// flow factor f goes linearly to KEta. Data without a flow range
// (VMax ≤ VMin) keep the coefficients as measured (f = 1).
void QuelarAirCollector::gewinn(size_t i, bool mitStroemung, const Luftkollektorzustand& k) {
  const TLuftkollektorParameter& p = m_parameter;
  TZustand& z = m_z;
  double f = 1.0;
  if (p.VMax > p.VMin) {
    const double anteil = (k.VNenn - p.VMin) / (p.VMax - p.VMin);
    f = std::clamp(p.KEta + (1.0 - p.KEta) * anteil, 0.0, 1.0);
  }
  double dT = 0.0;  // [K]
  switch (p.Temperaturbasis) {
    case 1:
      dT = (z.TKoll[i] + z.TEinKoll[i]) / 2.0 - k.TAussen;
      break;
    case 2:
      dT = (mitStroemung ? z.TEinKoll[i] : z.TStartKoll[i]) - k.TAussen;
      break;
    default:
      dT = z.TKoll[i] - k.TAussen;
  }
  const double flaeche = p.BezugsflaecheKollektor;
  z.QOptVerlust[i] = k.G * flaeche * (1.0 - f * p.eta0);
  z.QThermVerlust[i] = flaeche * f * (p.k2 * dT + p.k1) * dT;
  z.QNetto[i] = flaeche * k.G - z.QOptVerlust[i] - z.QThermVerlust[i];
}

// Heat collector i gives to the air: while it flows the enthalpy flow out
// less the one in (the leaked-in outdoor air counted in, the leaked-out air
// counted off); while it stands the warming of the enclosed air.
void QuelarAirCollector::luftwaerme(size_t i, double dt, bool mitStroemung, const Luftkollektorzustand& k) {
  const TLuftkollektorParameter& p = m_parameter;
  TZustand& z = m_z;
  if (mitStroemung) {
    double zustrom = EnthalpieFeuchteLuft(z.TEinKoll[i], k.xEin) * z.mEinKoll;  // [W]
    if (z.mAusKoll > z.mEinKoll)
      zustrom += EnthalpieFeuchteLuft(k.TAussen, k.xAussen) * (z.mAusKoll - z.mEinKoll);
    else
      zustrom *= z.mAusKoll / z.mEinKoll;
    z.QLuft[i] = EnthalpieFeuchteLuft(z.TKoll[i], k.xAus) * z.mAusKoll - zustrom;
    return;
  }
  double luftmasse = DichteFeuchteLuft(z.TKoll[i], k.pEin, k.xAus) * p.Luftvolumen;  // [kg]
  if (!(luftmasse > 0)) luftmasse = 1.0;
  const double erwaermung = EnthalpieFeuchteLuft(z.TKoll[i], k.xAus) - EnthalpieFeuchteLuft(z.TKollVorher[i], k.xAus);
  z.QLuft[i] = erwaermung * luftmasse / dt;
}

// The outlet temperature at which QLuft + QSpeicher = QNetto, to within
// 0.5 W, by bisection in a bracket of 30 K from the start temperature on
// the side the first balance points to. A bracket that shrinks below
// 0.005 K onto its far end, the solution lying beyond it, is widened once
// by 15 K there; a second such collapse ends the search. Inside the
// bracket the search goes on until the residual is met: with the mass
// following the air the balance changes by C/dt + m cp (some 800 W/K for a
// collector of 40 kJ/K in a minute), so 0.5 W needs well below 0.005 K. A
// value that is no longer finite ends the search with what it reached.
void QuelarAirCollector::stroemend(size_t i, double dt, Luftkollektorzustand& k) {
  TZustand& z = m_z;
  const double kapazitaet = m_parameter.Waermekapazitaet;
  const auto abgabe = [&] {  // QLuft + QSpeicher [W]
    gewinn(i, true, k);
    luftwaerme(i, dt, true, k);
    z.QSpeicher[i] = kapazitaet * (z.TMasseNeu[i] - z.TMasseAlt[i]) / dt;
    return z.QLuft[i] + z.QSpeicher[i];
  };
  z.TKoll[i] = z.TStartKoll[i];
  stroemungen(i, k);
  // The side of the solution is judged on the balance the search solves,
  // with the mass at the air's temperature: after standing air the two
  // differ, and a balance with the mass at rest would point away from the
  // solution whenever the fan starts with the air cooler than the mass.
  z.TMasseNeu = z.TKoll;
  double s = abgabe();
  const bool abwaerts = s > z.QNetto[i];
  double unten = abwaerts ? z.TKoll[i] - Klammer : z.TKoll[i];
  double oben = abwaerts ? z.TKoll[i] : z.TKoll[i] + Klammer;
  double& fernesEnde = abwaerts ? unten : oben;
  double fern = fernesEnde;  // where the far end stood while no iterate passed it
  bool erweitert = false;
  double rest = 100.0;  // [W]
  while (rest > Restfehler && std::isfinite(z.TKoll[i])) {
    const double breite = oben - unten;
    if (breite < EngsteKlammer && fernesEnde == fern) {
      if (erweitert) break;
      erweitert = true;
      fernesEnde += abwaerts ? -Erweiterung : Erweiterung;
      fern = fernesEnde;
    } else if (breite < KleinsteBreite) {
      break;
    }
    z.TKoll[i] = (unten + oben) / 2.0;
    z.TMasseNeu = z.TKoll;  // the mass follows the air, in every collector of the row
    s = abgabe();
    if (s >= z.QNetto[i])
      oben = z.TKoll[i];
    else
      unten = z.TKoll[i];
    rest = std::abs(s - z.QNetto[i]);
  }
}

// Standing air exchanges heat with the collector mass by conduction across
// the channel: it approaches the mass temperature with the rate
// k = λ A / (cp m H) / 1.5, by the share 1 − exp(−k dt) of the difference in
// a step of dt. The mass takes the net absorbed power less what the air
// took.
void QuelarAirCollector::stehend(size_t i, double dt, const Luftkollektorzustand& k) {
  const TLuftkollektorParameter& p = m_parameter;
  TZustand& z = m_z;
  const double tm = z.TLuftMittel;
  double luftmasse = DichteFeuchteLuft(tm, k.pEin, k.xAus) * p.Luftvolumen;  // [kg]
  if (luftmasse == 0) luftmasse = 1.0;
  const double rate = WaermeleitfaehigkeitFeuchteLuft(tm, k.xAus) * p.BezugsflaecheKollektor /
                      (CpFeuchteLuft(tm, k.xAus) * luftmasse * p.Hoehe) / 1.5;  // [1/s]
  z.TKoll[i] = z.TKollVorher[i] + (1.0 - std::exp(-rate * dt)) * (z.TMasseAlt[i] - z.TKollVorher[i]);
  gewinn(i, false, k);
  luftwaerme(i, dt, false, k);
  const double kapazitaet = p.Waermekapazitaet;
  z.TMasseNeu[i] = z.TMasseAlt[i] + dt * (z.QNetto[i] - z.QLuft[i]) / kapazitaet;
  z.QSpeicher[i] = kapazitaet * (z.TMasseNeu[i] - z.TMasseAlt[i]) / dt;
}

void QuelarAirCollector::setzeErgebnisse(size_t n, const Luftkollektorzustand& k) {
  const TLuftkollektorParameter& p = m_parameter;
  const TZustand& z = m_z;
  double masse = 0, opt = 0, therm = 0, netto = 0, speicher = 0, luft = 0;
  for (size_t i = 0; i < n; ++i) {
    masse += z.TMasseNeu[i];
    opt += z.QOptVerlust[i];
    therm += z.QThermVerlust[i];
    netto += z.QNetto[i];
    speicher += z.QSpeicher[i];
    luft += z.QLuft[i];
  }
  const double reihen = p.Reihen;
  const double anzahl = static_cast<double>(n);
  const double aussen = EnthalpieFeuchteLuft(k.TAussen, k.xAussen);  // [J/kg]
  const auto wert = [this](Ergebnis e, double v) { m_ergrecs[e]->Wert = v; };
  wert(ErgTEin, k.TEin);
  wert(ErgTAus, k.TAus);
  wert(ErgTFlaeche, n > 0 ? masse / anzahl : 0.0);
  wert(ErgVEin, k.VKoll / 3600.0);
  wert(ErgVAus, k.VNenn / 3600.0);
  wert(ErgMEin, z.mEinKoll);
  wert(ErgMAus, z.mAusKoll);
  wert(ErgG, k.G);
  wert(ErgOptVerlust, opt * reihen);
  wert(ErgThermVerlust, therm * reihen);
  wert(ErgQabs, netto * reihen);
  wert(ErgSpeicher, speicher * reihen);
  wert(ErgEEin, z.mEinKoll * (EnthalpieFeuchteLuft(k.TEin, k.xEin) - aussen));
  wert(ErgEAus, z.mAusKoll * (EnthalpieFeuchteLuft(k.TAus, k.xAus) - aussen));
  wert(ErgDHLuft, luft * reihen);
  wert(ErgGBrutto, anzahl * p.BruttoflaecheKollektor * k.G * reihen);
  wert(ErgGBezug, anzahl * p.BezugsflaecheKollektor * k.G * reihen);
}
