// dialoganfrage.h: how the common-dialogs library hands its windows to its
// dialog library.
//
// morcommon.so itself holds no Qt, so that a run without windows that binds
// it (the store search of a batch run) loads no window system. Its dialogs
// live in libmorcommondlg.so beside the program, which morcommon.so opens at
// the first interactive call, and only when the process runs Qt.
#pragma once

#include <memory>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "modules/morcommon/ladeliste.h"

inline constexpr const char* Dialogbibliothek = "libmorcommondlg.so";

// One interactive load dialog: the arguments of showladedialog0 or
// MultiSelectDialog, and what the dialog answers.
struct TLadeanfrage {
  const TPfade* Pfade = nullptr;
  const TUnterOrdner* UnterOrdner = nullptr;
  TErzeuger Erzeuger;
  std::string Ergebnis;  // in: the current file; out: the chosen path, or ""
  std::string Ordner;
  Ladeinfo* Namensliste = nullptr;
  TKomponentenKennung Kennung{};
  std::string Optionsfilter;
  std::string Vorgaben;
  bool Vorlagen = false;   // the system-template dialog
  bool Mehrfach = false;   // multiple choice, with Titel as the caption
  std::string Titel;
  std::unique_ptr<Ladeinfo> Auswahl;  // out: the chosen paths of a multiple choice
};

// The dialog library's entries. Each answers false without showing anything
// when no Qt application runs.
extern "C" {
// Shows the load dialog; Ergebnis (and Auswahl) hold the answer, empty when
// cancelled.
using TZeigeLadedialog = bool (*)(TLadeanfrage* anfrage);
// Shows the units dialog on the file.
using TZeigeEinheitendialog = bool (*)(const char* einheitendatei);
}
inline constexpr const char* EinstiegLadedialog = "MorcommonLadedialog";
inline constexpr const char* EinstiegEinheitendialog = "MorcommonEinheitendialog";
