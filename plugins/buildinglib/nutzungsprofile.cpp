#include "plugins/buildinglib/nutzungsprofile.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/buildinglib/gebaeudefehler.h"

namespace {

constexpr const char* KeinProfil = "999999";

// Reads the comma-separated list `text` into `ziel` when it holds exactly
// `anzahl` values; a shorter or longer list is left unused. The values have
// a decimal point, as a decimal comma could not stand in a comma-separated
// list. `ort` names the list in the message for a value that is no number.
void liesListe(const std::string& text, size_t anzahl, double* ziel, const std::string& ort) {
  const std::vector<std::string> felder = ZerlegeString(text, ',');
  if (felder.size() != anzahl) return;
  for (size_t i = 0; i < anzahl; ++i) {
    if (!LiesZahlGanz(Trim(felder[i]), '.', ziel[i]))
      KeinWertFehler(ort, felder[i], "Zahl");
  }
}

}  // namespace

void TProfiles::Load(const TXMLProfileList& profile) {
  constexpr size_t Monatswerte = 12, Wochenwerte = 7, Tageswerte = 24;
  const size_t anzahl = static_cast<size_t>(profile.Count());
  m_namen.assign(anzahl, std::string());
  m_tabellen.assign(anzahl, TTabelle{});
  m_aktuell.assign(anzahl, 0.0);
  for (size_t p = 0; p < anzahl; ++p) {
    const TXMLProfile eintrag = profile.Item(static_cast<int32_t>(p));
    TTabelle& tabelle = m_tabellen[p];
    m_namen[p] = eintrag.Id();
    const std::string ort = eintrag.Pfad() + "/";
    liesListe(eintrag.Jahreswerte(), Monatswerte, &tabelle[Monate], ort + "Jahreswerte");
    liesListe(eintrag.Wochenwerte(), Wochenwerte, &tabelle[Wochentage], ort + "Wochenwerte");
    // Missing rows leave their days 0; rows past the seventh are not read.
    const TXMLString_List tage = eintrag.Tageswerte();
    const size_t zeilen = std::min(Wochenwerte, static_cast<size_t>(tage.Count()));
    for (size_t tag = 0; tag < zeilen; ++tag)
      liesListe(tage.Item(static_cast<int32_t>(tag)), Tageswerte, &tabelle[Stunden + tag * Tageswerte],
                ort + "Tageswerte[" + std::to_string(tag) + "]");
  }
}

int32_t TProfiles::IndexOf(const std::string& id) const {
  if (id == KeinProfil) return OhneProfil;
  for (size_t i = 0; i < m_namen.size(); ++i)
    if (m_namen[i] == id) return static_cast<int32_t>(i);
  throw EInitialization("ProfileIndex<0");
}

double TProfiles::Value(int32_t index) const {
  if (index < 0 || index >= Count()) return 0.0;
  return m_aktuell[static_cast<size_t>(index)];
}

double TProfiles::Largest(int32_t index) const {
  if (index < 0 || index >= Count()) return 0.0;
  const TTabelle& t = m_tabellen[static_cast<size_t>(index)];
  const auto groesster = [&](size_t von, size_t bis) {
    return *std::max_element(t.begin() + static_cast<std::ptrdiff_t>(von), t.begin() + static_cast<std::ptrdiff_t>(bis)) / 100.0;
  };
  return groesster(Monate, Tabellenlaenge) * groesster(Wochentage, Monate) * groesster(Stunden, Wochentage);
}

void TProfiles::Advance(const TSimZeit& zeit) {
  if (zeit.MinuteDesTages % 60 != 0) return;
  const size_t tag = static_cast<size_t>((zeit.TagDesJahres + 3) % 7);
  const size_t stunde = Stunden + tag * 24 + zeit.Stunde;
  const size_t monat = Monate + zeit.Monat - 1;
  for (size_t p = 0; p < m_tabellen.size(); ++p) {
    const TTabelle& t = m_tabellen[p];
    m_aktuell[p] = t[monat] / 100.0 * (t[Wochentage + tag] / 100.0) * (t[stunde] / 100.0);
  }
}
