/*
 * Turns stored profile names into paths in a folder and moves profiles and year calendars between
 * memory and files as raw records of fixed size. A name passes ProfilDateiname first; a refused
 * one becomes an empty path, which the readers answer with nothing, just as they do for a missing
 * file. Reads check the size, and for profiles also the kind byte, before a record is returned.
 */
#include "plugins/buildinglib/nutzungsprofilsatz.h"

#include <cstring>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"

// The kind byte stored in a profile file indexes this table, so its order must stay that of
// TProfilart.
const std::array<TProfilartDaten, 3> Profilarten = {{
    {N_("Solltemperatur"), "upt", "T", 0.0, 80.0},
    {N_("Innere WaErmequellen"), "uph", "W_Flaeche", 0.0, 100.0},
    {N_("LuEftung"), "upl", "Luftwechsel", 0.0, 4.0},
}};

std::string Gebaeudeprofilordner() { return Pfade().Komponentenpfad + UnterOrdner().GebaeudeOrdner; }

std::string ProfilDateiname(std::string_view name) {
  const size_t anfang = name.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return {};
  // For two blanks, "Wohnhaus" and one blank, anfang is 2 and the last non-blank is at 9, so 9 + 1
  // - 2 = 8 characters remain.
  name = name.substr(anfang, name.find_last_not_of(' ') + 1 - anfang);
  // The longest extension with its dot.
  constexpr size_t Endungslaenge = 4;
  if (name.size() + Endungslaenge > MaxDateinamenLaenge || name.find("..") != std::string_view::npos) return {};
  for (const char c : name) {
    // Unsigned, because a Windows-1252 umlaut such as 0xFC would be -4 in a signed char and count
    // as a control character.
    const auto b = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) return {};
  }
  return std::string(name);
}

namespace {

std::string dateiImOrdner(std::string_view name, std::string_view endung, const std::string& ordner) {
  const std::string token = ProfilDateiname(name);
  // Without this a refused name would yield the folder plus a bare extension, which is no longer
  // an empty path.
  if (token.empty()) return {};
  return ordner + token + "." + std::string(endung);
}

// The file's `groesse` bytes into `ziel` when it holds exactly that many;
// false when it is missing or empty (or no file is named).
bool leseSatzdatei(const std::string& dateiname, void* ziel, size_t groesse, const char* falscheGroesse) {
  if (dateiname.empty()) return false;
  const std::optional<std::string> bytes = LeseTextdatei(dateiname, groesse);
  if (!bytes || bytes->empty()) return false;
  if (bytes->size() != groesse)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, falscheGroesse, {dateiname, bytes->size(), groesse});
  // A bytewise copy fits the profile because the header packs the struct and pins its size and
  // offsets.
  std::memcpy(ziel, bytes->data(), groesse);
  return true;
}

}  // namespace

std::string Profildatei(std::string_view name, TProfilart art, const std::string& ordner) {
  return dateiImOrdner(name, Profilarten[static_cast<size_t>(art)].Endung, ordner);
}

std::string Jahresnutzungsdatei(std::string_view name, const std::string& ordner) {
  return dateiImOrdner(name, Jahresnutzungsendung, ordner);
}

std::optional<TNutzungsprofil> LeseProfildatei(const std::string& dateiname) {
  TNutzungsprofil profil;
  if (!leseSatzdatei(dateiname, &profil, sizeof profil,
                     N_("Die Datei %s ist kein Nutzungsprofil: sie hat %d Bytes statt %d")))
    return std::nullopt;
  // Kinds 0 to 2 pass, so a returned profile's Art can index Profilarten.
  if (profil.Art >= Profilarten.size())
    throw QuelException::Fmt(FehlerDatenBeschaedigt, N_("Die Datei %s ist kein Nutzungsprofil: die Profilart %d gibt es nicht"),
                             {dateiname, int32_t{profil.Art}});
  return profil;
}

std::optional<TNutzungsprofil> LeseProfildateiDerArt(const std::string& dateiname, TProfilart art) {
  std::optional<TNutzungsprofil> profil = LeseProfildatei(dateiname);
  // A missing profile passes through as nothing; a kind of 3 or more has already raised in
  // LeseProfildatei.
  if (profil && profil->Art != static_cast<uint8_t>(art))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, N_("Die Datei %s enthaElt ein Profil der Art %d statt %d"),
                             {dateiname, int32_t{profil->Art}, static_cast<int32_t>(art)});
  return profil;
}

std::optional<TJahreskalender> LeseJahresnutzung(const std::string& dateiname) {
  TJahreskalender kalender;
  if (!leseSatzdatei(dateiname, kalender.data(), kalender.size(),
                     N_("Die Datei %s ist keine Jahresnutzung: sie hat %d Bytes statt %d")))
    return std::nullopt;
  return kalender;
}

void SchreibeProfildatei(const std::string& dateiname, const TNutzungsprofil& profil) {
  // The view copies nothing: the record goes out as it lies in memory, 6008 bytes, the size
  // LeseProfildatei demands.
  SchreibeDateiSicher(dateiname, std::string_view(reinterpret_cast<const char*>(&profil), sizeof profil));
}

void SchreibeJahresnutzung(const std::string& dateiname, const TJahreskalender& kalender) {
  SchreibeDateiSicher(dateiname, std::string_view(reinterpret_cast<const char*>(kalender.data()), kalender.size()));
}
