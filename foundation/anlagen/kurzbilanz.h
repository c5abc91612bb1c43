// kurzbilanz.h: the summary of an hourly quick run of a system.
//
// The caller of the run gives the record; the run clears it and every hour
// the system's kurzrechne adds to it (what each double holds is the system
// type's business). The design assistant's sizing runs read it as well.
#pragma once

#include <array>

using Kurzbilanz = std::array<double, 14>;
