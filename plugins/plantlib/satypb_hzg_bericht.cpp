// The type-B system with space heating in the report: its title, scheme
// code, one-line description and maker; the components write their own
// sections.
#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb_hzg.h"

void TSAtypB_Hzg::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung,
                      _("Solaranlage mit zwei monovalenten Speichern mit internen WaErmetauschern zur "
                        "TrinkwassererwaErmung und einem Heizungspufferspeicher zur HeizungsunterstuEtzung."),
                      bericht);
}
