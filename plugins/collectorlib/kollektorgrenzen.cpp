#include "plugins/collectorlib/kollektorgrenzen.h"

#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorparameter.h"

namespace {

using F = TFormelstring;
using K = TKollektorparameter;
constexpr TWertebereich Positiv{TWertebereichArt::positiv};

const TNFeld felder[] = {
    {"nbruflaeche", N_("BruttoflaEche: "), F::Flaeche, "0", "0", Positiv, QUEL_FELD(K, Bruttoflaeche)},
    {"nbezflaeche", N_("BezugsflaEche: "), F::Flaeche, "0", "0", Positiv, QUEL_FELD(K, Bezugsflaeche)},
    {"nspezwaermekapaz", N_("spez. WaErmekapazitaEt: "), F::spez_WaermeKap, "0", "0", StandardWertebereich,
     QUEL_FELD(K, SpezWaermekapazitaet)},
    {"ndurchgangskoeff", N_("einfach: "), F::WaermeDurchgKoeff_l, "0", "0", StandardWertebereich,
     QUEL_FELD(K, Verlustkoeff)},
    {"ndurchgangskoeffquad", N_("quadratisch: "), F::WaermeDurchgKoeff_q, "0", "0", StandardWertebereich,
     QUEL_FELD(K, QuadVerlustkoeff)},
    {"nkonversionsfaktor", N_("Konversionsfaktor: "), F::Prozent, "0", "1", StandardWertebereich, QUEL_FELD(K, Eta)},
    {"nwinkelkorrdiff", N_("fuEr diffuse Einstrahlung: "), F::Prozent, "0", "1", StandardWertebereich,
     QUEL_FELD(K, IamDiffus)},
};

}  // namespace

std::span<const TNFeld> KollektorKopffelder() { return felder; }

const TNFeld& KollektorKopffeld(std::string_view name) { return FeldNachName(felder, name); }
