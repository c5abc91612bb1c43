#include "plugins/plantlib/solarkreisanlage.h"

#include <algorithm>

#include "foundation/komponenten/komponentenbild.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t KesselAbstand = 20;          // below the store's top [px]
constexpr TPunkt VerbraucherVersatz{20, -70};  // from the store's position [px]

}  // namespace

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

void ZeichneKreisanlage(TStdSA& anlage, TAbstractKomp* kreis, TAbstractKomp* speicher, TAbstractKomp* kessel,
                        TAbstractKomp* verbraucher, TPunkt ursprung, TPunkt& untenRechts, TPunkt groesse) {
  TPunkt ausdehnung;
  ZeichneKomponenteAn(kreis, ursprung, ausdehnung);
  const TPunkt speicherposition{ausdehnung.X + SpeicherAmSolarkreis.X, ausdehnung.Y + SpeicherAmSolarkreis.Y};
  ZeichneKomponenteAn(speicher, speicherposition, ausdehnung);
  TPunkt ende;
  ZeichneKomponenteAn(kessel, {ausdehnung.X, speicherposition.Y + KesselAbstand}, ende);
  ZeichneKomponenteAn(verbraucher,
                      {speicherposition.X + VerbraucherVersatz.X, speicherposition.Y + VerbraucherVersatz.Y}, ende);
  int32_t eigeneBreite = 0;
  const TRechteck rahmen = BerechneSchemaRahmen(anlage, eigeneBreite);
  anlage.setPosition(std::max(groesse.X, rahmen.Right - ursprung.X), std::max(groesse.Y, rahmen.Bottom - ursprung.Y));
  anlage.TStdSA::initpaint(ursprung, untenRechts, true);
}
