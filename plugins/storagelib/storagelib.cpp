// storagelib.cpp: the entry points of the plug-in that holds the storage
// tanks, the water heaters and charging systems, the external heat exchanger
// and the boiler.
//
// The host asks for a class by its registered name, which differs from the
// name of the class created in letter case in some rows (the comment of each
// row names that class). The classes come with the tanks and heaters built on
// the layered tank model; until a row has its factory, asking for it creates
// nothing and says so in the debug log.
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/externerwt.h"
#include "plugins/storagelib/hzgpuffersp.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/orvatspeicher.h"
#include "plugins/storagelib/pufferspeicher.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/wwspbiv.h"
#include "plugins/storagelib/wwbereiter.h"
#include "plugins/storagelib/wwbereiterbiv.h"
#include "plugins/storagelib/wwbereitunghzg.h"
#include "plugins/storagelib/wwspmon.h"

namespace {

constexpr const char* Bibliothek = "storagelib.so";

// Rows 1 to 31 in their fixed order; a component's identity records its row.
const TKlassenEintrag klassentabelle[31] = {
    {"WWspbiv", "TWWspbiv", []() -> TAbstractKomp* { return new TWWspbiv; }},  // 1  TWWspbiv
    {"hzgPufferspeicher", "ThzgPuffersp", []() -> TAbstractKomp* { return new THzgPufferSp; }},  // 2  THzgPufferSp
    {"", "", nullptr},                                      // 3
    {"WWspmon", "TWWspmon", []() -> TAbstractKomp* { return new TWWspmon; }},  // 4  TWWspmon
    {"Kombispeicher", "TKombiSpWT", []() -> TAbstractKomp* { return new TKombiSpWT; }},  // 5  TKombiSpWT
    {"Pufferspeicher", "Tpufferspeicherorvat",
     []() -> TAbstractKomp* { return new Tpufferspeicherorvat; }},  // 6  Tpufferspeicherorvat
    {"Kombispeicher", "TKombiSpTank", []() -> TAbstractKomp* { return new TKombiSpTank; }},  // 7  TKombiSpTank
    {"WWsporvat", "Twwspeicherorvat", []() -> TAbstractKomp* { return new Twwspeicherorvat; }},  // 8  Twwspeicherorvat
    {"Speicher", "Tspeicher03", []() -> TAbstractKomp* { return new TSpeicher03; }},  // 9  TSpeicher03
    {"", "", nullptr},                                      // 10
    {"", "", nullptr},                                      // 11
    {"", "", nullptr},                                      // 12
    {"", "", nullptr},                                      // 13
    {"", "", nullptr},                                      // 14
    {"", "", nullptr},                                      // 15
    {"", "", nullptr},                                      // 16
    {"", "", nullptr},                                      // 17
    {"", "", nullptr},                                      // 18
    {"", "", nullptr},                                      // 19
    {"WWbereiter", "TWWbereiter", []() -> TAbstractKomp* { return new TWWbereiter; }},  // 20 TWWbereiter
    {"WWbereiter", "TWWbereiterBiv1", []() -> TAbstractKomp* { return new TWWbereiterBiv1; }},  // 21 TWWbereiterBiv1
    {"WWbereiter", "TWWbereiterBiv2", []() -> TAbstractKomp* { return new TWWbereiterBiv2; }},  // 22 TWWbereiterBiv2
    {"WWbereiter", "TWWbereiterBiv3", []() -> TAbstractKomp* { return new TWWbereiterBiv3; }},  // 23 TWWbereiterBiv3
    {"WWbereiterundHzg", "TWWbereiterundHzg", []() -> TAbstractKomp* { return new TwwbereiterundHzg; }},  // 24 TwwbereiterundHzg
    {"", "", nullptr},                                      // 25
    {"Seravonpufferspeicher", "TPufferspeicher",
     []() -> TAbstractKomp* { return new TPufferSpeicher; }},  // 26 TPufferSpeicher
    {"Kessel", "Tbrenner_mod", []() -> TAbstractKomp* { return new Tbrenner_mod; }},  // 27 Tbrenner_mod
    {"", "", nullptr},                                      // 28
    {"", "", nullptr},                                      // 29
    {"externerWT", "TexternerWT", []() -> TAbstractKomp* { return new TexternerWT; }},  // 30 TexternerWT
    {"", "", nullptr},                                      // 31
};

}  // namespace

// The paths and sub-folder records handed over are the process-wide ones
// (pfade.h), which the tanks read whenever they need a folder; the
// application window is unused while the library has no windows of its own.
QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  PluginInitialisieren(klassentabelle, pfade, modmanager, morcommon, gruppen, klassen);
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = PluginErzeuge(klassentabelle, Bibliothek, klasse);
}

QUEL_EXPORT void changelanguage(const char* sprache) {
  PluginSpracheWechseln(sprache);
  aktualisiereMonatsnamen();
}
