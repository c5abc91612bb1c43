// Result records and a balance table like the bundled system's for the
// balance tests.
#pragma once

#include <memory>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "foundation/komponenten/ergrec.h"
#include "foundation/komponenten/urkomp.h"

// Energies in kWh of 3.6 MJ and fractions in per cent, without moving to
// other units.
inline constexpr const char* BilanzEinheiten =
    "G\tTest\n"
    "F\tEth\tEnergie\t20\t0\n"
    "x\tkWh\t3600000\t0\n"
    "F\tPP\tAnteil\t20\t0\n"
    "x\tPrCent\t0.01\t0\n";

inline Ergrec BilanzErgebnis(const std::string& langname, const std::string& kurzname, int art, double jahr) {
  Ergrec e{};
  e.Langname = langname;
  e.Kurzname = kurzname;
  e.Bilanzkategorie = static_cast<uint8_t>(art);
  e.Einheit = 2;
  e.Jahr = jahr;
  return e;
}

// The rows the balance walk makes of a hot-water system: irradiation, the
// collector's losses (not in ascending order), the loop's delivery listed
// for its component and for the system, the boiler, hot water, circulation
// and store losses [Wh].
inline void FuelleBeispielbilanz(TBilanzTabelle& t) {
  t.TrageEnergieEin(BilanzErgebnis("Einstrahlung auf die BezugsflaEche", "G Bezug", 198, 5000000), 198);
  t.TrageEnergieEin(BilanzErgebnis("Stillstandsverluste", "WV-Koll Str", 197, 800000), 197);
  t.TrageEnergieEin(BilanzErgebnis("Optische Verluste", "WV-Koll opt", 197, 200000), 197);
  t.TrageEnergieEin(BilanzErgebnis("Konvektive Verluste", "WV-Koll KV", 197, 600000), 197);
  t.TrageEnergieEin(BilanzErgebnis("WaErmeleitungsverluste", "WV-Koll WL", 197, 400000), 197);
  t.TrageEnergieEin(BilanzErgebnis("Energie Kollektorkreis", "E-KK", 202, 3000000), 199);
  t.FuegeUeberschriftEin("Energiebilanz System");
  t.TrageEnergieEin(BilanzErgebnis("Energie Kollektorkreis ", "E-KK", 200, 3000000), 199);
  t.TrageEnergieEin(BilanzErgebnis("Energie Kessel", "E-Kess", 200, 1500000), 200);
  t.TrageEnergieEin(BilanzErgebnis("Speicherverluste", "WV-SP", 201, 500000), 201);
  t.TrageEnergieEin(BilanzErgebnis("Zirkulationsverluste", "E-Zirk", 201, 300000), 201);
  t.TrageEnergieEin(BilanzErgebnis("AEnderung Speicherinhalt", "E-SP Inhalt", 203, 20000), 203);
  t.TrageEnergieEin(BilanzErgebnis("Energie Warmwasser", "E-TWW", 202, 3700000), 202);
  t.SolarErbracht = 3000000;
  t.ZentraleErbracht = 1500000;
  t.SolarVerbrauch = 2500000;
  t.Zugefuehrt = 4500000;
  t.Verluste = 800000;
  t.Energieinhalt = 20000;
  t.Abgefuehrt = 3700000;
}

// A system whose own records are given by the test.
class TBilanzAnlage : public TUrKomp {
 public:
  void Dazu(const Ergrec& e) { m_ergrecs.push_back(std::make_unique<Ergrec>(e)); }
};
