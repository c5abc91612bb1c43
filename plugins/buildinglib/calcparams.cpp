#include "plugins/buildinglib/calcparams.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/randbedingungen.h"

namespace {

// Where a value stands in the file, and whether the file gives it per hour.
struct TKey {
  const char* section;
  const char* key;
  double TCalcParams::*value;
  bool perHour = false;
};

constexpr const char* General = "General";
constexpr const char* Heating = "Heating";
constexpr const char* Cooling = "Cooling";
constexpr const char* ProgramMode1 = "ProgramMode1";  // read only in program mode 1

// Every key of the file in the order it is read; ProgramMode comes first, so
// it decides on the keys of [ProgramMode1] at the end.
const TKey Keys[] = {
    {General, "ProgramMode", &TCalcParams::ProgramMode},
    {General, "ExternResults", &TCalcParams::ExternResults},
    {General, "Tground", &TCalcParams::Tground},
    {General, "DayOfYearTGroundHasMinimum", &TCalcParams::DayOfYearTGroundHasMinimum},
    {Heating, "hNightSetBackStart", &TCalcParams::hNightSetBackStart},
    {Heating, "hNightSetBackStop", &TCalcParams::hNightSetBackStop},
    {Heating, "hNightSetBackPanelHeatingStart", &TCalcParams::hNightSetBackPanelHeatingStart},
    {Heating, "hNightSetBackPanelHeatingStop", &TCalcParams::hNightSetBackPanelHeatingStop},
    {General, "alphaHorizontalInside", &TCalcParams::alphaHorizontalInside},
    {General, "alphaVerticalInside", &TCalcParams::alphaVerticalInside},
    {General, "alphaRadiationInside", &TCalcParams::alphaRadiationInside},
    {General, "alphaVerticalOutside", &TCalcParams::alphaVerticalOutside},
    {General, "alphaGround", &TCalcParams::alphaGround},
    {General, "UExtraCapacity", &TCalcParams::UExtraCapacity},
    {General, "AreaDoor", &TCalcParams::AreaDoor},
    {General, "AirchangeDoor", &TCalcParams::AirchangeDoor, true},
    {General, "fAbsorption", &TCalcParams::fAbsorption},
    {General, "fWindowRadiationAir", &TCalcParams::fWindowRadiationAir},
    {General, "fWindowRadiationWalls", &TCalcParams::fWindowRadiationWalls},
    {General, "fWindowRadiationFloor", &TCalcParams::fWindowRadiationFloor},
    {General, "fWindowRadiationCeiling", &TCalcParams::fWindowRadiationCeiling},
    {Cooling, "NSummerNight", &TCalcParams::NSummerNight, true},
    {General, "NFreeAirChange", &TCalcParams::NFreeAirChange, true},
    {Cooling, "NManualCooling", &TCalcParams::NManualCooling, true},
    {Heating, "HysteresisForHeating", &TCalcParams::HysteresisForHeating},
    {Heating, "fHeatingCurvemin", &TCalcParams::fHeatingCurvemin},
    {Heating, "TheatingCurvemax", &TCalcParams::TheatingCurvemax},
    {Heating, "TPanelHeatingMax", &TCalcParams::TPanelHeatingMax},
    {Heating, "DTPanelHeatingMin", &TCalcParams::DTPanelHeatingMin},
    {Cooling, "DTgliding", &TCalcParams::DTgliding},
    {Cooling, "DTUnderCoolingAirSupply", &TCalcParams::DTUnderCoolingAirSupply},
    {Cooling, "TLowerLimitForCooling", &TCalcParams::TLowerLimitForCooling},
    {Cooling, "DPCoolingPerArea", &TCalcParams::DPCoolingPerArea},
    {Cooling, "TMinCompression", &TCalcParams::TMinCompression},
    {Cooling, "COPHeatExchangerForAirCooling", &TCalcParams::COPHeatExchangerForAirCooling},
    {Cooling, "COPGroundHeatExchangerForAirCooling", &TCalcParams::COPGroundHeatExchangerForAirCooling},
    {Cooling, "COPCollectorField", &TCalcParams::COPCollectorField},
    {Cooling, "COPEarthBore", &TCalcParams::COPEarthBore},
    {Cooling, "GMinForShadowing", &TCalcParams::GMinForShadowing},
    {Cooling, "RoomDependingShadowControl", &TCalcParams::RoomDependingShadowControl},
    {ProgramMode1, "TRoomsInit", &TCalcParams::TRoomsInit},
    {ProgramMode1, "AngleSunHeight", &TCalcParams::AngleSunHeight},
};

constexpr const char* ParameterFile = "hidpar.bin";
constexpr const char* MeasurementFile = "MeasurementValues.txt";
constexpr size_t MeasurementHeaderLines = 6;

}  // namespace

