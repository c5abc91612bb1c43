#include "foundation/einstellungen/filehelper.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/uebersetzung.h"

namespace fs = std::filesystem;

namespace {

bool istOrdner(const std::string& ordner) {
  std::error_code fehler;
  return fs::is_directory(ordner, fehler);
}

// The target's folder, made when missing; the copy cannot go on without it.
void erzeugeZielordner(const std::string& ziel) {
  const std::string ordner = fs::path(ziel).parent_path().string();
  if (ordner.empty() || ErzeugeOrdnerPrivat(ordner)) return;
  throw std::runtime_error(Format(_("Konnte Verzeichnis %s nicht erstellen."), {ordner}));
}

// Last change [s since 1970]; none for a file that is not there.
std::optional<std::time_t> aenderungszeit(const std::string& datei) {
  struct stat info {};
  if (::stat(datei.c_str(), &info) != 0) return std::nullopt;
  return info.st_mtime;
}

// ".dd-mm-yyyy_hh-nn-ss.backup" of a local time.
std::string sicherungsEndung(std::time_t zeit) {
  std::tm t{};
  localtime_r(&zeit, &t);
  return Format(".%.2d-%.2d-%.4d_%.2d-%.2d-%.2d.backup",
                {t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec});
}

}  // namespace

void FileHelper::GetWeatherPath(std::string& ergebnis) {
  const std::string gespeichert = IniLiesString(ProgrammIniDatei(), "meteo", "path", MeteoStandardOrdner());
  if (istOrdner(gespeichert)) {
    ergebnis = gespeichert;
    return;
  }
  const std::string programmWetter = ProgrammOrdner() + "Database/wetter/";
  if (istOrdner(programmWetter)) ergebnis = programmWetter;
}

std::string FileHelper::CombinePath(const std::string& ordner, const std::string& name) {
  return MitPfadtrenner(ordner) + name;
}

bool FileHelper::CopyFileCreateDir(const std::string& quelle, const std::string& ziel) {
  erzeugeZielordner(ziel);
  if (aenderungszeit(ziel)) return false;
  return KopiereDatei(quelle, ziel);
}

bool FileHelper::CopyIfNewer(const std::string& quelle, const std::string& ziel) {
  erzeugeZielordner(ziel);
  const std::optional<std::time_t> zielZeit = aenderungszeit(ziel);
  if (!zielZeit) return KopiereDatei(quelle, ziel);
  const std::optional<std::time_t> quellZeit = aenderungszeit(quelle);
  if (quellZeit && *quellZeit > *zielZeit) {
    KopiereDatei(ziel, ziel + sicherungsEndung(*zielZeit));
    KopiereDatei(quelle, ziel);
  }
  return true;
}
