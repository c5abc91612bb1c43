#include "foundation/kern/grenzpruefung.h"

#include <string>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

double aufGrenze(bool zeigen, const std::string& bezeichnung, double grenze) {
  if (zeigen) ZeigeNachricht(bezeichnung + ZahlText(grenze));
  return grenze;
}

}  // namespace

double PruefeMinimum(bool zeigen, double minimum, double wert) {
  return wert >= minimum ? wert : aufGrenze(zeigen, _("Minimum = "), minimum);
}

double PruefeMaximum(bool zeigen, double maximum, double wert) {
  return wert <= maximum ? wert : aufGrenze(zeigen, _("Maximum = "), maximum);
}
