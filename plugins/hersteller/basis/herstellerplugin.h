// herstellerplugin.h: the entry points every manufacturer library shares:
// the class table of 32 rows, the binding to the host and the creation of
// its classes.
#pragma once

#include <span>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/pluginschnittstelle.h"

inline constexpr int HerstellerZeilen = 32;

struct THerstellerbibliothek {
  std::span<const TKlassenEintrag> Klassen;  // the 32 rows
  const char* Name;                          // "kompTavrin": debug lines, picture folder
  TMsgDlgType Meldungsart;                   // mtInformation, or mtCustom for a plain box
  bool Sprachbindung;                        // binds log file and catalogues to the host's
};

// initdll: the host binding (with the library's message kind) and the
// table's pairs in the two lists, emptied first, whatever the binding found.
void HerstellerInitdll(const THerstellerbibliothek& bibliothek, TPfade* pfade, void* modmanager, void* morcommon,
                       Ladeinfo* gruppen, Ladeinfo* klassen);
// getmorvekobj: the row whose registered name equals the class (letter case
// ignored, the group not looked at) creates its class; an unknown class is
// told. A wrapper whose standard class could not be created is freed and
// not handed out, so nothing ever works on a wrapper without delegate.
TAbstractKomp* HerstellerErzeuge(const THerstellerbibliothek& bibliothek, const char* klasse);
// changelanguage: the catalogues and the short month names.
void HerstellerSpracheWechseln(const char* sprache);
