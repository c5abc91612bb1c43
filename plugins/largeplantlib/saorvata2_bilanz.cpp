// The evaluation of the large system A2 after a run: the 69-value energy
// balance and its schema, and the annual summary.
#include "plugins/basis/anlagenteile.h"
#include "plugins/largeplantlib/saorvata2.h"
#include "plugins/plantlib/pufferanlage.h"

// Every value is a child's annual result or the system's own; a child
// without the record raises before anything is handed back.
void TSAOrvatA2::fuelleEnergiebilanz(TEnergiebilanz& w) {
  fuelleKatalogbilanz(w);
  // What the buffer handed the supply line and what the boiler added; the
  // hot water's side is the heater's tank losses, hot water and
  // circulation.
  const double solar = m_ergrecs[PufferErgSolar]->Jahr, zusatz = m_ergrecs[PufferErgZusatz]->Jahr;
  w[24] = w[29] + w[30] + w[31];
  w[28] = solar;
  w[33] = JahreswertVon(findeKomponente("Kessel"), "Kessel", "PE-WaErmeerzeuger");
  w[35] = zusatz;
  w[36] = solar;
  w[42] = zusatz;
}

void TSAOrvatA2::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  TPufferschemaregel regel;
  regel.Zirkulation = 32;
  regel.Warmwasser = 30;
  regel.Heizkreise = Kennung.Typ.str() == "C4";
  PfeilregelPufferanlage(schema, werte, 0, regel);
}

void TSAOrvatA2::getmaininfo(TMainInfo& info) {
  const Ergrec& deckung = *m_ergrecs[ErgDeckungWWZirk];
  if (deckung.Jahr2 > 0.0) info.DeckungWW = deckung.Jahr / deckung.Jahr2;
  TKatalogpufferanlage::getmaininfo(info);
}
