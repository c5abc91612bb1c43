// luftkollektorzuordnung.h: an air collector of the product database onto
// an air collector component: manufacturer, name and picture into the
// identity record, the technical data into the parameter block.
#pragma once

class QuelarAirCollector;
class TProdukt;

class QuelarAirCollectorMapping {
 public:
  // Parameter-set name "Solarer Luftkollektor", the company also as the
  // option "FA=<company>", the product's name and picture; the coefficients,
  // flows (the database's m³/s as m³/h), dimensions, mass, heat capacity,
  // leakage, incidence-angle factors and the module count (brought into
  // 1..25). The kind ("Luftkollektorart", an ID) decides the PV-driven fan
  // (2, 3) and whether the product's own fan flow counts (3, 4). Rows,
  // temperature basis, fixed count and the cross-sections keep their
  // values; missing properties read as 0.
  static void MapToComponent(const TProdukt& produkt, QuelarAirCollector& kollektor);
};
