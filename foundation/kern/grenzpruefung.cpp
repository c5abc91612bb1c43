#include "foundation/kern/grenzpruefung.h"

#include <string>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// The models call it in their steps without showing anything: the text is
// translated only when it is shown.
double aufGrenze(bool zeigen, const char* bezeichnung, double grenze) {
  if (zeigen) ZeigeNachricht(_(bezeichnung) + ZahlText(grenze));
  return grenze;
}

}  // namespace

double PruefeMinimum(bool zeigen, double minimum, double wert) {
  return wert >= minimum ? wert : aufGrenze(zeigen, N_("Minimum = "), minimum);
}

double PruefeMaximum(bool zeigen, double maximum, double wert) {
  return wert <= maximum ? wert : aufGrenze(zeigen, N_("Maximum = "), maximum);
}