TCalcParams TCalcParams::Defaults() {
  TCalcParams p;
  p.ToPerSecond();
  return p;
}

void TCalcParams::ToPerSecond() {
  for (const TKey& k : Keys)
    if (k.perHour) this->*k.value /= 3600.0;
}

void TCalcParams::Initialisieren() { Initialisieren(Pfade().Binpfad + ParameterFile); }

void TCalcParams::Initialisieren(const std::string& dateiname) {
  *this = TCalcParams{};
  // The program folder is read-only: the file is only read, never completed.
  const TIniDatei datei(dateiname);
  if (!datei.Lesefehler().empty()) {
    DebugMeldung("Error at initalization: " + dateiname);
  } else {
    for (const TKey& k : Keys)
      if (k.section != ProgramMode1 || ProgramMode == 1) ReadValue(datei, k.section, k.key, this->*k.value);
    // A file from before the long-wave exchange gives combined inside
    // coefficients and no radiative one: it keeps its meaning.
    if (!datei.SchluesselVorhanden(General, "alphaRadiationInside") &&
        (datei.SchluesselVorhanden(General, "alphaHorizontalInside") ||
         datei.SchluesselVorhanden(General, "alphaVerticalInside")))
      alphaRadiationInside = 0.0;
  }
  ToPerSecond();
  const double weights = fWindowRadiationAir + fWindowRadiationWalls + fWindowRadiationFloor + fWindowRadiationCeiling;
  if (std::abs(weights - 1.0) > 1e-10) throw EInitialization("TCalcParams.Initialisieren");
}

void TCalcParams::ReadValue(const TIniDatei& datei, std::string_view section, std::string_view key, double& target) {
  const double wert = datei.LiesFloat(section, key, std::numeric_limits<double>::quiet_NaN());
  if (std::isfinite(wert)) {
    target = wert;
    return;
  }
  DebugMeldung("Not found or invalid: [" + std::string(section) + "] " + std::string(key));
}

void TCalcParams::ReadMeasurementValues(TMeasurementValues& values) {
  const std::vector<uint8_t> bytes = LeseDateiBytes(Pfade().Binpfad + MeasurementFile, MaxTextdateiGroesse);
  const std::vector<std::string> zeilen =
      TextZeilen(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  values.fill(0.0);
  for (size_t k = 0; k < MeasurementLines && MeasurementHeaderLines + k < zeilen.size(); ++k) {
    const std::string& zeile = zeilen[MeasurementHeaderLines + k];
    values[k] = LiesFeldZahl(zeile, 2, '\t');
    values[MeasurementLines + k] = LiesFeldZahl(zeile, 3, '\t');
  }
}

TConditions& uebernimmRechenparameter(const TCalcParams& p, TConditions& c) {
  c.extraCapacityCoefficient = p.UExtraCapacity;
  c.hOutside = p.alphaVerticalOutside;
  c.hGround = p.alphaGround;
  c.hInsideHorizontal = p.alphaHorizontalInside;
  c.hInsideVertical = p.alphaVerticalInside;
  c.hRadiationInside = p.alphaRadiationInside;
  c.absorption = p.fAbsorption;
  c.nSummerNight = p.NSummerNight;
  c.nFreeAirChange = p.NFreeAirChange;
  c.nManualCooling = p.NManualCooling;
  c.doorAirFlow = p.AirchangeDoor;
  c.doorArea = p.AreaDoor;
  c.fRadiationAir = p.fWindowRadiationAir;
  c.fRadiationFloor = p.fWindowRadiationFloor;
  c.fRadiationWalls = p.fWindowRadiationWalls;
  c.fRadiationCeiling = p.fWindowRadiationCeiling;
  c.GMinShading = p.GMinForShadowing;
  c.roomDependingShading = p.RoomDependingShadowControl != 0.0;
  c.heatingHysteresis = p.HysteresisForHeating;
  c.TDesignWinter = p.TDesignWinter;
  c.TOutsideCurveMax = p.TheatingCurvemax;
  c.fHeatingCurveMin = p.fHeatingCurvemin;
  c.DPCoolingPerArea = p.DPCoolingPerArea;
  c.TLowerLimitForCooling = p.TLowerLimitForCooling;
  return c;
}
