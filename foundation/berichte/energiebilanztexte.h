// energiebilanztexte.h: the 69 energies of the energy balance.
//
// Energy k (1 to 69) is the arrow kind k of the energy-balance schema and
// value k − 1 of the summary's Energiebilanz: its number text as printed
// beside the arrow ("2.1"), its name and one-sentence explanation (msgids,
// translated where shown), the code name the schema editor lists and the
// arrow's colour. Number texts repeat where two arrows stand for the same
// flow in different systems; kinds 17, 49 and 50 have no texts, 17 neither
// code name nor colour (black).
#pragma once

#include "foundation/komponenten/zeichnen.h"

constexpr int AnzahlBilanzenergien = 69;

struct TEnergiebilanzText {
  const char* Nummer;
  const char* Name;
  const char* Erklaerung;
  const char* Kennung;
  TFarbe Farbe;
};

// Whether k names an energy (1 to 69).
constexpr bool IstBilanzenergie(int k) { return k >= 1 && k <= AnzahlBilanzenergien; }

// Energy k; throws std::out_of_range outside 1 to 69.
const TEnergiebilanzText& Energiebilanztext(int k);
