#include "plugins/storagelib/wwspeichergrenzen.h"

#include <algorithm>
#include <iterator>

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

constexpr TWertebereich Beliebig{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};
constexpr TWertebereich Hoehe{TWertebereichArt::positiv, TWertebereichArt::zero, TWertebereichArt::strengePruefung};

// A height is a share of the tank's; 0 is its bottom, 1 its top.
#define QUEL_HOEHE(name, text, feld) \
  { name, text, F::Prozent, "0", "1", Hoehe, QUEL_FELD(P, feld) }
#define QUEL_VERLUST(name, feld) \
  { name, N_("Verluste"), F::spez_Verluste, "0", "0", StandardWertebereich, QUEL_FELD(P, feld) }
const TNFeld anschluesse[] = {
    QUEL_HOEHE("nHWToRL", N_("RuEcklauf WaErmetauscher Nachheizung"), HWToRL),
    QUEL_HOEHE("nHWToVL", N_("Vorlauf WaErmetauscher Nachheizung"), HWToVL),
    QUEL_HOEHE("nHWTuRL", N_("RuEcklauf WaErmetauscher Kollektorkreis"), HWTuRL),
    QUEL_HOEHE("nHWTuVL", N_("Vorlauf WaErmetauscher Kollektorkreis"), HWTuVL),
    QUEL_VERLUST("nVWToRL", VWToRL),
    QUEL_VERLUST("nVWToVL", VWToVL),
    QUEL_VERLUST("nVWTuRL", VWTuRL),
    QUEL_VERLUST("nVWTuVL", VWTuVL),
    QUEL_VERLUST("NVWWaus", VWWAus),
    QUEL_VERLUST("NVKWein", VKWEin),
    QUEL_HOEHE("NHFBein", N_("Nachheizung Einschalten"), HFBein),
    QUEL_HOEHE("NHFBaus", N_("Nachheizung Ausschalten"), HFBaus),
    QUEL_HOEHE("nHFKEinAus", N_("Kollektorkreis Ein-/Ausschalten"), HFKeinaus),
    QUEL_HOEHE("nHFKAb", N_("Maximaltemp.- begrenzung"), HFKab),
    {"NTFBein", N_("Einschalthysterese"), F::DeltaT, "0", "0", Beliebig, QUEL_FELD(P, DTBein)},
    {"NTFBaus", N_("Ausschalthysterese"), F::DeltaT, "0", "0", Beliebig, QUEL_FELD(P, DTBaus)},
    {"nTFKAb", N_("Maximaltemp.- begrenzung"), F::Temperatur, "10", "120", Beliebig, QUEL_FELD(P, Tkab)},
    {"nDTUVein", N_("Umlenkventil Einschalten"), F::DeltaT, "0", "0", Beliebig, QUEL_FELD(P, DTUVein)},
    {"vpturbWT", N_("Nenndurchfluss des unteren WaErmetauschers"), F::Pseudoeinheit, "0", "0", StandardWertebereich,
     QUEL_FELD(P, vpturbWT)},
};
const TNFeld zirkulation[] = {
    QUEL_HOEHE("NHZRL", N_("Zirkulation - RuEcklauf"), HZRL),
    QUEL_VERLUST("NVZRL", VZRL),
};
const TNFeld lanze[] = {QUEL_HOEHE("nHLanze", N_("HoEhe der Lanze"), HLanze)};
const TNFeld heizstab[] = {QUEL_HOEHE("nhHstab", N_("EinbauhoEhe"), hHStab)};
const TNFeld sollFest[] = {
    {"NTsoll1", N_("feste Solltemperatur"), F::Temperatur, "30", "90", Beliebig, QUEL_FELD(P, Solltemp)},
};
const TNFeld sollRelativ[] = {
    {"NTsoll2", N_("ErhoEhung der Solltemperatur"), F::DeltaT, "0", "30", Beliebig, QUEL_FELD(P, Solltemp)},
};
#undef QUEL_HOEHE
#undef QUEL_VERLUST

}  // namespace

std::vector<TNFeld> WWSpeicherLaufgrenzen(const TWWSpeicherParameter& p) {
  std::vector<TNFeld> felder(std::begin(anschluesse), std::end(anschluesse));
  const auto dazu = [&](std::span<const TNFeld> t) { felder.insert(felder.end(), t.begin(), t.end()); };
  if (p.Zirkulation != 0) dazu(zirkulation);
  if (p.MitWTLanze != 0) dazu(lanze);
  if (p.HStabVorhanden == 1) dazu(heizstab);
  dazu(p.SolltempFest != 0 ? std::span<const TNFeld>(sollFest) : std::span<const TNFeld>(sollRelativ));
  return felder;
}

std::span<const TNFeld> WWSpeicherVolumenfelder() { return volumen; }
std::span<const TNFeld> WWSpeicherZylinderfelder() { return zylinder; }

const TNFeld& WWSpeicherfeld(std::string_view name) {
  const auto enthaelt = [&](std::span<const TNFeld> felder) {
    return std::any_of(felder.begin(), felder.end(), [&](const TNFeld& f) { return f.Name == name; });
  };
  return FeldNachName(enthaelt(volumen) ? std::span<const TNFeld>(volumen) : zylinder, name);
}
