// platzregel.h: what a place of a component accepts.
//
// A component that owns places declares them in one table, in place order:
// the class group each place accepts and, where only one class of the group
// fits what the owner exchanges with it, that class. The same rows name the
// class and parameter-set name a new component of the place gets, so that
// creating a component, loading it from a file and replacing it all read one
// table (TUrKomp::Platzregeln).
#pragma once

#include <string_view>

struct TPlatzregel {
  const char* Klassengruppe;     // the group the place accepts; nullptr: any component (test systems only)
  const char* Klassenname;       // the class a new component of the place gets
  const char* Name;              // its parameter-set name
  bool NurDieseKlasse = false;   // only Klassenname fits, not every class of the group
};

// Whether a component of this class group and class name fits the place;
// letter case is ignored, as the module manager ignores it.
bool PasstInPlatz(const TPlatzregel& regel, std::string_view klassengruppe, std::string_view klassenname);
