// The evaluation of the catalogue buffer system A1 after a run: the
// 69-value energy balance and its schema.
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/fehler.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saorvata1.h"
#include "plugins/plantlib/satypa.h"

// Every value is a child's annual result; a child without the record
// raises before anything is handed back.
void TSAOrvatA1::fuelleEnergiebilanz(TEnergiebilanz& w) {
  fuelleKatalogbilanz(w);
  w[9] = Jahreswert(*kessel, "PE-WaErmeerzeuger");
  w[10] = Jahreswert(*kessel, "E-Kess");
  w[23] = w[21] + w[22];
  // What the buffer handed the heater: the field's and the boiler's heat
  // less the buffer's losses and the heating.
  w[28] = w[6] + w[10] - w[7] - w[23];
}

// The buffer systems' rule with this system's arrows of circulation and
// hot water.
void TSAOrvatA1::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  TPufferschemaregel regel = StandardPufferschemaregel();
  regel.Zirkulation = 32;
  regel.Warmwasser = 30;
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), regel);
}
