/*
 * One table of two number fields backs the three accessors, so a limit changed here holds wherever
 * a field is fetched.
 */
#include "plugins/storagelib/externerwtgrenzen.h"

#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/externerwt.h"

namespace {

using F = TFormelstring;
using P = TexternerWTdata;
constexpr TWertebereich Positiv{TWertebereichArt::positiv};

// The order matters: ExternerWTFeldInGebrauch takes entry 1 when Spezifisch is 1 and entry 0
// otherwise.
const TNFeld felder[] = {
    {"NkAWert", N_("kA Wert: "), F::spez_Verluste, "0", "0", Positiv, QUEL_FELD(P, kAWert)},
    {"NDtlog", N_("dT log:"), F::DeltaT, "0", "300", Positiv, QUEL_FELD(P, dTlog)},
};

}  // namespace

std::span<const TNFeld> ExternerWTFelder() { return felder; }

const TNFeld& ExternerWTFeldInGebrauch(const TexternerWTdata& p) { return felder[p.Spezifisch == 1 ? 1 : 0]; }

const TNFeld& ExternerWTFeld(std::string_view name) { return FeldNachName(felder, name); }
