// buildinglib.cpp: the entry points of the plug-in that holds the dynamic
// building: the room groups and the building components that own them.
//
// A component's row is the class-table index it writes into its identity.
// The building components and the building system come later; until a row
// has its factory, asking for it creates nothing and says so in the debug
// log.
#include "foundation/komponenten/pluginschnittstelle.h"
#include "foundation/sprachen/sprachen.h"
#include "plugins/buildinglib/raumverbund.h"

namespace {

constexpr const char* Bibliothek = "buildinglib.so";

// Rows 1 to 32 in their fixed order.
const TKlassenEintrag klassentabelle[32] = {
    {"", "", nullptr},                              // 1
    {"gebaeude", "TGebaeude", nullptr},             // 2  building component of the comparison system
    {"Raumverbundmodelle", "TRaumverbund", []() -> TAbstractKomp* { return new TRaumverbund; }},  // 3  room group
    {"Solaranlagen", "TSystemPCM", nullptr},        // 4  reference and PCM building system
    {"BuildingModels", "TBuilding", nullptr},       // 5  dynamic building
    {"", "", nullptr},                              // 6
    {"", "", nullptr},                              // 7
    {"", "", nullptr},                              // 8
    {"", "", nullptr},                              // 9
    {"", "", nullptr},                              // 10
    {"", "", nullptr},                              // 11
    {"", "", nullptr},                              // 12
    {"", "", nullptr},                              // 13
    {"", "", nullptr},                              // 14
    {"", "", nullptr},                              // 15
    {"", "", nullptr},                              // 16
    {"", "", nullptr},                              // 17
    {"", "", nullptr},                              // 18
    {"", "", nullptr},                              // 19
    {"", "", nullptr},                              // 20
    {"", "", nullptr},                              // 21
    {"", "", nullptr},                              // 22
    {"", "", nullptr},                              // 23
    {"", "", nullptr},                              // 24
    {"", "", nullptr},                              // 25
    {"", "", nullptr},                              // 26
    {"", "", nullptr},                              // 27
    {"", "", nullptr},                              // 28
    {"", "", nullptr},                              // 29
    {"", "", nullptr},                              // 30
    {"", "", nullptr},                              // 31
    {"", "", nullptr},                              // 32
};

}  // namespace

// The paths and sub-folder records handed over are the process-wide ones
// (pfade.h), which the components read whenever they need a folder; the
// application window is unused while the library has no windows of its own.
// Its messages are information; a missing common-dialogs library is only
// logged.
QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  PluginInitialisieren(klassentabelle, pfade, modmanager, morcommon, gruppen, klassen, mtInformation);
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = PluginErzeuge(klassentabelle, Bibliothek, klasse, mtInformation);
}

QUEL_EXPORT void changelanguage(const char* sprache) {
  PluginSpracheWechseln(sprache);
  aktualisiereMonatsnamen();
}
