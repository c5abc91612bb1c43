#include "plugins/storagelib/wwspeichergrenzen.h"

#include <algorithm>

#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace {

using F = TFormelstring;
using P = TWWSpeicherParameter;
constexpr TWertebereich Positiv{TWertebereichArt::positiv};

const TNFeld volumen[] = {
    {"NVolumenfest", N_("Volumen"), F::Fluessigkeiten, "0.1", "10", Positiv, QUEL_FELD(P, Volumenfest)},
};

const TNFeld zylinder[] = {
    {"NHdurchD", N_("HoEhe ="), F::Pseudoeinheit, "0.1", "20", Positiv, QUEL_FELD(P, HdurchD)},
    {"Ndicke", N_("StaErke der DaEmmung"), F::Laenge, "0.01", "1", Positiv, QUEL_FELD(P, Dicke)},
    {"Nlambda", N_("eff. WaErmeleitwert"), F::Verlust_pro_Meter, "0", "1", StandardWertebereich, QUEL_FELD(P, lambda)},
};

}  // namespace

std::span<const TNFeld> WWSpeicherVolumenfelder() { return volumen; }
std::span<const TNFeld> WWSpeicherZylinderfelder() { return zylinder; }

const TNFeld& WWSpeicherfeld(std::string_view name) {
  const auto enthaelt = [&](std::span<const TNFeld> felder) {
    return std::any_of(felder.begin(), felder.end(), [&](const TNFeld& f) { return f.Name == name; });
  };
  return FeldNachName(enthaelt(volumen) ? std::span<const TNFeld>(volumen) : zylinder, name);
}
