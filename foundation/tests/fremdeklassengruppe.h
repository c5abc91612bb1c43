// fremdeklassengruppe.h: a component's stored form in which one place holds
// a component of another class group, for the tests of the place checks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/komponentenpuffer.h"

// The component saved, with the first stored class group `alt` renamed to
// `neu` inside its fixed-length field; a failed check when `alt` is not
// stored.
inline void MitFremderKlassengruppe(TAbstractKomp& komponente, const std::string& alt, const std::string& neu,
                                    TKomponentenpuffer& ergebnis) {
  TKomponentenpuffer puffer;
  komponente.speichern(puffer);
  std::vector<uint8_t> bytes(puffer.Daten(), puffer.Daten() + puffer.Anzahl());
  std::vector<uint8_t> muster{static_cast<uint8_t>(alt.size())};
  muster.insert(muster.end(), alt.begin(), alt.end());
  const auto stelle = std::search(bytes.begin(), bytes.end(), muster.begin(), muster.end());
  ASSERT_NE(stelle, bytes.end()) << alt;
  *stelle = static_cast<uint8_t>(neu.size());
  std::copy(neu.begin(), neu.end(), stelle + 1);
  ergebnis.UebernimmBytes(bytes.data(), bytes.size());
}
