// sagac1teile.h: the parts of the firm system GAC1 that need no running
// system: its seven places, the general store's connections, its scheme
// code with the firms that keep their own, the store's supply to the
// station and the check of the design flows against the store.
//
// GAC1 is the firm Farnhold's system in which a collector field charges a
// general multi-port store and one station (the charging system with
// space heating) makes hot water and heats the building from it. Its
// block is the large system B's (TSAOrvatBdata); its firm, the firm's
// default components and the store's option text are GAC2's.
#pragma once

#include <array>
#include <string>

#include "foundation/komponenten/platzregel.h"
#include "plugins/storagelib/speicher03daten.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwbereitunghzgsaetze.h"

// The seven places in their fixed order; the seventh stays empty.
enum TSAGAC1Platz : size_t {
  GAC1PlatzWetter,
  GAC1PlatzVerbraucher,
  GAC1PlatzHeizwaerme,
  GAC1PlatzKollektorfeld,
  GAC1PlatzSpeicher,
  GAC1PlatzStation,
  GAC1PlatzLeer,
};
inline constexpr std::array<TPlatzregel, 7> SAGAC1Plaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch", true},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Speicher", "Tspeicher03", "Pufferspeicher", true},
    // The station's records are the charging system with heating's own.
    {"WWbereiterundHzg", "TWWbereiterundHzg", "", true},
    {"", "", ""},  // empty by design, stored as an empty place
}};

inline constexpr const char* SAGAC1Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1";
// The store's data id that registers its discharges' on and off sensors,
// and its value.
inline constexpr uint8_t GAC1SpeicherIdFuehler = 16, GAC1MitFuehlern = 1;
// A manufacturer that puts its own tag on the system.
inline constexpr const char* GAC1Marbeck = "Marbeck International KG";

// The general store's connections: the collector loop, the hot-water and
// the heating draw with the outlet correction of loading, hot water and
// heating, sized by the collector area, the heating return in the middle,
// its results named with the detail "P".
Speicheranschlusssatz SAGAC1Speicherkonfiguration();

// The scheme code: "Farnhold Typ 1 Hzg" with heating, else "Farnhold
// Typ 1". A system of the manufacturer "Corvell GmbH" or "Corvell Italy"
// keeps `bisher`, one of "Brisset Loval" keeps it unless it is empty
// (letter case of the manufacturer ignored).
std::string SAGAC1Typkennung(bool heizung, const std::string& hersteller, const std::string& bisher);

// What the station is offered from the store [°C]. Its exchanger: the
// hot-water outlet while the station drew from it in the step before,
// else, while the station is about to charge (`laden`), the hot-water
// on-sensor (an outlet without flow keeps the temperature of its last
// draw), else 0. The heating return led through the store: the heating
// outlet while it flowed, else the heating's switch-valve sensor.
double SAGAC1Pufferzulauf(const TSpeicher03Schritt& s, bool laden);
double SAGAC1Heizungszulauf(const TSpeicher03Schritt& s);
// What the station `b` draws from the store `s` in the step: its
// exchanger's flow through the hot-water connection, the heating return
// led through the heating connection, each with its return (0 without
// flow) and with the outlet it was offered as the start of the store's
// outlet correction, so that the store gives the heat the station counts.
void SetzeSAGAC1Entnahme(TSpeicher03Schritt& s, const TWWBereitungHzgSchritt& b);

// The first of the three checks the design flows fail against a store of
// `liter`: the heating's design flow `heizstrom` [l/s], the station's
// charging flow `ladestrom` [l/h], then both together, each as what it
// draws in 3 minutes; the warning with that volume (thousands separated,
// no decimals, " Ltr/3 min"), empty when all three fit.
std::string SAGAC1Durchflusswarnung(double heizstrom, double ladestrom, double liter);
