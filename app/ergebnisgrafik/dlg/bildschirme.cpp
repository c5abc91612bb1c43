#include "app/ergebnisgrafik/dlg/bildschirme.h"

#include "app/ergebnisgrafik/dlg/yachsedlg.h"
#include "app/ergebnisgrafik/grafikmodell.h"
#include "foundation/ui/qtzeichenflaeche.h"

std::unique_ptr<TYAchseDlg> BildschirmYAchseDlg(TGrafikModell& modell) {
  modell.BereiteZeichnenVor();
  const TYAchse& achse = *modell.Kurven.at(0)->Achse;
  auto dialog = std::make_unique<TYAchseDlg>(achse.Einheiten, achse.Bereich);
  dialog->FormShow();
  return dialog;
}

QImage Grafikbild(TGrafikModell& modell, int breite, int hoehe) {
  TQtBild bild(breite, hoehe);
  modell.ZeichneGrafik(bild.Zeichenflaeche(), {0, 0, breite, hoehe});
  return bild.Bild();
}
