// Loads arbitrary bytes as a component file: every input either loads (and
// saves again) or fails with the system's error; nothing else may happen.
#include <cstdint>
#include <cstdlib>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/testkomponenten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static TAufzeichnendeMeldungen still;  // no console output per input
  static const bool eingerichtet = (SetzeMeldungsAusgabe(&still), SetzeKomponentenFabrik(&TestFabrik), true);
  (void)eingerichtet;
  const int32_t lebend = Pfade().Urkompindex;
  TAbstractKomp* k = nullptr;
  try {
    TKomponentenpuffer puffer;
    puffer.UebernimmBytes(daten, groesse);
    ShortString<255> gruppe, klasse;
    puffer.Lese(gruppe);
    puffer.Lese(klasse);
    puffer.ZurueckAuf(0);
    k = TestFabrik(gruppe.str(), klasse.str());
    if (k == nullptr) return 0;
    k->laden(true, nullptr, puffer, nullptr);
    TKomponentenpuffer wieder;
    k->speichern(wieder);
  } catch (const QuelException&) {
    // reported as the system's error: fine
  }
  GibKomponenteFrei(k);
  if (Pfade().Urkompindex != lebend) std::abort();  // a component leaked or was freed twice
  still.Meldungen.clear();
  still.Nachrichten.clear();
  return 0;
}
