// collectorlib.cpp: the entry points of the plug-in that holds the
// collectors, the collector loop and its shading, and the collector fields
// and solar circuits built on them.
//
// The class table has 32 fixed rows, of which the first 12 are filled; a
// component takes its class group, class name and row number from its row.
// The host asks for a class by its registered name, letter case ignored,
// which is not always the name of the class created (the comment of each
// row names that class).

#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/collectorlib/absorbermatte.h"
#include "plugins/collectorlib/flachkollektor.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/kollschwerkraft.h"
#include "plugins/collectorlib/roehrenkollektor.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/collectorlib/waermenetz.h"
#include "plugins/solarbasis/verschattung.h"
#include "plugins/collectorlib/dach/dachklassen.h"

namespace {

constexpr const char* Bibliothek = "collectorlib.so";

// The row of that entry of kollektorklassen.h, at its number.
constexpr TKlassenzeilenEintrag zeile(const TKlassenzeile& z, TAbstractKomp* (*fabrik)()) {
  return {z.Zeile, {z.Klassengruppe, z.Klassenname, fabrik}};
}

// Rows 1 to 32 in their fixed order.
constexpr auto klassentabelle = Klassentabelle<32>({
    zeile(ZeileFlachKollektor, ErzeugeKlasse<TFlachKollektor>),
    zeile(ZeileKollkreis, ErzeugeKlasse<TKollkreis>),
    zeile(ZeileRoehrenKollektor, ErzeugeKlasse<TRoehrenKollektor>),
    zeile(ZeileKollektorfelderSB1, ErzeugeKlasse<TKollektorfelderSB1>),
    zeile(ZeileKollektorfelder2WT, ErzeugeKlasse<TKollektorfelder2WT>),
    zeile(ZeileKollektorfelder1, ErzeugeKlasse<TKollektorfelder1>),
    zeile(ZeileVerschattung, ErzeugeKlasse<TVerschattung>),
    zeile(ZeileAbsorberMatte, ErzeugeKlasse<TAbsorberMatte>),
    zeile(ZeileKollSchwerkraft, ErzeugeKlasse<TKollSchwerkraft>),
    zeile(ZeileSolarkreis, ErzeugeKlasse<TSolarkreis>),
    zeile(ZeileWaermenetz, ErzeugeKlasse<Twaermenetz>),
    zeile(ZeileKollektorkreis06, ErzeugeKlasse<TKollektorkreis06>),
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
  RichteDachlayoutEin();
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = PluginErzeuge(klassentabelle, Bibliothek, klasse, mtInformation);
}

QUEL_EXPORT void changelanguage(const char* sprache) {
  PluginSpracheWechseln(sprache);
  aktualisiereMonatsnamen();
}

// The library's fourth export, which the host never calls; it does nothing.
QUEL_EXPORT void d() {}
