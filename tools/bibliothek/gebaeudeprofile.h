// gebaeudeprofile.h: the use profiles and year-use calendars of the
// dynamic building's uses, as the program ships them in the component
// library's building folder.
#pragma once

#include <filesystem>

// Writes the three profiles (set temperature, internal heat sources,
// ventilation) of every building use's profile name, write-protected, and
// the year-use file of every use into the folder, which is made when
// missing; a value outside its kind's range stops the tool.
void ErzeugeGebaeudeprofile(const std::filesystem::path& ordner);
