#include "plugins/basis/legionellen.h"

#include <cstring>

namespace {

constexpr int32_t Sperrzeit = 240;         // detection waits this long after a start [min]
constexpr int32_t Erkennungsdauer = 1440;  // a detection saves phases this long [min]
constexpr double Erkennungsabstand = 2.0;  // [K]

// The continuous day of the counter (floor division: the pre-run counts
// back from 1 January).
int32_t tagVon(const TSimZeit& zeit) {
  return zeit.Zaehler >= 0 ? zeit.Zaehler / MinutenProTag : -((-zeit.Zaehler - 1) / MinutenProTag) - 1;
}

}  // namespace

Tlegionellendata StandardLegionellendata() {
  Tlegionellendata d;
  std::memset(&d, 0, sizeof d);
  d.Schutztemperatur = 60;
  d.Startzeit = 900;
  std::memset(d.Wochentage, 1, sizeof d.Wochentage);
  d.MaxDauer = 7200;
  d.Haltezeit = 3600;
  return d;
}

void pruefeLegionellenStart(bool eingeschaltet, const Tlegionellendata& daten, const TSimZeit& zeit,
                            bool& TemperaturErreicht, TSimZeit& Phasenbeginn, bool& PhaseLaeuft,
                            TSimZeit& Erreichtzeit, double speichertemperatur) {
  if (!eingeschaltet) {
    PhaseLaeuft = false;
    TemperaturErreicht = false;
    return;
  }
  if (daten.Erkennung != 0 && zeit.Zaehler - Phasenbeginn.Zaehler > Sperrzeit &&
      speichertemperatur >= daten.Schutztemperatur - Erkennungsabstand) {
    TemperaturErreicht = true;
    Erreichtzeit = zeit;
  }
  if (TemperaturErreicht && zeit.Zaehler - Erreichtzeit.Zaehler > Erkennungsdauer) TemperaturErreicht = false;
  static const TFeiertagstabelle keineFeiertage{};
  if (!PhaseLaeuft && tagVon(zeit) != tagVon(Phasenbeginn) && daten.Wochentage[Tagesart(zeit, keineFeiertage)] != 0 &&
      daten.Startzeit / 60 == zeit.Stunde && !TemperaturErreicht) {
    PhaseLaeuft = true;
    Phasenbeginn = zeit;
  }
}

void pruefeLegionellenEnde(const Tlegionellendata& daten, const TSimZeit& zeit, const TSimZeit& Phasenbeginn,
                           bool& PhaseLaeuft, TSimZeit& Erreichtzeit, double speichertemperatur) {
  if (!PhaseLaeuft) return;
  if (Phasenbeginn.Zaehler + daten.MaxDauer / 60 <= zeit.Zaehler) {
    PhaseLaeuft = false;
  } else if (Erreichtzeit.Zaehler < Phasenbeginn.Zaehler) {
    if (speichertemperatur > daten.Schutztemperatur) Erreichtzeit = zeit;
  } else if (speichertemperatur > daten.Schutztemperatur && Erreichtzeit.Zaehler + daten.Haltezeit / 60 < zeit.Zaehler) {
    PhaseLaeuft = false;
  }
}
