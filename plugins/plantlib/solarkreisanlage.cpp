#include "plugins/plantlib/solarkreisanlage.h"

void StarteSolarspeicher(TWWSpeicherRechendaten& speicher) {
  speicher.SolarRuecklaufKorrigiert = 20.0;
  speicher.WWAustritt = 20.0;
  speicher.WWAustrittGemischt = 20.0;
  speicher.Kollektorbezugstemperatur = 100.0;
}

void StarteKreisUndSpeicher(TSolarkreisDaten& kreis, TWWSpeicherRechendaten& speicher) {
  kreis = TSolarkreisDaten{};
  kreis.Gesperrt = 1;
  kreis.PumpeEin = 1;
  speicher = TWWSpeicherRechendaten{};
  StarteSolarspeicher(speicher);
  speicher.NHRuecklauf = 20.0;
  speicher.NHAnforderung = -100.0;
}
