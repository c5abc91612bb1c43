// ladedialog.h: the common load dialog of the common-dialogs library, as the
// process has bound it.
//
// The program binds the library's showladedialog0 when it loads the library
// (modulbindung.h), each plug-in when its initdll is handed the library;
// both bind the same entry of the one library of the process. Callers go
// through RufeLadedialog, which turns the C entry's buffers into strings.
#pragma once

#include <string>

#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/pluginschnittstelle.h"

// Installs the entry (nullptr: none).
void SetzeLadedialog(TShowladedialog0 eintrag);
TShowladedialog0 Ladedialog();

// One call of the load dialog; the fields are its arguments.
struct TLadeauftrag {
  std::string Ordner;         // "" derives it from the class group
  std::string AktuelleDatei;  // handed in as the result's start
  bool Alternativen = true;   // false cuts the option filter before its first '|'
  bool Interaktiv = false;    // false picks without a window
  Ladeinfo* Namensliste = nullptr;
  TKomponentenKennung Kennung{};  // class group and class name choose the files
  std::string Optionsfilter;
  std::string Vorgaben;  // "Title=value;..."
};

// The longest path the dialog hands back [bytes].
inline constexpr int32_t MaxLadedialogPfad = 4096;

// The chosen path; "" when nothing was chosen or no dialog is bound (which
// the debug log then says).
std::string RufeLadedialog(const TLadeauftrag& auftrag);
