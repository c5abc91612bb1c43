// bilanzpruefsatz.h: the energy-balance check of a system after a run.
//
// A system's bilanzpruefen fills the record from the annual results of its
// tree: the names of the system, then 27 values that say whether the
// energy put into the stores is what came out of them. The parameter
// variation reads it; it lives only in memory but its layout is fixed.
// Energies are annual values as the result records hold them [Wh]; the
// ratios are fractions [-].
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"
#include "foundation/komponenten/abstraktkomp.h"

#pragma pack(push, 1)

struct Bilanzpruefsatz {
  ShortString<255> Klassenname;  // of the system
  ShortString<255> Name;         // its parameter-set name
  double Einstrahlung;           // on the collectors
  double Kollektorkreiswaerme;   // heat the collector loop delivered
  double Solarwaerme;            // solar heat the system used
  double Kesselwaerme;
  double Heizstabenergie;         // electric heating element
  double PrimaerenergieErzeuger;  // fuel energy of the heat generator
  double Brennstoffverbrauch;     // [fuel amount]
  double Brennstoffeinsparung;    // [fuel amount]
  double WWVorwaermung;           // hot-water demand
  double Heizwaermebedarf;
  double WWEnergie;  // hot water delivered
  double Heizkreisenergie;
  double Zirkulation;  // circulation losses
  double Speicherverluste[3];
  double Inhaltsaenderung[3];  // change of the stores' contents
  double Gesamtverluste;
  double EnergieEin;
  double EnergieAus;
  double Differenz;          // in − out
  double RelativeDifferenz;  // difference over what came in
  double Kollektornutzungsgrad;
  double Systemnutzungsgrad;
  double Deckungsanteil;
};

#pragma pack(pop)

QUEL_GROESSE(Bilanzpruefsatz, 728);
QUEL_OFFSET(Bilanzpruefsatz, Einstrahlung, 512);
QUEL_OFFSET(Bilanzpruefsatz, Kesselwaerme, 536);
QUEL_OFFSET(Bilanzpruefsatz, WWEnergie, 592);
QUEL_OFFSET(Bilanzpruefsatz, Speicherverluste, 616);
QUEL_OFFSET(Bilanzpruefsatz, Inhaltsaenderung, 640);
QUEL_OFFSET(Bilanzpruefsatz, Gesamtverluste, 664);
QUEL_OFFSET(Bilanzpruefsatz, RelativeDifferenz, 696);
QUEL_OFFSET(Bilanzpruefsatz, Deckungsanteil, 720);

// The name part every system writes first: its class name and parameter-set
// name from its identity.
inline void SchreibeBilanzpruefnamen(TAbstractKomp& system, Bilanzpruefsatz& satz) {
  const TKomponentenKennung& kennung = *system.getKennungPtr();
  satz.Klassenname = kennung.Klassenname;
  satz.Name = kennung.Name;
}
