// kompOstrander.cpp: the entry points of Ostrander's library, which offers one
// system: Ostrander's tested combi-store system.
#include "plugins/hersteller/basis/herstellerplugin.h"
#include "plugins/hersteller/kompOstrander/ossakombipuffer.h"

namespace {

// OstranderKlasse comes from the system's header, which the system's own record uses too, so the
// table and the record cannot disagree on the registered name.
const TKlassenEintrag Klassen[HerstellerZeilen] = {
    {"Solaranlagen", OstranderKlasse, []() -> TAbstractKomp* { return new TOSSAKombiPuffer; }},  // 1
};

const THerstellerbibliothek Bibliothek{Klassen, "kompOstrander", mtInformation, true};

}  // namespace

QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  HerstellerInitdll(Bibliothek, pfade, modmanager, morcommon, gruppen, klassen);
}

// A request carries a group and a class, but only the class reaches the lookup, so class names
// must stay unique within Klassen.
QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = HerstellerErzeuge(Bibliothek, klasse);
}

QUEL_EXPORT void changelanguage(const char* sprache) { HerstellerSpracheWechseln(sprache); }
