// profilauswertung.h: reading and changing a use profile: the value of a
// simulation step, the largest value, the name, the hourly values of a day
// and the week types of the calendar's days, weeks and months.
//
// Week types: 0 no use, 1 week A, 2 week B, 3 week C. A day without use (or
// with a calendar byte that names no week) has the no-use value of the kind.
// Days are 1..365, weeks 1..52, months 1..12, weekdays 0 (Monday) .. 6, hours
// 0..23; the callers keep to these ranges.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/kern/simzeit.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

// The profile names of the building uses; the building takes entry use + 1
// for its uses 0..7, entry 9 belongs to the production hall.
inline constexpr std::array<std::string_view, 10> StandardProfilnamen = {
    "",          "QUEL_House", "QUEL_Holiday", "QUEL_Work",  "QUEL_Const",
    "QUEL_Comm", "QUEL_Inst",  "QUEL_Inst",    "QUEL_Const", "QUEL_Prod"};

inline constexpr double SolltemperaturOhneNutzung = 5.0;  // [°C]

// The value of a day without use: 5 °C for a set temperature, 0 otherwise.
double Keinnutzungswert(const TNutzungsprofil& p);

// The value of the step's hour: the calendar's week type of the day, the
// day kind of Tagesart without holidays, the hour of the record.
double Profilwert(const TNutzungsprofil& p, const TSimZeit& zeit);
// The largest value any hour of the year takes, weekdays as Profilwert
// counts them; −1000 never remains, as every day contributes.
double Profilmaximum(const TNutzungsprofil& p);

// The name (UTF-8); the stored one is Windows-1252 and zero-terminated.
std::string Profilname(const TNutzungsprofil& p);
// Stores the name (UTF-8), cut to ProfilNamenslaenge characters, and its
// terminating zero; the rest of the field becomes zero.
void setzeProfilname(TNutzungsprofil& p, std::string_view name);

std::array<double, ProfilStunden> holeTageswerte(const TNutzungsprofil& p, int32_t woche, int32_t wochentag);
// Nothing happens for a week type above 3.
void setzeStundenwert(TNutzungsprofil& p, int32_t woche, int32_t wochentag, int32_t stunde, double wert);

uint8_t Kalendereintrag(const TNutzungsprofil& p, int32_t tag);
// Each moves the week type of its first day on (0 → 1 → 2 → 3 → 0) and
// gives that to every day it covers; the new type is returned. Week 52
// covers day 365 too.
uint8_t schalteTag(TNutzungsprofil& p, int32_t tag);
uint8_t schalteWoche(TNutzungsprofil& p, int32_t woche);
uint8_t schalteMonat(TNutzungsprofil& p, int32_t monat);
