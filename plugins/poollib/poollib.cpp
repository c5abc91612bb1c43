// poollib.cpp: the entry points of the plug-in that holds the swimming pool
// and the system types with a pool.
//
// The host asks for a class by its registered name, which differs from the
// name of the class created in letter case (the comment of each row names
// that class). Until a system type's row has its factory, asking for it
// creates nothing and says so in the debug log.
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/poollib/sasb_kombi.h"
#include "plugins/poollib/sasb_mitwt.h"
#include "plugins/poollib/sasb_ohnewt.h"
#include "plugins/poollib/sasb_typa.h"
#include "plugins/poollib/sasb_typahzg.h"
#include "plugins/poollib/sasbkombipuffer.h"
#include "plugins/poollib/sasbkombispeicherfwwstation.h"
#include "plugins/poollib/sasbkombipufferfwwstation.h"
#include "plugins/poollib/schwimmbad.h"

namespace {

constexpr const char* Bibliothek = "poollib.so";

// Rows 1 to 32 in their fixed order; a component's identity records its row.
constexpr auto klassentabelle = Klassentabelle<32>({
    {1, {"Solaranlagen", "Tsasb_ohneWT", ErzeugeKlasse<TSAsb_ohneWT>}},
    {2, {"Solaranlagen", "Tsasb_mitWT", ErzeugeKlasse<TSAsb_mitWT>}},
    {3, {"Solaranlagen", "TSASB_typAhzg", ErzeugeKlasse<TSAsb_typAhzg>}},
    {4, {"Solaranlagen", "TSASB_typA", ErzeugeKlasse<TSASB_typA>}},
    {5, {"Solaranlagen", "TSASB_Kombi", ErzeugeKlasse<TSASB_kombi>}},
    {6, {"Solaranlagen", "TSASBKombispeicherFWWstation", ErzeugeKlasse<TSASBKombispeicherFWWStation>}},
    {7, {"Solaranlagen", "TSASBKombiPufferFWWstation", ErzeugeKlasse<TSASBKombiPufferFWWStation>}},
    {8, {"Solaranlagen", "TSASBKombiPuffer", ErzeugeKlasse<TSASBKombiPuffer>}},
    {10, {"Schwimmbad", "Tschwimmbad", ErzeugeKlasse<TSchwimmbad>}},
});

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
