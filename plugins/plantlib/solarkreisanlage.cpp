/*
 * Gives a solar store and the circuit that charges it their state before the first step, and draws
 * the scheme of a one-store system on such a circuit. The start values matter because the
 * circuit's inputs are read from what the store last reported, which at the start is only what is
 * set here.
 */
#include "plugins/plantlib/solarkreisanlage.h"

#include <algorithm>

#include "foundation/komponenten/komponentenbild.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/satypa.h"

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
  // Clearing has to come before StarteSolarspeicher, or it would wipe the start temperatures set
  // there.
  speicher = TWWSpeicherRechendaten{};
  StarteSolarspeicher(speicher);
  speicher.NHRuecklauf = 20.0;
  speicher.NHAnforderung = -100.0;
}

void ZeichneKreisanlage(TStdSA& anlage, TAbstractKomp* kreis, TAbstractKomp* speicher, TAbstractKomp* kessel,
                        TAbstractKomp* verbraucher, TPunkt ursprung, TPunkt& untenRechts, TPunkt groesse) {
  const auto zeichne = [&](TPunkt flaeche) {
    anlage.setBild(nullptr);
    anlage.setPosition(flaeche.X, flaeche.Y);
    // The qualified call bypasses virtual dispatch; a system whose own initpaint leads here would
    // otherwise be entered again.
    anlage.TStdSA::initpaint(ursprung, untenRechts, true);
    TPunkt ausdehnung;
    ZeichneKomponenteAn(kreis, ursprung, ausdehnung);
    const TPunkt speicherposition{ausdehnung.X + SpeicherAmSolarkreis.X, ausdehnung.Y + SpeicherAmSolarkreis.Y};
    TPunkt ende;
    ZeichneKesselAmSpeicher(anlage.getBild(), ursprung, speicher, kessel, speicherposition, ende);
    ZeichneKomponenteAn(verbraucher, VerbraucherUeberSpeicher(speicherposition), ende);
  };
  zeichne(groesse);
  // A circuit of more loops needs a larger picture: all anew.
  int32_t eigeneBreite = 0;
  const TRechteck rahmen = BerechneSchemaRahmen(anlage, eigeneBreite);
  // The frame's edges become extents from the origin: with ursprung.X 10 and a right edge at 400
  // the width needed is 390, so a groesse.X of 350 brings a second drawing.
  const TPunkt noetig{std::max(groesse.X, rahmen.Right - ursprung.X), std::max(groesse.Y, rahmen.Bottom - ursprung.Y)};
  if (noetig.X > groesse.X || noetig.Y > groesse.Y) zeichne(noetig);
}
