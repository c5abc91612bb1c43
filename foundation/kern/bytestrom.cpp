#include "foundation/kern/bytestrom.h"

#include <cstdio>
#include <memory>

#include "foundation/kern/fehler.h"

namespace {
[[noreturn]] void zuKurz(size_t position, size_t erwartet, size_t vorhanden) {
  throw QuelException::Fmt(FehlerDatenBeschaedigt,
                           "Die Daten sind unvollstaEndig oder beschaEdigt (Position %d: %d Bytes erwartet, %d vorhanden)",
                           {position, erwartet, vorhanden});
}
}  // namespace

void TByteLeser::Pruefe(size_t anzahl) const {
  if (anzahl > Rest()) zuKurz(m_pos, anzahl, Rest());
}

void TByteLeser::Gehe(size_t position) {
  if (position > m_groesse) zuKurz(position, 0, m_groesse);
  m_pos = position;
}

void TByteSchreiber::SchreibeBytes(const void* quelle, size_t anzahl) {
  if (m_block) {
    if (anzahl > m_kapazitaet - m_pos)
      throw QuelException::Fmt(FehlerDatenBeschaedigt, "Der Puffer ist zu klein (%d Bytes frei, %d Bytes benoEtigt)",
                               {m_kapazitaet - m_pos, anzahl});
    if (anzahl) std::memcpy(m_block + m_pos, quelle, anzahl);
  } else {
    const auto* bytes = static_cast<const uint8_t*>(quelle);
    m_vektor.insert(m_vektor.end(), bytes, bytes + anzahl);
  }
  m_pos += anzahl;
}

void TByteSchreiber::SchreibeNullen(size_t anzahl) {
  static const uint8_t nullen[256] = {};
  while (anzahl > 0) {
    const size_t stueck = anzahl < sizeof nullen ? anzahl : sizeof nullen;
    SchreibeBytes(nullen, stueck);
    anzahl -= stueck;
  }
}

std::vector<uint8_t> LeseDateiBytes(const std::string& dateiname, size_t hoechstens) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(std::fopen(dateiname.c_str(), "rb"), &std::fclose);
  if (!datei) throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {dateiname});
  std::vector<uint8_t> daten;
  uint8_t puffer[65536];
  size_t gelesen = 0;
  while ((gelesen = std::fread(puffer, 1, sizeof puffer, datei.get())) > 0) {
    if (daten.size() + gelesen > hoechstens)
      throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist groESZer als %d Bytes", {dateiname, hoechstens});
    daten.insert(daten.end(), puffer, puffer + gelesen);
  }
  if (std::ferror(datei.get()))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {dateiname});
  return daten;
}
