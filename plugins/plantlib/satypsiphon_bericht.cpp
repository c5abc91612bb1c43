// The thermosiphon system in the report: its title, scheme code, one-line
// description and maker; the components write their own sections.
#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypsiphon.h"

void TSATypSiphon::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung, _("Solaranlage als Thermosiphonsystem zur Trinkwarmwasserbereitung."), bericht);
}
