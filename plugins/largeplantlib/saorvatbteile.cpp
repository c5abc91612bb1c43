// The large systems B and A3: defaults, scheme code and the store's
// connections.
#include "plugins/largeplantlib/saorvatbteile.h"

#include <cstddef>
#include <cstring>

#include "plugins/storagelib/orvatdaten.h"

void SetzeSAOrvatBVorgaben(TSAOrvatBdata& p) {
  // Clears the reserve bytes too, so the saved block holds no stray memory; it has to run before
  // the two assignments, which it would otherwise wipe.
  std::memset(&p, 0, sizeof p);
  p.Umgebungstemperatur = 20.0;
  p.Pufferentladung = 1;
}

std::string SAOrvatBTypkennung(uint8_t variante, const std::string& bisher) {
  switch (variante) {
    case WWEinSpeicher:
      return "C2";
    case WWVorwaermung:
      return "C3";
    case WWZweiSpeicher:
      return "C1";
    // A value from 3 to 255 lands here: variant 3 with "C2" as `bisher` gives "C2" again.
    default:
      return bisher;
  }
}

OrvatKonfiguration SAOrvatBSpeicherkonfiguration() {
  OrvatKonfiguration k{};
  // The index is the member's byte offset in OrvatKreise, so reordering that struct moves the flag
  // set here.
  k.Kreisflags[offsetof(OrvatKreise, mitKollganz)] = 1;
  k.Kreisflags[offsetof(OrvatKreise, mitEntR)] = 1;
  k.Anschlusskorrektur[KorrKollektor] = 1;
  k.Anschlusskorrektur[KorrEntnahme] = 1;
  k.nachKollektorflaeche = 1;
  k.Detail = "P";
  return k;
}
