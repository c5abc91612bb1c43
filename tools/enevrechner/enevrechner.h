// enevrechner.h: the energy-saving regulation check of a variant on the
// console: both norm calculations of the system's stored EnEV data and, on
// request, the simulation of a copy of the system, written as text.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/plantlib/enev/enevmodell.h"
#include "plugins/plantlib/enev/enevparameterblock.h"

// The parameter block of the system's EnEV module (found with exchange id
// DatenIdEnEVModul); without one, the defaults a new module of the system
// would start with, asked of its heating demand. The system is not changed.
EnEVParameterblock EnEVParameterDerAnlage(TAbstractKomp& anlage);

// The check of the system with its stored EnEV data (EnEVParameterDerAnlage):
// the model with both norm calculations done and its simulation prepared
// and run when asked for. Raises QuelException with the program's message
// when the system is no hot-water system with or without heating support.
std::unique_ptr<EnEVModell> RechneEnEV(TAbstractKomp& anlage, bool mitSimulation);

// The building's derived values, the boundary conditions of both
// calculations, their factors, the monthly and annual solar yields of the
// calculations (and of the simulation when it ran) and the messages.
void SchreibeEnEVRechnung(std::ostream& aus, const EnEVModell& modell);

// The tool's work once the program is started: loads the variant file,
// checks it and writes the result; the exit code (0, or 1 with the reason
// on `fehler`).
int EnEVRechnerLauf(const std::string& variantendatei, bool mitSimulation, std::ostream& aus, std::ostream& fehler);
