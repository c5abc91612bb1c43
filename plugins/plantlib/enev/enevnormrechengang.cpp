#include "plugins/plantlib/enev/enevnormrechengang.h"

#include <cmath>

#include "foundation/kern/simzeit.h"
#include "plugins/plantlib/enev/enevgebaeude.h"
#include "plugins/plantlib/enev/enevsolaranlage.h"
#include "plugins/plantlib/enev/enevtabellen.h"
#include "plugins/plantlib/enev/monatsanteile.h"

namespace {

constexpr int32_t Warmwasseranlage = 1;

// Days of month m (0 = January) of the calculation's year of 365 days.
double Tage(int32_t monat) { return Monatslaengen[static_cast<size_t>(monat)]; }

// Room temperature of month m [°C]: higher from May to September.
double Innentemperatur(int32_t monat) { return monat >= 4 && monat <= 8 ? 22.0 : 20.0; }

// Loss coefficients of the horizontal distribution pipes, the risers and
// the branch pipes [W/(m K)].
constexpr double U_V = 0.2;
constexpr double U_S = 0.255;
constexpr double U_A = 0.255;

// Load ratio of a heating month against the largest month; not above 0
// when the largest month gives no ratio.
double Belastung(const MonatsWerte& nutzenergie, int32_t monat) {
  return nutzenergie.Wert(monat) / nutzenergie.Maximum();
}

}  // namespace

EnEVNormRechengang::EnEVNormRechengang(const EnEVGebaeude& gebaeude, const EnEVSolaranlage& anlage)
    : m_gebaeude(&gebaeude), m_anlage(&anlage), m_randbedingungen(anlage, gebaeude) {}

void EnEVNormRechengang::rechne() {
  m_randbedingungen.berechne();
  berechneHeizungUebergabe();
  berechneHeizungVerteilung();
  berechneHeizungSpeicher();
  berechneHeizungErzeuger();
  berechneWWNutzenergie();
  berechneWWVerteilung();
  berechneWWUebergabe();
  berechneWWSpeicher();
  berechneWWErzeuger();
  berechneSolarertrag();
  m_energien.Solarpumpe = 0.05 * m_energien.Solarertrag.Summe();
}

void EnEVNormRechengang::berechneHeizungUebergabe() {
  MonatsWerte& uebergabe = m_energien.Heizwaerme_Uebergabe;
  uebergabe = MonatsWerte();
  if (m_gebaeude->Eingabeart != 1) return;
  const double eta_ce = 1.0 / (4.0 - (m_gebaeude->eta_L() + m_gebaeude->eta_C() + m_gebaeude->eta_B()));
  for (int32_t monat = 0; monat < 12; ++monat)
    uebergabe.setWert(monat, m_energien.Heizwaerme_Nutzenergie.Wert(monat) * (1.0 * 0.975 * 1.0 / eta_ce - 1.0));
}

// Losses of the heating pipes in the heated zone over the operating hours,
// at flow and return temperatures that fall with the month's load.
void EnEVNormRechengang::berechneHeizungVerteilung() {
  MonatsWerte& verteilung = m_energien.Heizwaerme_Verteilung;
  verteilung = MonatsWerte();
  if (m_gebaeude->Eingabeart != 1) return;
  const double L = m_gebaeude->GebaeudeLaenge;
  const double B = m_gebaeude->GebaeudeBreite;
  const double h = m_gebaeude->Etagenhoehe;
  const double n = m_gebaeude->AnzahlEtagen;
  const double L_V = 2.0 * L + 0.0325 * L * B + 6.0;
  const double L_S = 0.025 * L * B * h * n;
  const double L_A = 0.55 * L * B * n;
  const double leitwert = L_V * U_V + L_S * U_S + L_A * U_A;  // [W/K]
  const MonatsWerte& nutzenergie = m_energien.Heizwaerme_Nutzenergie;
  for (int32_t monat = 0; monat < 12; ++monat) {
    if (nutzenergie.Wert(monat) == 0.0) continue;
    const double beta = Belastung(nutzenergie, monat);
    if (!(beta > 0.0)) continue;
    const double t = 17.0 * (Tage(monat) * 17.0 / 24.0);  // [h]
    const double abnahme = std::exp(std::log(beta) / 1.2);
    const double theta_VL = 20.0 + (m_randbedingungen.VorlaufTemperatur - 20.0) * abnahme;
    const double theta_RL = 20.0 + (m_randbedingungen.RuecklaufTemperatur - 20.0) * abnahme;
    const double theta_m = (theta_VL + theta_RL) / 2.0;
    verteilung.setWert(monat, 0.001 * leitwert * (theta_m - 20.0) * t);
  }
}

