// The scheme of the large system B: the collector field at the bottom left
// with its loop's pipes to the catalogue store, the preparer right of the
// store with its exchanger's primary side on the store's controlled
// draw-off (the supply from its upper connection, the return into its
// lower one), and the consumer on the preparer's picture above its
// hot-water store.
#include <algorithm>
#include <tuple>

#include "plugins/basis/anlagenteile.h"
#include "plugins/largeplantlib/saorvatb.h"
#include "plugins/plantlib/katalogschema.h"
#include "plugins/plantlib/kollektorfeldschema.h"

namespace {

// [px]: the preparer's store with the consumer above it beside the field
// and the buffer, and room below the stores for their names; taller for a
// preparer whose stores stand one above the other.
constexpr int32_t SchemaBreite = 650, SchemaHoehe = 320;
constexpr int32_t BereiterAbstand = 40;  // the preparer right of the store [px]
constexpr int32_t NachheizungAmSpeicher = 8;  // the store's reheating pair rises this far right of it [px]
// The catalogue heater's layout puts the preparer's exchanger and store
// this far below its drawing position, and the consumer above it needs
// this much room, its pipe rising from a stand-by store above the
// preparer [px].
constexpr int32_t PlaetzeUnten = 50, UeberBereiter = 92;

// How far the preparer's places reach below its drawing position beyond
// what the catalogue heater's layout expects of its exchanger and store
// (a second store below the first), drawn once to learn it [px].
int32_t TieferAlsKatalogbereiter(TAbstractKomp* bereiter) {
  if (bereiter == nullptr) return 0;
  TPunkt ende;
  ZeichneKomponenteAn(bereiter, {0, 0}, ende);
  int32_t unten = ende.Y;
  for (const TKomponentenPlatz& p : bereiter->getUnterkomponenten())
    if (p) unten = std::max(unten, p->getKennungPtr()->ZeichenY + Bildgroesse(p.get()).Y);
  const int32_t erwartet =
      PlaetzeUnten + std::max(Bildgroesse(Komponententeil(bereiter, 0)).Y, Bildgroesse(Komponententeil(bereiter, 1)).Y);
  return std::max(0, unten - erwartet);
}

}  // namespace

TBereiterverbindung ZeichneBereiteranlage(TStdSA& anlage, TPunkt ursprung, TPunkt& untenRechts, bool flag,
                                          int32_t mindesthoehe, TAbstractKomp* feld, TAbstractKomp* speicher,
                                          TAbstractKomp* bereiter, TAbstractKomp* verbraucher) {
  const int32_t tiefer = TieferAlsKatalogbereiter(bereiter);
  const int32_t hoehe =
      std::max(mindesthoehe, tiefer + PlaetzeUnten + UeberBereiter + Bildgroesse(Komponententeil(bereiter, 1)).Y);
  const TSchemarohre rohr = BeginneSchema(anlage, ursprung, untenRechts, flag, SchemaBreite, hoehe);
  int32_t rechts = 0;
  const TKatalogAnschluesse s = ZeichneFeldMitKatalogspeicher(rohr, feld, speicher, ursprung, rechts);
  TBereiterverbindung v;
  v.Bereiter = ZeichneKatalogbereiter(rohr, bereiter, verbraucher, ursprung, rechts + BereiterAbstand,
                                      ursprung.Y + hoehe - tiefer);
  const Speicheranschlusspaar& ent = s.Orte.Entladung;
  if (speicher == nullptr || !ent.Vorhanden) return v;
  v.Vorhanden = true;
  std::tie(v.Oben, v.Unten) = s.mitten(ent);
  // A reheating pair below the draw-off's supply joins it.
  VerbindeNachheizung(rohr, s, rechts + NachheizungAmSpeicher, v.Oben.Y);
  // On the preparer's picture too, which covers the system's where it lies.
  VerbindeBereiteranlage(rohr, v);
  VerbindeBereiteranlage(AufBild(bereiter), v);
  return v;
}

void VerbindeBereiteranlage(const TSchemarohre& rohr, const TBereiterverbindung& v) {
  if (!v.Vorhanden) return;
  const int32_t zulauf = VerbindeKatalogbereiter(rohr, v.Bereiter, v.Oben.Y, v.Unten, v.Oben.X);
  if (zulauf > v.Oben.X) rohr(v.Oben, {zulauf, v.Oben.Y});
}

void TSAOrvatB::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  ZeichneBereiteranlage(*this, ursprung, untenRechts, flag, SchemaHoehe, kollfeld, pufferspeicher, wwbereiter,
                        wwverbraucher);
}
