// The step parts both air systems share: the weather with the outdoor
// humidity estimate, the fan's reference and the building's demand with
// its date window, the circuit's inlet in heating and the fuel saved.
#include <algorithm>
#include <cmath>

#include "plugins/airlib/feuchteluft.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/basis/einsparung.h"

namespace {

constexpr double Normdruck = 101325.0;            // [Pa]
constexpr double HeizgrenzeTagesmittel = 14.0;    // [°C]
constexpr double UmluftFeuchte = 0.5;             // room air's relative humidity [-]
constexpr int32_t NeustartStunde = 7;
// Below this warming of the air its enthalpy gain gives no capacity flow [K].
constexpr double MindesterwaermungKapazitaet = 0.01;

}  // namespace

bool ImZeitfenster(const Luftkreisregelung& r, int32_t tag) {
  if (!r.MaxRaumtempNachProfil) return false;
  const int32_t von = r.ProfilVonTag, bis = r.ProfilBisTag;
  if (von < bis) return von < tag && tag < bis;
  if (von > bis) return tag < bis || tag > von;
  return false;
}

// Saturated air at the outdoor temperature holds at most what the outdoor
// air holds; the lowest value since the morning stands for the day's
// humidity, which the night's dew point caps.
double Aussenfeuchte(double bisher, double tAussen, const TSimZeit& zeit) {
  const double x = FeuchteLuft::MischungsverhaeltnisAusRelFeuchte(tAussen, Normdruck, 1.0);
  if (zeit.Stunde == NeustartStunde && zeit.Minute == 0) return x;
  return std::min(bisher, x);
}

void TLuftanlage::rechneWetter(const TSimZeit& zeit) {
  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  Luftkreiszustand& z = m_schritt.Luft;
  z.xAussen = Aussenfeuchte(z.xAussen, aussentemperatur(), zeit);
}

double TLuftanlage::bezugstemperatur() const {
  return m_vorwaermung ? aussentemperatur() : m_schritt.Gebaeude.TZwangsbelueftet;
}

bool TLuftanlage::heizbedarf(double t, const TSimZeit& zeit) const {
  if (ImZeitfenster(m_regelung, zeit.TagDesJahres)) return m_schritt.Gebaeude.TSoll + m_regelung.Ueberhitzung > t;
  return t < m_regelung.MaxRaumtemperatur;
}

double TLuftanlage::kollektorluftKapazitaet() const {
  const Luftkreiszustand& z = m_schritt.Luft;
  const double erwaermung = z.TAus - z.TEin;  // [K]
  if (!(z.CAus > 0.0) || std::fabs(erwaermung) < MindesterwaermungKapazitaet) return z.CAus;
  return aktuell(m_dhLuft) / erwaermung;
}

void TLuftanlage::setzeHeizungseinlass() {
  Luftkreiszustand& z = m_schritt.Luft;
  if (m_umluft) {
    z.TEin = m_schritt.Gebaeude.TAbluft;
    z.xEin = FeuchteLuft::MischungsverhaeltnisAusRelFeuchte(z.TEin, Normdruck, UmluftFeuchte);
  } else {
    z.TEin = aussentemperatur();
    z.xEin = z.xAussen;
  }
}

bool TLuftanlage::heiztag(const TSimZeit& zeit) const {
  const int32_t tag = std::clamp(zeit.TagDesJahres, 1, 365);
  return m_wetter.Tagesmittel[tag - 1] < HeizgrenzeTagesmittel;
}

// Without a boiler in use its efficiency is 0: nothing is saved then,
// rather than an endless fuel power.
void TLuftanlage::setzeEinsparung(double q) {
  const TSystemdaten& block = Systemdatenblock();
  const double nutzungsgrad = block.Referenzflag != 0 ? block.Referenznutzungsgrad : m_schritt.Kessel.Nutzungsgrad;
  SetzeEinsparung(*m_ergrecs[m_ergEinsparung], *m_ergrecs[m_ergCO2], q, nutzungsgrad,
                  Einsparungsheizwert(block, m_brennstoff), m_brennstoff);
}
