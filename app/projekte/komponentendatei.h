// komponentendatei.h: the main window's access to component files (variant
// files and library entries) for itself and the windows it serves.
#pragma once

#include <string>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kennung.h"

// Loads the component of the file with its tree through the installed
// factory and hands it the window reference; its identity's library file
// name becomes the file's name without folder. A file that cannot be read
// or loaded (the file layer refuses one larger than the component buffer
// before reading it) gives the warning "Fehler beim Laden: <reason>" and no
// component.
void LadeKomponentendatei(const std::string& datei, TFensterHandleRef fenster, TKomponentenPlatz& komponente);

// The identity record at the head of a component file: true, with its 2176
// bytes in `kennung`, when the file exists and holds them; otherwise false
// and `kennung` as it was.
bool LeseKennungAusDatei(const std::string& datei, TKomponentenKennung& kennung);
