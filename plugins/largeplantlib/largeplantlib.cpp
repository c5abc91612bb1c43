// largeplantlib.cpp: the entry points of the plug-in that holds the large
// solar systems of the Orvat system catalogue and the firm Farnhold's
// variants of them.
//
// A system's row is the class-table index it writes into its identity, and
// the row's registered name the class name it carries, which differs from
// the name of the class created in letter case (the comment of each row
// names that class). Until a row has its factory, asking for it creates
// nothing and says so in the debug log.
#include "foundation/komponenten/pluginschnittstelle.h"
#include "foundation/sprachen/sprachen.h"
#include "plugins/largeplantlib/klassentabelle.h"

namespace {

// Its name in the message of a class it does not hold.
constexpr const char* Bibliothek = "largeplantlib";

// A wrong module-manager handle is a plain message box, every other fault
// of the binding an information, the common dialogs' faults included.
const TPluginMeldungsarten Meldungsarten{mtCustom, mtInformation, true};

}  // namespace

// The paths and sub-folder records handed over are the process-wide ones
// (pfade.h), which the components read whenever they need a folder; the
// application window is unused while the library has no windows of its own.
QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  PluginInitialisieren(GrossanlagenKlassen, pfade, modmanager, morcommon, gruppen, klassen, Meldungsarten);
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = PluginErzeuge(GrossanlagenKlassen, Bibliothek, klasse, mtInformation);
}

QUEL_EXPORT void changelanguage(const char* sprache) {
  PluginSpracheWechseln(sprache);
  aktualisiereMonatsnamen();
}
