// A plug-in that offers the test systems of batchanlage.h, so that a batch
// run creates and loads them through the module manager as it does real ones.
#include "app/start/tests/batchanlage.h"
#include "foundation/komponenten/pluginschnittstelle.h"

namespace {

template <typename T>
TAbstractKomp* erzeuge() {
  return new T;
}

const TKlassenEintrag klassentabelle[] = {
    {"Solaranlagen", "TBatchAnlage", &erzeuge<TBatchAnlage>},
    {"Wetter", "TWetter", &erzeuge<TTestWetter>},
    {"Sonde", "TSonde", &erzeuge<TSonde>},
    {"Sonde", "TNichtBereit", &erzeuge<TNichtBereit>},
    {"Sonde", "TFehlerSonde", &erzeuge<TFehlerSonde>},
    {"Sonde", "TRechenfehlerSonde", &erzeuge<TRechenfehlerSonde>},
    {"Sonde", "TUeberlaufSonde", &erzeuge<TUeberlaufSonde>},
};

}  // namespace

QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  PluginInitialisieren(klassentabelle, pfade, modmanager, morcommon, gruppen, klassen);
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = PluginErzeuge(klassentabelle, "batchtestplugin.so", klasse);
}

QUEL_EXPORT void changelanguage(const char* sprache) { PluginSpracheWechseln(sprache); }
