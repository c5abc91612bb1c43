// buildinglib.cpp: the entry points of the plug-in that holds the dynamic
// building: the room groups and the building components that own them.
//
// A component's row is the class-table index it writes into its identity.
#include "foundation/komponenten/pluginschnittstelle.h"
#include "foundation/sprachen/sprachen.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/buildinglib/systempcm.h"
#include "plugins/buildinglib/vergleichsgebaeude.h"

namespace {

constexpr const char* Bibliothek = "buildinglib.so";

// Rows 1 to 32 in their fixed order; rows 1 and 6 to 32 are empty. Row 2
// is the building component of the comparison system, 4 the building system
// with a reference and a PCM variant, 5 the dynamic building.
const TKlassenEintrag klassentabelle[32] = {
    {"", "", nullptr},
    {"gebaeude", "TGebaeude", []() -> TAbstractKomp* { return new TGebaeude; }},
    {"Raumverbundmodelle", "TRaumverbund", []() -> TAbstractKomp* { return new TRaumverbund; }},
    {"Solaranlagen", "TSystemPCM", []() -> TAbstractKomp* { return new TSystemPCM; }},
    {"BuildingModels", "TBuilding", []() -> TAbstractKomp* { return new TBuilding; }},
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
