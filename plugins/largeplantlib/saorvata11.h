// saorvata11.h: the large system A11, the catalogue buffer system A1 as a
// system of the large-system plug-in: the same places, parameters, control,
// results, scheme, energy flows and dialog, under row 3 of the plug-in's
// class table and with the catalogue line in its report.
#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "plugins/plantlib/saorvata1.h"

class TSAorvatA11 : public TSAOrvatA1 {
 public:
  // The base's, then the manufacturer "Standard" (also for the short form)
  // and in full the identity of row 3 of the class table.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The report's section with the catalogue line.
  void SchreibeBericht(pugi::xml_node& bericht) override;
};
