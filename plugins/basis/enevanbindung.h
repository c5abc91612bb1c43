// enevanbindung.h: how a system reaches its energy-saving regulation
// module: whether the check can be made for it, how it finds the module
// among its sub-components and how it hands itself to the module.
#pragma once

#include <cstdint>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/platzregel.h"

class TAbstractKomp;
struct TSystemdaten;

// geturkompdata: the module stores its own address in the TAbstractKomp*
// handed over; the forwarding through the tree comes first, so a system's
// first module answers.
inline constexpr uint8_t DatenIdEnEVModul = 19;

// The record by which a system hands itself to its module (setparams).
struct TEnEVAnlage {
  TAbstractKomp* Anlage = nullptr;
};

// The system's place for its module, after the places of its class.
inline constexpr TPlatzregel EnEVModulPlatz = {"EnEV", "EnEVModul", "EnEVModul", true};

// The data block of a system; nullptr for a component without one.
const TSystemdaten* SystemblockVon(TAbstractKomp& anlage);

// A copy of the system with its tree, saved into a component buffer and
// loaded again through the component factory, without the variant's window:
// what the copy loads and reports (the regulation's climate file above all)
// is not the variant's. Raises QuelException as loading does.
TKomponentenPlatz ErzeugeEnEVKopie(TAbstractKomp& anlage);

// Whether the check can be made for the system: one that heats hot water,
// with or without heating support, but no pool, and whose data block does
// not switch the check off. The services are those of a copy set up as for
// a run, since a system writes them into its block only then; the system
// itself is not changed. False for a component without a data block.
bool EnEVMoeglich(TAbstractKomp& anlage);
