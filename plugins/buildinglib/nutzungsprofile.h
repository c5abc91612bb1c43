// nutzungsprofile.h: the use profiles of the building input document.
//
// A use profile gives, for every hour of a week and every month, a factor on
// a room's nominal internal gains, free air change or ventilation: the
// product of a month value, a weekday value and an hourly value of that
// weekday, each a percentage. TProfiles loads the "Profile" entries of the
// document, resolves their identifiers for the network builder and
// recomputes every profile's factor at each full hour for the room updates.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/kern/simzeit.h"
#include "plugins/buildinglib/eingabexml.h"

class TProfiles {
public:
  // The identifier that names no profile: the caller supplies the value of
  // that load or air change in every step.
  static constexpr int32_t OhneProfil = 999999;

  // Replaces every profile by the entries of the list, in their order, and
  // sets every factor to 0 until the next full hour. Each entry's name is
  // its "Id"; its "Jahreswerte" (12), "Wochenwerte" (7) and up to seven
  // "Tageswerte" rows (24 each, Monday first) are comma-separated numbers
  // with a decimal point, each list used only when it holds exactly that
  // many values (else its values stay 0). A value that is no number raises
  // EInitialization naming the element and the text.
  void Load(const TXMLProfileList& profile);

  // OhneProfil for "999999", else the position of the profile of that name;
  // an unknown name raises EInitialization "ProfileIndex<0".
  int32_t IndexOf(const std::string& id) const;
  // The factor [-] of the profile at `index` for the current hour; 0 for an
  // index that names no loaded profile (negative, OhneProfil).
  double Value(int32_t index) const;
  // The largest factor [-] the profile at `index` can give in any hour: the
  // largest month, weekday and hourly values multiplied; 0 like Value.
  double Largest(int32_t index) const;
  // At a full hour (minute of the day a multiple of 60) recomputes every
  // factor for the step's month, weekday and hour; otherwise does nothing.
  // The weekday of day d of the year is (d + 3) mod 7, 0 = Monday, so
  // 1 January is a Friday. Runs every step: no allocation.
  void Advance(const TSimZeit& zeit);

  int32_t Count() const { return static_cast<int32_t>(m_namen.size()); }

private:
  // Percentages: entries 0-167 hourly values (weekday d, hour h at d × 24 + h),
  // 168-174 weekday values, 175-186 month values.
  static constexpr size_t Stunden = 0, Wochentage = 168, Monate = 175, Tabellenlaenge = 187;
  using TTabelle = std::array<double, Tabellenlaenge>;

  std::vector<std::string> m_namen;
  std::vector<TTabelle> m_tabellen;
  std::vector<double> m_aktuell;  // factor of each profile for the current hour [-]
};
