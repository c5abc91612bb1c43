// The building's step: the forced air change from the ventilation profile
// and the collector air, the air-handling unit, the heating curve, the room
// groups, the returns and flows handed back to the owner, the comfort
// counters and the current values of the results.
#include "plugins/buildinglib/gebaeude.h"

#include <algorithm>
#include <exception>

#include "foundation/komponenten/ergrec.h"
#include "plugins/basis/mischtemperatur.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/luftstoffwerte.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/profilauswertung.h"
#include "plugins/buildinglib/raum.h"

namespace {

constexpr double Wasserkapazitaet = 4161.608;    // [J/(l K)]
// The heating water is drawn from the owner's heater, which counts its water
// with 4180 J/(kg K): the flow handed back carries the rooms' heat with it.
constexpr double Heizwasserkapazitaet = 4180.0;  // [J/(kg K)]
constexpr double Luftdruck = 101325.0;           // [Pa]
constexpr double Heizgrenze = 10.0;              // above this outside the heating is blocked [°C]
constexpr double MindestHeizwasser = 5.0;        // the source offers heat from this on [°C]
constexpr double Nachheizziel = 20.0;            // [°C]
constexpr double OhneZuluft = -1000.0;           // the rooms get no supply air
constexpr int32_t MinutenProStunde = 60;

// What the zones hand back, summed over their multiplicities.
struct TZonensummen {
  double Lueftung = 0.0;          // C_v [W/K]
  double AbluftGewichtet = 0.0;   // C_v × mean extract air [W]
  int32_t Gelueftet = 0;          // rooms with a mechanical air change
  double TGelueftet = 0.0;        // their air temperatures summed [°C]
  double CHeizung = 0.0;          // C_h [W/K]
  double CKaltwasser = 0.0;       // C_c [W/K]
  double PHeizung = 0.0;          // P_h [W]
  double PKuehlung = 0.0;         // P_c, not positive [W]
  double PFenster = 0.0;          // [W]
  double TMittel = 0.0;           // Σ m_z × the zone's mean air temperature [°C]
  double TMin = 1000.0;
  double TMax = -1000.0;
};

}  // namespace

bool TBuilding::istHeizperiode(int32_t tag) const {
  const int32_t a = Parameter().HeizperiodeVon;
  const int32_t b = Parameter().HeizperiodeBis;
  if (b < a) return tag <= b || tag >= a;
  return a <= tag && tag <= b;
}

bool TBuilding::mitZuluftvorwaermung() const { return Parameter().Zuluftvorwaermung >= 1.0; }

double TBuilding::Temperaturkorrektur(double t) { return (t + luftstoff::Kelvin) / (20.0 + luftstoff::Kelvin); }

double TBuilding::Luftwaermestrom(double tEin, double tAus, double q) { return (tAus - tEin) * q * rhoCAir; }

double TBuilding::Mischtemperatur(double ta, double wa, double tb, double wb) {
  return Mischung::Mischtemperatur(tb, std::max(wb, 0.0), ta, std::max(wa, 0.0));
}

// The full curve b at and below the design temperature, falling linearly to
// the share fHeatingCurvemin of the way from a to b at TheatingCurvemax.
double TBuilding::Heizkurve(double a, double b, double t) const {
  const THeizungssteuerung& h = m_heizung;
  return Heizkurventemperatur(t, h.TAuslegung, h.TheatingCurvemax, b, a + (b - a) * h.fHeatingCurvemin);
}

// The collector air carries the heat its circuit gave it: counted with the
// circuit's moist air where the owner hands that over.
double TBuilding::Luftkollektorstrom(const Gebaeudeschritt& s) const {
  if (Parameter().Luftkollektoren != 0 && s.LukoKapazitaetsstrom > 0.0) return s.LukoKapazitaetsstrom / rhoCAir;
  return Luftkollektorvolumen(s);
}

double TBuilding::Luftkollektorvolumen(const Gebaeudeschritt& s) const {
  if (Parameter().Luftkollektoren == 0) return 0.0;
  const double t = s.TLuko;
  return s.LukoVolumenstrom * AirVolumetricHeatCapacity(Luftdruck, t) / rhoCAir;
}

