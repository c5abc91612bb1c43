#include "foundation/komponenten/platzregel.h"

#include "foundation/kern/stringfunktionen.h"

bool PasstInPlatz(const TPlatzregel& regel, std::string_view klassengruppe, std::string_view klassenname) {
  if (regel.Klassengruppe == nullptr) return true;
  if (!GleichOhneGross(klassengruppe, regel.Klassengruppe)) return false;
  return !regel.NurDieseKlasse || GleichOhneGross(klassenname, regel.Klassenname);
}
