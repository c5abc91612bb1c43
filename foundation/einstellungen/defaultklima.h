// defaultklima.h: the default weather of a project or of the program.
//
// Settings files keep it in the section "Default" under the keys
// "Klimadaten" and "Standort".
#pragma once

#include <string>

struct TDefaultKlima {
  std::string Klimadaten;  // weather file name (at most 255 characters)
  std::string Standort;    // location name (at most 255 characters)
};
