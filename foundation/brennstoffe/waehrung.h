// waehrung.h: the currency text of the user's locale. The program's texts
// write money with the word "DM"; it is replaced by this text when shown.
// Amounts are never converted between currencies.
#pragma once

#include <string>
#include <string_view>

// The process-wide currency text; "€" until the program sets it from the
// user's locale at start (tests set it directly).
const std::string& Waehrungstext();
void SetzeWaehrungstext(std::string text);

// The currency symbol of a locale ("" = the one the environment names),
// read without touching the process locale; "€" when the locale is not
// installed or has none.
std::string WaehrungAusLocale(const char* localeName = "");

// The first "DM" replaced by the currency text, then the first euro sign.
std::string ErsetzeWaehrung(std::string_view text);
