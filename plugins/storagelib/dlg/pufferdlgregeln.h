// pufferdlgregeln.h: what the buffer tank's dialog shows and allows, as
// plain functions of the parameter block and the tank's flags.
//
// Most diverter modes are fixed by the buffer system or the tank's set-up;
// the dialog switches the collector and the return diverter on and off and
// shows the middle zone only with a boiler diverter. The dialog asks these
// functions and only wires their answers to its controls.
#pragma once

#include <cstdint>

#include "plugins/storagelib/pufferdaten.h"

// The page "Beladung Kessel": the block asks for it and the tank has boiler
// connections.
bool PufferKesselseiteSichtbar(const TPufferparameter& p, bool mitKessel);
// The middle zone's flow connection, sensors and switching differences.
bool PufferMittlererBereichSichtbar(const TPufferparameter& p);
// "RuEcklauf oben" and the group of the return diverter.
bool PufferRuecklaufObenSichtbar(const TPufferparameter& p);
// The loss coefficients of the connections are the expert's.
bool PufferVerlusteEditierbar(int32_t benutzerebene);

// A diverter group: its switch, the mode whose radio button is ticked, and
// for each of the three threshold edits (modes 1 to 3) whether it is enabled
// or held at 0.
struct TUmlenkgruppe {
  bool An = false;    // the switch is ticked and the group's controls enabled
  int32_t Modus = 0;  // the ticked mode, 0 none
  bool SchwelleAktiv[3] = {};
};
// Mode 0 switches off and holds every threshold at 0; modes 1 to 3 switch
// on with their own threshold; another mode leaves the group off and the
// thresholds as they are (all enabled).
TUmlenkgruppe PufferUmlenkgruppe(int32_t status);

// The threshold of a diverter the dialog reads back: from the edit of mode
// 1 to 3 (index 0 to 2), -1 when the mode reads none (0 or unknown) and the
// field stays as it is. The return diverter reads modes 1 and 3 only.
int32_t PufferSchwellenindex(int32_t status, bool nurEinsUndDrei = false);
