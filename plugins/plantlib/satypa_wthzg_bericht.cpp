// The report part of the type-A system with space heating through a heat
// exchanger: its picture and title with name, scheme code, maker and its
// one-line description; the components write their own sections.
#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/satypa_wthzg.h"

void TSAtypA_WTHzg::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung,
                      _("Solaranlage mit einem bivalenten Speicher mit internen WaErmetauschern zur "
                        "TrinkwassererwaErmung und HeizungsunterstuEtzung."),
                      bericht);
}
