// What a system template gives a pool: the entries of the template's row
// that are filled. An empty cell of the template table arrives as -1.
#include <cmath>

#include "foundation/anlagen/vorgabesatz.h"
#include "plugins/poollib/schwimmbad.h"

void TSchwimmbad::uebernimmVorgabe(const Vorgabesatz& v) {
  SchwimmbadParameter& p = Parameter;
  if (v.SBGaeste >= 0) p.anzahlBadegaeste = v.SBGaeste;
  if (v.SBBr >= 0) p.breite = v.SBBr;
  if (v.SBLae >= 0) p.laenge = v.SBLae;
  // A temperature that rounds to 0 or below (an empty cell among them) is no
  // limit up to which solar heat could count.
  if (std::nearbyint(v.SBT_B) > 0) p.solarBisTemp = v.SBT_B;
  if (v.SBTMax >= 0) p.tMax = v.SBTMax;
  if (v.SBTSoll >= 0) p.sollTemp = v.SBTSoll;
  if (v.SBFrischWasser > 0) p.frischwasserProTag = v.SBFrischWasser;
  if (v.SBMittlereTief > 0) p.tiefe = v.SBMittlereTief;
  p.mitNachheizung = v.SBHzg == 1 ? 1 : 0;
}
