// Stand-ins in the program folder of the windowed tests, built from this one
// source: with TESTMODUL_PLUGIN a plug-in whose changelanguage reports each
// call as a message ("Plug-in: <language>"); otherwise the common-dialogs
// library, whose changelanguage reports likewise ("Dialoge: <language>") and
// whose multiple file choice answers the files named in the environment
// variable QUEL_TEST_AUSWAHL, separated by '|', and whose load dialog
// answers the file named in QUEL_TEST_LADEDATEI (unset: the current file).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/pluginschnittstelle.h"

#ifdef TESTMODUL_PLUGIN

namespace {
const TKlassenEintrag klassentabelle[] = {{"Test", "TNichts", nullptr}};
}

QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  PluginInitialisieren(klassentabelle, pfade, modmanager, morcommon, gruppen, klassen);
}

QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = PluginErzeuge(klassentabelle, "sprachtestplugin.so", klasse);
}

QUEL_EXPORT void changelanguage(const char* sprache) { ZeigeNachricht(std::string("Plug-in: ") + sprache); }

#else

QUEL_EXPORT void initmorcommondll(TPfade*, TUnterOrdner*, void*, void*) {}
QUEL_EXPORT void showladedialog0(char* ergebnis, int32_t maxLaenge, const char*, uint8_t, uint8_t, Ladeinfo*,
                                 TKomponentenKennung*, const char*, const char*) {
  const char* datei = std::getenv("QUEL_TEST_LADEDATEI");
  if (datei != nullptr) std::snprintf(ergebnis, static_cast<size_t>(maxLaenge) + 1, "%s", datei);
}
QUEL_EXPORT void showEinheitenDlg(const char*, int32_t) {}

QUEL_EXPORT void changelanguage(const char* sprache) { ZeigeNachricht(std::string("Dialoge: ") + sprache); }

QUEL_EXPORT Ladeinfo* MultiSelectDialog(const char* ordner, TKomponentenKennung* kennung, const char* titel) {
  auto* auswahl = new Ladeinfo;
  ZeigeNachricht(std::string("Auswahl: ") + titel + " in " + ordner + " " + kennung->Klassengruppe.str() + "/" +
                 kennung->Klassenname.str());
  const char* dateien = std::getenv("QUEL_TEST_AUSWAHL");
  if (dateien != nullptr && *dateien != '\0')
    for (const std::string& datei : ZerlegeString(dateien, '|')) AddLadeinfoZeile(*auswahl, datei);
  return auswahl;
}

#endif
