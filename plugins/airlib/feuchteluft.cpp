#include "plugins/airlib/feuchteluft.h"

#include "foundation/kern/fehler.h"

namespace FeuchteLuft::detail {

void MischungsverhaeltnisNegativ() { throw QuelException(FehlerRechenfehler, "Mixing Ratio cannot be negative."); }

void DruckNegativ() { throw QuelException(FehlerRechenfehler, "Absolute pressure cannot be negative."); }

}  // namespace FeuchteLuft::detail
