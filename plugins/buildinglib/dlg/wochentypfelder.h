// wochentypfelder.h: the controls the year-use and use-profile dialogs share:
// the year strip of a calendar and the coloured panel of a week type.
#pragma once

#include <cstdint>

#include "plugins/buildinglib/nutzungsprofilsatz.h"

class QLabel;
class QWidget;
class TMalflaeche;

// The year strip, 376 × 40 pixels, drawing the calendar (which must outlive
// it) whenever it is painted.
TMalflaeche* NeuerJahresstreifen(QWidget& eltern, const char* name, const uint8_t (&kalender)[KalenderTage]);
// A panel in the colour of the week type (0 no use, 1 to 3 week A to C) with
// the translated text.
QLabel* NeuesWochentypfeld(QWidget& eltern, const char* name, uint8_t wochentyp, const char* text = "");
