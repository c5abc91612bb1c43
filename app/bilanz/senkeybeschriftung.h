// senkeybeschriftung.h: the labels of the energy-flow diagram.
//
// Every band that is drawn gets a label of its name and its energy in kWh:
// on one line where there is room, else the name over the energy, else the
// name broken into words over the energy. A straight band carries its label
// inside where it fits; otherwise, and for the bent bands, the label stands
// beside the band (an input from above at the top of its leg, a loss beside
// or below its arrow head), where it touches no band and no other label.
// A label with no free place beside its band stands at the nearest free
// place above or below (else aside), joined to the band by a thin line that
// crosses no other label, and no other band where a place allows it; no
// later label stands on such a line. Labels never leave the picture: a name
// too wide for it ends in "...", and a label that finds no free place at all
// stands at its first place, moved inside.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bilanz/senkey.h"

// A label: its lines, one under the other from the rectangle's top left,
// and, for a label that found no place beside its band, a line from the
// band to it.
struct TSenkeyBeschriftung {
  std::vector<std::string> Zeilen;
  TRechteck Rechteck;  // right and bottom edges excluded
  int32_t Zeilenhoehe = 0;
  std::optional<std::array<TPunkt, 2>> Linie;
};

// The labels of the bands in the list's order (none for a band that is not
// drawn), measured in the label font, which this sets on the surface: the
// standard font, `schrift` pixels high. `bild` is the picture the labels
// stay in (right and bottom edges excluded).
std::vector<TSenkeyBeschriftung> SenkeyBeschriftungen(TZeichenflaeche& flaeche,
                                                      const std::vector<std::unique_ptr<Tstdsenkeyobj>>& baender,
                                                      int32_t schrift, const TRechteck& bild);

// The margin [pixels] that labels keep to the picture's edges and to each
// other in a label font `schrift` pixels high.
int32_t SenkeyRand(int32_t schrift);

// The labels in black on no background, in the surface's current font.
void ZeichneSenkeyBeschriftungen(TZeichenflaeche& flaeche, const std::vector<TSenkeyBeschriftung>& beschriftungen);
