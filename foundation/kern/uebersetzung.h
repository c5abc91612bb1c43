// uebersetzung.h: the translation hook of every program text.
//
// Program texts are msgids in transliterated German ("WaErmetauscher"); _()
// turns them into the text of the current language. Until message catalogues
// are bound (textdomains.h), a text is returned as it is.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Translates one msgid of the domain "quel". Never fails: an unknown text
// comes back unchanged.
std::string Uebersetze(std::string_view msgid);

// Installs the function that translates from now on; an empty function goes
// back to returning the msgid.
using TUebersetzungsFunktion = std::function<std::string(std::string_view)>;
void SetzeUebersetzer(TUebersetzungsFunktion uebersetzer);

// The language program texts are translated into ("deu", "en_us"); empty
// until one is chosen. Catalogues bound to a locale folder (textdomains.h)
// are read in this language and read anew when it changes.
void SetzeUebersetzungssprache(const std::string& sprache);
const std::string& Uebersetzungssprache();

// Marks a program text for extraction by xgettext and translates it.
#define _(text) Uebersetze(text)
// Marks a text for extraction only; it is translated where it is shown
// (tables of texts, texts stored untranslated).
#define N_(text) text
