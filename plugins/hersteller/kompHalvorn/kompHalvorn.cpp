// kompHalvorn.cpp: the entry points of Halvorn's library: ten systems and
// eleven components of the manufacturer Halvorn, each a standard class of
// another library under Halvorn's identity. The library leaves log file
// and catalogues to the host.
#include "plugins/hersteller/basis/herstellerplugin.h"
#include "plugins/hersteller/kompHalvorn/halvornkomponente.h"
#include "plugins/hersteller/kompHalvorn/halvornsystem.h"

namespace {

template <const THVKomponententyp& T>
TAbstractKomp* neueKomponente() {
  return new THalvornKomponente(T);
}
template <const THVSystemtyp& T>
TAbstractKomp* neuesSystem() {
  return new THalvornSystem(T);
}

// The groups of the components are those of the standard components they
// wrap, so that the program offers them where it offers those.
const TKlassenEintrag Klassen[HerstellerZeilen] = {
    {"Solaranlagen", "THVSATYPA", []() -> TAbstractKomp* { return new THVSAtypA; }},         // 1  THVSAtypA
    {"kollektorfelder1", "THVKollektorfeld", neueKomponente<Thvkollektorfeld>},              // 2  Thvkollektorfeld
    {"kollektorkreise", "THVkollektorkreis", neueKomponente<Thvkollektorkreis>},             // 3  Thvkollektorkreis
    {"kollektorfelder2WT", "THVkollektorfelder2WT", neueKomponente<Thvkollektorfelder2WT>},  // 4  Thvkollektorfelder2WT
    {"Warmwasserverbraucher", "THVwarmwasserverbraucher",
     neueKomponente<THVwarmwasserverbraucher>},                         // 5  THVwarmwasserverbraucher
    {"WWspbiv", "THVWWspbiv", neueKomponente<ThvWWspbiv>},              // 6  ThvWWspbiv
    {"hzgPuffersp", "THVHzgpuffersp", neueKomponente<ThvHzgpufferSp>},  // 7  ThvHzgpufferSp
    {"Kombispeicher", "THVKombiSp", neueKomponente<THVKombiSp>},        // 8  THVKombiSp
    {"WWspmon", "THVspmono", neueKomponente<Thvspmono>},                // 9  Thvspmono
    {"Solaranlagen", "THVSATYPA_HZG", neuesSystem<THVSAtypA_Hzg>},      // 10 THVSAtypA_Hzg
    {"Solaranlagen", "THVSATYPB", neuesSystem<THVSAtypB>},              // 11 THVSAtypB
    {"Solaranlagen", "THVSATYPB_HZG", neuesSystem<THVSAtypB_Hzg>},      // 12 THVSAtypB_Hzg
    {"Solaranlagen", "THVSAKOMBI", neuesSystem<THVSAKombi>},            // 13 THVSAKombi
    {"Solaranlagen", "THVSATYPA_WTHZG", neuesSystem<Thvsatypa_wthzg>},  // 14 Thvsatypa_wthzg
    {"Pufferspeicher", "THVPufferspeicherorvat", neueKomponente<THVpufferspeicherorvat>},  // 15 THVpufferspeicherorvat
    {"Solaranlagen", "THVSAORVATB", []() -> TAbstractKomp* { return new THVSAorvatB; }},   // 16 THVSAorvatB
    {"WWbereiter", "THVWWBEREITERBIV3", neueKomponente<THVWWbereiterbiv3>},                // 17 THVWWbereiterbiv3
    {"Solaranlagen", "THVSASBKOMBI", neuesSystem<THVSASBKombi>},                           // 18 THVSASBKombi
    {"kollektorfelderSB1", "THVKollektorfelderSB", neueKomponente<ThvkollektorfelderSB>},  // 19 ThvkollektorfelderSB
    {"Solaranlagen", "THVSASBTYPA", neuesSystem<ThvsasbtypA>},                             // 20 ThvsasbtypA
    {"Solaranlagen", "THVSASBTYPA_HZG", neuesSystem<ThvsasbtypA_Hzg>},                     // 21 ThvsasbtypA_Hzg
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
