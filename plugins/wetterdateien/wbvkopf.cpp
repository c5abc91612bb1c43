/*
 * Checks the header of a binary weather file against the file's name and size, and rewrites header
 * fields. The extension gives the expected stamp, while the column list and hour range give the
 * exact file size. AendereWbvKopf loads the whole file and makes both checks before its callback
 * touches the header, then writes header and records back together.
 */
#include "plugins/wetterdateien/wbvkopf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/cp1252.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/wetterdateien/wetterhilfen.h"

std::string ErwarteterWbvStempel(const std::string& datei, bool fuerKatalog) {
  const std::string endung = WetterEndung(datei);
  // The ü is one byte in Windows-1252 and two in UTF-8, so the stamp has 11 bytes instead of 12;
  // unconverted, it would fail the length comparison in WbvStempelGleich.
  if (endung == ".wbv") return Utf8ZuCp1252(WbvStempel);
  if (endung == ".wbs") return Utf8ZuCp1252(WbsStempel);
  return fuerKatalog ? std::string() : std::string("unguEltig");
}

bool WbvStempelGleich(std::string_view ersteller, std::string_view erwartet) {
  if (ersteller.size() != erwartet.size()) return false;
  const auto falte = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (size_t i = 0; i < ersteller.size(); ++i)
    if (falte(ersteller[i]) != falte(erwartet[i])) return false;
  return true;
}

std::string_view BisNullbyte(std::string_view text) { return text.substr(0, text.find('\0')); }

std::vector<std::string> WetterSpaltennamen(std::string_view spalten) { return ZerlegeString(spalten, ';'); }

bool StundenbereichGueltig(int32_t ersteStunde, int32_t letzteStunde) {
  // Computed in 64 bits because the difference of two arbitrary hour numbers can overflow 32.
  // Hours 1 to 8760 give 8760; 5 to 4 gives 0 and is refused.
  const int64_t anzahl = int64_t{letzteStunde} - ersteStunde + 1;
  return anzahl >= 1 && anzahl <= MaxWetterStunden;
}

bool WbvKopfStimmt(const TWbvKopf& kopf, uint64_t dateigroesse) {
  if (kopf.Spalten.leer()) return false;
  const size_t spalten = WetterSpaltennamen(kopf.Spalten.bytes()).size();
  if (spalten > MaxWetterSpalten) return false;
  if (!StundenbereichGueltig(kopf.ErsteStunde, kopf.LetzteStunde)) return false;
  // Three columns over 8,760 hours need 2,517 + 8,760 x 3 x 4 = 107,637 bytes; one byte more or
  // less fails.
  const uint64_t stunden = static_cast<uint64_t>(int64_t{kopf.LetzteStunde} - kopf.ErsteStunde + 1);
  return dateigroesse == WbvKopfGroesse + stunden * spalten * 4;
}

namespace {

// A file counts as read-only when nobody may write it (the write bits are
// looked at, so that this holds for the superuser too) or when this process
// may not.
bool schreibgeschuetzt(const std::string& datei) {
  struct stat info {};
  if (::stat(datei.c_str(), &info) != 0) return false;  // reading reports a missing file
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(datei.c_str(), W_OK) != 0;
}

}  // namespace

void AendereWbvKopf(const std::string& datei, const std::function<void(TWbvKopf&)>& aendere) {
  std::vector<uint8_t> inhalt = LeseDateiBytes(datei, MaxWbvGroesse);
  TWbvKopf kopf;
  if (inhalt.size() >= WbvKopfGroesse) std::memcpy(&kopf, inhalt.data(), WbvKopfGroesse);
  if (inhalt.size() < WbvKopfGroesse || !WbvKopfStimmt(kopf, inhalt.size()) ||
      !WbvStempelGleich(BisNullbyte(kopf.Ersteller.bytes()), ErwarteterWbvStempel(datei, false)))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Fehler in den Klimadaten: %s", {datei});
  // Renaming over a file needs write permission on its folder only, so without this test a
  // read-only file could still be replaced.
  if (schreibgeschuetzt(datei))
    throw std::runtime_error(Format(_("Die Klimadatei %s ist schreibgeschuEtzt und wird nicht geaEndert."), {datei}));
  // The changed header is not checked again: a callback that alters columns, hours or stamp must
  // keep them fitting the file, or the next call refuses it.
  aendere(kopf);
  std::memcpy(inhalt.data(), &kopf, WbvKopfGroesse);
  SchreibeDateiSicher(datei, std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
}

void SchreibeWbvAuslegungstemperatur(const std::string& datei, double temperatur) {
  AendereWbvKopf(datei, [temperatur](TWbvKopf& kopf) { kopf.Auslegungstemperatur = temperatur; });
}
