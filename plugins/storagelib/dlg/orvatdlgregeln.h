// orvatdlgregeln.h: what the catalogue tank's dialog shows, as plain
// functions of the tank's parameter block, its owner and its identity.
//
// The owning system switches the tank's circuits; the dialog offers a tab
// for each circuit it connects and writes one set of auxiliary-heating
// control values into every heating record. The dialog asks these rules and
// only wires their answers to its controls.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/storagelib/orvatdaten.h"

class TAbstractKomp;

// The measurement marker of a tank measured on the test bench.
constexpr uint8_t OrvatMesskennung = 8;

// The tabs and groups the circuits ask for.
struct TOrvatAnsicht {
  bool KollektorOben = false;
  bool KollektorUnten = false;
  bool BeladungOben = false;
  bool BeladungDT = false;  // the charging's switch differences (not for a preheating tank)
  bool BeladungUnten = false;
  bool NachheizungGanz = false;
  bool NachheizungOben = false;
  bool RegelungNachheizung = false;
  bool Trinkwasser = false;
  bool Durchfluss = false;
  bool Entnahme = false;
  bool Beimischung = false;  // the cold-water admixture: only without a lower internal exchanger
  bool Legionellen = false;  // the legionella sensor ...
  bool LegionellenAufDurchfluss = false;  // ... on the through-flow tab in place of the drinking water's
};
TOrvatAnsicht OrvatAnsicht(const OrvatParameter& p, uint8_t markierung);

// The auxiliary-heating record a run works with: the bivalent one when the
// tank has it, else the monovalent one. The dialog shows and edits it.
const NachheizungSatz& OrvatArbeitsheizung(const OrvatParameter& p);

// A set point taken from the system with a hot-water temperature below
// 60 °C does not meet the drinking-water rule on a measured tank.
bool OrvatNichtDGVWKonform(bool sollwertUebernommen, uint8_t markierung, double wwSolltemperatur);

// The line that shows the system's hot-water set temperature [°C] next to
// a set point taken from it.
std::string OrvatWWTemperaturText(double wwSolltemperatur);

