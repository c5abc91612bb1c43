#include "app/messdaten/jahrestabelle.h"

#include <cstring>
#include <stdexcept>

#include "app/messdaten/messdatenbeschreibung.h"
#include "foundation/kern/datumsformat.h"

TJahrestabelle::TJahrestabelle(int32_t jahr, int32_t intervallMinuten, int32_t datensaetze)
    : m_jahr(jahr), m_intervall(intervallMinuten), m_zeilen(TageImKalenderjahr(jahr) * 1440 / intervallMinuten) {
  m_spalten.resize(static_cast<size_t>(datensaetze));
  for (TSpalte& s : m_spalten) s.Zellen.assign(static_cast<size_t>(m_zeilen), TZelle{{}, 0});
  Koepfe.resize(static_cast<size_t>(datensaetze + Zeitspalten));
  Spaltenbreiten.resize(static_cast<size_t>(datensaetze + Zeitspalten));
}

std::string_view TJahrestabelle::Text(int32_t zeile, int32_t datensatz) const {
  const TSpalte& s = m_spalten[static_cast<size_t>(datensatz)];
  const TZelle& z = s.Zellen[static_cast<size_t>(zeile)];
  if (z.Laenge != TZelle::Lang) return std::string_view(z.Zeichen, z.Laenge);
  uint32_t stelle = 0, laenge = 0;
  std::memcpy(&stelle, z.Zeichen, sizeof stelle);
  std::memcpy(&laenge, s.Lang.data() + stelle, sizeof laenge);
  return std::string_view(s.Lang).substr(stelle + sizeof laenge, laenge);
}

void TJahrestabelle::Setze(int32_t zeile, int32_t datensatz, std::string_view text) {
  TSpalte& s = m_spalten[static_cast<size_t>(datensatz)];
  TZelle& z = s.Zellen[static_cast<size_t>(zeile)];
  if (text.size() <= sizeof z.Zeichen) {
    std::memcpy(z.Zeichen, text.data(), text.size());
    z.Laenge = static_cast<uint8_t>(text.size());
    return;
  }
  // A long text takes the place of the cell's long text when it fits
  // there, else a new one at the end of the store.
  uint32_t laenge = 0, stelle = 0, platz = 0;
  if (s.Lang.size() + sizeof laenge + text.size() > UINT32_MAX)
    throw std::length_error("the long texts of a column exceed 4 GB");
  laenge = static_cast<uint32_t>(text.size());
  if (z.Laenge == TZelle::Lang) {
    std::memcpy(&stelle, z.Zeichen, sizeof stelle);
    std::memcpy(&platz, s.Lang.data() + stelle, sizeof platz);
  }
  if (z.Laenge != TZelle::Lang || laenge > platz) {
    stelle = static_cast<uint32_t>(s.Lang.size());
    s.Lang.append(sizeof laenge + text.size(), '\0');
  }
  std::memcpy(s.Lang.data() + stelle, &laenge, sizeof laenge);
  std::memcpy(s.Lang.data() + stelle + sizeof laenge, text.data(), text.size());
  std::memcpy(z.Zeichen, &stelle, sizeof stelle);
  z.Laenge = TZelle::Lang;
}

void TJahrestabelle::Leere(int32_t datensatz) {
  TSpalte& s = m_spalten[static_cast<size_t>(datensatz)];
  s.Zellen.assign(s.Zellen.size(), TZelle{{}, 0});
  s.Lang.clear();
}

double TJahrestabelle::Zeitpunkt(int32_t zeile) const {
  return Jahresanfang(m_jahr) + static_cast<double>(zeile) * m_intervall / 1440.0;
}

TZahlenformat FormatMitVierstelligemJahr(const TZahlenformat& format) {
  TZahlenformat mit = format;
  std::string& muster = mit.KurzesDatumsformat;
  const auto istY = [](char c) { return c == 'y' || c == 'Y'; };
  for (size_t i = 0; i < muster.size();) {
    if (!istY(muster[i])) {
      ++i;
      continue;
    }
    size_t ende = i;
    while (ende < muster.size() && istY(muster[ende])) ++ende;
    if (ende - i >= 4) return mit;  // four-digit years already
    i = ende;
  }
  for (size_t i = 0; i + 1 < muster.size(); ++i)
    if (istY(muster[i]) && istY(muster[i + 1])) {
      muster.replace(i, 2, "yyyy");
      break;
    }
  return mit;
}

std::string Datumstext(double zeitpunkt, const TZahlenformat& format) {
  return DatumZeitText(format.KurzesDatumsformat, zeitpunkt, format);
}

std::string Uhrzeittext(double zeitpunkt, const TZahlenformat& format) { return DatumZeitText("hh:nn", zeitpunkt, format); }
