// The evaluation of the buffer-store system with fresh-water station after
// a run: the 69-value energy balance, the balance check and the annual
// summary.

#include "foundation/kern/fehler.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferfwwstation.h"
#include "plugins/plantlib/satypa.h"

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

void TSAPufferFWWStation::bilanzpruefen(void* daten) {
  PruefePufferbilanz(
      *this, [this](const TBilanzwert& wert) { return Bilanzeinstrahlung(wert); }, m_brennstoff, daten,
      Bilanzkollektorwaerme());
}

void TSAPufferFWWStation::getmaininfo(TMainInfo& info) { PufferanlageInMainInfo(*this, kinder(), m_brennstoff, info); }
