#include "app/messdaten/jahrestabelle.h"

#include <cstring>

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
  uint32_t index = 0;
  std::memcpy(&index, z.Zeichen, sizeof index);
  return s.Lang[index];
}

void TJahrestabelle::Setze(int32_t zeile, int32_t datensatz, std::string_view text) {
  TSpalte& s = m_spalten[static_cast<size_t>(datensatz)];
  TZelle& z = s.Zellen[static_cast<size_t>(zeile)];
  if (text.size() <= sizeof z.Zeichen) {
    std::memcpy(z.Zeichen, text.data(), text.size());
    z.Laenge = static_cast<uint8_t>(text.size());
    return;
  }
  // A long text takes the side slot the cell already has, else a new one.
  uint32_t index = static_cast<uint32_t>(s.Lang.size());
  if (z.Laenge == TZelle::Lang)
    std::memcpy(&index, z.Zeichen, sizeof index);
  else
    s.Lang.emplace_back();
  s.Lang[index].assign(text);
  std::memcpy(z.Zeichen, &index, sizeof index);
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
