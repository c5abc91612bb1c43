#include "plugins/storagelib/orvatspeichergrenzen.h"

#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/orvatdaten.h"

namespace {

using F = TFormelstring;
using P = OrvatParameter;
constexpr TWertebereich Positiv{TWertebereichArt::positiv};
constexpr TWertebereich PositivOderNull = StandardWertebereich;

const TNFeld block[] = {
    {"NVolumenfest", N_("Volumen:"), F::Fluessigkeiten, "0.1", "100", Positiv, QUEL_FELD(P, Volumenfest)},
    {"Nanzahlspeicher", N_("Anzahl der Speicher:"), F::Pseudoeinheit, "1", "10", Positiv, QUEL_FELD(P, anzahlspeicher)},
    {"NVolumenspezKoll", N_("pro KollektorflaEche"), F::VolumenProFlaeche, "0", "0", PositivOderNull,
     QUEL_FELD(P, VolumenSpezKoll)},
    {"NVolumenspezVerbr", N_("des Tagesverbrauchs"), F::Prozent, "0", "0", PositivOderNull,
     QUEL_FELD(P, VolumenSpezVerbr)},
    {"NHdurchD", N_("HoEhe ="), F::Pseudoeinheit, "0.1", "20", Positiv, QUEL_FELD(P, HdurchD)},
    {"NDaemmdicke", N_("StaErke der DaEmmung:"), F::Laenge, "0.01", "1", Positiv, QUEL_FELD(P, daemmdicke)},
    {"NDaemmlambda", N_("WaErmeleitwert:"), F::Verlust_pro_Meter, "0", "1", PositivOderNull, QUEL_FELD(P, daemmlambda)},
};
enum : size_t { Fest, Anzahl, SpezKoll, SpezVerbr, Zylinder };

}  // namespace

std::span<const TNFeld> OrvatBlockfelder() { return block; }

std::vector<TNFeld> OrvatBlockfelderInGebrauch(const OrvatParameter& p) {
  std::vector<TNFeld> felder;
  if (p.volumenspezifisch == 0) felder.push_back(block[Fest]);
  felder.push_back(block[Anzahl]);
  if (p.volumenspezifisch != 0 && p.nachKollektorflaeche != 0) felder.push_back(block[SpezKoll]);
  if (p.volumenspezifisch != 0 && p.nachVerbrauch != 0) felder.push_back(block[SpezVerbr]);
  felder.insert(felder.end(), std::begin(block) + Zylinder, std::end(block));
  return felder;
}
