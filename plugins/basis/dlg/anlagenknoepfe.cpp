/*
 * Loads a button picture from disk at every call, without a cache; folder and file name are joined
 * as plain text, so ButtonBitmapPfad has to end with a separator.
 */
#include "plugins/basis/dlg/anlagenknoepfe.h"

#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/ui/qttext.h"

namespace {

QPixmap knopfbild(const char* datei) {
  QPixmap bild;
  bild.load(QtText(Pfade().ButtonBitmapPfad + datei));
  return bild;
}

}  // namespace

QPixmap getHeizkreisButton() { return knopfbild("HEIZKREIS_BTN.bmp"); }
QPixmap getHeizwaermeButton() { return knopfbild("HEIZWAERME_BTN.bmp"); }
QPixmap getProzesswaermeButton() { return knopfbild("PROZESSWAERME_btn.bmp"); }
QPixmap getWarmwasserButton() { return knopfbild("TWW_btn.bmp"); }
QPixmap getKlimaButton() { return knopfbild("klima_btn.bmp"); }
