// speicher03dlgregeln.h: what the general tank's dialog shows on its pages,
// as plain functions of the loop records, the measurement marker and the
// tank's bypass options.
//
// Each page first shows every control placed on it, then these rules hide
// what the record's mode does not use. The dialog asks them and only wires
// their answers to its controls.
#pragma once

#include <cstdint>

#include "plugins/storagelib/speicher03daten.h"

// The measurement marker of the identity under which the tank's product
// line shows its threshold sensor and the fixed flow-priority differences.
constexpr uint8_t Speicher03Messkennung = 8;

// Page "Speicherbeladung" by the charging mode.
struct TBeladeansicht {
  bool Anschluesse = true;      // the group of the connection pipes
  bool Mitte = true;            // the middle flow pair (switch valve)
  bool Umschaltfuehler = true;  // the switch valve's sensor
  bool WTGruppe = true;         // the kA of the collector-loop exchanger
  bool Lanze = false;           // the lance's heights and losses
  bool Schwellwert = false;     // the threshold sensor
};
TBeladeansicht Beladeansicht(uint8_t art, bool messkennung8);

// Page "Nachheizung" by the heater mode.
struct TNachheizansicht {
  bool Auswahl = true;         // the selector of the heater mode
  bool VorlaufUnten = true;    // the lower flow pair
  bool UntereFuehler = true;   // the lower on/off sensors
  bool ZweiteStufe = true;     // the second level's differences
  bool EingeschraenkteZeiten = true;  // the box of restricted hours and its button
};
TNachheizansicht Nachheizansicht(uint8_t art);

// A discharge page by the service's record.
struct TEntladeansicht {
  bool Auswahl = true;          // the selector of the discharge mode ...
  bool AuswahlAktiv = true;     // ... and whether it can be used
  bool Anschluesse = true;      // the group of the connection pipes
  bool Vorlauf = true;          // the flow pair
  bool Mitte = true;            // the middle return pair
  bool Umschaltfuehler = true;  // the switch valve's sensor
  bool Schaltfuehler = true;    // the on and off sensors
  bool Fuehlergruppe = true;    // the switch differences' group
  bool SchaltDT = true;         // the two switch differences ...
  bool SchaltDTNurLesen = false;  // ... and whether they are fixed
  bool Lanze = true;            // the lance's heights and loss
  bool Bypass = true;           // the bypass panel ...
  bool BypassSchalter = true;   // ... its check box usable
  bool BypassDT = true;         // the bypass difference
};
// Hot water. The tank always offers the hot-water bypass, so the
// flow-priority difference, which only a tank without it would show in its
// place, stays hidden.
TEntladeansicht WWEntladeansicht(const TEntladedaten& e, bool messkennung8);
// Heating; `nachheizung` the heater mode, `bypassOption` whether the tank
// offers the heating bypass.
TEntladeansicht HzgEntladeansicht(const TEntladedaten& e, uint8_t nachheizung, bool messkennung8, bool bypassOption);
