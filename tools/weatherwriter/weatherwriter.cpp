// The exports of weatherwriter.so: the C arguments checked and turned into
// the header fields, every failure turned into a result code, so that no
// exception leaves the library.
#include "tools/weatherwriter/weatherwriter.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "foundation/kern/cp1252.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterkomp2.h"
#include "tools/weatherwriter/datwetter.h"
#include "tools/weatherwriter/kopfjson.h"
#include "tools/weatherwriter/wbvausdat.h"

namespace {

// The debug log learns why a call failed; the caller only gets the code.
void melde(const char* funktion, const char* grund) noexcept {
  try {
    DebugMeldung(std::string("weatherwriter ") + funktion + ": " + grund);
  } catch (...) {
  }
}

// The day `tag`.`monat`. of a year text from 1 to 9999, as days since 30
// December 1899; false when the text is no such year.
bool leseDatum(const char* text, unsigned monat, unsigned tag, double& datum) {
  int32_t jahr = 0;
  if (!LiesGanzzahl(Trim(text), jahr) || jahr < 1 || jahr > 9999) return false;
  using namespace std::chrono;
  datum = static_cast<double>(
      (sys_days{year{jahr} / month{monat} / day{tag}} - sys_days{year{1899} / December / 30}).count());
  return true;
}

bool leseMittel(const char* text, double& wert) {
  int32_t fehler = 0;
  wert = LeseZahl(Trim(text), fehler);
  return fehler == 0;
}

}  // namespace

int32_t writeWbv(const char* datei, const char* standort, const char* plz, const char* bundesland, const char* land,
                 const char* startjahr, const char* endjahr, const char* quelle, const char* gm, const char* tm) {
  try {
    for (const char* argument : {datei, standort, plz, bundesland, land, startjahr, endjahr, quelle, gm, tm})
      if (!argument) return WetterFehlerhaft;
    // Read into copies: the header is packed, its fields take no references.
    double beginn = 0, ende = 0, einstrahlung = 0, mitteltemperatur = 0;
    if (!leseDatum(startjahr, 1, 1, beginn) || !leseDatum(endjahr, 12, 31, ende) || !leseMittel(gm, einstrahlung) ||
        !leseMittel(tm, mitteltemperatur))
      return WetterFehlerhaft;
    TWbvKopf angaben;
    angaben.Beginn = beginn;
    angaben.Ende = ende;
    angaben.Einstrahlung = einstrahlung;
    angaben.Mitteltemperatur = mitteltemperatur;
    angaben.PLZ = Cp1252ZuUtf8(plz);
    angaben.Bundesland = Cp1252ZuUtf8(bundesland);
    angaben.Landeszeichen = Cp1252ZuUtf8(land);
    angaben.Quelle = Cp1252ZuUtf8(quelle);
    return SchreibeWbvAusDat(datei, angaben);
  } catch (const std::exception& fehler) {
    melde("writeWbv", fehler.what());
  } catch (...) {
    melde("writeWbv", "unbekannter Fehler");
  }
  return WetterNichtLesbar;
}

char* getHeader(const char* datei) {
  try {
    if (!datei) return nullptr;
    return strdup(WbvKopfJson(datei).c_str());
  } catch (const std::exception& fehler) {
    melde("getHeader", fehler.what());
  } catch (...) {
    melde("getHeader", "unbekannter Fehler");
  }
  return nullptr;
}

void freeHeader(char* text) { std::free(text); }
