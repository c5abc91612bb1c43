// presetlib.cpp: the entry points of the plug-in that gives every system its
// weather and its loads: the weather component, hot-water consumers and load
// profiles, hot water per floor and fresh-water stations, space-heating
// demand and heating circuits, process heat.
//
// The class table has 32 fixed rows; a component takes its class group,
// class name and row number from its row. The host is offered 15 of the rows,
// four of them empty. A row's class comes with its component; until then,
// asking for it creates nothing and says so in the debug log. The cold-water
// row and the empty rows have no class at all: asking for them is answered
// like an unknown name.
#include <dlfcn.h>

#include <array>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "foundation/sprachen/sprachen.h"
#include "foundation/sprachen/textdomains.h"
#include "plugins/presetlib/heizkreis.h"
#include "plugins/presetlib/heizwaerme.h"
#include "plugins/presetlib/lastgang.h"
#include "plugins/presetlib/prozesswaerme.h"
#include "plugins/presetlib/prozesswaerme100.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/presetlib/wwstation.h"
#include "plugins/presetlib/wwetage.h"
#include "plugins/presetlib/wwetagegruppe.h"

namespace {

constexpr const char* Bibliothek = "presetlib.so";

template <typename T>
TAbstractKomp* erzeuge() {
  return new T;
}

// Rows 1 to 32 in their fixed order; the comment names the class created.
const TKlassenEintrag klassentabelle[32] = {
    {"HeizwaErme", "THeizwaerme", erzeuge<THeizwaerme>},           // 1  THeizwaerme
    {"", "", nullptr},                                             // 2
    {"", "", nullptr},                                             // 3
    {"", "", nullptr},                                             // 4
    {"", "", nullptr},                                             // 5
    {"", "", nullptr},                                             // 6
    {"", "", nullptr},                                             // 7
    {"", "", nullptr},                                             // 8
    {"", "", nullptr},                                             // 9
    {"", "", nullptr},                                             // 10
    {"", "", nullptr},                                             // 11
    {"trinkwasserstation", "TWWstation", erzeuge<TWWstation>},     // 12 TWWstation
    {"trinkwasseretage", "TWW_etage", erzeuge<TWW_Etage>},         // 13 TWW_Etage
    {"WaErmeuEbergabestation", "TWWEtageWUES_4", erzeuge<TWW_EtagenWUES>},  // 14 TWW_EtagenWUES
    {"", "", nullptr},                                             // 15
    {"Kaltwasser", "TKaltwasser", nullptr},                        // 16 none
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", erzeuge<TWarmwasserverbraucher>},  // 17 TWarmwasserverbraucher
    {"ProzesswaErme", "TProzesswaerme", erzeuge<TProzesswaerme>},        // 18 TProzesswaerme
    {"ProzesswaErme100", "TProzesswaerme100", erzeuge<TProzesswaerme100>},  // 19 TProzesswaerme100
    {"", "", nullptr},                                             // 20
    {"", "", nullptr},                                             // 21
    {"Lastgang", "TLastgang", erzeuge<TLastgang>},                 // 22 TLastgang
    {"Wetter", "TWetter", erzeuge<TWetter>},                       // 23 TWetter
    {"", "", nullptr},                                             // 24
    {"", "", nullptr},                                             // 25
    {"", "", nullptr},                                             // 26
    {"", "", nullptr},                                             // 27
    {"Heizkreis", "THeizkreis", erzeuge<THeizkreis>},              // 28 THeizkreis
    {"", "", nullptr},                                             // 29
    {"", "", nullptr},                                             // 30
    {"", "", nullptr},                                             // 31
    {"", "", nullptr},                                             // 32
};

// The row whose registered name has no class behind it.
constexpr size_t KaltwasserZeile = 16;

// The rows offered to the host, in this order.
constexpr std::array<size_t, 15> angeboteneZeilen = {1, 10, 12, 13, 14, 16, 17, 18, 19, 22, 23, 28, 30, 31, 32};

void hinweis(const std::string& text) { MeldungsDialog(text, mtInformation, mbOKOnly, 0, mbOK); }

}  // namespace

// The paths and sub-folder records handed over are the process-wide ones
// (pfade.h), so they need not be kept here; the application window is unused
// while the library has no windows of its own. The common-dialogs library
// does not exist yet, so its absence is only logged.
QUEL_EXPORT void initdll(TPfade* pfade, TUnterOrdner*, void*, void* modmanager, void* morcommon, Ladeinfo* gruppen,
                         Ladeinfo* klassen) {
  PluginBindeHost(pfade, modmanager, morcommon, mtInformation);
  if (gruppen == nullptr || klassen == nullptr) return;
  *gruppen = Ladeinfo{};
  *klassen = Ladeinfo{};
  for (size_t zeile : angeboteneZeilen) {
    AddLadeinfoZeile(*gruppen, klassentabelle[zeile - 1].Klassengruppe);
    AddLadeinfoZeile(*klassen, klassentabelle[zeile - 1].Klassenname);
  }
}

// The first row whose class name equals the given one, letter case ignored;
// the group plays no part. An empty name thus finds the first empty row.
QUEL_EXPORT void getmorvekobj(const char*, const char* klasse, TAbstractKomp** komponente) {
  *komponente = nullptr;
  const std::string gesucht = Grossbuchstaben(klasse ? klasse : "");
  for (size_t zeile = 1; zeile <= std::size(klassentabelle); ++zeile) {
    const TKlassenEintrag& eintrag = klassentabelle[zeile - 1];
    if (Grossbuchstaben(eintrag.Klassenname) != gesucht) continue;
    if (eintrag.Erzeuge != nullptr) {
      *komponente = eintrag.Erzeuge();
      return;
    }
    if (*eintrag.Klassenname != '\0' && zeile != KaltwasserZeile) {
      DebugMeldung(std::string(Bibliothek) + ": " + Format(_("Klasse noch nicht enthalten: %s"), {gesucht}));
      return;
    }
    break;
  }
  hinweis(Format(_("DLL-Verwaltung (%s)\r\nKlasse nicht gefunden: %s"), {Bibliothek, gesucht}));
}

QUEL_EXPORT void changelanguage(const char* sprache) { PluginSpracheWechseln(sprache); }
