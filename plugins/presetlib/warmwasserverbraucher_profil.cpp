// The hot-water consumer before a run: the hourly draw table from the load
// profile, the circulation's design values, measured series and the fit of
// the draw to a given annual energy.
#include <algorithm>
#include <cmath>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/wwbedarfsberechnung.h"
#include "plugins/presetlib/ergebnisangebot.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wwrechnung.h"

namespace {

constexpr int32_t MaxAnpassungen = 11;   // rounds of the energy fit
constexpr double Anpassungsgenauigkeit = 0.001;

}  // namespace

void TWarmwasserverbraucher::vorausrechne(void*, bool& bereit, void* lage) {
  if (lage != nullptr) m_messdaten = static_cast<const TDatenimportRec*>(lage);
  if (m_messdaten != nullptr && m_messdaten->Aktiv == 0) m_messdaten = nullptr;
  TWWVerbraucherParameter& p = m_parameter;
  if (messdatenAktiv()) {
    const TDatenimportRec& e = *m_messdaten;
    // Measured energy and measured volume exclude each other in the result
    // choice; the volume wins when both are set.
    Ergrec* energie[] = {m_ergrecs[ErgMessEnergie].get(), m_ergrecs[ErgMessEnergieVorh].get()};
    Ergrec* volumen[] = {m_ergrecs[ErgMessVolumen].get(), m_ergrecs[ErgMessVolumenVorh].get()};
    for (int i = 0; i < 2; ++i) {
      if (e.MitWWEnergie != 0) {
        BieteAn(energie[i]);
        Verberge(volumen[i]);
      }
      if (e.MitWWVolumen != 0) {
        BieteAn(volumen[i]);
        Verberge(energie[i]);
      }
    }
    if (e.MitZirkulation != 0) {
      BieteAn(m_ergrecs[ErgMessZirk].get());
      BieteAn(m_ergrecs[ErgMessZirkVorh].get());
    }
    if (e.MitWWEnergie != 0 || e.MitWWVolumen != 0) {
      p.Solltemperatur = e.WWSolltemperatur;
      p.TKWFeb = e.KaltwasserFebruar;
      p.TKWAug = e.KaltwasserAugust;
      p.TagesVerbrauch = e.WWVerbrauchTag;
      p.Tagesangabe = 1;
    }
    const TMessspalte spalten[] = {{"E-WW Vorg", e.MitWWEnergie != 0, &m_messEnergie},
                                   {"Vp-WW vorg", e.MitWWVolumen != 0, &m_messVolumen},
                                   {"E-Zirk", e.MitZirkulation != 0, &m_messZirkulation}};
    // A run must not go on as if its draw were measured.
    if (!LeseMessreihen(e.Datei.str(), spalten)) bereit = false;
  } else {
    m_messEnergie.reset();
    m_messVolumen.reset();
    m_messZirkulation.reset();
  }

  m_profil = TLastgangProfil{};
  if (m_lastgang != nullptr) m_lastgang->getparams(&m_profil);
  else DebugMeldung("Warmwasserverbraucher ohne Lastgang: es wird kein Wasser gezapft");
  bereiteStundentabelleVor();
  uebernimmMessreihen();
}

TWarmwasserverbraucher::TZirkulation TWarmwasserverbraucher::zirkulation() const {
  const TWWVerbraucherParameter& p = m_parameter;
  TZirkulation z;
  if (p.ZirkRegelung == 1 || p.ZirkRegelung == 2) z.Spreizung = p.Solltemperatur - (p.ZirkEin + p.ZirkAus) / 2;
  else if (p.ZirkRegelung == 0 || p.ZirkRegelung == 3) z.Spreizung = p.ZirkSpreizung;
  z.Mitteltemperatur = p.ZirkRegelung > 3 ? 0.0 : p.Solltemperatur - z.Spreizung / 2;
  z.UA = p.ZirkVerlust * p.ZirkLaenge * 2;  // flow and return pipe
  if (p.ZirkRegelung < 4 && z.Spreizung > 0)
    z.Auslegungsstrom = z.UA * (z.Mitteltemperatur - m_umgebung) / (WasserWaermekapazitaet * z.Spreizung);
  return z;
}

double TWarmwasserverbraucher::zirkulationsstunden() const {
  const TWWVerbraucherParameter& p = m_parameter;
  switch (p.ZirkRegelung) {
    case 0:
    case 2: {
      double stunden = 0;
      TSimZeit uhr;
      for (int32_t tag = 0; tag < 365; ++tag) {
        if (p.Betriebstage[tag] == 0) continue;
        SetzeMinute(tag * 1440, uhr);
        const auto& zeile = p.ZirkZeiten[Tagesart(uhr, TFeiertagstabelle{})];
        stunden += static_cast<double>(std::count_if(std::begin(zeile), std::end(zeile), [](uint8_t s) { return s != 0; }));
      }
      return stunden;
    }
    case 1:
      return 24.0 * m_betriebstage;
    case 3:
      return static_cast<double>(std::count(m_impulsstunden.begin(), m_impulsstunden.end(), uint8_t{1}));
    default:
      return 0;
  }
}

