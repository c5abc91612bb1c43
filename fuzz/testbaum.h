// testbaum.h: arbitrary bytes loaded as a component file of the test
// components, for the fuzz targets of the component model.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/testkomponenten.h"
#include "fuzz/fuzzhilfen.h"

// Loads the bytes as a component file and hands the loaded tree to `nutze`.
// Every input either loads or fails with the system's error; the tree is
// freed afterwards, and no component may leak or be freed twice.
template <typename F>
void MitTestbaum(const uint8_t* daten, size_t groesse, F&& nutze) {
  static const bool eingerichtet = (SetzeKomponentenFabrik(&TestFabrik), true);
  (void)eingerichtet;
  StilleMeldungen();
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
    if (k != nullptr) {
      k->laden(true, nullptr, puffer, nullptr);
      nutze(*k);
    }
  } catch (const QuelException&) {
    // reported as the system's error: fine
  }
  GibKomponenteFrei(k);
  if (Pfade().Urkompindex != lebend) std::abort();
}
