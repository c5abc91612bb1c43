// The report part of the heating-rod systems: picture and title with name,
// scheme code, maker and the one-line description; the components write
// their own sections.
#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/saelektro.h"

void TSAElektroBasis::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung, _("Solaranlage mit bivalenten Warmwasserspeicher zur Trinkwarmwasserbereitung."),
                      bericht);
}
