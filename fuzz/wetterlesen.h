// wetterlesen.h: a weather file read as the program reads it, for the fuzz
// targets of the weather formats.
#pragma once

#include <cstdlib>
#include <string>

#include "foundation/kern/fehler.h"
#include "plugins/wetterdateien/wetterkomp2.h"

// Loads the file as the weather component does, first with the columns of a
// run and then with every column the file names, and makes its catalogue
// line. A reader's error must be the system's QuelException; a load that
// reports success must hold one record of the requested columns for every
// hour it claims.
inline void LeseWieDasProgramm(const std::string& datei) {
  TWetterKomp2 speicher;
  for (const bool alleSpalten : {false, true}) {
    try {
      const std::string spalten = alleSpalten ? speicher.SpaltenDerDatei(datei) : "T;G;WGS";
      if (speicher.LeseWetterdatei(datei, spalten) != WetterGelesen) continue;
      const int64_t stunden = int64_t{speicher.LetzteStunde} - speicher.ErsteStunde + 1;
      if (speicher.AnzahlSpalten < 1 || speicher.AnzahlDatensaetze() != stunden ||
          speicher.Daten.size() != static_cast<size_t>(stunden) * static_cast<size_t>(speicher.AnzahlSpalten))
        std::abort();
      volatile float summe = 0;
      for (int32_t h = speicher.ErsteStunde; h <= speicher.LetzteStunde; ++h)
        summe = summe + speicher.GibStunde(h)[speicher.AnzahlSpalten - 1];
    } catch (const QuelException&) {
      // reported as the system's error: fine
    }
  }
  speicher.KatalogZeileWetterdatei(datei);
}
