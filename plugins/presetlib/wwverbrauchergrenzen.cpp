#include "plugins/presetlib/wwverbrauchergrenzen.h"

#include <iterator>

#include "foundation/kern/uebersetzung.h"
#include "plugins/presetlib/warmwasserverbraucher.h"

namespace {

using F = TFormelstring;
using P = TWWVerbraucherParameter;
constexpr TWertebereich Positiv{TWertebereichArt::positiv};
constexpr TWertebereich PositivOderNull = StandardWertebereich;

// In the order of the groups of the header.
const TNFeld felder[] = {
    {"NTagesVerbrauch", N_("durchschnittl. Tagesverbrauch"), F::Fluessigkeiten, "0", "0", PositivOderNull,
     QUEL_FELD(P, TagesVerbrauch), 0.001},
    {"NSolltemperatur", N_("Solltemperatur Warmwasser:"), F::Temperatur, "40", "70", Positiv,
     QUEL_FELD(P, Solltemperatur)},
    {"NTKWFeb", N_("Kaltwassertemperatur im Februar:"), F::Temperatur, "1", "35", PositivOderNull,
     QUEL_FELD(P, TKWFeb)},
    {"NTKWAug", N_("Kaltwassertemperatur im August:"), F::Temperatur, "1", "35", PositivOderNull,
     QUEL_FELD(P, TKWAug)},
    {"NLaenge", N_("einfache LaEnge des Rohrnetzes:"), F::Laenge, "0", "10000", PositivOderNull,
     QUEL_FELD(P, ZirkLaenge)},
    {"NspezVerlust", N_("spezifische Verluste:"), F::Verlust_pro_Meter, "0.001", "1", PositivOderNull,
     QUEL_FELD(P, ZirkVerlust)},
    {"NDeltaT", N_("Temperaturspreizung Vor-/RuEcklauf:"), F::DeltaT, "1", "50", Positiv,
     QUEL_FELD(P, ZirkSpreizung)},
};

}  // namespace

std::span<const TNFeld> WWVerbraucherfelder() { return felder; }
std::span<const TNFeld> WWVerbrauchsfelder() { return WWVerbraucherfelder().subspan(0, 2); }
std::span<const TNFeld> WWKaltwasserfelder() { return WWVerbraucherfelder().subspan(2, 2); }
std::span<const TNFeld> WWZirkulationsfelder() { return WWVerbraucherfelder().subspan(4, 2); }
std::span<const TNFeld> WWSpreizungsfelder() { return WWVerbraucherfelder().subspan(6, 1); }

const TNFeld& WWVerbraucherfeld(std::string_view name) { return FeldNachName(felder, name); }

static_assert(std::size(felder) == 7);
