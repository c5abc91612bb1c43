// langwellenaustausch.h: the long-wave radiation a room's inner surfaces and
// window panes exchange, as conductances of the network.
//
// With the combined inside coefficients every surface is joined to the room
// air alone. Where the calculation parameters give a radiative coefficient
// h_r, the inside coefficients are the convective ones and the surfaces see
// each other as well: each surface and each window's inner pane exchanges
// h_r × area with one radiant node of the room (the linearised exchange of an
// enclosure whose surfaces see each other by their areas). A surface lies
// between the room air (its convective film), that radiant node and the
// centre of its room-side layer (the half layer), which is the network's
// node; a window pane lies between the room air (its convective
// coefficient), that radiant node and the outside (the rest of the window's
// U once its inside films are taken off). Neither the surfaces, the radiant
// node nor the panes hold heat, so all are eliminated: what remains is a
// conductance between every pair of the room air, the outside and the layer
// nodes, which the explicit network steps as plain edges.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

// A room's inner surface.
struct TInnenflaeche {
  double Flaeche = 0;  // that exchanges long-wave radiation [m²]
  double Luft = 0;     // convective conductance to the room air [W/K]
  double Schicht = 0;  // conductance from the surface to the centre of its layer [W/K]
};

// A window's inner pane.
struct TFensterscheibe {
  double Flaeche = 0;         // glazed area [m²]
  double U = 0;               // air to air [W/(m² K)]
  double hKonvektion = 0;     // convective coefficient of its inner side [W/(m² K)]
};

// The places the conductances join: the room air, the outside air and the
// layer nodes, that of surface k being place ErsteFlaeche + k.
inline constexpr size_t PlatzLuft = 0, PlatzAussen = 1, ErsteFlaeche = 2;

struct TLangwellenGlied {
  size_t A, B;      // places, A < B
  double Leitwert;  // [W/K], above 0
};

// The conductances of the eliminated network for the given surfaces (each
// conductance above 0) and panes, with the radiative coefficient hStrahlung
// [W/(m² K)] above 0; pairs that the network does not join are left out.
// Raises EInitialization for a pane whose U is not below the sum of its
// inside coefficients (its outer part would have no resistance).
std::vector<TLangwellenGlied> Langwellenaustausch(std::span<const TInnenflaeche> flaechen,
                                                  std::span<const TFensterscheibe> scheiben, double hStrahlung);
