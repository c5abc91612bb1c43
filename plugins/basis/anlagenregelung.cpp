#include "plugins/basis/anlagenregelung.h"

#include <cstring>
#include <string>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

constexpr uint8_t ModusWandheizgeraet = 0;
constexpr uint8_t ModusPellet = 1;
constexpr uint8_t HoechsterModus = 3;
constexpr double KesselUeberhoehung = 3.0;   // boiler target above the store target [K]
constexpr double KesselGrundtemperatur = 50.0;  // boiler target when nothing asks more [°C]
constexpr double UntererZielwertPellet = 45.0;  // lower sensor's target of mode 1 [°C]
constexpr double SolarUeberhoehung = 10.0;   // the solar loop may charge this far above the store [K]
constexpr double SolarAbstand = 3.0;         // the loop must lie this far above a candidate [K]
constexpr double AussentemperaturSolarbegrenzung = 5.0;  // [°C]
constexpr double SolarbegrenzungOhneKurve = 40.0;        // [°C]

}  // namespace

TSystemregelungRec StandardSystemregelung() {
  TSystemregelungRec d;
  std::memset(&d, 0, sizeof d);
  d.WWSolltemperatur = 45;
  d.WWZielwert = 60;
  d.Modus3Differenz = 10;
  d.HzgZielwert = 45;
  d.MinVorlauf = 30;
  d.MinAussentemperatur = -14;
  d.Aussentemperaturgrenze = 13;
  d.WWEinschaltdifferenz = 8;
  d.Reserve64 = 0;
  d.WWZielwertSommer = 60;
  d.WWZielwertWinter = 75;
  d.Waermeerzeuger = ModusWandheizgeraet;
  d.Wohnungsanwendung = 1;
  d.NurImSommer = 1;
  d.AlleTageGleich = 1;
  std::memset(d.Betriebszeiten, 1, sizeof d.Betriebszeiten);
  return d;
}

Tanlagenregelung::Tanlagenregelung(const TSystemregelungRec& daten) : m_daten(daten) {
  m_modus = m_daten.Waermeerzeuger;
  if (m_modus > HoechsterModus) {
    DebugMeldung("Anlagenregelung: Regelungsmodus " + std::to_string(m_modus) + " unbekannt, Modus 0 angenommen");
    m_modus = ModusWandheizgeraet;
  }
}

Tanlagenregelung Tanlagenregelung::Create() { return Tanlagenregelung(StandardSystemregelung()); }

Tanlagenregelung Tanlagenregelung::CreateKopie(const TSystemregelungRec& daten) { return Tanlagenregelung(daten); }

bool Tanlagenregelung::imSommer(const TSimZeit& zeit) const { return IstSommerzeitraum(zeit); }

double Tanlagenregelung::heizkurve(double aussen) const {
  const double grenze = m_daten.Aussentemperaturgrenze, auslegung = m_daten.MinAussentemperatur;
  const double fuss = m_daten.MinVorlauf, auslegungsvorlauf = m_daten.HzgZielwert;
  if (aussen > grenze) return fuss;
  if (aussen < auslegung || auslegung == grenze) return auslegungsvorlauf;
  const double steigung = (auslegungsvorlauf - fuss) / (auslegung - grenze);
  return aussen * steigung + (auslegungsvorlauf - auslegung * steigung);
}

double Tanlagenregelung::vorlaufSolltemperatur(double aussen) const {
  return m_modus == ModusPellet ? m_daten.HzgZielwert : heizkurve(aussen);
}

double Tanlagenregelung::warmwasserSolltemperatur(const TSimZeit& zeit, bool oben) const {
  if (oben) {
    if (m_modus == ModusPellet) return imSommer(zeit) ? m_daten.WWZielwertSommer : m_daten.WWZielwertWinter;
    return m_daten.WWZielwert;
  }
  switch (m_modus) {
    case ModusWandheizgeraet:
      return m_daten.WWZielwert - m_daten.WWEinschaltdifferenz;
    case ModusPellet:
      return UntererZielwertPellet;
    default:
      return m_daten.WWZielwert;
  }
}

bool Tanlagenregelung::inBetriebszeit(const TSimZeit& zeit) const {
  if (m_daten.NurImSommer == 1 && !imSommer(zeit)) return true;
  const int32_t wochentag = (zeit.TagDesJahres + 3) % 7;
  return m_daten.Betriebszeiten[wochentag][zeit.Stunde % 24] != 0;
}

bool Tanlagenregelung::heizAnforderung(bool anforderung, double aussen, double speicher) const {
  return anforderung && speicher < vorlaufSolltemperatur(aussen);
}

bool Tanlagenregelung::nachheizAnforderung(const TSimZeit& zeit, bool oben, double tOben, double tUnten,
                                           bool verzoegert) {
  const double ziel = warmwasserSolltemperatur(zeit, oben);
  const bool untenKalt = tUnten < ziel;
  if (!untenKalt) {
    m_unterSoll = false;
  } else if (!m_unterSoll) {
    m_unterSoll = true;
    m_verzoegerungsbeginn = zeit.Zaehler;
  }
  if (tOben < ziel) return true;
  if (!untenKalt) return false;
  return !verzoegert || zeit.Zaehler - m_verzoegerungsbeginn > Verzoegerung;
}

bool Tanlagenregelung::kesselAnforderung(const TSimZeit& zeit, bool oben, double tOben, double tUnten,
                                         bool verzoegert, bool heizbedarf, double aussen, double speicher) {
  return inBetriebszeit(zeit) &&
         (nachheizAnforderung(zeit, oben, tOben, tUnten, verzoegert) || heizAnforderung(heizbedarf, aussen, speicher));
}

double Tanlagenregelung::kesselSolltemperatur(const TSimZeit& zeit, double aussen, double tHeiz, double tWW) const {
  const double basis = warmwasserSolltemperatur(zeit, true) + KesselUeberhoehung;
  if (tWW < basis) return basis;
  const double kurve = heizkurve(aussen);
  return kurve > tHeiz ? kurve + KesselUeberhoehung : KesselGrundtemperatur;
}

double Tanlagenregelung::grenztemperatur(double t1, double t2, double t3) const {
  const double a = t2 < m_daten.WWZielwert ? m_daten.WWZielwert : t3 + SolarUeberhoehung;
  const double c = m_modus == ModusWandheizgeraet ? vorlaufSolltemperatur(AussentemperaturSolarbegrenzung)
                                                  : SolarbegrenzungOhneKurve;
  if (t1 - SolarAbstand > a) return a;
  if (t1 - SolarAbstand > c) return c;
  return t3 + SolarUeberhoehung;
}
