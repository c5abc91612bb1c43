#include "foundation/sprachen/localesprache.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "foundation/sprachen/textdomains.h"

namespace {

TKatalogSprachen& katalogSprachen() {
  static TKatalogSprachen abfrage;
  return abfrage;
}

// The abbreviated language names of the desktop platform the program's
// language codes come from, by ISO 639-1 code.
struct TSprachkuerzel {
  const char* iso;
  const char* kuerzel;
};
constexpr TSprachkuerzel sprachkuerzel[] = {
    {"de", "deu"}, {"en", "eng"}, {"fr", "fra"}, {"it", "ita"}, {"pt_BR", "ptb"},
    {"bg", "bgr"}, {"cs", "csy"}, {"da", "dan"}, {"el", "ell"}, {"es", "esp"}, {"fi", "fin"},
    {"hr", "hrv"}, {"hu", "hun"}, {"ja", "jpn"}, {"nb", "nor"}, {"nl", "nld"}, {"no", "nor"},
    {"pl", "plk"}, {"pt", "ptg"}, {"ro", "rom"}, {"ru", "rus"}, {"sk", "sky"}, {"sl", "slv"},
    {"sv", "sve"}, {"tr", "trk"}, {"zh", "chs"},
};

}  // namespace

std::string LocaleDerUmgebung() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* wert = std::getenv(variable);
    if (wert != nullptr && *wert != '\0') return wert;
  }
  return {};
}

std::string SprachkuerzelVonLocale(std::string_view localeName) {
  std::string iso;
  for (char c : localeName) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    iso += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const std::string zwei = iso.substr(0, 2);
  if (zwei == "de") return "deu";
  if (zwei == "en") return "eng";
  if (zwei == "fr") return "fra";
  if (zwei == "it") return "ita";
  if (zwei == "pt" && localeName.substr(0, 5) == "pt_BR") return "ptb";
  for (const TSprachkuerzel& s : sprachkuerzel)
    if (iso == s.iso) return s.kuerzel;
  return iso;
}

std::string LocaleVonSprachkuerzel(std::string_view kuerzel) {
  std::string klein;
  for (char c : kuerzel) klein += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (klein.rfind("en_", 0) == 0) return "en";
  for (const TSprachkuerzel& s : sprachkuerzel)
    if (klein == s.kuerzel) return s.iso;
  return std::string(kuerzel);
}

void SetzeKatalogSprachen(TKatalogSprachen abfrage) { katalogSprachen() = std::move(abfrage); }

std::string SpracheAusLocale(std::string_view domain) {
  try {
    const std::string sprache = SprachkuerzelVonLocale(LocaleDerUmgebung());
    if (sprache.empty()) return "deu";
    const std::vector<std::string> vorhanden =
        katalogSprachen() ? katalogSprachen()(domain) : VerfuegbareSprachen(domain);
    if (std::find(vorhanden.begin(), vorhanden.end(), sprache) != vorhanden.end()) return sprache;
  } catch (...) {
    // anything that fails on the way leaves the program in German
  }
  return "deu";
}
