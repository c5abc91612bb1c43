// umlaute.h: proper German from the program's transliterated msgids.
//
// The program's texts write ä, ö, ü, Ä, Ö, Ü and ß as "aE", "oE", "uE", "AE",
// "OE", "UE" and "SZ" (or "sZ"). Turning them back must not touch names and
// codes that merely contain such letters, so the rule is narrow:
//   - "aE", "oE", "uE" become "ä", "ö", "ü" ("WaErmetauscher", "BuEro");
//   - "SZ" or "sZ" after a lower-case letter becomes "ß" ("GroESZeres",
//     "AusZentemperatur"; "OSZ Kombi" stays);
//   - "AE", "OE", "UE" become "Ä", "Ö", "Ü" only at the start of a word and
//     before a lower-case letter ("AEnderung", "&OEffnen"; "QUELDEU.chm"
//     stays).
// Wherever one of the exceptions occurs in a text, its letters are left as
// they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string UmlauteWiederherstellen(std::string_view text, const std::vector<std::string>& ausnahmen);

// The unit symbols that the unit tables transliterate: "QUUU" gives "³",
// "QUU" "²", "GGG" "°" and "PrCent" "%" ("mQUU" is m², "GGGC" °C). No word
// holds them.
std::string EinheitenzeichenWiederherstellen(std::string_view text);

// A word the msgids spell out without the transliteration ("Schliessen" for
// "SchliesZen", "Kollektorflaeche"), and its spelling in it.
struct TSchreibweise {
  std::string Falsch, Richtig;
  bool operator==(const TSchreibweise&) const = default;
};
// The text with every spelled-out word written in the transliteration, but
// where an exception lies over it.
std::string SchreibweisenBerichtigen(std::string_view text, const std::vector<TSchreibweise>& schreibweisen,
                                     const std::vector<std::string>& ausnahmen);

// The German text of a msgid: its spelled-out words, then its letters, then
// its unit symbols restored; a key ending in "_Plural" gives the text before
// that ending.
std::string DeutscherText(std::string_view msgid, const std::vector<std::string>& ausnahmen,
                          const std::vector<TSchreibweise>& schreibweisen = {});

// The exceptions of a list file: one text per line; empty lines and lines
// starting with '#' do not count.
std::vector<std::string> LiesAusnahmen(std::string_view inhalt);
// The spellings of a list file: lines "falsch=richtig"; empty lines and lines
// starting with '#' do not count. A line without '=' or with an empty side
// raises std::runtime_error.
std::vector<TSchreibweise> LiesSchreibweisen(std::string_view inhalt);