TLuftwechsel TBuilding::Luftwechselraten(const TNutzungsprofil& lueftung, const TSimZeit& zeit, bool umluft,
                                         double x) const {
  const Gebaeudeparameter& p = Parameter();
  const double v = m_versorgtesVolumen;
  // Per supplied volume [1/s]; a building not yet started has none.
  const auto proVolumen = [v](double q) { return v > 0.0 ? q / v : 0.0; };
  TLuftwechsel l;
  l.qEin = x;
  const bool luko = p.Luftkollektoren != 0;
  if (p.MechanischeLueftung == 0) {
    if (!luko) return l;
    l.gesamt = proVolumen(x);
    if (umluft) return l;
    l.Raeume = l.Kollektor = l.gesamt;
    return l;
  }
  const double m = Profilwert(lueftung, zeit) / 3600.0 / Temperaturkorrektur(m_tAbluft);
  l.mechanisch = l.Raeume = l.gesamt = m;
  if (!luko) return l;
  if (umluft) {
    l.gesamt = proVolumen(x) + m;
  } else if (p.NurAbluft != 0) {
    l.Raeume = l.gesamt = x > m * v ? proVolumen(x) : m;
    l.Kollektor = proVolumen(x);
  } else if (mitZuluftvorwaermung()) {
    if (x > m * v) {
      l.qEin = m * v;
      l.qBypass = x - m * v;
    }
    l.Kollektor = proVolumen(l.qEin);
  } else {
    l.Raeume = l.gesamt = l.Kollektor = proVolumen(x);
    l.Raeume += m;
    l.gesamt += m;
  }
  return l;
}

TBuilding::TSchrittzustand TBuilding::Schrittzustand(double tZwangsbelueftet) const {
  return {m_tAbluft,       m_lueftungskapazitaet, m_cMechanisch,   m_cGesamt,      tZwangsbelueftet,
          m_stundenZuHeiss, m_stundenZuKalt,      m_anteilZuHeiss, m_anteilZuKalt, m_letzteStunde};
}

void TBuilding::setzeSchrittzustand(const TSchrittzustand& z) {
  m_tAbluft = z.tAbluft;
  m_lueftungskapazitaet = z.lueftungskapazitaet;
  m_cMechanisch = z.cMechanisch;
  m_cGesamt = z.cGesamt;
  m_stundenZuHeiss = z.stundenZuHeiss;
  m_stundenZuKalt = z.stundenZuKalt;
  m_anteilZuHeiss = z.anteilZuHeiss;
  m_anteilZuKalt = z.anteilZuKalt;
  m_letzteStunde = z.letzteStunde;
}

void TBuilding::zaehleStunde(int32_t minuteDesJahres) {
  const int32_t stunde = minuteDesJahres / MinutenProStunde;
  if (stunde <= m_letzteStunde) return;
  schliesseStunde();
  m_letzteStunde = stunde;
}

void TBuilding::schliesseStunde() {
  if (m_anteilZuHeiss > m_heizung.StundenanteilZuHeiss) ++m_stundenZuHeiss;
  if (m_anteilZuKalt > m_heizung.StundenanteilZuKalt) ++m_stundenZuKalt;
  m_anteilZuHeiss = m_anteilZuKalt = 0.0;
}

double TBuilding::Zuluft(const Gebaeudeschritt& s, const TLuftwechsel& l, bool heizungVerfuegbar, bool heizperiode,
                         int32_t tag, double& t0) {
  const Gebaeudeparameter& p = Parameter();
  const double v = m_versorgtesVolumen;
  const bool vorwaermung = mitZuluftvorwaermung();
  if (vorwaermung && l.qEin > 0.0) t0 = Mischtemperatur(s.TAussen, l.mechanisch * v - l.qEin, s.TLuko, l.qEin);
  TRLTStep& r = m_rltSchritt;
  r.reheatWanted = heizungVerfuegbar;
  r.coolingMode = !heizperiode || s.KuehlenErlaubt != 0;
  r.recoveryBlockedWhenWarm = l.qEin > 0.0;
  r.capacityFlow = 1.0;
  r.TOutside = t0;
  r.TReheatTarget = Nachheizziel;
  r.TCoolingSetpoint = p.KuehlSollwert;
  r.TCoolingSource = KeinKaltwasser;  // the unit's cooling coil has no source
  r.TExtract = m_tAbluft;
  r.glidingSetpoint = p.GleitenderKuehlsollwert;
  m_rlt->Compute(tag, r);
  if (vorwaermung || !(l.qEin > 0.0 || l.mechanisch > 0.0)) return r.TSupply;
  const double w = p.NurAbluft != 0 && !m_umluft ? l.mechanisch * v - l.qEin : l.mechanisch * v;
  return Mischtemperatur(r.TSupply, w, s.TLuko, l.qEin);
}

void TBuilding::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  try {
    berechneSchritt(zeit, *static_cast<Gebaeudeschritt*>(schritt));
  } catch (const std::exception& fehler) {
    meldeErstenRechenfehler(m_fehlerGemeldet, fehler.what(), zeit);
  }
}

