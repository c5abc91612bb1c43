// The scheme of the buffer-store system with fresh-water station and a
// pool: the buffer systems' scheme (solar circuit, store, boiler, heating
// circuit and station), the pool's solar exchanger below the circuit fed
// from its flow and returning through the three-way valve into its return,
// the pool right of the exchanger and the auxiliary heating's exchanger
// above the pool's corner.
#include <memory>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/poollib/sasbkombipufferfwwstation.h"
#include "plugins/poollib/warmwasserpool.h"

namespace {

constexpr const char* Ventil = "3wegeventil.bmp";

}  // namespace

void TSASBKombiPufferFWWStation::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setzekomponenten();
  const TPunkt speicher = ZeichnePufferanlage(*this, kinder(), ursprung, untenRechts, flag);
  TBild* bild = getBild();
  if (bild == nullptr) return;
  const std::string datei = Pfade().StandardBitmapPfad + Ventil;
  std::unique_ptr<TBild> ventil = NeuesBild(0, 0);
  if (!ventil || !ventil->Laden(datei) || ventil->Breite() <= 0) {
    DebugMeldung(std::string(Klassenname()) + ": Ventilbild nicht lesbar: " + datei);
    return;
  }
  zeichneHeizanschluss(*bild, ursprung, speicher, *ventil);
}
