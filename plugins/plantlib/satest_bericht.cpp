// The store test benches in the report: the scheme picture and the title
// line with the bench's name, type, maker and one-line description; the
// store writes its own section.
#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/satestspeicher.h"
#include "plugins/plantlib/satypa.h"

void TSATestSpeicher::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung, _("Solaranlage mit bivalenten Warmwasserspeicher zur Trinkwarmwasserbereitung."),
                      bericht);
}
