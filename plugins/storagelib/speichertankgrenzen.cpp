#include "plugins/storagelib/speichertankgrenzen.h"

#include <iterator>

#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/kombidaten.h"
#include "plugins/storagelib/pufferdaten.h"
#include "plugins/storagelib/speicher03daten.h"

namespace {

using F = TFormelstring;
constexpr TWertebereich Positiv{TWertebereichArt::positiv};
constexpr TWertebereich PositivOderNull = StandardWertebereich;

using S = TSpeicher03Parameter;
const TNFeld speicher03[] = {
    {"AdvNVolumenfest", N_("Volumen des Speichers"), F::Fluessigkeiten, "0", "0", Positiv,
     QUEL_FELD(S, Speicherdaten.Volumen)},
    {"AdvNAnzahlspeicher", N_("Anzahl der Speicher"), F::Pseudoeinheit, "1", "20", Positiv,
     QUEL_FELD(S, Speicherdaten.AnzahlSpeicher)},
    {"AdvNDaemmdicke", N_("StaErke der DaEmmung (Seite):"), F::Laenge, "0", "0", Positiv,
     QUEL_FELD(S, Speicherdaten.Daemmdicke)},
    {"AdvNDaemmlambda", N_("WaErmeleitwert"), F::Verlust_pro_Meter, "0", "0", PositivOderNull,
     QUEL_FELD(S, Speicherdaten.Daemmlambda)},
    {"AdvNhdurchd", N_("Verh. HoEhe/Durchmesser"), F::Pseudoeinheit, "0", "0", Positiv, QUEL_FELD(S, HdurchD)},
};

using P = TPufferparameter;
const TNFeld puffer[] = {
    {"NVolumen", N_("Volumen:"), F::Fluessigkeiten, "0", "0", Positiv, QUEL_FELD(P, Volumenfest), 0.001},
    {"NHdurchD", N_("HoEhe ="), F::Pseudoeinheit, "0.1", "20", Positiv, QUEL_FELD(P, HdurchD)},
    {"Ndicke", N_("StaErke der DaEmmung:"), F::Laenge, "0.01", "1", Positiv, QUEL_FELD(P, daemmdicke)},
    {"Nlambda", N_("WaErmeleitwert:"), F::Verlust_pro_Meter, "0", "1", PositivOderNull, QUEL_FELD(P, daemmlambda)},
};

using K = TKombiParameter;
const TNFeld kombi[] = {
    {"NVolumenfest", N_("Volumen:"), F::Fluessigkeiten, "0", "10", Positiv, QUEL_FELD(K, Volumenfest)},
    {"Nanzahlspeicher", N_("Anzahl der Speicher:"), F::Pseudoeinheit, "1", "10", Positiv,
     QUEL_FELD(K, Anzahlspeicher)},
    {"NVolumenspez_proqm", N_("pro KollektorflaEche"), F::VolumenProFlaeche, "0", "0", PositivOderNull,
     QUEL_FELD(K, Volumenspez_proqm)},
    {"NVolumenspez_proz", N_("des Tagesverbrauchs"), F::Prozent, "0", "0", PositivOderNull,
     QUEL_FELD(K, Volumenspez_proz)},
    {"NHdurchD", N_("HoEhe ="), F::Pseudoeinheit, "0.1", "20", Positiv, QUEL_FELD(K, HdurchD)},
    {"Ndicke", N_("StaErke der DaEmmung:"), F::Laenge, "0.01", "1", Positiv, QUEL_FELD(K, Dicke)},
    {"Nlambda", N_("WaErmeleitwert:"), F::Verlust_pro_Meter, "0", "1", PositivOderNull, QUEL_FELD(K, lambda)},
};
constexpr size_t Fest = 0, Anzahl = 1, Spezifisch = 2, Zylinder = 4;
static_assert(std::size(kombi) == 7);

}  // namespace

std::span<const TNFeld> Speicher03Tankfelder() { return speicher03; }
std::span<const TNFeld> PufferTankfelder() { return puffer; }
std::span<const TNFeld> KombiTankfelder() { return kombi; }

std::vector<TNFeld> KombiTankfelderInGebrauch(const TKombiParameter& p) {
  std::vector<TNFeld> felder;
  if (p.VolumenSpezifisch != 0)
    felder.insert(felder.end(), std::begin(kombi) + Spezifisch, std::begin(kombi) + Zylinder);
  else
    felder.push_back(kombi[Fest]);
  felder.push_back(kombi[Anzahl]);
  felder.insert(felder.end(), std::begin(kombi) + Zylinder, std::end(kombi));
  return felder;
}
