/*
 * Keeps one currency text for the process and puts it into texts in place of "DM" or a euro sign.
 * A locale's symbol is only returned by the lookup; the caller has to hand it to the setter for it
 * to take effect.
 */
#include "foundation/brennstoffe/waehrung.h"

#include <langinfo.h>
#include <locale.h>

#include <utility>

namespace {

constexpr const char* Euro = "€";

std::string& aktuelleWaehrung() {
  static std::string text = Euro;
  return text;
}

void ersetzeErstes(std::string& text, std::string_view suche, std::string_view ersatz) {
  const size_t pos = text.find(suche);
  if (pos != std::string::npos) text.replace(pos, suche.size(), ersatz);
}

}  // namespace

const std::string& Waehrungstext() { return aktuelleWaehrung(); }

void SetzeWaehrungstext(std::string text) { aktuelleWaehrung() = std::move(text); }

std::string WaehrungAusLocale(const char* localeName) {
  locale_t loc = newlocale(LC_MONETARY_MASK, localeName ? localeName : "", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return Euro;
  // CRNCYSTR is the symbol behind a character that tells where it stands.
  const std::string angabe = nl_langinfo_l(CRNCYSTR, loc);
  // The symbol has been copied into a string before this, since the pointer from nl_langinfo_l may
  // not be used once the locale is freed.
  freelocale(loc);
  return angabe.size() > 1 ? angabe.substr(1) : std::string(Euro);
}

std::string ErsetzeWaehrung(std::string_view text) {
  std::string ergebnis(text);
  ersetzeErstes(ergebnis, "DM", Waehrungstext());
  ersetzeErstes(ergebnis, Euro, Waehrungstext());
  return ergebnis;
}
