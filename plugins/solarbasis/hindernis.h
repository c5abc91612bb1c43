// hindernis.h: the obstacles (houses and trees) of the shading component as
// the horizon editor creates and edits them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/solarbasis/verschattung.h"

constexpr int MaxHindernisse = 21;
constexpr uint16_t HindernisHaus = 1;
constexpr uint16_t HindernisBaum = 2;

// Takes height, width, distance [m] and azimuth [°] into the obstacle (the
// azimuth limited to −180 to 180) and derives the elevation of its top and
// the whole azimuths it covers. The distance must be greater than 0 (the
// editor's field refuses 0); otherwise nothing changes and the answer is
// false.
bool SetzeHindernis(TVerschattungsobjekt& objekt, double hoehe, double breite, double entfernung, double azimut);

// A new obstacle of the kind on the lowest free place 1 to 21: "Objekt Nr. "
// and the place, 20 m high, 10 m wide, 30 m away at −30°, shading 40 % in
// winter, 70 % in spring and autumn and 90 % in summer; the obstacle count
// grows by one. The place, or 0 when all 21 are taken (nothing changes).
int NeuesHindernis(TVerschattungsparameter& parameter, uint16_t art);

// The obstacle's name as UTF-8, and setting it (cut to 21 characters).
std::string HindernisName(const TVerschattungsobjekt& objekt);
void SetzeHindernisName(TVerschattungsobjekt& objekt, std::string_view name);
