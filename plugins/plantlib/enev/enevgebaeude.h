// enevgebaeude.h: the building of the energy-saving regulation check: the
// first 56 bytes of the module's parameter block as an object, and the
// values the norm calculation derives from them.
#pragma once

#include <cstdint>

#include "plugins/plantlib/enev/enevparameterblock.h"

class EnEVGebaeude {
 public:
  EnEVGebaeude() = default;
  // The fields of `block`; its two monthly series are not part of the building.
  static EnEVGebaeude CreateAusParameter(const EnEVParameterblock& block);
  // Writes the fields back into `block`, leaving its monthly series alone.
  void schreibeParameter(EnEVParameterblock& block) const;

  // Net floor area A_NGF [m²].
  double Nettogrundflaeche() const { return 1.1 * BeheizteWohnflaeche; }
  // A_NGF below 500 m².
  bool istKlein() const { return Nettogrundflaeche() < 500.0; }
  // Gross heated volume V_e [m³].
  double BruttoVolumen() const;
  // Net volume [m³].
  double NettoVolumen() const { return 0.8 * BruttoVolumen(); }
  // Efficiencies of the heat transfer to the room: the temperature profile
  // (eta_L), the control (eta_C) and the outer-wall losses of built-in
  // surfaces (eta_B). A choice outside its table counts 0, a kind of
  // heating surface other than 1 or 2 gives 0.
  double eta_L() const;
  double eta_C() const;
  double eta_B() const;

  uint8_t Haustyp = 0;
  double BeheizteWohnflaeche = 0;  // [m²]
  double GebaeudeBreite = 0;       // [m]
  double GebaeudeLaenge = 0;       // [m]
  int32_t AnzahlEtagen = 0;
  double Etagenhoehe = 0;  // [m]
  uint8_t Eingabeart = 0;
  uint8_t Heizflaechenart = 0;
  uint8_t HK_Raumtemperaturregelung = 0;
  uint8_t HK_Uebertemperatur = 0;
  uint8_t HK_Anordnung = 0;
  uint8_t FH_Raumtemperaturregelung = 0;
  uint8_t FH_System = 0;
  uint8_t FH_Daemmung = 0;
};
