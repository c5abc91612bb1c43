// ergkuerzel.h: the result summary of a variant, an XML file beside its
// result file that names, for every component with a detail designation,
// the untranslated designation suffix of its result columns and its
// translation in the language of the run. Readers of the result file turn
// stored column names into the user's current language with it.
//
//   <?xml version="1.0"?>
//   <ErgKuerzel>
//     <Eintrag ORIGINAL="| (|Speicher| |2|)" TRANSLATION=" (Speicher 2)" />
//   </ErgKuerzel>
#pragma once

#include <string>

#include "foundation/komponenten/abstraktkomp.h"

// Writes the summary of the system's tree (depth first, the system first)
// to the file, replacing an older one only once the new one is complete.
// Throws std::runtime_error naming the file when it cannot be written.
void SchreibeErgKuerzel(TAbstractKomp& system, const std::string& datei);
