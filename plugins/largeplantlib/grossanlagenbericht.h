// grossanlagenbericht.h: what the reports of the large-system plug-in's
// catalogue systems share: the one-liner that names the catalogue.
#pragma once

#include <string>

// "Solaranlage nach dem Orvat-Systemkatalog", translated.
std::string Katalogzeile();
