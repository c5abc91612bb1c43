// kombibericht.h: the control settings of a combination tank in its report
// section.
#pragma once

#include <pugixml.hpp>

struct TKombiParameter;

// Appends the control settings of the combination tank's block to the
// section the tank has just written (the "Felder" of the report's last
// group): the tank's set temperature (`solltemperatur` [°C] when the tank
// hands one over, else the block's rule), the blocked charging hours and the
// sensor heights and switching temperatures of the backup, the collector
// loop and the return diverter. A report without such a section gets
// nothing and a debug line.
void SchreibeWWBereiterBericht(pugi::xml_node& bericht, const TKombiParameter& p, double solltemperatur);
