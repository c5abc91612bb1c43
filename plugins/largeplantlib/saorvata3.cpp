// The large system A3: the large system B under its own identity.
#include "plugins/largeplantlib/saorvata3.h"

#include "plugins/largeplantlib/klassentabelle.h"

void TSAorvatA3::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  TSAOrvatB::init(voll, name, fenster, owner, x, y);
  if (!voll) return;
  const TKlassenEintrag& zeile = Grossanlagenzeile(ZeileOrvatA3);
  Kennung.Klassenindex = ZeileOrvatA3;
  Kennung.Klassengruppe = zeile.Klassengruppe;
  Kennung.Klassenname = zeile.Klassenname;
  Kennung.Typ = SAOrvatA3Typ;
}

bool TSAorvatA3::getladeinfoZeile(Ladeinfo& info) {
  Kennung.Typ = SAOrvatA3Typ;
  return TSAOrvatB::getladeinfoZeile(info);
}
