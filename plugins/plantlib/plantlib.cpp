// plantlib.cpp: the entry points of the plug-in that holds the standard system
// types and the energy-saving regulation module.
//
// The host asks for a class by its registered name, which is not always the
// name of the class created (the comment of each row names that class). The
// classes come with the system types; until a row has its factory, asking for
// it creates nothing and says so in the debug log.
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/enev/enevmodul.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/sakombifwstation.h"
#include "plugins/plantlib/sakombiow.h"
#include "plugins/plantlib/sakombipuffer.h"
#include "plugins/plantlib/sakombipufferow.h"
#include "plugins/plantlib/saorvata1.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypa_hzg.h"
#include "plugins/plantlib/satypa_nurhzg.h"
#include "plugins/plantlib/satypa_spanisch.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/plantlib/satypb_hzg.h"
#include "plugins/plantlib/satypbow.h"
#include "plugins/plantlib/satypbdft.h"
#include "plugins/plantlib/satypsiphon.h"
#include "plugins/plantlib/satypa_durchlauf.h"
#include "plugins/plantlib/satypa_wthzg.h"
#include "plugins/plantlib/saelektro.h"
#include "plugins/plantlib/satestkombisp.h"
#include "plugins/plantlib/satestwaermetauscher.h"
#include "plugins/plantlib/satestwwspbiv.h"
#include "plugins/plantlib/sapufferfwwstationow.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/sapufferspeicher3anbindungen.h"
#include "plugins/plantlib/sapw_2.h"
#include "plugins/plantlib/sapw_2_1.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/sakombispeicherfwwstation.h"
#include "plugins/plantlib/sapw_3.h"
#include "plugins/plantlib/saseravon1.h"