void EnEVNormRechengang::berechneHeizungSpeicher() { m_energien.Heizwaerme_Speicher = MonatsWerte(); }

void EnEVNormRechengang::berechneHeizungErzeuger() {
  if (m_gebaeude->Eingabeart != 1) return;
  for (int32_t monat = 0; monat < 12; ++monat)
    m_energien.Heizwaerme_Erzeuger.setWert(monat, m_energien.Heizwaerme_Nutzenergie.Wert(monat) +
                                                      m_energien.Heizwaerme_Verteilung.Wert(monat) +
                                                      m_energien.Heizwaerme_Uebergabe.Wert(monat));
}

void EnEVNormRechengang::berechneWWNutzenergie() {
  const double jahresbedarf = m_gebaeude->Nettogrundflaeche() * m_randbedingungen.WWNutzwaermebedarf;  // [kWh/a]
  for (int32_t monat = 0; monat < 12; ++monat)
    m_energien.Warmwasser_Nutzenergie.setWert(monat, jahresbedarf / 365.0 * Tage(monat));
}

// Losses of the hot-water pipes: kept at 50 °C by a circulation, else at
// the mean temperature of pipes that cool down between draws.
void EnEVNormRechengang::berechneWWVerteilung() {
  const double L = m_gebaeude->GebaeudeLaenge;
  const double B = m_gebaeude->GebaeudeBreite;
  const double h = m_gebaeude->Etagenhoehe;
  const double n = m_gebaeude->AnzahlEtagen;
  const double L_A = 0.075 * L * B * n;
  double L_V, L_S, theta_V, theta_S, theta_A;
  if (m_anlage->hatZirkulation()) {
    L_V = 2.0 * L + 0.0125 * L * B;
    L_S = 0.075 * L * B * n * h;
    theta_V = theta_S = theta_A = 50.0;
  } else {
    L_V = L + 0.0625 * L * B;
    L_S = 0.038 * L * B * n * h;
    theta_V = 25.0 * std::pow(U_V, -0.2);
    theta_S = 25.0 * std::pow(U_S, -0.2);
    theta_A = 25.0 * std::pow(U_A, -0.2);
  }
  for (int32_t monat = 0; monat < 12; ++monat) {
    const double theta_i = Innentemperatur(monat);
    const double leistung =
        U_V * L_V * (theta_V - theta_i) + U_S * L_S * (theta_S - theta_i) + U_A * L_A * (theta_A - theta_i);  // [W]
    m_energien.Warmwasser_Verteilung.setWert(monat, 0.001 * leistung * Tage(monat) * 24.0);
  }
}

void EnEVNormRechengang::berechneWWUebergabe() { m_energien.Warmwasser_Uebergabe = MonatsWerte(); }

// The store's daily standby loss is given at 45 K over the room.
void EnEVNormRechengang::berechneWWSpeicher() {
  for (int32_t monat = 0; monat < 12; ++monat)
    m_energien.Warmwasser_Speicher.setWert(
        monat, (50.0 - Innentemperatur(monat)) * 1.2 / 45.0 * m_randbedingungen.WWSpeicherVerlust * Tage(monat));
}

