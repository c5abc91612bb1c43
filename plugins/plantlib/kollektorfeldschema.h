// kollektorfeldschema.h: what the schemes of the systems with a collector
// field share: the field drawn with where its pipes end, and the field with
// its catalogue store and the store's boiler.
#pragma once

#include "foundation/komponenten/zeichnen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/storagelib/kesselsaetze.h"

class TAbstractKomp;

// The field drawn at `position`: where the pipes to what it feeds end
// (absolute centre points), at its heat exchanger's secondary side, or
// without one at the field's own pipes at its picture's right edge; none
// without a field. `ende` takes the lower right corner the field answers.
TKollektoranschluss ZeichneKollektorfeldAn(TAbstractKomp* feld, TPunkt position, TPunkt* ende = nullptr);

// The field 190 pixels below the origin, the catalogue store right of the
// field's pipes with its top 170 pixels above the field's lower edge, and
// the loop's pipes to the store's collector connections. `rechts` takes
// the store's right edge (where it would stand without a store).
TKatalogAnschluesse ZeichneFeldMitKatalogspeicher(const TSchemarohre& rohr, TAbstractKomp* feld,
                                                  TAbstractKomp* speicher, TPunkt ursprung, int32_t& rechts);
// The boiler 20 pixels right of the store's right edge `rechts`, its flow
// level with the store's upper auxiliary heating connection, its return
// to the lower one. Answers where the boiler stands; `ende` takes the
// lower right corner it answers.
TPunkt ZeichneKatalogkessel(const TSchemarohre& rohr, TAbstractKomp* kessel, const TKatalogAnschluesse& s,
                            int32_t rechts, TPunkt* ende = nullptr);
// Where the boiler's flow and return leave its picture's left edge, and
// its width [px].
inline constexpr int32_t KatalogkesselVorlauf = KesselbildVorlauf, KatalogkesselRuecklauf = KesselbildRuecklauf,
                         KatalogkesselBreite = KesselbildBreite;
