// bibliotheksschleife.h: showing the library of one component class.
#pragma once

#include <string>

// Shows one component of the class from its library folder in its own
// dialog, in library mode (no window reference), starting from the library
// file that section [Bibliotheken] of the program INI names for the class
// (or its default file); when that file is missing, a new component of the
// class (option text "FA=" when it has none). While the dialog answers 20
// the common load dialog offers the folder's files and the chosen one is
// shown next; a file that does not exist or cannot be loaded shows the
// current component again. Ends when the load dialog chooses nothing or the
// dialog answers anything else; the component is freed.
void OeffneKomponentenBibliothek(const std::string& klassengruppe, const std::string& klassenname,
                                 const std::string& ordner, const std::string& anzeigename);

// The dialog's answer that asks for another library file.
inline constexpr int32_t DialogBibliotheksdatei = 20;
