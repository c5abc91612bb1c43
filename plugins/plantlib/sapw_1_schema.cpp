// The scheme of the process-heat systems with a catalogue buffer store: the
// collector field at the bottom left with its loop's pipes to the store's
// collector connections, the boiler and the process load right of the
// store.
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapw_1.h"

namespace {

// [px]: room below the store for its name, which the variant window writes
// under its picture above the type's line.
constexpr int32_t SchemaHoehe = 300;
// The load's supply and return at its bottom edge [px from its top left],
// as the picture tool draws it.
constexpr int32_t LastVorlauf = 6, LastRuecklauf = 16, LastHoehe = 70;
constexpr int32_t LastUeberLeitung = 10;  // the load's bottom above its supply line [px]

}  // namespace

void TSAPW_1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const TSchemarohre rohr = BeginneSchema(*this, ursprung, untenRechts, flag, Schemabreite(), SchemaHoehe);
  int32_t rechts = 0;
  const TKatalogAnschluesse s = ZeichneFeldMitKatalogspeicher(rohr, kollektorfeld, pufferspeicher, ursprung, rechts);
  zeichneKesselUndLast(rohr, s, rechts);
}

// The boiler on the store's auxiliary heating connections; the load above
// the supply line from the store's top outlet, its return to the bottom
// outlet.
void TSAPW_1::zeichneKesselUndLast(const TSchemarohre& rohr, const TKatalogAnschluesse& s, int32_t rechts) {
  const TPunkt k = ZeichneKatalogkessel(rohr, kessel, s, rechts);
  const int32_t lastX = k.X + KesselBreite + LastAbstand;
  zeichneLast(rohr, s, {lastX, s.mitten(s.Orte.Entladung).first.Y}, s.mitten(s.Orte.Entladung).first);
}

// The load with its bottom just above `leitung`, the supply line that
// starts at `von` and runs right; its return down to the store's bottom
// outlet.
void TSAPW_1::zeichneLast(const TSchemarohre& rohr, const TKatalogAnschluesse& s, TPunkt leitung, TPunkt von) {
  TPunkt a;
  const TPunkt p{leitung.X, leitung.Y - LastUeberLeitung - LastHoehe};
  ZeichneKomponenteAn(pwaerme, p, a);
  const Speicheranschlusspaar& ent = s.Orte.Entladung;
  if (pwaerme == nullptr || !ent.Vorhanden) return;
  const int32_t unten = p.Y + LastHoehe;
  rohr(von, {p.X + LastVorlauf, von.Y});
  rohr({p.X + LastVorlauf, von.Y}, {p.X + LastVorlauf, unten});
  const TPunkt ruecklauf = s.mitte(ent.Unten);
  rohr(ruecklauf, {p.X + LastRuecklauf, ruecklauf.Y});
  rohr({p.X + LastRuecklauf, ruecklauf.Y}, {p.X + LastRuecklauf, unten});
}
