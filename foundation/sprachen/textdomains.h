// textdomains.h: the message catalogues bound to text domains, read in the
// language of the translation hook (uebersetzung.h).
//
// A domain is bound either to a locale folder, whose catalogues lie in
// "<folder>/<language>/LC_MESSAGES/<domain>.mo", or to one catalogue file
// that answers whatever the language ("isocodes3.mo"). Catalogues are read on
// first use and kept until the language or a binding changes. A missing
// catalogue leaves texts as written; a damaged one is reported in the debug
// log and treated as missing.
//
// The language code names a folder, so only letters, digits, '_', '-' and '@'
// are accepted in it; any other code finds no catalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

void BindeTextDomain(std::string_view domain, const std::string& localeOrdner);
void BindeTextDomainDatei(std::string_view domain, const std::string& datei);

// The domains _() searches, in this order; the first is the current domain.
// Installs the catalogue lookup as the translator of _().
void SetzeSuchDomains(const std::vector<std::string>& domains);

// The msgid translated in one domain; the msgid itself when there is none.
std::string UebersetzeInDomain(std::string_view domain, std::string_view msgid);

// The languages that have a catalogue of the domain in its locale folder,
// sorted by code; empty for a domain that is not bound to a folder.
std::vector<std::string> VerfuegbareSprachen(std::string_view domain);

// Back to the state at program start: nothing bound, no language, _() returns
// its msgid.
void LoeseTextDomains();
