// The scheme of the large system B: the collector field at the bottom left
// with its loop's pipes to the catalogue store, the preparer right of the
// store with its exchanger's primary side on the store's controlled
// draw-off, and the consumer above the preparer on its hot-water store.
#include "plugins/basis/anlagenteile.h"
#include "plugins/largeplantlib/saorvatb.h"
#include "plugins/plantlib/katalogschema.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

constexpr int32_t SchemaBreite = 650, SchemaHoehe = 280;
constexpr int32_t BereiterAbstand = 40;    // the preparer right of the store [px]
constexpr int32_t VerbraucherLinks = 70;   // the consumer left of the preparer's right edge [px]
constexpr int32_t VerbraucherUeber = 70;   // and above its top [px]
// The draw-off's pipes turn up or down this far right of the store [px].
constexpr int32_t Steigabstand = 12;
// The preparer's exchanger is its first place, the store the water is
// drawn from its second.
constexpr size_t PlatzWT = 0, PlatzTank = 1;

}  // namespace

void TSAOrvatB::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const TSchemarohre rohr = BeginneSchema(*this, ursprung, untenRechts, flag, SchemaBreite, SchemaHoehe);
  int32_t rechts = 0;
  const TKatalogAnschluesse s = ZeichneFeldMitKatalogspeicher(rohr, kollfeld, pufferspeicher, ursprung, rechts);
  const int32_t speicherUnten = s.Speicher.Y + Bildgroesse(pufferspeicher).Y;

  // The preparer stands with its bottom level with the store's.
  TPunkt groesse = Bildgroesse(wwbereiter);
  const TPunkt b{rechts + BereiterAbstand, speicherUnten - groesse.Y};
  TPunkt bereiterende;
  ZeichneKomponenteAn(wwbereiter, b, bereiterende);
  groesse = Bildgroesse(wwbereiter);

  TAbstractKomp* tank = Komponententeil(wwbereiter, PlatzTank);
  if (wwverbraucher != nullptr) {
    const TPunkt v{bereiterende.X - VerbraucherLinks, b.Y - VerbraucherUeber};
    TPunkt verbraucherende;
    ZeichneKomponenteAn(wwverbraucher, v, verbraucherende);
    ZeichneZapfleitung(rohr, tank, {v.X + SchemaVerbraucherAnschluss.X, v.Y + SchemaVerbraucherAnschluss.Y});
  }

  // The draw-off's supply from the store's upper connection into the
  // exchanger's upper primary pipe, its return from the lower one back.
  const Speicheranschlusspaar& ent = s.Orte.Entladung;
  TAbstractKomp* wt = Komponententeil(wwbereiter, PlatzWT);
  if (pufferspeicher == nullptr || !ent.Vorhanden || wt == nullptr) return;
  const TKomponentenKennung& w = *wt->getKennungPtr();
  const auto [oben, unten] = s.mitten(ent);
  const int32_t steig = rechts + Steigabstand;
  rohr.ueber(oben, {w.ZeichenX, w.ZeichenY + ExternerWTRohrObenY + SchemaRohrmitte}, steig);
  rohr.ueber(unten, {w.ZeichenX, w.ZeichenY + ExternerWTRohrUntenY + SchemaRohrmitte}, steig + 2 * Steigabstand);
}
