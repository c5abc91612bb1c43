// The scheme of the buffer-store system with fresh-water station and a
// pool: the buffer systems' scheme (solar circuit, store, boiler, heating
// circuit and station), below the circuit the pool's solar exchanger, fed
// by the circuit's connection pipe and returning through the three-way
// valve into the circuit's return, the pool right of it below the store
// and the auxiliary heating's exchanger above the pool's corner.
#include <memory>

#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/poollib/sasbkombipufferfwwstation.h"
#include "plugins/poollib/warmwasserpool.h"

namespace {

constexpr TPunkt Schema{700, 520};  // [px]
// The circuit's connection pipe leaves its picture this far left of the
// circuit's pipe ends, at the picture's bottom [px].
constexpr int32_t AnschlussVersatz = 30 - SchemaRohrmitte;
// The valve on the circuit's return right of the circuit's picture [px].
constexpr int32_t VentilVersatz = 7;
constexpr int32_t WTAbstand = 15;      // the exchanger right of the valve [px]
constexpr int32_t WTY = 140;           // the exchanger's top below the circuit's pictures [px]

}  // namespace

void TSASBKombiPufferFWWStation::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TKollektoranschluss kreis;
  const TPunkt speicher = ZeichnePufferanlage(*this, kinder(), ursprung, untenRechts, flag, Schema, kreis);
  TBild* bild = getBild();

  const TPunkt anschluss{kreis.Oben.X - AnschlussVersatz, ursprung.Y + SolarkreisBildhoehe};
  const TPunkt ventil{kreis.Unten.X + VentilVersatz, kreis.Unten.Y};
  const TPunkt wt{ventil.X + WTAbstand, ursprung.Y + SolarkreisBildhoehe + WTY};
  TPunkt wtEnde;
  ZeichneKomponenteAn(SBSKWT, wt, wtEnde);
  ZeichnePoolAmFeld(bild, ursprung, {wtEnde.X, wt.Y}, wt.Y - ursprung.Y, SBSKWT, schwimmbad, SBKesselWT,
                    m_nachheizung);
  if (bild == nullptr) return;
  if (SBSKWT != nullptr && kreis.Vorhanden) ZeichneSolarpoolRohre(*bild, ursprung, wt, anschluss, ventil, Klassenname());
  if (const std::unique_ptr<TBild> bildVentil = LadeVentilbild(Klassenname()))
    zeichneHeizanschluss(*bild, ursprung, speicher, *bildVentil);
}
