// gebaeudemodulzustand.h: what the building plug-in's components share while
// the library is loaded.
//
// The building components set the counter and the flag in their init and
// their laden before they create or load their room groups; a room group
// reads both when it is initialised (and counts the counter down when it is
// loaded). The values live as long as the library, so they are set anew by
// every owner rather than relied on from an earlier one.
#pragma once

#include <cstdint>
#include <string>

struct TGebaeudeModulzustand {
  // How many room groups still get per-room results: a group initialised
  // while it is 0 or more has them; loading a group counts it down first.
  int32_t AnzahlDetailergebnisse = -1;
  // A group initialised while this is set has its nine group-wide heat
  // flows also without per-room results, and they carry balance categories
  // (supplied, removed, losses, stored), so the program's energy balance
  // closes over the group.
  bool Bilanzgruppen = false;

  // The folder of the network listings: the program's temporary working
  // folder with its separator, or empty when none is set. That folder is
  // shared by every run of the user, so the listing's name carries the
  // group's identity.
  std::string Arbeitsordner() const;
};

// The state of the library on the calling thread.
TGebaeudeModulzustand& GebaeudeModulzustand();
