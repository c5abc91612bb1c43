// einsparung.h: the fuel a system's solar heat saves, and the efficiency
// it is counted with.
//
// The solar heat stands for heat the system's auxiliary heater would
// otherwise have made. That heater's fuel power is the heat over an
// efficiency: the annual efficiency of the reference system when the
// system compares with one, else the efficiency of its own heater (boiler,
// burner, heating rod). The fuel saved is that power over the fuel's
// heating value on the system's basis; the CO2 avoided is the power times
// the fuel's CO2 factor.
#pragma once

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/ergrec.h"

// The efficiency [-] the solar heat is counted with: the reference
// system's when the system data block asks for a reference, else `heizer`,
// the efficiency of the system's own heater in this step; the reference's
// also when the heater reports none (0 or less).
inline double Einsparungsnutzungsgrad(const TSystemdaten& block, double heizer) {
  return block.Referenzflag != 0 || heizer <= 0.0 ? block.Referenznutzungsgrad : heizer;
}

// The fuel's heating value on the system's basis [J per amount unit]: the
// lower one when the system data block refers to it, else the upper one.
inline double Einsparungsheizwert(const TSystemdaten& block, const TBrennstoffRecord& brennstoff) {
  return block.BezugHu != 0 ? brennstoff.Heizwert : brennstoff.Brennwert;
}

// Whether a saving of a fuel of that result unit (the fuel record's
// Einheitencode) is summed in Wh like the heat (a fuel counted in energy),
// not as an amount per second.
inline bool EinsparungInWh(uint8_t einheit) { return einheit == 1 || einheit == 2; }

// The current values of the saving record (fuel amount per second, or W
// for a fuel counted in J) and of the CO2 record [kg/s] for the solar heat
// `waerme` [W]. Without an efficiency or a heating value there is nothing
// to divide by: no fuel is counted as saved.
inline void SetzeEinsparung(Ergrec& einsparung, Ergrec& co2, double waerme, double nutzungsgrad, double heizwert,
                            const TBrennstoffRecord& brennstoff) {
  const double brennstoffleistung = nutzungsgrad > 0.0 ? waerme / nutzungsgrad : 0.0;  // [W]
  einsparung.Wert = heizwert > 0.0 ? brennstoffleistung / heizwert : 0.0;
  co2.Wert = brennstoffleistung * brennstoff.CO2Emission;
}

// The summary's fuel saving: its annual amount, the fuel, and the
// efficiency the report names beside it. `waerme` is the year's solar heat
// the saving counted [Wh], `heizwert` the heating value it divided by [J
// per amount unit]. With a reference system that efficiency is the
// reference's; with the system's own heater it is the year's mean, the
// solar heat over the fuel energy saved (0 when there is none).
// `immerReferenz`: the system counts with the reference's efficiency
// whatever the block asks, having no heater of its own to count with.
void TrageEinsparungEin(TMainInfo& info, const Ergrec& einsparung, const TBrennstoffRecord& brennstoff,
                        double waerme, double heizwert, const TSystemdaten& block, bool immerReferenz = false);
