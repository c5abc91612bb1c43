// speichertankgrenzen.h: the numeric fields of a tank's volume, shape and
// insulation that the store dialogs and a run check alike. The layers'
// masses, the tank's height and diameter and its losses are computed from
// them, so a volume, a height ratio or an insulation thickness must be above
// 0.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/einheiten/nfeld.h"

struct TKombiParameter;
struct TKombiTankParameter;

// The multi-port store: volume of one tank, number of tanks, side
// insulation, conductivity, height / diameter.
std::span<const TNFeld> Speicher03Tankfelder();
// The buffer store: volume (fixed or per collector area), height /
// diameter, insulation thickness and conductivity.
std::span<const TNFeld> PufferTankfelder();
// The combination store: fixed volume of one tank, number of tanks, volume
// per collector area and per daily draw, height / diameter, insulation
// thickness and conductivity.
std::span<const TNFeld> KombiTankfelder();
// Those its settings use: the fixed volume, or the two specific volumes.
std::vector<TNFeld> KombiTankfelderInGebrauch(const TKombiParameter& p);
// The inner tank of the tank-in-tank store: fixed volume, volume per daily
// draw, wall thickness, the zone boundaries and the zones' shares of the
// volume.
std::span<const TNFeld> KombiInnentankfelder();
// Those its settings use: the fixed or the specific volume, and the rest.
std::vector<TNFeld> KombiInnentankfelderInGebrauch(const TKombiTankParameter& p);
