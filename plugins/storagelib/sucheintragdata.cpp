#include "plugins/storagelib/sucheintragdata.h"

#include <algorithm>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace {

[[noreturn]] void keineZahl(const std::string& text) {
  throw Enub_StrToFloatError("'" + text + "' ist kein gueltiger Gleitkommawert");
}

// Tables are written with a point; a comma is read too, so a table saved by
// a spreadsheet of another locale still reads.
double zahl(const std::string& wert) {
  const std::string text = Trim(wert);
  if (text.empty()) return 0;
  double z = 0;
  if (LiesZahlGanz(text, '.', z) || LiesZahlGanz(text, ',', z)) return z;
  keineZahl(wert);
}

}  // namespace

void TSuchEintragData::Clear() {
  Datenzeile.clear();
  Feldname.clear();
  Zusatztext.clear();
}

std::string TSuchEintragData::GetAsString(const std::string& name) {
  Feldname = name;
  if (Kopfnamen == nullptr) return {};
  const auto gefunden = std::find(Kopfnamen->begin(), Kopfnamen->end(), Grossbuchstaben(name));
  if (gefunden == Kopfnamen->end()) return {};
  return LiesFeld(Datenzeile, static_cast<int>(gefunden - Kopfnamen->begin()) + 1, '\t');
}

double TSuchEintragData::GetAsFloat(const std::string& name) { return zahl(GetAsString(name)); }

int32_t TSuchEintragData::GetAsInteger(const std::string& name) {
  const std::string wert = GetAsString(name);
  const std::string text = Trim(wert);
  int32_t z = 0;
  if (!text.empty() && !LiesGanzzahl(text, z)) keineZahl(wert);
  return z;
}

bool TSuchEintragData::GetAsBoolean(const std::string& name) {
  const std::string wert = Trim(GetAsString(name));
  if (GleichOhneGross(wert, "true")) return true;
  if (GleichOhneGross(wert, "false")) return false;
  return zahl(wert) != 0;
}
