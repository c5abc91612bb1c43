// schichtanzeige.h: the live display of a running tank's layers on the
// system scheme.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/komponenten/zeichnen.h"
#include "plugins/storagelib/schichtliste.h"

struct TInnentank;

// The colour of a temperature [°C]: the temperature scale's entry of the
// whole degree (halves to even), below 0 and above 100 °C those of 0 and
// 100 °C.
TFarbe Schichtfarbe(double temperatur);

// The real layers (without the two dummies) as bars from the bottom of a
// surface of the given size upwards, each as high as its share of the
// volume, filled in its colour and outlined black. `hoehenanteil`, when
// given, turns the volume share below a bar's top into its height share
// (a tank whose cross-section changes with height).
void ZeichneSchichtbalken(TZeichenflaeche& flaeche, int32_t breite, int32_t hoehe, const TSchichtliste& schichten,
                          const std::function<double(double)>& hoehenanteil = {});

// The inner tank of a tank-in-tank store over the bars: its four zones,
// each centred and as wide as its diameter factor of the surface's width,
// between the rows of its boundaries taken as height shares; zone 3 below
// its moving share Z of the top volume, zone 4 above it.
void ZeichneInnentank(TZeichenflaeche& flaeche, int32_t breite, int32_t hoehe, const TInnentank& innen);

// Where the bars go in the tank's rectangle on the scheme: a quarter of its
// width in from either side (a third for the buffer tank, whose picture
// leaves room for its pipes), three pixels more on the left, and the margins
// in percent of its height at top and bottom.
TRechteck Schichtziel(const TRechteck& bereich, bool pufferspeicher, int32_t randOben, int32_t randUnten);
