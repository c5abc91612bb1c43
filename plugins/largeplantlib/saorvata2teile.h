// saorvata2teile.h: the parts of the large system A2 that need no running
// system: its parameter block, its nine places, its feature string, its
// scheme code, the catalogue store's connections and the boiler's control
// and design.
//
// A collector field charges a catalogue buffer store; the store supplies
// two heating circuits and a hot-water heater through one supply line in
// which a boiler lifts the store's outlet to what the loads ask for.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAOrvatA2data {
  double Umgebungstemperatur;  // room holding the store and the boiler [°C]; data id 26 sets it
  // Store connections of the two heating circuits' and the heater's
  // returns: 0 "Mitte", 1 "geschichtet", 2 "unten". Kept for the files and
  // the dialog; the store's connections are fixed by its configuration.
  int16_t HTAnbindung;
  int16_t NTAnbindung;
  int16_t WWAnbindung;
  uint8_t Heizzweig1;  // the first heating circuit takes part; rewritten at every initrechne
  uint8_t Heizzweig2;  // the second one
  uint8_t Merker16;    // the buffer's discharge: the dialog's hidden check box "Auswahl"
  uint8_t Reserve17[19];
  uint8_t WWVorrang;       // hot-water priority: the heating waits while the heater charges
  uint8_t Dreiwegeventil;  // the scheme shows a three-way valve above the boiler; nothing else reads it
  uint8_t Reserve38[2];
};
#pragma pack(pop)

QUEL_GROESSE(TSAOrvatA2data, 40);
QUEL_OFFSET(TSAOrvatA2data, HTAnbindung, 8);
QUEL_OFFSET(TSAOrvatA2data, NTAnbindung, 10);
QUEL_OFFSET(TSAOrvatA2data, WWAnbindung, 12);
QUEL_OFFSET(TSAOrvatA2data, Heizzweig1, 14);
QUEL_OFFSET(TSAOrvatA2data, Heizzweig2, 15);
QUEL_OFFSET(TSAOrvatA2data, Merker16, 16);
QUEL_OFFSET(TSAOrvatA2data, WWVorrang, 36);
QUEL_OFFSET(TSAOrvatA2data, Dreiwegeventil, 37);

// The defaults: the room at 20 °C, the returns "geschichtet", "unten" and
// "geschichtet", both circuits, the buffer's discharge chosen, no
// priority, no valve.
void SetzeSAOrvatA2Vorgaben(TSAOrvatA2data& p);

// The nine places in their fixed order (TKatalogplatz); the ninth stays
// empty.
inline constexpr std::array<TPlatzregel, 9> SAOrvatA2Plaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch", true},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"Heizkreis", "THeizkreis", "Heizkreis 1", true},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Pufferspeicher", "Tpufferspeicherorvat", "Pufferspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"WWbereiter", "TWWbereiter", "", true},
    {"", "", ""},  // empty by design, stored as an empty place
}};

// The feature string of a new system; its heating mark follows the
// building's heating load at every set-up.
inline constexpr const char* SAOrvatA2Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1";

// The scheme code: "C4", the firms Bramwick's and Solvinor's own, "C4.1"
// for every system without heating.
std::string SAOrvatA2Typkennung(const std::string& hersteller, bool heizung);

// The catalogue store's connections: the collector loop entering the upper
// part with its outlet correction, the through-flow of the supply line
// with the heating return entering in the middle when the building has a
// heating load, sized by the collector area, its results named with the
// detail "P". No auxiliary heating: the boiler sits in the supply line.
OrvatKonfiguration SAOrvatA2Speicherkonfiguration(bool heizung);

// The boiler's set temperature while it is off [°C].
inline constexpr double SAOrvatA2KesselAus = -1000.0;
// The boiler lifts the supply line for the heater this far above what the
// heater asks for [K].
inline constexpr double SAOrvatA2Bereiterzuschlag = 5.0;

// The boiler's control of a step on the store's outlet `austritt` [°C] with
// `strom` [kg/s] drawn: it aims at the higher of the circuits' supply
// temperatures, or at the heater's plus the margin when that is higher;
// it runs only while something is drawn and the outlet is colder than the
// aim, else its set temperature is the sign for off and its run flag stays
// as it was. Its inlet is the store's outlet, its flow what is drawn, its
// heating season the demand's.
void SetzeSAOrvatA2Kessel(TKesselSchritt& k, const Heizkreisschnittstelle& h, const TWWBereitungSchritt& b,
                          double austritt, double strom, double heizbedarf);

// The heat the buffer hands the heater's part of the supply line in a step
// [W]: the heater's flow from the buffer's outlet back to its return. Only
// the collectors charge the buffer, so this is the solar heat that reaches
// the hot water; the boiler's lift on top of the outlet is none of it. A
// return warmer than the outlet brings the boiler's heat back into the
// buffer and gives less than nothing.
double SAOrvatA2SolarAnWarmwasser(const OrvatSpeicherdaten& s, const TWWBereitungSchritt& b);

// The boiler's design for a heater charging at `ladeleistung` and a heating
// load `heizlast` [W] with hot-water priority `vorrang`: the design flow
// carries both over the spread from the cold to the hot water of `ww`;
// the system sets the flow every step. A spread that is not above 0 is
// refused with a QuelException naming both temperatures when `pruefen`,
// else gives no design flow.
TKesselAuslegung SAOrvatA2Kesselauslegung(double ladeleistung, double heizlast, uint8_t vorrang,
                                          const TWWAuslegung& ww, bool pruefen);
