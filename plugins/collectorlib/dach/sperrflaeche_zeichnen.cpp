// The drawing of a blocked area.
#include "foundation/komponenten/farben.h"
#include "plugins/collectorlib/dach/sperrflaeche.h"

// Black outline, hatched with black diagonal crosses.
void TSperrFlaecheObj::Zeichne(TZeichenflaeche& flaeche) {
  {
    const TStilGesichert gesichert(flaeche);
    flaeche.SetzeStift({FarbeSchwarz, 1});
    flaeche.SetzePinsel({FarbeSchwarz, false, TPinselArt::DiagonalKreuz});
    flaeche.Polygon(Bildpunkte());
  }
  ZeichneAuswahlMarken(flaeche);
}
