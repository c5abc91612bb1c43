// The scheme of the combination-store system with fresh-water station: the
// station right of the store's hot-water pipe. The hot water turns from the
// top of the store's pipe into the station's supply at its left; the
// station's return leaves its left and runs down beside the store into the
// store's cold-water inlet.
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/sakombifwstation.h"

namespace {

// The station's store-side pipes at its picture's left edge (supply,
// return), as zeichneRohr takes them, and how far its picture reaches to
// the right with the circulation's symbol [px from its top left].
constexpr int32_t StationVorlauf = 58, StationRuecklauf = 98, StationBreite = 118;
constexpr int32_t StationX = 16;    // the station this far right of the store's right edge [px]
constexpr int32_t KaltwasserX = 8;  // the cold water runs down this far right of the store [px]

}  // namespace

int32_t TSAKombiFWStation::zeichneWarmwasserseite(TPunkt ursprung, TPunkt sp, int32_t rechts,
                                                  const OrvatAnschlussorte& orte) {
  const Speicheranschlusspaar& tw = orte.Trinkwasser;
  const TPunkt warm{sp.X + tw.Oben.X, sp.Y + tw.Oben.Y}, kalt{sp.X + tw.Unten.X, sp.Y + tw.Unten.Y};
  const TPunkt w{rechts + StationX, (tw.Vorhanden ? warm.Y : sp.Y) - StationVorlauf};
  TPunkt e;
  ZeichneKomponenteAn(m_warmwasser, w, e);
  if (m_warmwasser != nullptr && tw.Vorhanden) {
    zeichneSchemarohr(ursprung, warm, {w.X, warm.Y});
    zeichneSchemarohr(ursprung, kalt, {w.X, w.Y + StationRuecklauf}, rechts + KaltwasserX);
  }
  return w.X + StationBreite;
}