namespace {

constexpr const char* Bibliothek = "plantlib.so";

// Rows in their fixed order; row 17 is empty and is offered to nobody.
const TKlassenEintrag klassentabelle[38] = {
    {"Solaranlagen", "Tsatypa", []() -> TAbstractKomp* { return new TSAtypA; }},  // 1  TSAtypA
    {"Solaranlagen", "Tsatypa_hzg", []() -> TAbstractKomp* { return new TSAtypA_Hzg; }},  // 2  TSAtypA_Hzg
    {"Solaranlagen", "Tsatypb", []() -> TAbstractKomp* { return new TSAtypB; }},  // 3  TSAtypB
    {"Solaranlagen", "Tsatypb_hzg", []() -> TAbstractKomp* { return new TSAtypB_Hzg; }},  // 4  TSAtypB_Hzg
    {"Solaranlagen", "Tsakombi", []() -> TAbstractKomp* { return new TSAKombi; }},  // 5  TSAKombi
    {"Solaranlagen", "TSAOrvatA1", []() -> TAbstractKomp* { return new TSAOrvatA1; }},  // 6  TSAOrvatA1
    {"Solaranlagen", "Tsatypa_WThzg", []() -> TAbstractKomp* { return new TSAtypA_WTHzg; }},  // 7  TSAtypA_WTHzg
    {"Solaranlagen", "Tsaelektro", []() -> TAbstractKomp* { return new TSAElektro; }},  // 8  TSAElektro
    {"Solaranlagen", "Tsakombipuffer", []() -> TAbstractKomp* { return new TSAKombipuffer; }},  // 9  TSAKombipuffer
    {"Solaranlagen", "TsaTypSiphon", []() -> TAbstractKomp* { return new TSATypSiphon; }},  // 10 TSATypSiphon
    {"Solaranlagen", "TSASeravon1", []() -> TAbstractKomp* { return new TSASeravon1; }},  // 11 TSASeravon1
    {"EnEV", "EnEVModul", []() -> TAbstractKomp* { return new EnEVModul; }},  // 12 EnEVModul
    {"Solaranlagen", "TSAtypB_DFT", []() -> TAbstractKomp* { return new TSAtypB_DFT; }},  // 13 TSAtypB_DFT
    {"Solaranlagen", "TSAtypB_DFT_extWT", []() -> TAbstractKomp* { return new TSAtypB_DFT_extWT; }},  // 14 TSAtypB_DFT_extWT
    {"Solaranlagen", "TSATestWWSPBIV", []() -> TAbstractKomp* { return new TSATestWWSPBIV; }},  // 15 TSATestWWSPBIV
    {"Solaranlagen", "TSATestKombiSp", []() -> TAbstractKomp* { return new TSATestKombiSp; }},  // 16 TSATestKombiSp
    {"", "", nullptr},                                           // 17 none
    {"Solaranlagen", "TSAKombiFWStation", []() -> TAbstractKomp* { return new TSAKombiFWStation; }},  // 18 TSAKombiFWStation
    {"Solaranlagen", "Tsatypa_Durchlauf", []() -> TAbstractKomp* { return new TSAtypA_Durchlauf; }},  // 19 TSAtypA_Durchlauf
    {"Solaranlagen", "TSAtypA_Nur_Hzg", []() -> TAbstractKomp* { return new TSAtypA_Nur_Hzg; }},  // 20 TSAtypA_Nur_Hzg
    {"Solaranlagen", "TSAPufferFWWStation", []() -> TAbstractKomp* { return new TSAPufferFWWStation; }},  // 21 TSAPufferFWWStation
    {"Solaranlagen", "TSAPW_1", []() -> TAbstractKomp* { return new TSAPW_1; }},  // 22 TSAPW_1
    {"Solaranlagen", "TSAPW_2", []() -> TAbstractKomp* { return new TSAPW_2; }},  // 23 TSAPW_2
    {"Solaranlagen", "TSAPW_3", []() -> TAbstractKomp* { return new TSAPW_3; }},  // 24 TSAPW_3
    {"Solaranlagen", "TSAPW_2_1", []() -> TAbstractKomp* { return new TSAPW_2_1; }},  // 25 TSAPW_2_1
    {"Solaranlagen", "TSA_spanisch", []() -> TAbstractKomp* { return new TSAtypA_Spanisch; }},  // 26 TSAtypA_Spanisch
    {"Solaranlagen", "TSAKombiPufferFWWstation", []() -> TAbstractKomp* { return new TSAKombiPufferFWWstation; }},  // 27 TSAKombiPufferFWWstation
    {"Solaranlagen", "Tsatypa_DurchlaufOW", []() -> TAbstractKomp* { return new TSAtypA_DurchlaufOW; }},  // 28 TSAtypA_DurchlaufOW
    {"Solaranlagen", "TSAkombi_OW", []() -> TAbstractKomp* { return new TSAKombi_OW; }},  // 29 TSAKombi_OW
    {"Solaranlagen", "Tsatypb_OW", []() -> TAbstractKomp* { return new TSAtypB_OW; }},  // 30 TSAtypB_OW
    {"Solaranlagen", "TSAtypAOW", []() -> TAbstractKomp* { return new TSAtypAOW; }},  // 31 TSAtypAOW
    {"Solaranlagen", "TSATestWaermetauscher", []() -> TAbstractKomp* { return new TSATestWaermetauscher; }},  // 32 TSATestWaermetauscher
    {"Solaranlagen", "TsaelektroOW", []() -> TAbstractKomp* { return new TSAElektroOW; }},  // 33 TSAElektroOW
    {"Solaranlagen", "TSAPufferFWWStationOW", []() -> TAbstractKomp* { return new TSAPufferFWWStationOW; }},  // 34 TSAPufferFWWStationOW
    {"Solaranlagen", "TSAKombipuffer_OW", []() -> TAbstractKomp* { return new TSAKombipuffer_OW; }},  // 35 TSAKombipuffer_OW
    {"Solaranlagen", "TSAKombispeicherFWWstation", []() -> TAbstractKomp* { return new TSAKombispeicherFWWstation; }},  // 36 TSAKombispeicherFWWstation
    {"Solaranlagen", "TSAPufferspeicher", []() -> TAbstractKomp* { return new TSAPufferspeicher; }},  // 37 TSAPufferspeicher
    {"Solaranlagen", "TSAPufferspeicher3anbindungen", []() -> TAbstractKomp* { return new TSAPufferspeicher3anbindungen; }},  // 38 TSAPufferspeicher3anbindungen
};

}  // namespace

// The paths and sub-folder records handed over are the process-wide ones
// (pfade.h), so they need not be kept here; the application window is unused
// while the library has no windows of its own.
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
