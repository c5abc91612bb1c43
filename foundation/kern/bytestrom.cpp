#include "foundation/kern/bytestrom.h"

#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/kern/fehler.h"
#include "foundation/kern/lesedatei.h"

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

namespace {

[[noreturn]] void nichtLesbar(const std::string& dateiname) {
  throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden", {dateiname});
}

// Reads the file into a buffer of bytes (std::vector<uint8_t> or
// std::string); false for a file that does not exist.
template <typename TPuffer>
bool leseDatei(const std::string& dateiname, size_t hoechstens, TPuffer& daten) {
  const TLesedatei datei = OeffneGewoehnlicheDatei(dateiname);
  if (datei.KeineGewoehnliche)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist keine gewoEhnliche Datei und wird nicht gelesen",
                             {dateiname});
  if (datei.Fd < 0) {
    if (errno == ENOENT) return false;
    nichtLesbar(dateiname);
  }
  const int fd = datei.Fd;
  const struct TSchliesser {
    int fd;
    ~TSchliesser() { ::close(fd); }
  } schliesser{fd};
  const auto zuGross = [&] {
    return QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist groESZer als %d Bytes", {dateiname, hoechstens});
  };
  if (datei.Groesse > hoechstens) throw zuGross();
  // One block of the file's size, one byte more telling a file that grew
  // since; a file that tells no size (under /proc) grows in doubling pieces.
  daten.resize(std::max<size_t>(static_cast<size_t>(datei.Groesse) + 1, 4096));
  size_t gelesen = 0;
  for (;;) {
    if (gelesen == daten.size()) {
      if (gelesen > hoechstens) throw zuGross();
      daten.resize(gelesen + std::min(gelesen, hoechstens - (gelesen - 1)));
    }
    const ssize_t neu = ::read(fd, daten.data() + gelesen, daten.size() - gelesen);
    if (neu < 0 && errno == EINTR) continue;
    if (neu < 0) nichtLesbar(dateiname);
    if (neu == 0) break;
    gelesen += static_cast<size_t>(neu);
  }
  if (gelesen > hoechstens) throw zuGross();
  daten.resize(gelesen);
  return true;
}

}  // namespace

std::vector<uint8_t> LeseDateiBytes(const std::string& dateiname, size_t hoechstens) {
  std::vector<uint8_t> daten;
  if (!leseDatei(dateiname, hoechstens, daten)) nichtLesbar(dateiname);
  return daten;
}

std::optional<std::string> LeseTextdatei(const std::string& dateiname, size_t hoechstens) {
  std::string text;
  if (!leseDatei(dateiname, hoechstens, text)) return std::nullopt;
  return text;
}

bool LeseDateianfang(const std::string& dateiname, void* ziel, size_t anzahl) {
  const TLesedatei datei = OeffneGewoehnlicheDatei(dateiname);
  if (datei.Fd < 0) return false;
  std::vector<uint8_t> anfang(anzahl);
  size_t gelesen = 0;
  while (gelesen < anzahl) {
    const ssize_t neu = ::pread(datei.Fd, anfang.data() + gelesen, anzahl - gelesen, static_cast<off_t>(gelesen));
    if (neu < 0 && errno == EINTR) continue;
    if (neu <= 0) break;
    gelesen += static_cast<size_t>(neu);
  }
  ::close(datei.Fd);
  if (gelesen < anzahl) return false;
  if (anzahl) std::memcpy(ziel, anfang.data(), anzahl);
  return true;
}
