// kesselzuordnung.h: a boiler product of the database onto a boiler
// component: manufacturer, product, backup-heater type and picture into the
// identity record, the technical data and the fuel into the parameter
// record.
#pragma once

#include <string>

class TAbstractKomp;
class TProdukt;
class TRepository;

// The file-name part of a picture name a product brings, without any
// folder (either kind of separator).
std::string Bilddateiname(const std::string& name);

class TBoilerMapping {
 public:
  // The component is a Tbrenner_mod (anything else is left alone). The
  // product's "Nachheizungstyp" and "Modulierungsart" are IDs that the
  // repository resolves; a backup heater it does not know counts as type 0,
  // a burner kind it does not know leaves all three burner flags clear.
  // Missing properties read as 0 or false. The operating days stay.
  static void MapProduct(const TProdukt& produkt, TRepository& repository, TAbstractKomp& komponente);
};