void EnEVNormRechengang::berechneWWErzeuger() {
  for (int32_t monat = 0; monat < 12; ++monat)
    m_energien.Warmwasser_Erzeuger.setWert(
        monat, m_energien.Warmwasser_Nutzenergie.Wert(monat) + m_energien.Warmwasser_Verteilung.Wert(monat) +
                   m_energien.Warmwasser_Uebergabe.Wert(monat) + m_energien.Warmwasser_Speicher.Wert(monat));
}

void EnEVNormRechengang::berechneSolarertrag() {
  const bool wieWarmwasser = m_anlage->getAnlagenart() == Warmwasseranlage || istGrosseWWAnlage();
  const double jahresertrag =
      wieWarmwasser ? Q_sys() * f_NGA() * f_slr() * f_s_Vaux() * f_s_loss() + m_energien.Warmwasser_Speicher.Summe()
                    : Q_sys() * f_NGA() * f_slr() * f_s_loss() * f_h_T();
  const MonatsWerte& anteile = wieWarmwasser ? MonatsanteileWW : MonatsanteileKombi;
  for (int32_t monat = 0; monat < 12; ++monat)
    m_energien.Solarertrag.setWert(monat, anteile.Wert(monat) * jahresertrag);
}

double EnEVNormRechengang::f_K_w() const {
  const double Q_w = m_energien.Warmwasser_Erzeuger.Summe();
  const double Q = Q_w + m_energien.Heizwaerme_Erzeuger.Summe();
  return Q_w > 0.0 && Q > 0.0 ? Q_w / Q : 0.0;
}

double EnEVNormRechengang::slr() const {
  const double Q_w = m_energien.Warmwasser_Erzeuger.Summe();
  const double Q = Q_w + m_energien.Heizwaerme_Erzeuger.Summe();
  return Q_w > 0.0 && Q > 0.0 ? m_randbedingungen.Kollektorflaeche / Q : 0.0;
}

bool EnEVNormRechengang::istGrosseWWAnlage() const { return f_K_w() > 0.75 && slr() < 0.0015; }

// Annual yield of the reference system per collector area, a regression on
// the collector's characteristic values.
double EnEVNormRechengang::Q_sys() const {
  const EnEVRandbedingungen& rb = m_randbedingungen;
  const double e = rb.Konversionsfaktor;
  const double I = rb.IAM50;
  const double C = rb.Waermekapazitaet;
  const bool warmwasser = m_anlage->getAnlagenart() == Warmwasseranlage;
  double spezifisch;
  if (!warmwasser && !istGrosseWWAnlage())
    spezifisch = 199.0 * e - 16.3 * rb.k1 - 504.0 * rb.k2 + 133.0 * I - 0.59 * C - 23.5;
  else if (warmwasser && m_gebaeude->istKlein())
    spezifisch = 271.0 * e - 18.8 * rb.k1 - 653.0 * rb.k2 + 172.0 * I - 0.792 * C - 20.7;
  else
    spezifisch = 355.0 * e - 26.8 * rb.k1 - 992.0 * rb.k2 + 221.0 * I - 0.655 * C;
  return rb.Kollektorflaeche * spezifisch;
}

double EnEVNormRechengang::f_NGA() const {
  const double neigung = m_randbedingungen.Neigung;
  const double azimut = m_randbedingungen.Azimut;
  if (!(neigung >= 0.0 && neigung <= 90.0) || !(azimut >= -90.0 && azimut <= 90.0)) return 0.0;
  const bool kombi = m_anlage->getAnlagenart() != Warmwasseranlage && !istGrosseWWAnlage();
  return InterpoliereBilinear(kombi ? EnEVf_NGA_Kombi : EnEVf_NGA_WW, neigung, azimut);
}

double EnEVNormRechengang::f_slr() const {
  const double Q_w = m_energien.Warmwasser_Erzeuger.Summe();
  if (!(Q_w > 0.0)) return 1.0;
  const bool warmwasser = m_anlage->getAnlagenart() == Warmwasseranlage;
  if (!warmwasser && !istGrosseWWAnlage()) return InterpoliereBilinear(EnEVf_slr, slr(), f_K_w());
  const double verhaeltnis = m_randbedingungen.Kollektorflaeche / Q_w;
  if (!(verhaeltnis > 0.0)) return 1.0;
  const double konstante = warmwasser && m_gebaeude->istKlein() ? -2.73 : -2.0;
  return konstante - 0.6 * std::log(verhaeltnis);
}

