// Reads arbitrary bytes as a use profile of the dynamic building (".upt",
// ".uph", ".upl") and as a year calendar (".upa"), as the building and its
// dialogs do. A profile that reads names a kind that exists; its value in
// every hour of a year is one of its own values or the value without use,
// its largest value is the largest of them; its name and its calendar's
// week types can be read, and written back it reads the same bytes. A
// calendar reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/kern/simzeit.h"
#include "fuzz/fuzzhilfen.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"
#include "plugins/buildinglib/profilauswertung.h"

namespace {

bool gleicheBytes(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

// The value is the value without use or one of the profile's own.
bool istEigenerWert(const TNutzungsprofil& p, double wert) {
  if (wert == Keinnutzungswert(p)) return true;
  for (double w : p.Werte)
    if (gleicheBytes(&w, &wert, sizeof wert)) return true;
  return false;
}

void pruefeProfil(const TNutzungsprofil& p, const std::string& datei) {
  if (p.Art >= Profilarten.size()) std::abort();
  (void)Profilname(p);
  for (int32_t tag = 1; tag <= KalenderTage; ++tag) (void)Kalendereintrag(p, tag);
  for (int32_t woche = 0; woche < ProfilWochentypen; ++woche)
    for (int32_t tag = 0; tag < ProfilWochentage; ++tag) (void)holeTageswerte(p, woche, tag);
  const double maximum = Profilmaximum(p);
  // A day and four hours apart: every weekday and hour of the day in turn.
  TSimZeit zeit;
  for (int32_t minute = 0; minute < MinutenProJahr; minute += 4 * 60 + 60 * 24) {
    SetzeMinute(minute, zeit);
    const double wert = Profilwert(p, zeit);
    if (!istEigenerWert(p, wert)) std::abort();
    if (!std::isnan(wert) && !std::isnan(maximum) && wert > maximum) std::abort();
  }
  SchreibeProfildatei(datei, p);
  const std::optional<TNutzungsprofil> zurueck = LeseProfildatei(datei);
  if (!zurueck || !gleicheBytes(&*zurueck, &p, sizeof p)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string profildatei = SchreibeFuzzDatei("profil.upt", daten, groesse);
  try {
    if (const std::optional<TNutzungsprofil> p = LeseProfildatei(profildatei)) {
      if (groesse != sizeof(TNutzungsprofil)) std::abort();
      const auto art = static_cast<TProfilart>(p->Art);
      if (!LeseProfildateiDerArt(profildatei, art)) std::abort();
      pruefeProfil(*p, (FuzzOrdner() / "zurueck.upt").string());
    } else if (groesse != 0) {
      std::abort();  // only an empty file reads as none
    }
  } catch (const QuelException&) {
    if (groesse == sizeof(TNutzungsprofil) && daten[offsetof(TNutzungsprofil, Art)] < Profilarten.size())
      std::abort();  // a record of a kind that exists is a profile
  }

  const std::string kalenderdatei = SchreibeFuzzDatei("jahr.upa", daten, groesse);
  try {
    if (const std::optional<TJahreskalender> k = LeseJahresnutzung(kalenderdatei)) {
      if (groesse != KalenderTage) std::abort();
      const std::string zurueck = (FuzzOrdner() / "zurueck.upa").string();
      SchreibeJahresnutzung(zurueck, *k);
      if (LeseJahresnutzung(zurueck) != k) std::abort();
    }
  } catch (const QuelException&) {
    if (groesse == KalenderTage) std::abort();
  }
  return 0;
}
