// kompKemmer.cpp: the entry points of Kemmer's library, which offers one
// system: Kemmer's tested combi-store system.
#include "plugins/hersteller/basis/herstellerplugin.h"
#include "plugins/hersteller/kompKemmer/kemmsakombipuffer.h"

namespace {

// Only the first row is given; aggregate initialisation value-initialises the others up to
// HerstellerZeilen. The lambda spells out its return type because deduction would yield
// TKemmSAKombiPuffer* instead of the base pointer.
const TKlassenEintrag Klassen[HerstellerZeilen] = {
    {"Solaranlagen", KemmerKlasse, []() -> TAbstractKomp* { return new TKemmSAKombiPuffer; }},  // 1
};

const THerstellerbibliothek Bibliothek{Klassen, "kompKemmer", mtInformation, true};

}  // namespace

QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  HerstellerInitdll(Bibliothek, pfade, modmanager, morcommon, gruppen, klassen);
}

// The group argument is ignored and the class name alone selects the row. The result is written
// unconditionally, so komponente must not be null.
QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = HerstellerErzeuge(Bibliothek, klasse);
}

QUEL_EXPORT void changelanguage(const char* sprache) { HerstellerSpracheWechseln(sprache); }
