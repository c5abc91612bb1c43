// The process-heat load before a run: the hourly demand table from the load
// profile and the measured demand that replaces it hour by hour.
#include <algorithm>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/presetlib/ergebnisangebot.h"
#include "plugins/presetlib/prozesswaerme.h"

namespace {

// Below this a sum of weights counts as none.
constexpr double KeinGewicht = 1e-10;

}  // namespace

void TProzesswaerme::vorausrechne(void*, bool& bereit, void* lage) {
  m_profil = TLastgangProfil{};
  if (m_lastgang != nullptr) m_lastgang->getparams(&m_profil);
  else DebugMeldung("ProzesswaErme ohne Lastgang: es wird keine WaErme bezogen");
  bereiteStundentabelleVor();

  if (lage != nullptr) m_messdaten = static_cast<const TProzesswaermeImportRec*>(lage);
  if (m_messdaten != nullptr && m_messdaten->Aktiv == 0) m_messdaten = nullptr;
  m_messung.reset();
  const TProzesswaermeImportRec* e = Messdaten();
  if (e == nullptr) return;
  BieteAn(findeErgrecKurz("E-PW Mess."));
  BieteAn(findeErgrecKurz("E-PW Messw. vorh."));
  m_parameter.Vorlauftemperatur = e->Vorlauftemperatur;
  m_parameter.MinVorlauftemperatur = e->MinVorlauftemperatur;
  m_parameter.Ruecklauftemperatur = e->Ruecklauftemperatur;
  const TMessspalte spalten[] = {{"E-PW Vorg.", true, &m_messung}};
  // A run must not go on as if its demand were measured.
  if (!LeseMessreihen(e->Datei.str(), spalten)) bereit = false;
  uebernimmMessreihe();
}

// The days' share of the year follows the month and weekday weights, the
// hours' share of the day the hourly weights; the scale makes the table add
// up to operating days x daily demand.
void TProzesswaerme::bereiteStundentabelleVor() {
  const TProzesswaermeParameter& p = m_parameter;
  const std::span<const uint8_t, 365> tage(p.Betriebstage);
  m_betriebstage = ZaehleBetriebstage(tage);

  TSimZeit uhr;
  const TFeiertagstabelle keineFeiertage;
  double summe = 0;
  for (int32_t tag = 0; tag < 365; ++tag) {
    if (tage[static_cast<size_t>(tag)] == 0) continue;
    SetzeMinute(tag * MinutenProTag, uhr);
    summe += m_profil.Monat(uhr.Monat) * m_profil.Wochentag(Tagesart(uhr, keineFeiertage));
  }
  const double skala = summe > KeinGewicht ? m_betriebstage * p.Tagesbedarf / summe : 0.0;

  std::array<double, 7> zeilengewicht{};
  for (int32_t tagesart = 0; tagesart < 7; ++tagesart) {
    double zeile = 0;
    for (int32_t h = 0; h < 24; ++h) zeile += m_profil.Stunde(tagesart, h);
    zeilengewicht[static_cast<size_t>(tagesart)] = zeile > KeinGewicht ? 1 / zeile : 0.0;
  }

  m_stunden.fill(0);
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    if (tage[static_cast<size_t>(h / 24)] == 0) continue;
    SetzeMinute(h * 60, uhr);
    const int32_t tagesart = Tagesart(uhr, keineFeiertage);
    m_stunden[static_cast<size_t>(h)] = skala * m_profil.Monat(uhr.Monat) * m_profil.Wochentag(tagesart) *
                                        m_profil.Stunde(tagesart, uhr.Stunde) *
                                        zeilengewicht[static_cast<size_t>(tagesart)];
  }
  ermittleSummen();
}

// A measured hour [W] replaces the profile's demand of that hour; the
// annual figures are those of the table the run then draws, measured and
// profile hours alike.
void TProzesswaerme::uebernimmMessreihe() {
  if (m_messung)
    for (size_t h = 0; h < m_stunden.size(); ++h)
      if (MesswertGueltig((*m_messung)[h])) m_stunden[h] = (*m_messung)[h] * 3600;
  ermittleSummen();
}

void TProzesswaerme::ermittleSummen() {
  m_jahresbedarf = 0;
  m_maxStunde = 0;
  for (double stunde : m_stunden) {
    m_jahresbedarf += stunde;
    m_maxStunde = std::max(m_maxStunde, stunde);
  }
}
