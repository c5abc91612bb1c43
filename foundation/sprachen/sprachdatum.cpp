#include "foundation/sprachen/sprachdatum.h"

#include "foundation/kern/stringfunktionen.h"

namespace {

struct TSprachdatum {
  const char* Sprache;
  const char* Muster;
  char Trenner;
};

constexpr TSprachdatum Sprachdaten[] = {
    {"deu", "dd.MM.yyyy", '.'}, {"eng", "dd/MM/yyyy", '/'}, {"fra", "dd/MM/yyyy", '/'},
    {"ita", "dd/MM/yyyy", '/'}, {"esp", "dd/MM/yyyy", '/'}, {"en_us", "M/d/yyyy", '/'},
};

}  // namespace

TZahlenformat DatumsformatDerSprache(std::string_view sprache) {
  TZahlenformat format = Zahlenformat();
  for (const TSprachdatum& s : Sprachdaten) {
    if (!GleichOhneGross(sprache, s.Sprache)) continue;
    format.KurzesDatumsformat = s.Muster;
    format.Datumstrenner = s.Trenner;
    break;
  }
  return format;
}
