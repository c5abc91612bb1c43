// kompTavrin.cpp: the entry points of Tavrin's library, which offers one
// system: Tavrin's tested combi-store system.
#include "plugins/hersteller/basis/herstellerplugin.h"
#include "plugins/hersteller/kompTavrin/tavsakombipuffer.h"

namespace {

const TKlassenEintrag Klassen[HerstellerZeilen] = {
    {"Solaranlagen", TavrinKlasse, []() -> TAbstractKomp* { return new TTavSAKombiPuffer; }},  // 1
};

// The last argument is true here, whereas Halvorn's library, which leaves log file and catalogues
// to the host, passes false.
const THerstellerbibliothek Bibliothek{Klassen, "kompTavrin", mtInformation, true};

}  // namespace

// The two unnamed parameters are unused but must stay, since they fix the positions of the
// arguments after them.
QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  HerstellerInitdll(Bibliothek, pfade, modmanager, morcommon, gruppen, klassen);
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = HerstellerErzeuge(Bibliothek, klasse);
}

// The switch takes no Bibliothek, so it does not depend on this library's class table.
QUEL_EXPORT void changelanguage(const char* sprache) { HerstellerSpracheWechseln(sprache); }