// The draw of an operating day spreads with the profile's weights; the
// scale makes the weights of all operating days add up to operating days x
// daily volume. Days out of operation draw nothing.
void TWarmwasserverbraucher::bereiteStundentabelleVor() {
  TWWVerbraucherParameter& p = m_parameter;
  const std::span<const uint8_t, 365> tage(p.Betriebstage);
  if (p.ZirkRegelung == 3) pulsePlan(tage, p.ZirkStarts, p.ZirkLaufzeit, m_impulsstunden);
  else m_impulsstunden.fill(0);
  m_betriebstage = static_cast<int32_t>(std::count_if(tage.begin(), tage.end(), [](uint8_t t) { return t != 0; }));

  const TZirkulation z = zirkulation();
  m_zirkVerlust = p.Zirkulation != 0 ? (z.Mitteltemperatur - m_umgebung) * z.UA * zirkulationsstunden() * 3600 : 0.0;
  m_tagesenergie.fill(m_zirkVerlust / 3600 / 1000 / 365);  // [kWh]

  if (p.Tagesangabe != 0) m_tagesvolumen = p.TagesVerbrauch;
  else m_tagesvolumen = m_betriebstage > 0 ? p.Jahresverbrauch / m_betriebstage : 0.0;

  TSimZeit uhr;
  const TFeiertagstabelle keineFeiertage;
  double summe = 0;
  for (int32_t tag = 0; tag < 365; ++tag) {
    if (tage[static_cast<size_t>(tag)] == 0) continue;
    SetzeMinute(tag * 1440, uhr);
    summe += m_profil.Monat(uhr.Monat) * m_profil.Wochentag(Tagesart(uhr, keineFeiertage));
  }
  double skala = m_betriebstage * m_tagesvolumen / summe;
  if (!std::isfinite(skala)) skala = 0;

  const double deltaT = p.Solltemperatur - kaltwasserMittel();
  m_stunden.fill(0);
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const size_t tag = static_cast<size_t>(h / 24);
    if (tage[tag] == 0) continue;
    SetzeMinute(h * 60, uhr);
    const double liter = m_profil.Gewicht(uhr.Monat, Tagesart(uhr, keineFeiertage), uhr.Stunde) * skala;
    m_stunden[static_cast<size_t>(h)] = liter;
    m_tagesenergie[tag] += liter * WasserWaermekapazitaet / 3600 * deltaT / 1000;  // [kWh]
  }
  ermittleMaxima();
  p.Jahresverbrauch = m_betriebstage * m_tagesvolumen;
  m_jahresenergie = WasserWaermekapazitaet * p.Jahresverbrauch * deltaT;  // [J]
}

void TWarmwasserverbraucher::ermittleMaxima() {
  m_maxStunde = 0;
  double maxTag = 0, tagessumme = 0;
  for (size_t h = 0; h < m_stunden.size(); ++h) {
    if (h % 24 == 0) tagessumme = 0;
    tagessumme += m_stunden[h];
    m_maxStunde = std::max(m_maxStunde, m_stunden[h]);
    maxTag = std::max(maxTag, tagessumme);
  }
  m_maxTag = maxTag / 1000;  // [m³]
}

// A measured hour replaces the profile's litres: a volume directly, an
// energy [W over the hour] through the day's cold-water temperature.
void TWarmwasserverbraucher::uebernimmMessreihen() {
  if (!m_messVolumen && !m_messEnergie) return;
  setzeKaltwassermodell();
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const size_t i = static_cast<size_t>(h);
    if (m_messVolumen && MesswertGueltig((*m_messVolumen)[i])) m_stunden[i] = (*m_messVolumen)[i];
    if (m_messEnergie && MesswertGueltig((*m_messEnergie)[i])) {
      const double deltaT = m_parameter.Solltemperatur - m_kaltwasser[i / 24];
      m_stunden[i] = deltaT != 0 ? (*m_messEnergie)[i] * 3600 / WasserWaermekapazitaet / deltaT : 0.0;
    }
  }
  ermittleMaxima();
}

bool TWarmwasserverbraucher::mitMessEnergieOderVolumen() const {
  return messdatenAktiv() && (m_messdaten->MitWWEnergie != 0 || m_messdaten->MitWWVolumen != 0);
}

// The annual volume is scaled until the demand meets the target within
// 0.1 %, starting from 10,000 litres. A consumer that draws nothing (no
// operating day, no weight, no temperature lift) cannot be scaled: it
// reports its demand of 0 and a daily volume of 0.
void TWarmwasserverbraucher::passeEnergieAn(TWWBedarfsBerechnung& anfrage) {
  TWWVerbraucherParameter& p = m_parameter;
  if (anfrage.Art == 0) {
    anfrage.setEnergie(m_jahresenergie);
    anfrage.Jahresvolumen = p.Jahresverbrauch;
    return;
  }
  const double ziel = anfrage.getEnergie();
  p.Tagesangabe = 0;
  p.Jahresverbrauch = 10000;
  for (int32_t runde = 0; runde < MaxAnpassungen; ++runde) {
    bereiteStundentabelleVor();
    if (m_jahresenergie <= 0) {
      DebugMeldung("Warmwasserverbraucher: kein Verbrauch, der Energiebedarf kann nicht angepasst werden");
      anfrage.setEnergie(m_jahresenergie);
      break;
    }
    const double r = ziel / m_jahresenergie;
    if (std::abs(1 - r) < Anpassungsgenauigkeit) {
      anfrage.setEnergie(m_jahresenergie);
      break;
    }
    p.Jahresverbrauch *= r;
  }
  anfrage.Jahresvolumen = p.Jahresverbrauch;
  anfrage.Tagesvolumen = m_betriebstage > 0 ? p.Jahresverbrauch / m_betriebstage : 0.0;
}
