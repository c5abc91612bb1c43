// enevsolarertragsgrafik.h: the energy-saving regulation check's yield
// chart, which the dialog's yield page shows and the report prints.
#pragma once

#include <cstdint>

#include "foundation/komponenten/diagramm.h"

class EnEVModell;

// The saved chart's size [px] and the height of its left axis's numbers,
// 6 points [px].
inline constexpr int32_t EnEVGrafikbreite = 640, EnEVGrafikhoehe = 360, EnEVGrafikachsenschrift = 8;

// The bar chart of the model's monthly yields: the two norm calculations,
// and the simulation when its results are valid; the left axis from 0 to
// 1.1 times the largest monthly value shown.
TDiagramm EnEVSolarertragsdiagramm(const EnEVModell& modell);

// Writes that chart into the user's folder under EnEVSolarertragsgrafik,
// the left axis's numbers in 6 points; nothing without a vector drawing.
void SpeichereEnEVSolarertragsgrafik(const EnEVModell& modell);
