// komponentenberichte.h: the report sections of a system and its components.
#pragma once

#include <pugixml.hpp>

class TAbstractKomp;

// Appends to the root "Projektbericht" the system's own section, then the
// sections of its sub-components depth first in list order, a component
// before its own sub-components. A sub-component writes its section only
// when the first flag of its Verwaltungsrec is set (a shading that is not
// present clears it); its sub-components are visited whatever its flag.
// Exceptions of a component's SchreibeBericht pass to the caller.
void SchreibeKomponentenberichte(TAbstractKomp& anlage, pugi::xml_node wurzel);
