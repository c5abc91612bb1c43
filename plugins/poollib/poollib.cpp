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
const TKlassenEintrag klassentabelle[32] = {
    {"Solaranlagen", "Tsasb_ohneWT", []() -> TAbstractKomp* { return new TSAsb_ohneWT; }},  // 1  TSAsb_ohneWT
    {"Solaranlagen", "Tsasb_mitWT", []() -> TAbstractKomp* { return new TSAsb_mitWT; }},  // 2  TSAsb_mitWT
    {"Solaranlagen", "TSASB_typAhzg", []() -> TAbstractKomp* { return new TSAsb_typAhzg; }},  // 3  TSAsb_typAhzg
    {"Solaranlagen", "TSASB_typA", []() -> TAbstractKomp* { return new TSASB_typA; }},  // 4  TSASB_typA
    {"Solaranlagen", "TSASB_Kombi", []() -> TAbstractKomp* { return new TSASB_kombi; }},  // 5  TSASB_kombi
    {"Solaranlagen", "TSASBKombispeicherFWWstation", []() -> TAbstractKomp* { return new TSASBKombispeicherFWWStation; }},  // 6  TSASBKombispeicherFWWStation
    {"Solaranlagen", "TSASBKombiPufferFWWstation", []() -> TAbstractKomp* { return new TSASBKombiPufferFWWStation; }},  // 7  TSASBKombiPufferFWWStation
    {"Solaranlagen", "TSASBKombiPuffer", []() -> TAbstractKomp* { return new TSASBKombiPuffer; }},  // 8  TSASBKombiPuffer
    {"", "", nullptr},                                          // 9
    {"Schwimmbad", "Tschwimmbad", []() -> TAbstractKomp* { return new TSchwimmbad; }},  // 10 TSchwimmbad
    {"", "", nullptr},                                          // 11
    {"", "", nullptr},                                          // 12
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
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = PluginErzeuge(klassentabelle, Bibliothek, klasse, mtInformation);
}

QUEL_EXPORT void changelanguage(const char* sprache) {
  PluginSpracheWechseln(sprache);
  aktualisiereMonatsnamen();
}
