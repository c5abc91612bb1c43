// The evaluation of the buffer-store system with fresh-water station after
// a run: the 69-value energy balance, its energy-flow schema, the balance
// check, the annual summary and the report section.
#include <cstring>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/fehler.h"
#include "plugins/basis/anlageschreiben.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferfwwstation.h"
#include "plugins/plantlib/satypa.h"

void TSAPufferFWWStation::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten == nullptr) return;
  TEnergiebilanz werte{};
  fuelleEnergiebilanz(werte);
  std::memcpy(daten, werte.data(), sizeof werte);
}

// Every value is a child's annual result; a child without the record
// raises before anything is handed back.
void TSAPufferFWWStation::fuelleEnergiebilanz(TEnergiebilanz& w) {
  if (!vollstaendig())
    throw QuelException(FehlerDatenBeschaedigt, Kennung.Name.str() + ": ein Platz der Anlage ist leer");
  fuelleKollektorbilanz(w);
  FuellePufferverbraucherbilanz(Kennung.Name.str(), kinder(), w);
}

void TSAPufferFWWStation::fuelleKollektorbilanz(TEnergiebilanz& w) {
  FuelleKollektorbilanz(kollfeld, w);
  w[6] = JahreswertVon(kollfeld, "kollektorfelder1", "E-KK");
  w[3] = w[4] + w[5] + w[6];
}

void TSAPufferFWWStation::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), StandardPufferschemaregel());
}

void TSAPufferFWWStation::bilanzpruefen(void* daten) {
  PruefePufferbilanz(
      *this, [this](const TBilanzwert& wert) { return Bilanzeinstrahlung(wert); }, m_brennstoff, daten,
      Bilanzkollektorwaerme());
}

void TSAPufferFWWStation::getmaininfo(TMainInfo& info) { PufferanlageInMainInfo(*this, kinder(), m_brennstoff, info); }

void TSAPufferFWWStation::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }
