// kompHalvorn.cpp: the entry points of Halvorn's library: ten systems and
// eleven components of the manufacturer Halvorn, each a standard class of
// another library under Halvorn's identity. The classes come later: until
// a row has its factory, asking for it creates nothing and says so in the
// debug log. The library leaves log file and catalogues to the host.
#include "plugins/hersteller/basis/herstellerplugin.h"

namespace {

// The groups of the components are those of the standard components they
// wrap, so that the program offers them where it offers those.
const TKlassenEintrag Klassen[HerstellerZeilen] = {
    {"Solaranlagen", "THVSATYPA", nullptr},                    // 1  THVSAtypA
    {"kollektorfelder1", "THVKollektorfeld", nullptr},         // 2  Thvkollektorfeld
    {"kollektorkreise", "THVkollektorkreis", nullptr},         // 3  Thvkollektorkreis
    {"kollektorfelder2WT", "THVkollektorfelder2WT", nullptr},  // 4  Thvkollektorfelder2WT
    {"Warmwasserverbraucher", "THVwarmwasserverbraucher", nullptr},  // 5  THVwarmwasserverbraucher
    {"WWspbiv", "THVWWspbiv", nullptr},                        // 6  ThvWWspbiv
    {"hzgPuffersp", "THVHzgpuffersp", nullptr},                // 7  ThvHzgpufferSp
    {"Kombispeicher", "THVKombiSp", nullptr},                  // 8  THVKombiSp
    {"WWspmon", "THVspmono", nullptr},                         // 9  Thvspmono
    {"Solaranlagen", "THVSATYPA_HZG", nullptr},                // 10 THVSAtypA_Hzg
    {"Solaranlagen", "THVSATYPB", nullptr},                    // 11 THVSAtypB
    {"Solaranlagen", "THVSATYPB_HZG", nullptr},                // 12 THVSAtypB_Hzg
    {"Solaranlagen", "THVSAKOMBI", nullptr},                   // 13 THVSAKombi
    {"Solaranlagen", "THVSATYPA_WTHZG", nullptr},              // 14 Thvsatypa_wthzg
    {"Pufferspeicher", "THVPufferspeicherorvat", nullptr},     // 15 THVpufferspeicherorvat
    {"Solaranlagen", "THVSAORVATB", nullptr},                  // 16 THVSAorvatB
    {"WWbereiter", "THVWWBEREITERBIV3", nullptr},              // 17 THVWWbereiterbiv3
    {"Solaranlagen", "THVSASBKOMBI", nullptr},                 // 18 THVSASBKombi
    {"kollektorfelderSB1", "THVKollektorfelderSB", nullptr},   // 19 ThvkollektorfelderSB
    {"Solaranlagen", "THVSASBTYPA", nullptr},                  // 20 ThvsasbtypA
    {"Solaranlagen", "THVSASBTYPA_HZG", nullptr},              // 21 ThvsasbtypA_Hzg
};

const THerstellerbibliothek Bibliothek{Klassen, "kompHalvorn", mtInformation, false};

}  // namespace

QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  HerstellerInitdll(Bibliothek, pfade, modmanager, morcommon, gruppen, klassen);
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = HerstellerErzeuge(Bibliothek, klasse);
}

QUEL_EXPORT void changelanguage(const char* sprache) { HerstellerSpracheWechseln(sprache); }
