// The drawing of a placed module.
#include "foundation/komponenten/farben.h"
#include "plugins/collectorlib/dach/feldmodul.h"

// A module in the desktop colour with a black outline, divided into its
// columns and rows by white lines.
void TFeldItemObj::Zeichne(TZeichenflaeche& flaeche) {
  const std::vector<TPunkt> p = Bildpunkte();
  {
    const TStilGesichert gesichert(flaeche);
    flaeche.SetzeStift({FarbeSchwarz, 1});
    flaeche.SetzePinsel({FarbeDesktop});
    flaeche.Polygon(p);
    if (p.size() == 4) {
      flaeche.SetzeStift({FarbeWeiss, 1});
      const int32_t spalten = Daten.Spalten, reihen = Daten.Reihen;
      for (int32_t b = 1; b < spalten; ++b) {
        const int32_t x = p[0].X + b * (p[1].X - p[0].X) / spalten;
        flaeche.Linie(x, p[0].Y, x, p[2].Y);
      }
      for (int32_t c = 1; c < reihen; ++c) {
        const int32_t y = p[0].Y + c * (p[3].Y - p[0].Y) / reihen;
        flaeche.Linie(p[0].X, y, p[1].X, y);
      }
    }
  }
  ZeichneAuswahlMarken(flaeche);
}
