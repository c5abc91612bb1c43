// calcparams.h: the building model's tuning constants that no dialog shows
// (surface coefficients, the distribution of solar radiation in a room, air
// change defaults, heating-curve and cooling limits, efficiencies of cooling
// sources), with their defaults and the file "hidpar.bin" of the program's
// "bin/" folder that overrides them.
//
// Every building component holds one; the room group copies most of the
// values into its boundary record. Values keep the units of the file, except
// the four air-change rates, which the file gives per hour and memory holds
// per second.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class TIniDatei;
struct TConditions;

class TCalcParams {
 public:
  // The number of values of the measurement file: 1001 of its second column,
  // then 1001 of its third.
  static constexpr size_t MeasurementLines = 1001;
  using TMeasurementValues = std::array<double, 2 * MeasurementLines>;

  // [General]
  double ProgramMode = 0;                   // 1: test mode with measured radiation and the [ProgramMode1] keys
  double ExternResults = 0;                 // read by the building component
  double Tground = 10.0;                    // behind ground-contact constructions [°C]
  double DayOfYearTGroundHasMinimum = 45.0; // day of the lowest ground temperature [d]
  // [Heating]: the hours of day of the night setbacks [h]
  double hNightSetBackStart = 22.0;             // air heating: start
  double hNightSetBackStop = 6.0;               // air heating: end
  double hNightSetBackPanelHeatingStart = 18.0; // panel heating: start
  double hNightSetBackPanelHeatingStop = 4.0;   // panel heating: end
  // [General]
  // The inside coefficients: with a long-wave exchange above 0 the
  // convective ones of still room air, beside the exchange of the inner
  // surfaces and window panes (langwellenaustausch.h); with 0, no exchange,
  // and the two coefficients are combined ones, each surface joined to the
  // room air alone. The combined films held every surface close to the air
  // and gave heating and cooling loads far above those of validated
  // building programs, so the exchange is on by default [W/(m² K)].
  double alphaHorizontalInside = 2.5;  // floors and ceilings
  double alphaVerticalInside = 2.5;    // walls
  double alphaRadiationInside = 5.2;   // 4 eps sigma T³ with eps 0.9 at 22 °C
  double alphaVerticalOutside = 8.0;   // outside coefficient [W/(m² K)]
  double alphaGround = 100.0;          // coefficient against the ground [W/(m² K)]
  double UExtraCapacity = 1.0;         // coupling of the additional room capacity [W/(m² K) of floor]
  double AreaDoor = 2.0;               // door area in a wall with air exchange [m²]
  double AirchangeDoor = 50.0;         // air flow through that door [m³/s]; [m³/h] in the file
  double fAbsorption = 0.8;            // solar absorptance of outer surfaces [-]
  // The distribution of the radiation a window transmits; the four sum to 1.
  double fWindowRadiationAir = 0.1;       // share given to the room air [-]
  double fWindowRadiationWalls = 0.45;    // weight of walls 1 to 4 [-]
  double fWindowRadiationFloor = 0.3;     // weight of the floor [-]
  double fWindowRadiationCeiling = 0.15;  // weight of the ceiling [-]
  // Air changes [1/s]; [1/h] in the file.
  double NSummerNight = 5.0;    // [Cooling] night ventilation
  double NFreeAirChange = 0.2;  // [General] default free air change
  double NManualCooling = 4.0;  // [Cooling] when a room overheats
  // [Heating]
  double HysteresisForHeating = 2.0;  // [K]
  double fHeatingCurvemin = 0.3;      // heating power fraction at TheatingCurvemax [-]
  // Not in the file: the outside design temperature for heating, which the
  // building component sets when it runs [°C].
  double TDesignWinter = 0;
  double TheatingCurvemax = 15.0;   // outside temperature of the least heating power [°C]
  double TPanelHeatingMax = 27.0;   // heating-curve temperature at the outside design temperature [°C]
  double DTPanelHeatingMin = 2.0;   // heating-curve excess over the set point at TheatingCurvemax [K]
  // [Cooling]
  double DTgliding = 6.0;                           // gliding set point: outside temperature minus this [K]
  double DTUnderCoolingAirSupply = 2.0;             // read by the building component [K]
  double TLowerLimitForCooling = 18.0;              // room temperature where overheating measures start [°C]
  double DPCoolingPerArea = 100.0;                  // cooling power step per floor area [W/m²]
  double TMinCompression = 6.0;                     // lowest supply temperature of a chiller [°C]
  double COPHeatExchangerForAirCooling = 0.8;       // read by the building component [-]
  double COPGroundHeatExchangerForAirCooling = 0.5; // effectiveness of the air-handling unit's ground exchanger [-]
  double COPCollectorField = 0.7;                   // exchanger effectiveness of a ground collector field [-]
  double COPEarthBore = 0.9;                        // exchanger effectiveness of a borehole [-]
  double GMinForShadowing = 200.0;                  // incident radiation above which shading acts [W/m²]
  double RoomDependingShadowControl = 1.0;          // not 0: shade only warm rooms
  // [ProgramMode1], read only when ProgramMode is 1
  double TRoomsInit = -1.0;    // start temperature of all rooms when above 0 [°C]
  double AngleSunHeight = 0;   // read by the building component in test mode

  bool operator==(const TCalcParams&) const = default;

  // Every default as it stands in memory after Initialisieren without a
  // file: the four air changes per second.
  static TCalcParams Defaults();

  // Sets every default and reads "hidpar.bin" from the program's "bin/"
  // folder (Pfade().Binpfad); a missing file or key keeps the default. Raises
  // EInitialization when the four radiation weights do not sum to 1.
  void Initialisieren();
  // The same from the parameter file `dateiname`.
  void Initialisieren(const std::string& dateiname);

  // The key's number, written with either decimal separator. A missing, empty
  // or invalid value leaves the target as it was and names the key in the
  // debug log.
  static void ReadValue(const TIniDatei& datei, std::string_view section, std::string_view key, double& target);

  // Reads "MeasurementValues.txt" beside "hidpar.bin": after six header lines,
  // data line k gives value k (its second TAB-separated field) and value
  // 1001 + k (its third); a missing field or no number gives 0, lines after
  // the 1001st are ignored. A missing or unreadable file raises QuelException.
  static void ReadMeasurementValues(TMeasurementValues& values);

 private:
  // The values the file gives per hour, to per second.
  void ToPerSecond();
};

// Copies the calculation parameters the boundary laws read into the record
// and returns it.
TConditions& uebernimmRechenparameter(const TCalcParams& p, TConditions& c);
