// saorvata1teile.h: the parts of the catalogue buffer system A1 that need
// no running system: its parameter block, its nine places, its feature
// string, its scheme code and the catalogue store's connections.
//
// A buffer store charged by a collector field and reheated by a boiler
// supplies a hot-water heater (charging system) and two heating circuits.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "foundation/komponenten/platzregel.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/plantlib/sapufferfwwstation.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

// The saved parameters: the buffer systems' 48-byte block. Byte 16 is the
// dialog's check box "Auswahl Pufferspeicherentladung"; the connections at
// 8 to 12 are only edited by the dialog.
using TSAOrvatA1data = TPufferFWSdata;

// The nine places in their fixed order (TKatalogplatz); the ninth stays
// empty.
inline constexpr std::array<TPlatzregel, 9> SAOrvatA1Plaetze = {{
    {"Wetter", "TWetter", ""},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch", true},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"Heizkreis", "THeizkreis", "Heizkreis", true},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Pufferspeicher", "Tpufferspeicherorvat", "Pufferspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"WWbereiter", "TWWbereiter", "Warmwasserbereitung", true},
    {"", "", ""},  // empty by design, stored as an empty place
}};

// The feature string of a new system; its heating mark follows the
// building's heating load at every set-up (SetzeHeizungsmerkmal).
inline constexpr const char* SAOrvatA1Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1";

// The store's parameter-set filter, without a firm.
inline constexpr const char* SAOrvatA1Speicherfilter = "WTO=0;WTU=0";

// The catalogue store's connections: those of the process-heat system with
// buffer store, but with the heating return entering in the middle when the
// building has a heating load and with heat conduction between the layers
// (the process-heat system turns it off): the buffer systems' record.
inline OrvatKonfiguration SAOrvatA1Speicherkonfiguration(bool heizung) {
  return FWWStationSpeicherkonfiguration(heizung);
}

// The scheme code the system shows for its manufacturer and the code it
// had: "A6", the manufacturers' own, "A6.1" without a heating load; the
// Corvell systems keep the code they had, Brisset Loval's when it had one.
std::string SAOrvatA1Typkennung(const std::string& hersteller, bool heizung, const std::string& bisher);

// The quick design's sizes of one target fraction: the buffer alone holds
// the larger of (the hot-water storage days + 1.5) times the daily
// hot-water demand [l] and (the heating storage days + 1) times the heat
// load [W] at 1,000 l per 6,000 W; the first size becomes 0. A fraction out
// of reach gets 0 and 0.
struct TSAOrvatA1Groessen {
  double Erste, Zweite;
};
TSAOrvatA1Groessen SAOrvatA1Auslegung(bool erreichbar, double erste, double zweite, double wwTag, double heizlast);
