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

// A zone without volume or height refuses the inner tank's sizing.
using T = TKombiTankParameter;
const TNFeld innentank[] = {
    {"nVolTankfest", N_("Volumen:"), F::Fluessigkeiten, "0.01", "100000", Positiv, QUEL_FELD(T, Voltankfest)},
    // A share of the daily draw volume, as the tank's own specific volume.
    {"nVolTankSpez", N_("des Tagesverbrauchs"), F::Prozent, "0.05", "2", Positiv, QUEL_FELD(T, Voltankspez)},
    {"NkTank", N_("WandstaErke des Tanks:"), F::Laenge, "0.001", "1", Positiv, QUEL_FELD(T, dickeTank)},
    {"NHKOZ12", N_("Grenze Zone 1/2:"), F::Prozent, "0", "0.6", Positiv, QUEL_FELD(T, HKoZ12)},
    {"NHKoZ23", N_("Grenze Zone 2/3:"), F::Prozent, "0.5", "1", Positiv, QUEL_FELD(T, HKoZ23)},
    {"NProzVolZ1", N_("Volumen Zone 1:"), F::Prozent, "0.01", "0.9", Positiv, QUEL_FELD(T, ProzvolZ1)},
    {"NProzVolZ2", N_("Volumen Zone 2:"), F::Prozent, "0.01", "0.9", Positiv, QUEL_FELD(T, ProzvolZ2)},
    {"NProzVolZ3", N_("Volumen Zone 3:"), F::Prozent, "0.1", "0.9", Positiv, QUEL_FELD(T, ProzvolZ3)},
};
constexpr size_t InnenFest = 0, InnenSpezifisch = 1, InnenRest = 2;
static_assert(std::size(innentank) == 8);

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

std::span<const TNFeld> KombiInnentankfelder() { return innentank; }

std::vector<TNFeld> KombiInnentankfelderInGebrauch(const TKombiTankParameter& p) {
  std::vector<TNFeld> felder{innentank[p.Kombi.VolumenSpezifisch != 0 ? InnenSpezifisch : InnenFest]};
  felder.insert(felder.end(), std::begin(innentank) + InnenRest, std::end(innentank));
  return felder;
}