double EnEVNormRechengang::f_s_Vaux() const {
  const double Q_w = m_energien.Warmwasser_Erzeuger.Summe();
  if (!(Q_w > 0.0)) return 1.0;
  if (m_anlage->getAnlagenart() != Warmwasseranlage) return istGrosseWWAnlage() ? 1.0 : 0.0;
  if (!m_gebaeude->istKlein()) return 1.0;
  return 1.12 - 2.36 * m_randbedingungen.Bereitschaftsvolumen / Q_w;
}

double EnEVNormRechengang::f_s_loss() const {
  const EnEVRandbedingungen& rb = m_randbedingungen;
  const double Q_w = m_energien.Warmwasser_Erzeuger.Summe();
  if (!(Q_w > 0.0)) return 1.0;
  if (m_anlage->getAnlagenart() == Warmwasseranlage) {
    if (!m_gebaeude->istKlein() || !(rb.Bereitschaftsvolumen > 0.0)) return 1.0;
    return 1.22 - 0.464 * std::sqrt(Q_w) * rb.WWSpeicherVerlust / rb.Bereitschaftsvolumen;
  }
  if (istGrosseWWAnlage()) return 1.0;
  // Specific loss of the stores [W/(K l)] against that of the reference store.
  double q;
  if (m_anlage->istKombispeicher()) {
    if (!(rb.Kombispeichervolumen > 0.0)) return 1.0;
    q = (rb.KombispeicherVerlust * 1000.0 / 24.0 / 45.0) / rb.Kombispeichervolumen;
  } else {
    const double volumen = rb.Bereitschaftsvolumen + rb.Puffervolumen;
    if (!(volumen > 0.0)) return 1.0;
    q = (rb.WWSpeicherVerlust * 1000.0 / 24.0 / 45.0 + rb.PufferVerlust * 1000.0 / 24.0 / 45.0) / volumen;
  }
  return 1.07 -
         0.07 * q /
             ((0.0447 * std::sqrt(Q_w) + 0.14 * std::sqrt(rb.Bezugsvolumen)) / (0.10187 * Q_w + rb.Bezugsvolumen));
}

double EnEVNormRechengang::f_h_T() const {
  if (m_anlage->getAnlagenart() == Warmwasseranlage) return 1.0;
  const double mittel = (m_randbedingungen.VorlaufTemperatur + m_randbedingungen.RuecklaufTemperatur) / 2.0;
  return InterpoliereBilinear(EnEVf_h_T, mittel, slr());
}

bool EnEVNormRechengang::hatUndefinierteFaktoren() const {
  const EnEVRandbedingungen& rb = m_randbedingungen;
  const double Q_w = m_energien.Warmwasser_Erzeuger.Summe();
  if (!(Q_w > 0.0) || !(Q_w + m_energien.Heizwaerme_Erzeuger.Summe() > 0.0)) return true;
  const bool warmwasser = m_anlage->getAnlagenart() == Warmwasseranlage;
  if (warmwasser || istGrosseWWAnlage()) {
    if (!(rb.Kollektorflaeche / Q_w > 0.0)) return true;
  } else if (m_anlage->istKombispeicher() ? !(rb.Kombispeichervolumen > 0.0)
                                          : !(rb.Bereitschaftsvolumen + rb.Puffervolumen > 0.0)) {
    return true;
  }
  if (m_gebaeude->Eingabeart == 1) {
    const MonatsWerte& nutzenergie = m_energien.Heizwaerme_Nutzenergie;
    for (int32_t monat = 0; monat < 12; ++monat)
      if (nutzenergie.Wert(monat) != 0.0 && !(Belastung(nutzenergie, monat) > 0.0)) return true;
  }
  return false;
}
