// pluginschnittstelle.h: the entry points by which the module manager and
// the plug-ins find each other, and the shared work of a plug-in's entry.
//
// Every plug-in exports three C functions, looked up by name:
//   initdll(paths, sub-folders, application, module manager, common dialogs,
//           class groups out, class names out)
//   getmorvekobj(class group, class name, component out)
//   changelanguage(language)
// The module manager exports initdllverwaltung, getobj, changelanguages and
// freedllverwaltung; the common-dialogs library exports initmorcommondll,
// showladedialog0, MultiSelectDialog, showEinheitenDlg and changelanguage.
// Texts cross as UTF-8; no exception crosses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/ladeinfo.h"

#define QUEL_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" {
using TInitdll = void (*)(TPfade* pfade, TUnterOrdner* unterOrdner, void* anwendung, void* modmanager,
                          void* morcommon, Ladeinfo* gruppen, Ladeinfo* klassen);
using TGetmorvekobj = void (*)(const char* gruppe, const char* klasse, TAbstractKomp** komponente);
using TChangelanguage = void (*)(const char* sprache);

using TInitdllverwaltung = void (*)(TPfade* pfade, TUnterOrdner* unterOrdner, void* anwendung, void* modmanager,
                                    void* morcommon, void* reserve);
using TGetobj = TGetobjFunktion;
using TChangelanguages = void (*)(const char* sprache);
using TFreedllverwaltung = void (*)();

// The common-dialogs library. initmorcommondll comes first; the library keeps
// the two records by reference and creates components through the module
// manager's getobj (modmanager: its library handle, nullptr for none).
using TInitmorcommondll = void (*)(TPfade* pfade, TUnterOrdner* unterOrdner, void* anwendung, void* modmanager);
// The component load dialog. `ergebnis` is a buffer of maxLaenge + 1 bytes:
// on entry the current file, on return the chosen path cut to maxLaenge bytes
// (never inside a character), or "" when nothing was chosen. An empty
// `ordner` is derived from the class group of `kennung`. `alternativen` 0 cuts
// `optionsfilter` before its first '|'. `interaktiv` 1 shows the dialog, 0
// picks without a window the entry that `vorgaben` ("Title=value;...")
// match best. `namensliste` (or nullptr) receives every listed path.
using TShowladedialog0 = void (*)(char* ergebnis, int32_t maxLaenge, const char* ordner, uint8_t alternativen,
                                  uint8_t interaktiv, Ladeinfo* namensliste, TKomponentenKennung* kennung,
                                  const char* optionsfilter, const char* vorgaben);
// The multiple choice over a folder; answers a new list of the chosen paths
// (count 0 when cancelled), which the caller deletes.
using TMultiSelectDialog = Ladeinfo* (*)(const char* ordner, TKomponentenKennung* kennung, const char* titel);
// The units dialog on the user's unit table; the second argument is unused.
using TShowEinheitenDlg = void (*)(const char* einheitendatei, int32_t);
}

// One row of a plug-in's class table: the pair it announces and the class it
// constructs (not initialised). A row whose class comes later has no factory.
struct TKlassenEintrag {
  const char* Klassengruppe;
  const char* Klassenname;
  TAbstractKomp* (*Erzeuge)();
};

// The factory of a row: a new T, not initialised.
template <typename T>
TAbstractKomp* ErzeugeKlasse() {
  return new T;
}

// A filled row of a class table at its number, from 1.
struct TKlassenzeilenEintrag {
  int32_t Zeile;
  TKlassenEintrag Eintrag;
};

// A class table of N rows in their fixed order: the rows given at their
// numbers, every other row empty (no class group, no class). A component's
// identity records its row, so a row keeps its number.
template <size_t N>
constexpr std::array<TKlassenEintrag, N> Klassentabelle(std::initializer_list<TKlassenzeilenEintrag> zeilen) {
  std::array<TKlassenEintrag, N> tabelle{};
  tabelle.fill({"", "", nullptr});
  for (const TKlassenzeilenEintrag& z : zeilen) tabelle.at(static_cast<size_t>(z.Zeile - 1)) = z.Eintrag;
  return tabelle;
}

// The kinds in which a plug-in shows the faults of its binding: a wrong
// module-manager handle, and every other fault (a missing getobj, a class
// not in the table). The common-dialogs library's faults are only logged
// unless `Gemeinsam` shows them in the second kind. One kind stands for
// both and logs the common dialogs' faults.
struct TPluginMeldungsarten {
  TMsgDlgType Verwaltung = mtError;
  TMsgDlgType Bindung = mtError;
  bool Gemeinsam = false;
  TPluginMeldungsarten() = default;
  TPluginMeldungsarten(TMsgDlgType art) : Verwaltung(art), Bindung(art) {}
  TPluginMeldungsarten(TMsgDlgType verwaltung, TMsgDlgType bindung, bool gemeinsam)
      : Verwaltung(verwaltung), Bindung(bindung), Gemeinsam(gemeinsam) {}
};

// The host binding of initdll: the log file of the host, the message
// catalogues in the host's language, and the module manager's getobj as the
// factory, the common-dialogs library's showladedialog0 as the bound load
// dialog (ladedialog.h); a missing module manager or getobj is shown in the
// given kinds, a missing common-dialogs library only logged unless the
// kinds show it. Without `sprachbindung` the log file and the catalogues
// are left as they are.
void PluginBindeHost(TPfade* pfade, void* modmanager, void* morcommon, TPluginMeldungsarten meldungsarten = {},
                     bool sprachbindung = true);
// The whole of an ordinary initdll: the host binding, then the table's pairs
// in the two lists (rows without a class group are skipped), whatever the
// binding found. `meldungsarten` are the kinds of the library's messages.
void PluginInitialisieren(std::span<const TKlassenEintrag> tabelle, TPfade* pfade, void* modmanager,
                          void* morcommon, Ladeinfo* gruppen, Ladeinfo* klassen,
                          TPluginMeldungsarten meldungsarten = {}, bool sprachbindung = true);
// The work of getmorvekobj: the row whose class name equals the given one,
// letter case ignored (the group plays no part). Unknown classes give a
// message of the given kind naming the library ("plantlib.so"); known rows
// whose class is not part of this build give nothing and say so in the
// debug log. `meldung`, when given, is the library's own (translated) text
// of the unknown class, with %s for its upper-cased name.
TAbstractKomp* PluginErzeuge(std::span<const TKlassenEintrag> tabelle, const char* bibliothek, const char* klasse,
                             TMsgDlgType meldungsart = mtError, const char* meldung = nullptr);
// The work of changelanguage: the catalogues switch to the language.
void PluginSpracheWechseln(const char* sprache);
