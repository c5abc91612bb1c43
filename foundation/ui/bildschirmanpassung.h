// bildschirmanpassung.h: fitting a form to a small screen.
//
// Forms are designed for 800 x 600 pixels at 96 pixels per inch. A screen
// narrower than 90 % of that, counted in 96-dpi pixels (or, at the rounding
// edge, in thousandths of an inch), shrinks the form and its contents by the
// ratio; larger screens leave it as it is. Qt gives screen sizes and dpi in
// logical pixels, which already carry the desktop's scaling, so the rule is
// applied to those and a form is never scaled twice.
#pragma once

#include <cstdint>

class QWidget;

struct TFormanpassung {
  int32_t Breite = 0;  // new outer size of the form [pixels]
  int32_t Hoehe = 0;
  double Faktor = 1.0;  // scale of the contents; 1: the form keeps its size
};

// The rule as a function of the screen (width and height [pixels], dpi) and
// the form (outer and client size [pixels]).
TFormanpassung Bildschirmanpassung(int32_t bildschirmBreite, int32_t bildschirmHoehe, double dpi, int32_t breite,
                                   int32_t hoehe, int32_t clientBreite, int32_t clientHoehe);

// Applies the rule to the form on its screen: new size, and fonts and fixed
// sizes of its controls scaled by the factor.
void PasseFormAnBildschirm(QWidget& form);
