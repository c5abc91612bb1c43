// The large system A11: the catalogue buffer system A1 under the
// large-system plug-in's identity.
#include "plugins/largeplantlib/saorvata11.h"

#include "plugins/basis/anlagenteile.h"
#include "plugins/largeplantlib/grossanlagenbericht.h"
#include "plugins/largeplantlib/klassentabelle.h"

void TSAorvatA11::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                       int32_t y) {
  TSAOrvatA1::init(voll, name, fenster, owner, x, y);
  Kennung.Hersteller = "Standard";
  if (!voll) return;
  const TKlassenEintrag& zeile = Grossanlagenzeile(ZeileOrvatA11);
  Kennung.Klassenindex = ZeileOrvatA11;
  Kennung.Klassengruppe = zeile.Klassengruppe;
  Kennung.Klassenname = zeile.Klassenname;
}

void TSAorvatA11::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, Katalogzeile(), bericht); }
