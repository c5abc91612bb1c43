// saorvatbteile.h: the parts of the large systems B and A3 that need no
// running system: the parameter block (which the firm system GAC1 shares),
// the six places, the feature string, the scheme code by the preparer's
// variant and the catalogue store's connections.
//
// A collector field charges a catalogue buffer store; a bivalent hot-water
// preparer (a charging system with its own boiler) draws from the store's
// controlled draw-off and serves the consumer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

#pragma pack(push, 1)
// The saved parameters of B, A3 and GAC1, the systems' parameter block in
// component files.
struct TSAOrvatBdata {
  double Umgebungstemperatur;  // room holding the stores [°C]; data id 26 sets it
  uint8_t Pufferentladung;     // the dialog's hidden check box "Auswahl Pufferspeicherentladung"
  uint8_t Reserve9[7];
  uint8_t Merker16;            // set 0 by the defaults, read by nobody
  uint8_t Basisoptionen[3];    // kept for the files
  // B and A3: the preparer's variant of the last set-up (0 one hot-water
  // store, 1 solar preheating of the fresh water, 2 two hot-water stores),
  // always read from the preparer. In files before format 1002 old system
  // data began here; GAC1 keeps the byte for that alone.
  uint8_t WWBereitungsart;
  uint8_t Heizung;  // GAC1: the building has a heating load (of the last set-up)
  uint8_t Reserve22[18];
};
#pragma pack(pop)

QUEL_GROESSE(TSAOrvatBdata, 40);
QUEL_OFFSET(TSAOrvatBdata, Pufferentladung, 8);
QUEL_OFFSET(TSAOrvatBdata, Merker16, 16);
QUEL_OFFSET(TSAOrvatBdata, Basisoptionen, 17);
QUEL_OFFSET(TSAOrvatBdata, WWBereitungsart, 20);
QUEL_OFFSET(TSAOrvatBdata, Heizung, 21);

// The defaults: the room at 20 °C, the buffer's discharge chosen, every
// other byte 0.
void SetzeSAOrvatBVorgaben(TSAOrvatBdata& p);

// The six places in their fixed order; the sixth stays empty.
enum TSAOrvatBPlatz : size_t {
  OrvatBPlatzWetter,
  OrvatBPlatzVerbraucher,
  OrvatBPlatzKollektorfeld,
  OrvatBPlatzSpeicher,
  OrvatBPlatzBereiter,
  OrvatBPlatzLeer,
};
inline constexpr std::array<TPlatzregel, 6> SAOrvatBPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch", true},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Pufferspeicher", "Tpufferspeicherorvat", "Pufferspeicher", true},
    // Any of the three charging systems.
    {"WWbereiter", "TWWbereiterBiv1", ""},
    {"", "", ""},  // empty by design, stored as an empty place
}};

inline constexpr const char* SAOrvatBMerkmale = "WW=1;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1";
// The preparer's class whose variant has two hot-water stores.
inline constexpr const char* SAOrvatBZweiSpeicher = "TWWbereiterBiv3";

// The preparer's variants.
enum TWWBereitungsart : uint8_t { WWEinSpeicher = 0, WWVorwaermung = 1, WWZweiSpeicher = 2 };
// The scheme code by the preparer's variant: "C2" one hot-water store, "C3"
// preheating, "C1" two stores; another variant keeps `bisher`.
std::string SAOrvatBTypkennung(uint8_t variante, const std::string& bisher);

// The catalogue store's connections: the collector loop entering the upper
// part and the controlled draw-off of the preparer, each with its outlet
// correction, sized by the collector area, its results named with the
// detail "P".
OrvatKonfiguration SAOrvatBSpeicherkonfiguration();
// The store's filter: stores without immersed exchangers.
inline constexpr const char* SAOrvatBSpeicherfilter = "WTO=0;WTU=0";
// The preparer's filter: charging systems with a second heat source.
inline constexpr const char* SAOrvatBBereiterfilter = "biv=1";
