#include "plugins/largeplantlib/grossanlagenbericht.h"

#include "foundation/kern/uebersetzung.h"

std::string Katalogzeile() { return _("Solaranlage nach dem Orvat-Systemkatalog"); }
