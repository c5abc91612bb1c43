// komponentenbild.h: the overview drawing of a component with the
// components in its places, scaled to a given height on a drawing surface:
// the scheme strip of the project tree.
#pragma once

#include <cstdint>

#include "foundation/komponenten/abstraktkomp.h"

// The frame around the pictures of the component and of the components in
// its places (the places of this component only), each picture counted as
// its drawing position plus its picture size. A component without a picture
// starts the frame at the first picture of a place; no picture at all gives
// an empty frame. `breite` becomes the component's own picture width, 0
// when it has none.
TRechteck BerechneSchemaRahmen(TAbstractKomp& komponente, int32_t& breite);

// Draws the component in the frame BerechneSchemaRahmen gave, when the
// component and at least one component of its places have pictures: the
// frame is scaled into the height less 20 pixels, a white rectangle from
// (5, 5) holds it with 10 pixels to spare on each side, and the component
// draws itself from (10, 10) fitted to that height. `breite` (the picture
// width from BerechneSchemaRahmen) is then scaled the same way; otherwise
// nothing is drawn and it stays. A hidden component is shown for the
// drawing and hidden again afterwards.
void ZeichneAnlagenschema(TAbstractKomp& komponente, TZeichenflaeche& flaeche, int32_t hoehe,
                          const TRechteck& rahmen, int32_t& breite);

// Both in one: the frame, then the drawing.
void ZeichneKomponentenbild(TAbstractKomp& komponente, TZeichenflaeche& flaeche, int32_t hoehe, int32_t& breite);
