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

template <typename T>
TAbstractKomp* erzeuge() {
  return new T;
}

constexpr TKlassenEintrag zeile(const TKlassenzeile& z, TAbstractKomp* (*fabrik)()) {
  return {z.Klassengruppe, z.Klassenname, fabrik};
}

// Rows 1 to 32 in their fixed order.
const TKlassenEintrag klassentabelle[32] = {
    zeile(ZeileFlachKollektor, erzeuge<TFlachKollektor>),       // 1  TFlachKollektor
    zeile(ZeileKollkreis, erzeuge<TKollkreis>),                 // 2  TKollkreis
    zeile(ZeileRoehrenKollektor, erzeuge<TRoehrenKollektor>),   // 3  TRoehrenKollektor
    zeile(ZeileKollektorfelderSB1, erzeuge<TKollektorfelderSB1>),  // 4  TKollektorfelderSB1
    zeile(ZeileKollektorfelder2WT, erzeuge<TKollektorfelder2WT>),  // 5  TKollektorfelder2WT
    zeile(ZeileKollektorfelder1, erzeuge<TKollektorfelder1>),   // 6  TKollektorfelder1
    zeile(ZeileVerschattung, erzeuge<TVerschattung>),           // 7  TVerschattung
    zeile(ZeileAbsorberMatte, erzeuge<TAbsorberMatte>),         // 8  TAbsorberMatte
    zeile(ZeileKollSchwerkraft, erzeuge<TKollSchwerkraft>),     // 9  TKollSchwerkraft
    zeile(ZeileSolarkreis, erzeuge<TSolarkreis>),               // 10 TSolarkreis
    zeile(ZeileWaermenetz, erzeuge<Twaermenetz>),               // 11 Twaermenetz
    zeile(ZeileKollektorkreis06, erzeuge<TKollektorkreis06>),   // 12 TKollektorkreis06
    {"", "", nullptr},                                          // 13
    {"", "", nullptr},                                          // 14
    {"", "", nullptr},                                          // 15
    {"", "", nullptr},                                          // 16
    {"", "", nullptr},                                          // 17
    {"", "", nullptr},                                          // 18
    {"", "", nullptr},                                          // 19
    {"", "", nullptr},                                          // 20
    {"", "", nullptr},                                          // 21
    {"", "", nullptr},                                          // 22
    {"", "", nullptr},                                          // 23
    {"", "", nullptr},                                          // 24
    {"", "", nullptr},                                          // 25
    {"", "", nullptr},                                          // 26
    {"", "", nullptr},                                          // 27
    {"", "", nullptr},                                          // 28
    {"", "", nullptr},                                          // 29
    {"", "", nullptr},                                          // 30
    {"", "", nullptr},                                          // 31
    {"", "", nullptr},                                          // 32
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
