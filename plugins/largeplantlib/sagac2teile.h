// sagac2teile.h: the parts of the firm system GAC2 that need no running
// system: its nine places, its firm's identity and filters, its scheme
// code, the general store's connections and the boiler's control.
//
// GAC2 is the scheme of the large system A2 for the firm Farnhold: the
// collector field charges a general multi-port store whose hot-water and
// heating outlets the boiler lifts to what the loads ask for.
#pragma once

#include <array>
#include <string>

#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicher03daten.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

// The nine places (TKatalogplatz); the store is the general multi-port
// tank, the ninth place stays empty.
inline constexpr std::array<TPlatzregel, 9> SAGAC2Plaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch", true},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"Heizkreis", "THeizkreis", "Heizkreis 1", true},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Speicher", "Tspeicher03", "Pufferspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"WWbereiter", "TWWbereiter", "", true},
    {"", "", ""},  // empty by design, stored as an empty place
}};

// The firm: manufacturer and component tag, and the identity's mark of a
// firm system.
inline constexpr const char* GAC2Hersteller = "Farnhold Vordahl Thermotechnik GmbH";
inline constexpr uint8_t GAC2Firmenmarke = 4;
// The default components of the firm (collectors and hot-water tanks) in
// the system data block's option text, and what every setting of defaults
// appends to it; the text holds 100 characters.
inline constexpr const char* GAC2Komponentenfilter = "Kol=Farnhold;WWsporvat=Farnhold;";
inline constexpr const char* GAC2Filteranhang = ";Kol=Farnhold;WWsporvat=Farnhold;";
std::string GAC2FilterMitAnhang(const std::string& filter);

// The store's option text (the firm's stores, with heat exchanger) and the
// data id that draws its heating supply at its heater's return height.
inline constexpr const char* GAC2Speicheroptionen = "FA=Farnhold;WTU=1;";
inline constexpr uint8_t GAC2SpeicherIdHeizung = 15;
// The marking of every component of the tree.
inline constexpr uint8_t GAC2Markierung = 8;

// The scheme code: "Farnhold Typ 2 Hzg" with a heating circuit, else
// "Farnhold Typ 2".
std::string SAGAC2Typkennung(bool heizung);

// The general store's connections: the collector loop and the hot-water
// draw, the outlet correction of loading, hot water and heating, sized by
// the collector area, the heating return in the middle with a heating
// load, its results named with the detail "P".
Speicheranschlusssatz SAGAC2Speicherkonfiguration(bool heizung);

// The boiler lifts the supply line above what the loads ask for [K]: the
// charging heater's request by this much, and the running boiler's aim
// by the second.
inline constexpr double GAC2Bereiterzuschlag = 3.0, GAC2Kesselzuschlag = 5.0;

// The boiler's control of a step on the store's outlets `s`: it aims at
// the higher of the circuits' supply temperatures, or at the charging
// heater's plus 3 K when that is higher. Its flow is what the heating and
// the heater draw, its inlet their flow-weighted outlets (0 without
// flow). It runs while that inlet is colder than the aim, or while the
// heater charges and the store at the auxiliary sensor is colder; then it
// aims 5 K higher, else at 0 (off) with its run flag as it was. Its
// heating season is the demand's.
void SetzeSAGAC2Kessel(TKesselSchritt& k, const Heizkreisschnittstelle& h, const TWWBereitungSchritt& b,
                       const TSpeicher03Schritt& s, double heizbedarf);