void TBuilding::berechneSchritt(const TSimZeit& zeit, Gebaeudeschritt& s) {
  // A minute computed again starts from the state its first pass found.
  if (zeit.Zaehler != m_letzterMinutenzaehler) {
    m_gesichert = Schrittzustand(s.TZwangsbelueftet);
    m_besitzerKaelteGesichert = m_besitzerKaelte;
    m_letzterMinutenzaehler = zeit.Zaehler;
  } else {
    setzeSchrittzustand(m_gesichert);
    m_besitzerKaelte = m_besitzerKaelteGesichert;
  }
  const Gebaeudeparameter& p = Parameter();
  const THeizungssteuerung& h = m_heizung;
  // The comfort hours count the year only: the pre-run's minutes lie in
  // December and would close every hour of the year before it began.
  const bool jahr = zeit.Vorlauf == 0;
  if (jahr) zaehleStunde(zeit.MinuteDesJahres);
  m_einstrahlung->Advance(zeit.MinuteDesJahres);
  m_profile->Advance(zeit);

  const double tAussen = s.TAussen;
  const double tLuko = s.TLuko;
  const double tHeizwasser = s.THeizwasser;
  const bool heizperiode = istHeizperiode(zeit.TagDesJahres);
  const bool heizungGesperrt = !heizperiode || tAussen > Heizgrenze;
  const bool heizungVerfuegbar = heizperiode && tHeizwasser >= MindestHeizwasser;
  const bool luft = p.MechanischeLueftung != 0 || p.Luftkollektoren != 0;

  const double x = Luftkollektorstrom(s);
  const TLuftwechsel l = Luftwechselraten(p.Profile[ProfilLueftung], zeit, m_umluft, x);
  // The records show the collector air's volume, whatever heat it carries.
  const double xVolumen = Luftkollektorvolumen(s);
  const TLuftwechsel lv = xVolumen == x ? l : Luftwechselraten(p.Profile[ProfilLueftung], zeit, m_umluft, xVolumen);
  const double tEin = m_umluft ? s.TAbluft : tAussen;
  const double eEin = Luftwaermestrom(tEin, tLuko, l.qEin);
  const double eBypass = Luftwaermestrom(tEin, tLuko, l.qBypass);

  double tFort = m_tAbluft;  // T_A
  double t0 = tAussen;
  double tZuluft = 0.0;      // T_s; none without forced air
  if (luft) tZuluft = Zuluft(s, l, heizungVerfuegbar, heizperiode, zeit.TagDesJahres, t0);
  if (luft) tFort = m_rltSchritt.TExhaust;

  double tKurve = 0.0;  // p
  if (heizperiode) {
    if (p.Heizungsart == 0)
      tKurve = Heizkurve(h.TRadiatorRuecklauf, h.TRadiatorVorlauf, tAussen);
    else if (p.Heizungsart == 1)
      tKurve = Heizkurve(h.TFussbodenRuecklauf, h.TFussbodenVorlauf, tAussen);
    else
      tKurve = -1.0;
  }
  double d = std::min(tKurve, tHeizwasser);
  double f = s.TKaltwasserVorlauf;

  const double gewinne = Profilwert(p.Profile[ProfilWaermequellen], zeit);
  const double soll = Profilwert(p.Profile[ProfilSolltemperatur], zeit);
  const double minutenanteil = static_cast<double>(zeit.Schritt) / MinutenProStunde;
  TZonensummen z;
  for (int i = 0; i < m_zonen; ++i) {
    const size_t k = static_cast<size_t>(i);
    TRaumverbundSchritt& r = m_schritte[k];
    r.Heizperiode = heizperiode;
    r.HeizungAn = heizungVerfuegbar;
    r.Kuehlperiode = heizungGesperrt && s.KuehlenErlaubt != 0;
    r.FlaechenheizungAn = heizungVerfuegbar;
    r.TAussen = tAussen;
    r.TZuluft = luft ? tZuluft : OhneZuluft;
    r.THeizungVorlauf = d;
    r.TKaltwasserVorlauf = f;
    r.FaktorGewinne = gewinne;
    r.THeizungSoll = soll;
    s.TSoll = soll;
    r.FaktorLueftung = l.Raeume;
    m_gruppen[k]->rechne(zeit, &r);

    const double n = m_anzahl[k];
    z.Lueftung += n * r.LueftungSumme;
    z.AbluftGewichtet += n * r.LueftungSumme * r.TAbluftMittel;
    z.Gelueftet += m_anzahl[k] * r.AnzahlGelueftet;
    z.TGelueftet += n * r.TSummeGelueftet;
    z.CHeizung += n * r.HeizungKapazitaetsstrom;
    z.CKaltwasser += n * r.KaltwasserKapazitaetsstrom;
    z.PHeizung += n * r.PHeizungSumme;
    z.PKuehlung += n * r.PKuehlungSumme;
    z.PFenster += n * r.PFenster;
    z.TMittel += n * r.TMittel;
    z.TMin = std::min(z.TMin, r.TMin);
    z.TMax = std::max(z.TMax, r.TMax);
    // Every room of the group, the fourth too.
    if (jahr && r.TMax > soll + h.ToleranzZuHeiss) m_anteilZuHeiss += minutenanteil;
    if (jahr && r.TMin < soll - h.ToleranzZuKalt) m_anteilZuKalt += minutenanteil;
  }

  s.Heizperiode = heizperiode;
  s.THeizkurve = tKurve;
  if (z.CHeizung > 0.0) {
    const double ruecklauf = d - z.PHeizung / z.CHeizung;
    s.THeizwasserRuecklauf = ruecklauf;
    // Nothing drawn, or a source no warmer than the return, draws no water.
    s.Heizwasserstrom = z.PHeizung != 0.0 && tHeizwasser > ruecklauf
                            ? (d - ruecklauf) * z.CHeizung / (tHeizwasser - ruecklauf) / Heizwasserkapazitaet
                            : 0.0;
  } else {
    d = 0.0;
    s.THeizwasserRuecklauf = 0.0;
    s.Heizwasserstrom = 0.0;
  }
  s.HeizungGesperrt = heizungGesperrt;
  if (z.CKaltwasser > 0.0) {
    s.TKaltwasserRuecklauf = z.PKuehlung == 0.0 ? f : f - z.PKuehlung / z.CKaltwasser;
    s.Kaltwasserstrom = z.CKaltwasser / Wasserkapazitaet;
  } else {
    f = 0.0;
    s.TKaltwasserRuecklauf = 0.0;
    s.Kaltwasserstrom = 0.0;
  }

  const double tAbluft = z.Lueftung > 0.0 ? z.AbluftGewichtet / z.Lueftung : m_gesichert.tZwangsbelueftet;
  m_tAbluft = tAbluft;
  m_lueftungskapazitaet = z.Lueftung;
  s.TAbluft = tAbluft;
  s.TZwangsbelueftet = p.Luftkollektoren != 0 && z.Gelueftet > 0 ? z.TGelueftet / z.Gelueftet : 0.0;
  if (l.Raeume > 0.0) {
    m_cMechanisch = l.mechanisch / l.Raeume * z.Lueftung;
    m_cGesamt = l.gesamt / l.Raeume * z.Lueftung;
  } else {
    m_cMechanisch = m_cGesamt = 0.0;
  }

  const auto setze = [this](TGebaeudeergebnis e, double wert) {
    m_ergrecs[static_cast<size_t>(m_ergebnis[e])]->Wert = wert;
  };
  const TRLTStep& rlt = m_rltSchritt;
  const double korrekturAbluft = Temperaturkorrektur(tAbluft);
  const double korrekturLuko = Temperaturkorrektur(tLuko);
  const double schrittSekunden = static_cast<double>(zeit.Schritt) * 60.0;
  setze(ErgEWRG, m_cMechanisch * rlt.recoveryPower);
  setze(ErgTAb, tAbluft);
  setze(ErgTZu, rlt.TSupply);
  setze(ErgTVLLftg, tZuluft);
  setze(ErgTWRGEin, t0);
  setze(ErgTWRGFort, tFort);
  setze(ErgELftg, (tZuluft - tAbluft) * m_cGesamt);
  setze(ErgVpLftg, korrekturAbluft * m_cGesamt / rhoCAir * (l.gesamt > 0.0 ? lv.gesamt / l.gesamt : 1.0));
  setze(ErgEAbZu, ((p.NurAbluft != 0 ? tZuluft : rlt.TSupply) - tAbluft) * m_cMechanisch);
  setze(ErgVpAbZu, korrekturAbluft * m_cMechanisch / rhoCAir);
  setze(ErgEHzg, z.PHeizung);
  setze(ErgTVLHzg, d);
  setze(ErgTRLHzg, s.THeizwasserRuecklauf);
  setze(ErgVpHzg, s.Heizwasserstrom);
  setze(ErgEKaelte, -z.PKuehlung);
  setze(ErgTVLKaelte, f);
  setze(ErgTRLKaelte, s.TKaltwasserRuecklauf);
  setze(ErgVpKaelte, s.Kaltwasserstrom);
  setze(ErgEFenster, z.PFenster);
  setze(ErgLWLftg, schrittSekunden * lv.gesamt);
  setze(ErgLWLuko, schrittSekunden * lv.Kollektor);
  setze(ErgTMax, z.TMax);
  setze(ErgTMin, z.TMin);
  setze(ErgTMittel, p.Geschosse > 0.0 ? z.TMittel / p.Geschosse : 0.0);
  setze(ErgTVLLuko, tLuko);
  setze(ErgVpLuko, korrekturLuko * lv.qEin);
  setze(ErgVpLukoBypass, korrekturLuko * lv.qBypass);
  setze(ErgELuko, eEin);
  setze(ErgELukoBypass, eBypass);
}
