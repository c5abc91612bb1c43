// kollektorzuordnung.h: a product of the database onto a new collector
// component: manufacturer, name and certification into the identity record,
// the technical data into the parameter record.
#pragma once

#include <cstdint>

class TAbstractKomp;
class TProdukt;

// The library status of a product: 0 for the user's own, otherwise 1,
// 4 with a test report, 5 with a test report and a Solar Keymark.
int32_t ProduktBibliotheksstatus(bool nutzerdefiniert, bool pruefbericht, bool keymark);

class TCollectorMapping {
 public:
  // The component is a TAbsorberMatte, TFlachKollektor or TRoehrenKollektor
  // made and initialised for the product; other classes get the identity
  // only. Missing properties read as 0 or false.
  static void MapProduct(const TProdukt& produkt, TAbstractKomp& komponente);
};
