// enevrandbedingungen.h: the boundary conditions of one norm calculation of
// the energy-saving regulation check: either the regulation's standard
// values or the planning values taken from the system.
#pragma once

#include <cstdint>

class EnEVGebaeude;
class EnEVSolaranlage;

class EnEVRandbedingungen {
 public:
  static constexpr int32_t Standardwerte = 1;
  static constexpr int32_t Planungswerte = 2;

  // Refers to both (not owned); standard values, computed at once.
  EnEVRandbedingungen(const EnEVSolaranlage& anlage, const EnEVGebaeude& gebaeude);

  // Stores the mode (Standardwerte or Planungswerte) and computes anew; any
  // other mode sets only the values both have in common.
  void setzeModus(int32_t modus);
  void berechne();
  int32_t Randbedingungsmodus() const { return m_modus; }

  double Konversionsfaktor = 0;     // zero-loss efficiency [-]
  double k1 = 0;                    // [W/(m² K)]
  double k2 = 0;                    // [W/(m² K²)]
  double IAM50 = 0;                 // incidence angle modifier at 50° [-]
  double Waermekapazitaet = 0;      // [kJ/(m² K)]
  double Neigung = 0;               // collector tilt [°]
  double Azimut = 0;                // [°]
  double Kollektorflaeche = 0;      // A_c [m²]
  uint8_t Kollektorart = 0;         // the system's: 1 flat-plate, 2 evacuated tube
  double VorlaufTemperatur = 0;     // heating [°C]
  double RuecklaufTemperatur = 0;   // [°C]
  double Kaltwassertemperatur = 0;  // [°C]
  double Warmwassertemperatur = 0;  // [°C]
  double Bezugsvolumen = 0;         // 70 l per m² of the system's collector area [l]
  double Kombispeichervolumen = 0;  // [l]
  double Puffervolumen = 0;         // [l]
  double Bereitschaftsvolumen = 0;  // standby volume of the hot-water store [l]
  double Solarvolumen = 0;          // solar volume of the hot-water store [l]
  double PufferVerlust = 0;         // [kWh/d]
  double KombispeicherVerlust = 0;  // [kWh/d]
  double WWSpeicherVerlust = 0;     // standby part of the hot-water store [kWh/d]
  double WWNutzwaermebedarf = 0;    // hot-water useful heat [kWh/(m² a)] of net floor area

 private:
  void berechneStandardwerte();
  void berechnePlanungswerte();

  const EnEVSolaranlage* m_anlage;
  const EnEVGebaeude* m_gebaeude;
  int32_t m_modus = Standardwerte;
};
