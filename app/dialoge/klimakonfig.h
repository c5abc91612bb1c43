// klimakonfig.h: what the weather-file picker is handed for the climate
// choice.
#pragma once

#include "foundation/einstellungen/dateiladenparams.h"

struct TPfade;

class QuelClimateConfig {
 public:
  // Sorted by the first column with one fixed row; the weather folder; the
  // country codes of the program's bin folder in the user interface's
  // language (the translated "_countrycodes.deu"); no file to preselect;
  // "klima_auswahl_land.ini" in the user's folder of the installation
  // (made when missing); no creator stamp; the columns 0, 1, 3, 5, 6, 9, 10,
  // 12, 13 and 16 shown.
  static void InitKlimaConfig(const TPfade& pfade, TDateiLadenParams& params);
};
