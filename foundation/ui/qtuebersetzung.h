// qtuebersetzung.h: Qt's own texts in the program's language.
//
// The toolkit writes some texts itself: the standard buttons of message
// boxes ("Yes", "No", "Cancel"), the folder and file choosers, the context
// menus of edits. Their translations are Qt's catalogues that Debian ships
// (qtbase_<locale>.qm in Qt's translations folder).
#pragma once

#include <string>

// Installs Qt's catalogue of the language code ("deu", "en_us") in place of
// the one installed before; a language Qt has no catalogue for leaves Qt's
// texts in English. Needs the application object.
void LadeQtUebersetzung(const std::string& sprache);
