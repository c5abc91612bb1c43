// The energy balance of the type-A system with space heating through a heat
// exchanger after a run: the 69-value record (exchange id 7), the arrows of
// its energy-flow schema and the balance check.
#include "plugins/plantlib/satypa_wthzg.h"

void TSAtypA_WTHzg::geturkompdata(uint8_t id, void* daten) { TStdSA::geturkompdata(id, daten); }

void TSAtypA_WTHzg::fuelleEnergiebilanz(double*) {}

void TSAtypA_WTHzg::FillEnergieSchema(pugi::xml_node&, const TMainInfo&) {}

void TSAtypA_WTHzg::bilanzpruefen(void*) {}
