// enevsolaranlage.h: what the energy-saving regulation check knows of a
// system: a snapshot of the values it reads of the system (collector
// record, annual summary, identity) and the volumes and losses it derives
// from them for the norm calculation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "plugins/collectorlib/kollektorsaetze.h"

class TAbstractKomp;
struct TMainInfo;

// The values read of a system, as they come from it.
struct EnEVAnlagenwerte {
  TKollektorkennwerte Kollektor;    // the collector record (exchange id 17)
  bool Heizung = false;             // the system supports space heating (DienstHzg of its data block)
  bool Kombispeicher = false;       // the system's feature string holds "KombiSp=1"
  double KombispeicherVolumen = 0;  // the combi store's volume (exchange id 18) [m³]
  std::string Parametersatzname;    // the parameter-set name of the system's identity

  // From the annual summary.
  bool PufferSpohne = false;  // no buffer store
  bool Heizungohne = false;   // no heating
  bool WWSp2ohne = false;     // no second hot-water store
  bool TrennungWW_hzg_nichtmgl = false;
  bool Zirkulation = false;  // the (first) hot-water consumer has a circulation
  double HzgBedarfHT = 0;
  double HzgVLHT = 0;  // [°C]
  double HzgRLHT = 0;
  double HzgVLNT = 0;
  double HzgRLNT = 0;
  double PufferSpVolumen = 0;  // [m³]
  int32_t PufferSpAnzahl = 0;
  double WWSpVolumen = 0;  // [m³]
  int32_t WWSpAnzahl = 0;
  double WWSpWaermeverlustrate = 0;  // [W/K]
  double WWSp2Volumen = 0;           // [m³]
  int32_t WWSp2Anzahl = 0;
  double WWSp2Waermeverlustrate = 0;  // [W/K]
  double Neigung = 0;                 // the first collector field's tilt [rad]
  double Azimut = 0;                  // its azimuth [rad]
  double Kollektorflaeche = 0;        // its reference area [m²]
  // The heating component's demand of each month for the system's weather
  // (exchange id 20), January first [kWh].
  std::array<double, 12> Heizwaermebedarf{};

  // Takes the summary's fields above from `info`: the flags and store data
  // by name, tilt, azimuth and reference area of its first collector field
  // and the circulation flag of its first hot-water consumer.
  void uebernimmJahresuebersicht(const TMainInfo& info);
};

class EnEVSolaranlage {
 public:
  EnEVSolaranlage() = default;
  // `anlage` is the system the values were read of (not owned; may be null).
  explicit EnEVSolaranlage(EnEVAnlagenwerte werte, TAbstractKomp* anlage = nullptr)
      : m_werte(std::move(werte)), m_anlage(anlage) {}

  const EnEVAnlagenwerte& Werte() const { return m_werte; }
  TAbstractKomp* Anlage() const { return m_anlage; }

  // 1 hot-water system, 2 system with heating support.
  int32_t getAnlagenart() const { return m_werte.Heizung ? 2 : 1; }
  bool istKombispeicher() const { return m_werte.Kombispeicher; }
  bool hatZirkulation() const { return m_werte.Zirkulation; }
  bool trennungMoeglich() const { return !m_werte.TrennungWW_hzg_nichtmgl; }
  bool hatPufferspeicher() const;

  // Volumes [l] and daily losses [kWh/d] of the stores as the norm method
  // sees them: a combi store splits into a standby and a solar part, a
  // single hot-water store into a third and two thirds.
  double Puffervolumen() const;
  double Kombispeichervolumen() const;
  double Bereitschaftsvolumen() const;
  double Solarvolumen() const;
  double KombispeicherVerlust() const;
  double PufferVerlust() const;
  double WWSpeicherVerlust() const;

  // Heating flow and return temperature [°C], of the high-temperature
  // circuit when there is one; 0 without heating.
  double VorlaufTemperatur() const;
  double RuecklaufTemperatur() const;
  double Neigung() const;  // [°]
  double Azimut() const;   // [°]
  double Kollektorflaeche() const { return m_werte.Kollektorflaeche; }
  uint8_t Kollektorart() const { return m_werte.Kollektor.Art; }
  double getKollektorkennwertA() const { return m_werte.Kollektor.Eta; }
  double getKollektorkennwertB() const { return m_werte.Kollektor.Verlustkoeff; }
  double getKollektorkennwertC() const { return m_werte.Kollektor.QuadVerlustkoeff; }
  double getKollektorkennwertD() const { return m_werte.Kollektor.Iam; }
  double Waermekapazitaet() const { return m_werte.Kollektor.SpezWaermekapazitaet / 1000.0; }  // [kJ/(m² K)]
  const std::string& getParametersatzname() const { return m_werte.Parametersatzname; }
  // The heating demand of month 0 (January) to 11 [kWh].
  double Heizwaermebedarf(int32_t monat) const { return m_werte.Heizwaermebedarf.at(static_cast<size_t>(monat)); }

 private:
  EnEVAnlagenwerte m_werte;
  TAbstractKomp* m_anlage = nullptr;
};
