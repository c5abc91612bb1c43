#include "plugins/collectorlib/pictavoarchiv.h"

#include <zip.h>

#include <charconv>
#include <filesystem>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"

namespace {

// The largest member taken: far above any roof photo, far below what a
// forged size field could make us allocate [bytes].
constexpr zip_uint64_t GroessterEintrag = 256ull << 20;

QuelException archivfehler(const std::string& archiv, const std::string& grund) {
  return QuelException::Fmt(FehlerDatenBeschaedigt, "Das Pictavo-Archiv %s kann nicht verarbeitet werden: %s",
                            {archiv, grund});
}

zip_t* oeffne(const std::string& archiv, int modus) {
  int code = 0;
  zip_t* zip = zip_open(archiv.c_str(), modus, &code);
  if (zip != nullptr) return zip;
  zip_error_t fehler;
  zip_error_init_with_code(&fehler, code);
  const std::string grund = zip_error_strerror(&fehler);
  zip_error_fini(&fehler);
  throw archivfehler(archiv, grund);
}

std::string libzipFehler(zip_t* zip) { return zip_error_strerror(zip_get_error(zip)); }

}  // namespace

void SchreibePictavoArchiv(const std::string& archiv, const std::vector<std::string>& dateien, int32_t dachflaeche) {
  std::vector<std::string> vorhanden;
  for (const std::string& datei : dateien)
    if (IstDatei(datei)) vorhanden.push_back(datei);
  // libzip would remove an archive without members instead of writing it.
  if (vorhanden.empty()) throw archivfehler(archiv, "die DachflaEche hat keine Dateien");
  zip_t* zip = oeffne(archiv, ZIP_CREATE | ZIP_TRUNCATE);
  const auto abbruch = [&] {
    const std::string grund = libzipFehler(zip);
    zip_discard(zip);
    return archivfehler(archiv, grund);
  };
  for (const std::string& datei : vorhanden) {
    zip_source_t* quelle = zip_source_file(zip, datei.c_str(), 0, -1);
    if (quelle == nullptr) throw abbruch();
    const std::string name = std::filesystem::path(datei).filename().string();
    const zip_int64_t index = zip_file_add(zip, name.c_str(), quelle, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(quelle);
      throw abbruch();
    }
    if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) != 0) throw abbruch();
  }
  const std::string kommentar = std::to_string(dachflaeche);
  if (zip_set_archive_comment(zip, kommentar.c_str(), static_cast<zip_uint16_t>(kommentar.size())) != 0)
    throw abbruch();
  // libzip writes the archive beside its target and renames it when complete.
  if (zip_close(zip) != 0) throw abbruch();
}

void TDateiersatz::Schreibe(const std::string& ziel, std::string_view inhalt) {
  auto neu = std::make_unique<TNeueDatei>(ziel);
  neu->Schreibe(inhalt);
  m_neu[ziel] = std::move(neu);
}

std::string TDateiersatz::Neu(const std::string& ziel) const {
  const auto it = m_neu.find(ziel);
  return it == m_neu.end() ? std::string() : it->second->Tempname();
}

void TDateiersatz::Uebernimm() {
  while (!m_neu.empty()) {
    m_neu.begin()->second->Uebernimm();
    m_neu.erase(m_neu.begin());
  }
}

TPictavoArchiv::TPictavoArchiv(const std::string& archiv) : m_name(archiv) {
  m_zip = oeffne(archiv, ZIP_RDONLY | ZIP_CHECKCONS);
  int laenge = 0;
  const char* kommentar = zip_get_archive_comment(m_zip, &laenge, ZIP_FL_ENC_RAW);
  const char* ende = kommentar == nullptr ? nullptr : kommentar + laenge;
  const auto [rest, fehler] = std::from_chars(kommentar, ende, m_dachflaeche);
  if (kommentar == nullptr || fehler != std::errc() || rest != ende || m_dachflaeche < 1) {
    zip_discard(m_zip);
    throw archivfehler(archiv, "der Kommentar ist keine DachflaEchennummer");
  }
}

TPictavoArchiv::~TPictavoArchiv() { zip_discard(m_zip); }

TDateiersatz TPictavoArchiv::Entpacke(const std::vector<std::pair<std::string, std::string>>& zuordnung) const {
  TDateiersatz ersatz;
  for (const auto& [eintrag, ziel] : zuordnung) {
    const zip_int64_t index = zip_name_locate(m_zip, eintrag.c_str(), 0);
    if (index < 0) continue;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
      throw archivfehler(m_name, eintrag + ": " + libzipFehler(m_zip));
    if (stat.size > GroessterEintrag) throw archivfehler(m_name, eintrag + ": groESZer als 256 MB");
    std::string inhalt(stat.size, '\0');
    zip_file_t* datei = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (datei == nullptr) throw archivfehler(m_name, eintrag + ": " + libzipFehler(m_zip));
    // Reading one byte past the size lets libzip check the member's CRC.
    char ueber = 0;
    const zip_int64_t gelesen = stat.size == 0 ? 0 : zip_fread(datei, inhalt.data(), stat.size);
    const zip_int64_t danach = zip_fread(datei, &ueber, 1);
    const std::string grund = zip_error_strerror(zip_file_get_error(datei));
    zip_fclose(datei);
    if (gelesen != static_cast<zip_int64_t>(stat.size) || danach != 0) throw archivfehler(m_name, eintrag + ": " + grund);
    ersatz.Schreibe(ziel, inhalt);
  }
  return ersatz;
}
