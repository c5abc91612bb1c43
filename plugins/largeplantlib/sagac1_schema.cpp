// The scheme of the firm system GAC1: the large system B's with the
// station in the preparer's place on the general store, its heating
// circuit above it on the station's boiler.
#include "plugins/largeplantlib/sagac1.h"
#include "plugins/largeplantlib/saorvatb.h"
#include "plugins/plantlib/katalogschema.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/storagelib/wwbereitunghzg.h"

namespace {

// [px]: taller than B's, for the station's heating above its stores.
constexpr int32_t SchemaHoehe = 340;
constexpr int32_t RandOben = 5;  // the heating circuit's picture below the scheme's top edge [px]

// The heating circuit's supply from the boiler's flow and its return to
// the boiler's return on the system's picture, under the station's, which
// draws them itself with the circuit's valve.
void VerbindeHeizkreis(const TSchemarohre& rohr, TAbstractKomp* station, TAbstractKomp* kreis) {
  TAbstractKomp* kessel = Komponententeil(station, TwwbereiterundHzg::PlatzBrenner);
  if (kessel == nullptr) return;
  const TKomponentenKennung& k = *kessel->getKennungPtr();
  const TKomponentenKennung& h = *kreis->getKennungPtr();
  const int32_t vorlauf = k.ZeichenY + KatalogkesselVorlauf, ruecklauf = k.ZeichenY + KatalogkesselRuecklauf;
  const TPunkt enden = ZeichnePufferheizkreis(rohr, kreis, {h.ZeichenX, h.ZeichenY}, vorlauf, ruecklauf);
  if (enden.X == 0) return;
  rohr({enden.X, vorlauf}, {k.ZeichenX, vorlauf});
  rohr({enden.Y, ruecklauf}, {k.ZeichenX, ruecklauf});
}

}  // namespace

void TSAGAC1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const auto zeichne = [&](int32_t hoehe) {
    return ZeichneBereiteranlage(*this, ursprung, untenRechts, flag, hoehe, kollfeld, pufferspeicher,
                                 wwbereiterundHzg, wwverbraucher);
  };
  TBereiterverbindung v = zeichne(SchemaHoehe);
  TAbstractKomp* kreis = Komponententeil(wwbereiterundHzg, TwwbereiterundHzg::PlatzHeizkreis);
  if (kreis == nullptr) return;
  // The station stands on the scheme's lower edge and draws its heating
  // circuit above itself: the scheme grows until the circuit lies inside.
  const int32_t darueber = ursprung.Y + RandOben - kreis->getKennungPtr()->ZeichenY;
  if (darueber > 0) v = zeichne(untenRechts.Y - ursprung.Y + darueber);
  VerbindeHeizkreis({getBild(), ursprung}, wwbereiterundHzg, kreis);
  // The circuit's picture lies over the store's supply to the exchanger.
  VerbindeBereiteranlage(AufBild(kreis), v);
}
