/*
 * Fills the parameter blocks of the combination tanks with defaults. The common part has its own
 * function, and the other two set only what each tank adds behind it, so a complete block needs
 * both calls.
 */
#include "plugins/storagelib/kombidaten.h"

#include <cstring>

#include "plugins/storagelib/speicherhilfen.h"

void SetzeKombiStandardwerte(TKombiParameter& p) {
  // Fields not named below, such as Volumenfest, DTSoll and DTUVaus, start at 0 through this call.
  std::memset(static_cast<void*>(&p), 0, sizeof p);
  p.Volumenspez_proqm = 0.04;
  p.Volumenspez_proz = 0.6;
  p.HdurchD = 1.8;
  p.Dicke = 0.1;
  p.lambda = 0.03;
  p.VolumenSpezifisch = 1;
  p.HZRL = 0.7;
  p.HWTuRL = 0.05;
  p.HWTuVL = 0.4;
  p.HWW = 0.99;
  p.HKW = 0.01;
  p.HHzgIn = 0.3;
  p.HHzgOut = 0.6;
  // Derived from HHzgOut, as is HFUVHzg below (0.6 - 0.05 = 0.55), so HHzgOut must be set first.
  p.HBRL = p.HHzgOut;
  p.HBVL = 0.9;
  p.VZRL = p.VWTuRL = p.VWTuVL = p.VWW = p.VKW = p.VHzgIn = p.VHzgOut = p.VBVL = 0.1;
  p.VBRL = 0.0;
  p.Zirkulation = 1;
  p.kAspezifisch = 1;
  p.kaspezKF = 4.0;
  p.kafestKF = 100.0;
  p.Ladestunden = StandardLadestunden();
  p.LadezeitUnbegrenzt = 1;
  p.HFBein = p.HFBaus = 0.8;
  p.HFUVHzg = p.HHzgOut - 0.05;
  p.DTBein = -3.0;
  p.DTBaus = 3.0;
  p.HFKeinaus = 0.3;
  p.HFKab = 0.9;
  p.Tkab = 90.0;
  p.DTUVein = 5.0;
  p.Anzahlspeicher = 1;
  p.vpturbWT = 0.08;
  p.HFHzgBein = p.HFHzgBaus = 0.5;
  p.DTHzgBein = 5.0;
  p.DTHzgBaus = 10.0;
  p.TauLanze = 0.99;
  p.TauWWWT = 0.99;
  p.hBeloben = p.hEntOben = 0.99;
  p.hBelUnten = p.hEntUnten = 0.01;
  p.DickeOben = 0.1;
  p.DTKesselZuWWSoll = 15.0;
  p.KokAspezifisch = 1;
  p.Kokaspez = 4.0;
  p.KoKAfest = 100.0;
  p.HBVLM = 0.5;
  p.VBVLM = 0.1;
}

void SetzeKombiTankStandardwerte(TKombiTankParameter& p) {
  // Clears from offset 2456 to the end, 4184 - 2456 = 1728 bytes, and leaves the common part
  // untouched.
  std::memset(static_cast<void*>(&p.Reserve2456), 0, sizeof p - offsetof(TKombiTankParameter, Reserve2456));
  p.Voltankfest = 0.1;
  p.Voltankspez = 0.2;
  p.HKoZ12 = 0.3;
  p.HKoZ23 = 0.6;
  // The three shares add up to the whole inner volume: 0.7 + 0.1 + 0.2 = 1.
  p.ProzvolZ3 = 0.7;
  p.ProzvolZ1 = 0.1;
  p.ProzvolZ2 = 0.2;
  p.dickeTank = 0.003;
}

void SetzeKombiWTStandardwerte(TKombiWTParameter& p) {
  // Clearing the reserved bytes is enough, since all five fields behind them are assigned below.
  std::memset(static_cast<void*>(&p.Reserve2456), 0, sizeof p.Reserve2456);
  p.HKoZ12 = 0.45;
  p.HKoZ23 = 0.65;
  p.ProzKokAZ1 = 0.4;
  p.ProzKokAZ2 = 0.7;
  p.ProzKokAZ3 = 0.4;
}
