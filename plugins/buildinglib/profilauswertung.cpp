#include "plugins/buildinglib/profilauswertung.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "foundation/kern/cp1252.h"

namespace {

// Holidays count as the weekday they fall on; the calendar gives them their
// own week type where the use needs one.
const TFeiertagstabelle KeineFeiertage{};

constexpr size_t index(int32_t woche, int32_t wochentag, int32_t stunde) {
  return static_cast<size_t>((woche * ProfilWochentage + wochentag) * ProfilStunden + stunde);
}

// The week type a calendar byte names, 0 for no use (also for a byte of a
// damaged record that names no week).
uint8_t wochentyp(uint8_t eintrag) { return eintrag <= 3 ? eintrag : 0; }

uint8_t naechsterTyp(uint8_t eintrag) { return eintrag >= 3 ? 0 : static_cast<uint8_t>(eintrag + 1); }

// Gives the days erster..letzter the successor of the first day's type.
uint8_t schalteTage(TNutzungsprofil& p, int32_t erster, int32_t letzter) {
  const uint8_t typ = naechsterTyp(p.Kalender[erster - 1]);
  for (int32_t tag = erster; tag <= letzter; ++tag) p.Kalender[tag - 1] = typ;
  return typ;
}

}  // namespace

double Keinnutzungswert(const TNutzungsprofil& p) {
  return p.Art == static_cast<uint8_t>(TProfilart::Solltemperatur) ? SolltemperaturOhneNutzung : 0.0;
}

double Profilwert(const TNutzungsprofil& p, const TSimZeit& zeit) {
  const uint8_t woche = wochentyp(p.Kalender[zeit.TagDesJahres - 1]);
  if (woche == 0) return Keinnutzungswert(p);
  return p.Werte[index(woche, Tagesart(zeit, KeineFeiertage), zeit.Stunde)];
}

double Profilmaximum(const TNutzungsprofil& p) {
  double maximum = -1000.0;
  TSimZeit zeit;
  for (int32_t tag = 1; tag <= KalenderTage; ++tag) {
    SetzeMinute((tag - 1) * MinutenProTag, zeit);
    for (int32_t stunde = 0; stunde < ProfilStunden; ++stunde) {
      zeit.Stunde = static_cast<uint16_t>(stunde);
      maximum = std::max(maximum, Profilwert(p, zeit));
    }
  }
  return maximum;
}

std::string Profilname(const TNutzungsprofil& p) {
  const char* name = p.Name;
  return Cp1252ZuUtf8(std::string_view(name, strnlen(name, ProfilNamenslaenge)));
}

void setzeProfilname(TNutzungsprofil& p, std::string_view name) {
  std::string bytes = Utf8ZuCp1252(name);
  bytes.resize(std::min<size_t>(bytes.size(), ProfilNamenslaenge));
  std::memset(p.Name, 0, sizeof p.Name);
  std::memcpy(p.Name, bytes.data(), bytes.size());
}

std::array<double, ProfilStunden> holeTageswerte(const TNutzungsprofil& p, int32_t woche, int32_t wochentag) {
  std::array<double, ProfilStunden> werte;
  // Copied as bytes: a pointer to a field of the packed record must not be
  // typed.
  std::memcpy(werte.data(),
              reinterpret_cast<const char*>(&p) + offsetof(TNutzungsprofil, Werte) +
                  index(woche, wochentag, 0) * sizeof(double),
              sizeof werte);
  return werte;
}

void setzeStundenwert(TNutzungsprofil& p, int32_t woche, int32_t wochentag, int32_t stunde, double wert) {
  if (woche > 3) return;
  p.Werte[index(woche, wochentag, stunde)] = wert;
}

uint8_t Kalendereintrag(const TNutzungsprofil& p, int32_t tag) { return p.Kalender[tag - 1]; }

uint8_t schalteTag(TNutzungsprofil& p, int32_t tag) { return schalteTage(p, tag, tag); }

uint8_t schalteWoche(TNutzungsprofil& p, int32_t woche) {
  return schalteTage(p, 7 * woche - 6, woche == 52 ? KalenderTage : 7 * woche);
}

uint8_t schalteMonat(TNutzungsprofil& p, int32_t monat) {
  return schalteTage(p, Monatsanfaenge[monat - 1] + 1, Monatsanfaenge[monat]);
}
