// airlib.cpp: the entry points of the plug-in that holds the solar air
// collectors: the air collector, the air-collector circuit around it and
// the two air system types.
//
// A component's row is the class-table index it writes into its identity.
// Row 12 is announced to the module manager but is no class:
// asking for it is answered as for a name no row holds.
#include <span>

#include "foundation/komponenten/pluginschnittstelle.h"
#include "foundation/sprachen/sprachen.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/airlib/luftanlagetww.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/airlib/luftkreis.h"

namespace {

constexpr const char* Bibliothek = "airlib.so";

// Rows 1 to 32 in their fixed order; rows 3 to 9 and 13 to 32 are empty.
const TKlassenEintrag klassentabelle[32] = {
    {"Solaranlagen", "TSAAir1", []() -> TAbstractKomp* { return new TSAAir1; }},              // 1  air heating system
    {"Solaranlagen", "TSAAirTWW", []() -> TAbstractKomp* { return new TSAAirTWW; }},          // 2  air system with hot water
    {"", "", nullptr},                                    // 3
    {"", "", nullptr},                                    // 4
    {"", "", nullptr},                                    // 5
    {"", "", nullptr},                                    // 6
    {"", "", nullptr},                                    // 7
    {"", "", nullptr},                                    // 8
    {"", "", nullptr},                                    // 9
    {"solarair", "QuelarAirCollector", []() -> TAbstractKomp* { return new QuelarAirCollector; }},  // 10 air collector
    {"solarair", "QuelarAirCircuit", []() -> TAbstractKomp* { return new QuelarAirCircuit; }},      // 11 air-collector circuit
    {"solarair", "QuelarAirDummyBuilding", nullptr},      // 12 none
};

// The rows a class is looked up in: those before row 12.
constexpr std::span<const TKlassenEintrag> Klassenzeilen = std::span(klassentabelle).first<11>();

}  // namespace

// The paths and sub-folder records handed over are the process-wide ones
// (pfade.h), so they need not be kept here; the application window is unused
// while the library has no windows of its own.
QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  PluginInitialisieren(klassentabelle, pfade, modmanager, morcommon, gruppen, klassen);
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = PluginErzeuge(Klassenzeilen, Bibliothek, klasse);
}

QUEL_EXPORT void changelanguage(const char* sprache) {
  PluginSpracheWechseln(sprache);
  aktualisiereMonatsnamen();
}
