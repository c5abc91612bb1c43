#include "plugins/airlib/luftgrenzen.h"

#include <cstddef>
#include <numbers>

#include "foundation/kern/uebersetzung.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/airlib/luftkreis.h"

namespace {

using F = TFormelstring;
using W = TWertebereichArt;
constexpr TWertebereich Positiv{W::positiv};
constexpr TWertebereich PositivOderNull = StandardWertebereich;
constexpr TWertebereich Beliebig{W::positiv, W::negativ, W::zero};
constexpr TWertebereich Streng{W::positiv, W::zero, W::strengePruefung};
constexpr TWertebereich StrengPositiv{W::positiv, W::strengePruefung};
constexpr double GradProRad = 180.0 / std::numbers::pi;

using K = TLuftkollektorParameter;
const TNFeld kollektor[] = {
    {"nGrossLength", N_("LaEnge:"), F::Laenge, "0", "20", Positiv, QUEL_FELD(K, BruttoLaenge)},
    {"nGrossWidth", N_("Breite:"), F::Laenge, "0", "20", Positiv, QUEL_FELD(K, BruttoBreite)},
    {"nHeight", N_("HoEhe:"), F::Laenge, "0", "1", PositivOderNull, QUEL_FELD(K, Hoehe)},
    {"nGrossModuleArea", N_("BruttoflaEche:"), F::Flaeche, "0", "400", PositivOderNull,
     QUEL_FELD(K, BruttoflaecheKollektor)},
    {"nSpecModuleArea", N_("BezugsflaEche:"), F::Flaeche, "0", "400", Positiv, QUEL_FELD(K, BezugsflaecheKollektor)},
    {"nMass", N_("Masse:"), F::Gewicht, "0", "500", PositivOderNull, QUEL_FELD(K, Masse)},
    {"nSpecHeatCapacity", N_("spez. WaErmekapazitaEt:"), F::spez_WaermeKap_kg, "0", "10000", PositivOderNull,
     QUEL_FELD(K, SpezWaermekapazitaet)},
    {"nInletArea", N_("Eintritt:"), F::Flaeche, "0", "0", PositivOderNull, QUEL_FELD(K, Einlassflaeche)},
    {"nOutletArea", N_("Austritt:"), F::Flaeche, "0", "0", PositivOderNull, QUEL_FELD(K, Austrittsflaeche)},
    {"nMinVdot", N_("min. Volumenstrom:"), F::Luftstrom, "0", "5000", PositivOderNull, QUEL_FELD(K, VMin)},
    {"nMaxVdot", N_("max. Volumenstrom:"), F::Luftstrom, "0", "5000", Positiv, QUEL_FELD(K, VMax)},
    {"nLeakage", N_("Leckage:"), F::Prozent, "0", "0.5", PositivOderNull, QUEL_FELD(K, LeckageKollektor)},
    {"nEta0", N_("eta0:"), F::Pseudoeinheit, "0", "1", PositivOderNull, QUEL_FELD(K, eta0)},
    {"nAlpha1", N_("k1:"), F::WaermeDurchgKoeff_l, "0", "0", PositivOderNull, QUEL_FELD(K, k1)},
    {"nAlpha2", N_("k2:"), F::WaermeDurchgKoeff_q, "0", "0", PositivOderNull, QUEL_FELD(K, k2)},
    // A plain factor, shown as eta0 is.
    {"nK_eta", N_("Korrekturfaktor bei min. Volumenstrom"), F::Pseudoeinheit, "0", "2", Streng, QUEL_FELD(K, KEta)},
    {"nAngleModifier50Deg", N_("50 GGG:"), F::Prozent, "0", "1", PositivOderNull, QUEL_FELD(K, IAM50)},
    {"nAngleModifierDiffuse", N_("diffus:"), F::Prozent, "0", "1", PositivOderNull, QUEL_FELD(K, IAMDiffus)},
};

// A row of no collector, or of more than its state holds, and no row at all
// heat nothing; a leakage of all the air leaves no flow to divide by.
const TNFeld kollektorLauf[] = {
    {"nArrayLength", N_("Anzahl der Kollektoren pro Reihe: "), F::Pseudoeinheit, "1", "25", StrengPositiv,
     QUEL_FELD(K, Kollektoranzahl)},
    {"nNumParallelArrays", N_("Anzahl Reihen: "), F::Pseudoeinheit, "1", "50", Positiv, QUEL_FELD(K, Reihen)},
    {"nLeakage", N_("Leckage:"), F::Prozent, "0", "0.99", Streng, QUEL_FELD(K, LeckageKollektor)},
};

using P = TLuftkreisParameter;
// A field of duct i.
constexpr size_t kanal(size_t i, size_t glied) { return offsetof(P, Luftkanaele) + i * sizeof(TLuftkanal) + glied; }
#define QUEL_KANAL(i, glied) kanal(i, offsetof(TLuftkanal, glied)), TFeldtyp::Double

// Rows and the nominal flow must be positive: a circuit without either
// gives a year of zeros.
const TNFeld kreis[] = {
    {"nArrayLength", N_("Anzahl der Kollektoren pro Reihe: "), F::Pseudoeinheit, "0", "60", Streng,
     QUEL_FELD(P, KollektorenProReihe)},
    {"nNumParallelArrays", N_("Anzahl Reihen: "), F::Pseudoeinheit, "1", "50", Positiv, QUEL_FELD(P, AnzahlReihen)},
    {"nazimut", N_("Azimutwinkel: "), F::Grad, "-180", "180", Beliebig, QUEL_FELD(P, Azimut), GradProRad},
    {"nneigung", N_("Aufstellwinkel: "), F::Grad, "0", "90", PositivOderNull, QUEL_FELD(P, Neigung), GradProRad},
    {"npvolumenstrom", N_("Nennvolumenstrom pro Reihe:"), F::Luftstrom, "5", "100000", Positiv,
     QUEL_FELD(P, Nennvolumenstrom)},
    {"nNominalPower", N_("Nennleistung:"), F::Leistung_elektrisch, "5", "100000", PositivOderNull,
     QUEL_FELD(P, Nennleistung)},
    {"nDtEin", N_("Einschalttemperaturdifferenz:"), F::DeltaT, "0", "50", PositivOderNull, QUEL_FELD(P, dTEinHeizung)},
    {"nDtAus", N_("Ausschalttemperaturdifferenz:"), F::DeltaT, "0", "50", PositivOderNull, QUEL_FELD(P, dTAusHeizung)},
    {"nFixedMaxRoomTemp", N_("Maximalraumtemperatur: "), F::Temperatur, "0", "45", PositivOderNull,
     QUEL_FELD(P, MaxRaumtemperatur)},
    {"NOverHeat", N_("uEber GebaEude-Solltemperatur"), F::DeltaT, "-5", "50", Beliebig, QUEL_FELD(P, Ueberhitzung)},
    {"nDtEinTWW", N_("Einschalttemperaturdifferenz:"), F::DeltaT, "0", "50", PositivOderNull,
     QUEL_FELD(P, dTEinWarmwasser)},
    {"nDtAusTWW", N_("Ausschalttemperaturdifferenz:"), F::DeltaT, "0", "50", PositivOderNull,
     QUEL_FELD(P, dTAusWarmwasser)},
    {"nFixedMaxTankTemp", N_("Maximalspeichertemperatur: "), F::Temperatur, "0", "100", PositivOderNull,
     QUEL_FELD(P, MaxSpeichertemperatur)},
    // The speed control: hidden, carried.
    {"nMinVolumenstromAnteil", N_("min. Volumenstrom:"), F::Prozent, "0", "1", PositivOderNull,
     QUEL_FELD(P, MinVolumenstromAnteil)},
    {"nMaxVolumenstromAnteil", N_("max. Volumenstrom:"), F::Prozent, "0", "1", PositivOderNull,
     QUEL_FELD(P, MaxVolumenstromAnteil)},
    {"nZielDeltaT", N_("Bezugstemperatur + "), F::DeltaT, "0", "0", Beliebig, QUEL_FELD(P, ZielDeltaT)},
    {"nZielTemperatur", N_("Zieltemperatur"), F::Temperatur, "0", "0", Beliebig, QUEL_FELD(P, ZielTemperatur)},
// The ducts in their stored order: diameter, length, insulation.
#define QUEL_KANALFELDER(i, dmin)                                                                                      \
  {"nDurchmesser" #i, N_("Durchmesser:"), F::Laenge, dmin, "5", PositivOderNull, QUEL_KANAL(i, Durchmesser)},          \
      {"nLaenge" #i, N_("LaEnge: "), F::Laenge, "0", "500", PositivOderNull, QUEL_KANAL(i, Laenge)},                   \
      {"nDaemmdicke" #i, N_("Dicke der DaEmmung"), F::Laenge, "0", "1", PositivOderNull, QUEL_KANAL(i, Daemmdicke)}, { \
    "nLambda" #i, N_("WaErmeleitzahl der DaEmmung: "), F::Verlust_pro_Meter, "0", "10", PositivOderNull,               \
        QUEL_KANAL(i, Lambda)                                                                                          \
  }
    QUEL_KANALFELDER(0, "0.01"),
    QUEL_KANALFELDER(1, "0"),
    QUEL_KANALFELDER(2, "0"),
    QUEL_KANALFELDER(3, "0.01"),
    QUEL_KANALFELDER(4, "0.01"),
#undef QUEL_KANALFELDER
};
#undef QUEL_KANAL

// No dialog sets the circuit's leakage; all the air leaking leaves no flow.
const TNFeld kreisLauf[] = {
    {"Leckage", N_("Leckage:"), F::Prozent, "0", "0.99", Streng, QUEL_FELD(P, Leckage)},
};

}  // namespace

std::span<const TNFeld> Luftkollektorfelder() { return kollektor; }
std::span<const TNFeld> LuftkollektorLaufgrenzen() { return kollektorLauf; }
std::span<const TNFeld> Luftkreisfelder() { return kreis; }
std::span<const TNFeld> LuftkreisLaufgrenzen() { return kreisLauf; }
