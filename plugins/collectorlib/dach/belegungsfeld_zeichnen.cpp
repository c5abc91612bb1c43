// The drawing and mouse handling of a placement field.
#include "foundation/komponenten/farben.h"
#include "plugins/collectorlib/dach/belegungsfeld.h"

// The field's frame and handles only on a screen, so that exported and
// printed pictures show the modules alone; the modules on any surface.
void TFeldObj::Zeichne(TZeichenflaeche& flaeche) {
  if (flaeche.IstBildschirm()) {
    {
      const TStilGesichert gesichert(flaeche);
      flaeche.SetzeStift({FarbeGelb, 1, TStiftArt::StrichPunkt});
      flaeche.SetzePinsel({FarbeWeiss, true});
      flaeche.Polygon(Bildpunkte());
    }
    ZeichneAuswahlMarken(flaeche);
  }
  ZeichneKinder(flaeche);
}

bool TFeldObj::MausBewegt(TUmschaltZustand shift, int32_t x, int32_t y) {
  TPaintable::MausBewegt(shift, x, y);
  SetzeKinderPosition();
  return true;
}

// A hit on one of its modules selects the module, not the field.
bool TFeldObj::Treffer(TPunkt p) {
  Ausgewaehlt = false;
  bool modulGetroffen = false;
  for (const auto& kind : Kinder())
    if (auto* modul = dynamic_cast<TPaintable*>(kind.Objekt.get()))
      modulGetroffen = modul->Treffer(p) || modulGetroffen;
  return modulGetroffen || TPaintable::Treffer(p);
}
