// A plug-in for the module manager's tests, built several times under the
// names the test needs (TESTPLUGIN_NAME); with TESTPLUGIN_SPRACHE it offers
// changelanguage, which reports the call as a message.
#include <string>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "foundation/tests/testkomponenten.h"

namespace {

// Tells by its type designation which plug-in made it.
class TPluginKomp : public TTestKomp {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestKomp::init(voll, name, fenster, owner, x, y);
    Kennung.Typ = TESTPLUGIN_NAME;
  }
};

TAbstractKomp* erzeuge() { return new TPluginKomp; }

const TKlassenEintrag klassentabelle[] = {
    {"Test", "TDoppelt", &erzeuge},
    {"Test", "TNur" TESTPLUGIN_NAME, &erzeuge},
    {"", "", nullptr},
    {"Test", "TSpaeter", nullptr},
};

}  // namespace

QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  PluginInitialisieren(klassentabelle, pfade, modmanager, morcommon, gruppen, klassen);
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = PluginErzeuge(klassentabelle, "testplugin" TESTPLUGIN_NAME ".so", klasse);
}

#ifdef TESTPLUGIN_SPRACHE
QUEL_EXPORT void changelanguage(const char* sprache) {
  ZeigeNachricht(std::string(TESTPLUGIN_NAME ":") + sprache);
  PluginSpracheWechseln(sprache);
}
#endif
