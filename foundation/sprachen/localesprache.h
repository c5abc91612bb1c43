// localesprache.h: the user's language as the environment's locale names it,
// among the languages a message-catalogue domain has.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The three-letter code of the user's language for a message-catalogue domain:
// "deu", "eng", "fra", "ita" or the locale's own abbreviation; "deu" when the
// domain has no catalogue in that language.
std::string SpracheAusLocale(std::string_view domain);
// Answers which languages have a catalogue of a domain in place of the
// catalogues bound to it (VerfuegbareSprachen); an empty function goes back
// to those.
using TKatalogSprachen = std::function<std::vector<std::string>(std::string_view domain)>;
void SetzeKatalogSprachen(TKatalogSprachen abfrage);
// The locale name the user's environment gives (LC_ALL, LC_MESSAGES, LANG).
std::string LocaleDerUmgebung();
// Step 1 of SpracheAusLocale on a locale name such as "de_DE.UTF-8".
std::string SprachkuerzelVonLocale(std::string_view localeName);
// The other way: the locale name of a language code, as other libraries name
// their translations ("deu" "de", "en_us" "en", "ptb" "pt_BR"); a code that
// is no program language comes back as it is.
std::string LocaleVonSprachkuerzel(std::string_view kuerzel);
