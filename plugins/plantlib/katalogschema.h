// katalogschema.h: what the schemes of the catalogue buffer systems share:
// the hot-water heater with its consumer at the scheme's right, the
// heater's primary pipes on the supply line and the heating's return into
// the store.
#pragma once

#include <cstdint>

#include "foundation/komponenten/zeichnen.h"
#include "plugins/plantlib/pufferanlage.h"

class TAbstractKomp;

// Where the heater's exchanger takes its primary supply and gives back its
// return (absolute centre points at the exchanger's left edge); none
// without an exchanger.
struct TBereiteranschluss {
  bool Vorhanden = false;
  TPunkt Zulauf, Ruecklauf;
};

// The heater drawn at x = `x` with its tank's bottom just above the
// scheme's lower edge `unten` (no picture may lie under the heater's,
// which covers what the system drew before it), and the consumer on the
// heater's picture above the tank with its hot water from the tank's
// outlet. An empty place is left out.
TBereiteranschluss ZeichneKatalogbereiter(const TSchemarohre& rohr, TAbstractKomp* bereiter, TAbstractKomp* verbraucher,
                                          TPunkt ursprung, int32_t x, int32_t unten);

// The heater's primary side: its supply from the supply line at the row
// `vorlauf`, its return down to the store's bottom outlet `unten`. Answers
// where the supply line ends: at the heater's supply, else at `ohne`.
int32_t VerbindeKatalogbereiter(const TSchemarohre& rohr, const TBereiteranschluss& b, int32_t vorlauf, TPunkt unten,
                                int32_t ohne);

// The loads of such a scheme: the heating circuit at the top, 20 pixels
// right of the boiler's lower right corner `kesselende`, with the supply
// line 10 pixels below its picture and the return line 10 pixels below
// the boiler or the store's entry `eintrittY`, whichever is lower; the
// heater 10 pixels right of the circuit on the scheme's lower edge
// `unten`. The return line keeps clear of the row `auslass` of the line to
// the store's bottom outlet, which runs along under it from the heater:
// where the two would lie closer than two pipes' width and the entry lies
// above that row, the return line runs at the entry's row (below the
// boiler), else halfway between the entry and that row.
// Without `leitungen` the circuit's pipes end at its picture.
struct TKataloglasten {
  int32_t Vorlauf, Ruecklauf;  // the rows of the supply and the return line
  TPunkt Heizkreis;            // ZeichnePufferheizkreis's answer
  TBereiteranschluss Bereiter;
};
TKataloglasten ZeichneKataloglasten(const TSchemarohre& rohr, TAbstractKomp* heizkreis, TAbstractKomp* bereiter,
                                    TAbstractKomp* verbraucher, TPunkt ursprung, TPunkt kesselende, int32_t eintrittY,
                                    int32_t auslass, bool leitungen, int32_t unten);
// The heating circuit stands this far right of the boiler; the supply line
// comes down halfway between [px].
inline constexpr int32_t KatalogHeizkreisAbstand = 20;

// The heating's return from the circuits' last return pipe at x =
// `letzter` along the row `ruecklauf` to x = `hoch`, there up to the row of
// the store's entry `eintritt` and into it.
void VerbindeHeizungsruecklauf(const TSchemarohre& rohr, int32_t letzter, int32_t ruecklauf, int32_t hoch,
                               TPunkt eintritt);

// The cold water into the stub a heater's tank shows at its bottom: from
// the arrow below the tank's right part along under the tank (5 pixels
// below it, the arrow reaching 10 below) and up into the stub, on the
// system's picture, under which nothing lies below the tank. Nothing for
// another cold-water inlet or without the tank.
void ZeichneKaltwasserzulauf(const TSchemarohre& rohr, TAbstractKomp* tank);

// A reheating pair the store `s` shows below its top outlet rises at x =
// `x` on one leg into the top outlet's line at the row `zeile`: what heats
// the store heats what leaves it. Nothing without such a pair.
void VerbindeNachheizung(const TSchemarohre& rohr, const TKatalogAnschluesse& s, int32_t x, int32_t zeile);

// A component's part in `platz`, or nullptr.
TAbstractKomp* Komponententeil(TAbstractKomp* komponente, size_t platz);
// A component's picture size, or the size it keeps without a picture.
TPunkt Bildgroesse(TAbstractKomp* komponente);
