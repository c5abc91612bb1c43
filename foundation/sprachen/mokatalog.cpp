#include "foundation/sprachen/mokatalog.h"

#include <cstdint>
#include <vector>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicGetauscht = 0xde120495;  // written on a big-endian machine
constexpr size_t kKopfGroesse = 28;

uint32_t getauscht(uint32_t wert) {
  return (wert >> 24) | ((wert >> 8) & 0xff00u) | ((wert << 8) & 0xff0000u) | (wert << 24);
}

// Reads the 32-bit numbers of the file in the byte order its magic number gives.
class TMoLeser {
 public:
  explicit TMoLeser(const std::vector<uint8_t>& daten) : m_daten(daten), m_leser(daten.data(), daten.size()) {}

  void SetzeGetauscht(bool getauschtesFormat) { m_getauscht = getauschtesFormat; }
  uint32_t Zahl(size_t position) {
    m_leser.Gehe(position);
    const uint32_t wert = m_leser.Lese<uint32_t>();
    return m_getauscht ? getauscht(wert) : wert;
  }

  // The string of table entry i, which must lie wholly in the file and end
  // with the NUL the format puts after it. Up to its first NUL: the singular
  // of an entry with plural forms.
  std::string Text(size_t tabelle, uint32_t i) {
    const uint32_t laenge = Zahl(tabelle + 8 * size_t{i});
    const uint32_t offset = Zahl(tabelle + 8 * size_t{i} + 4);
    m_leser.Gehe(offset);
    m_leser.Pruefe(size_t{laenge} + 1);
    const char* anfang = reinterpret_cast<const char*>(m_daten.data()) + offset;
    if (anfang[laenge] != '\0')
      throw QuelException::Fmt(FehlerDatenBeschaedigt, "Text %d endet nicht an Position %d", {i, offset + laenge});
    const std::string_view text(anfang, laenge);
    return std::string(text.substr(0, text.find('\0')));
  }

 private:
  const std::vector<uint8_t>& m_daten;
  TByteLeser m_leser;
  bool m_getauscht = false;
};

}  // namespace

TMoKatalog TMoKatalog::Lade(const std::string& dateiname) {
  const std::vector<uint8_t> daten = LeseDateiBytes(dateiname, MaxGroesse);
  TMoKatalog katalog;
  try {
    TMoLeser leser(daten);
    if (daten.size() < kKopfGroesse) throw QuelException(FehlerDatenBeschaedigt, "Der Dateikopf fehlt");
    const uint32_t magic = leser.Zahl(0);
    if (magic != kMagic && magic != kMagicGetauscht)
      throw QuelException(FehlerDatenBeschaedigt, "Die Datei ist kein Sprachkatalog");
    leser.SetzeGetauscht(magic == kMagicGetauscht);
    const uint32_t revision = leser.Zahl(4);
    if ((revision >> 16) > 1) throw QuelException::Fmt(FehlerDatenBeschaedigt, "Unbekannte Version %d", {revision >> 16});
    const uint32_t anzahl = leser.Zahl(8);
    const size_t originale = leser.Zahl(12);
    const size_t uebersetzungen = leser.Zahl(16);
    // Each entry takes 8 bytes in each of the two tables; a count that cannot
    // fit is refused before anything is allocated for it.
    if (anzahl > daten.size() / 16)
      throw QuelException::Fmt(FehlerDatenBeschaedigt, "%d EintraEge passen nicht in %d Bytes", {anzahl, daten.size()});
    katalog.m_eintraege.reserve(anzahl);
    for (uint32_t i = 0; i < anzahl; ++i) {
      std::string msgid = leser.Text(originale, i);
      std::string msgstr = leser.Text(uebersetzungen, i);
      if (msgid.empty())
        katalog.m_kopf = std::move(msgstr);
      else if (UebersetzungPasstZuFormat(msgid, msgstr))
        katalog.m_eintraege.emplace(std::move(msgid), std::move(msgstr));
    }
  } catch (const QuelException& fehler) {
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Der Sprachkatalog %s ist beschaEdigt: %s",
                             {dateiname, std::string(fehler.what())});
  }
  return katalog;
}

std::string TMoKatalog::Kopffeld(std::string_view name) const {
  for (size_t anfang = 0; anfang < m_kopf.size();) {
    size_t ende = m_kopf.find('\n', anfang);
    if (ende == std::string::npos) ende = m_kopf.size();
    const std::string_view zeile(m_kopf.data() + anfang, ende - anfang);
    if (zeile.size() > name.size() && zeile.starts_with(name) && zeile[name.size()] == ':')
      return Trim(zeile.substr(name.size() + 1));
    anfang = ende + 1;
  }
  return {};
}

const std::string* TMoKatalog::Suche(std::string_view msgid) const {
  const auto it = m_eintraege.find(msgid);
  return it == m_eintraege.end() ? nullptr : &it->second;
}
