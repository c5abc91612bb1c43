// gebaeudenamen.h: the names of the building's stored codes (msgids, by
// code), which its report and its dialog show translated.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/kern/uebersetzung.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

// Wall 1's orientation in steps of 45°, from south through west.
inline constexpr std::array<const char*, 8> Ausrichtungsnamen = {N_("SuEden"),     N_("SuEdwesten"), N_("Westen"),
                                                                 N_("Nordwesten"), N_("Norden"),     N_("Nordosten"),
                                                                 N_("Osten"),      N_("SuEdosten")};
// The 45° sector the air collectors supply, counted as the orientation.
inline constexpr std::array<const char*, 8> Sektornamen = {N_("SuEdlich"),     N_("SuEdwestlich"), N_("Westlich"),
                                                           N_("Nordwestlich"), N_("NoErdlich"),    N_("Nordostlich"),
                                                           N_("OEstlich"),     N_("SuEdostlich")};
inline constexpr std::array<const char*, 4> Geschossnamen = {N_("alle Etagen"), N_("Erdgeschoss"),
                                                             N_("Mittlere Geschosse"), N_("Dachgeschoss")};
inline constexpr std::array<const char*, 3> Bauweisennamen = {N_("leicht"), N_("mittel"), N_("schwer")};
// By insulation code: 0 none, 1 standard, 2 high, 3 low.
inline constexpr std::array<const char*, 4> Daemmungsnamen = {N_("ungedaEmmt"), N_("standard"), N_("hoch"),
                                                              N_("gering")};
inline constexpr std::array<const char*, 3> Fenstertypnamen = {N_("1 -fach Verglasung"), N_("2 -fach Verglasung"),
                                                               N_("3 -fach Verglasung")};
inline constexpr std::array<const char*, 2> Heizungsartnamen = {N_("Radiatoren"), N_("FuSZbodenheizung")};
inline constexpr std::array<const char*, 2> Kuehlartnamen = {N_("Konvektoren"), N_("KuEhldecken")};

// The building use of a profile set of the user's own.
inline constexpr uint8_t BenutzerdefinierteNutzung = 255;

// The translated name of a code, empty for a code the table does not hold.
template <size_t N>
std::string Name(const std::array<const char*, N>& namen, size_t code) {
  return code < N ? Uebersetze(namen[code]) : std::string();
}

// The translated name of the building use; "Benutzerdefiniert" for a set
// of the user's own, empty for another code.
inline std::string Nutzungsname(uint8_t nutzung) {
  if (nutzung == BenutzerdefinierteNutzung) return _("Benutzerdefiniert");
  return nutzung < Jahresnutzungsnamen.size() ? Uebersetze(Jahresnutzungsnamen[nutzung]) : std::string();
}
