#include "foundation/kern/bytestrom.h"

#include <sys/stat.h>

#include <algorithm>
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
  const auto zuGross = [&] {
    return QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist groESZer als %d Bytes", {dateiname, hoechstens});
  };
  // The bytes go into one block of the file's size, one byte more telling
  // a file that grew since; a file that tells no size (a pipe) is read in
  // doubling pieces.
  struct stat info {};
  size_t erwartet = 64 * 1024;
  if (::fstat(::fileno(datei.get()), &info) == 0 && S_ISREG(info.st_mode)) {
    if (static_cast<uintmax_t>(info.st_size) > hoechstens) throw zuGross();
    erwartet = static_cast<size_t>(info.st_size) + 1;
  }
  std::vector<uint8_t> daten(erwartet);
  size_t gelesen = 0;
  for (;;) {
    if (gelesen == daten.size()) {
      if (gelesen > hoechstens) throw zuGross();
      daten.resize(gelesen + std::min(gelesen, hoechstens - (gelesen - 1)));
    }
    const size_t neu = std::fread(daten.data() + gelesen, 1, daten.size() - gelesen, datei.get());
    if (neu == 0) break;
    gelesen += neu;
  }
  if (std::ferror(datei.get()))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {dateiname});
  if (gelesen > hoechstens) throw zuGross();
  daten.resize(gelesen);
  return daten;
}
