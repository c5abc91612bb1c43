#include "plugins/solarbasis/hindernis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "foundation/kern/cp1252.h"

namespace {

constexpr double Grad = 180.0 / std::numbers::pi;
constexpr uint16_t Vorgabeverschattung[12] = {40, 40, 40, 70, 70, 90, 90, 90, 70, 70, 40, 40};  // [%]

}  // namespace

bool SetzeHindernis(TVerschattungsobjekt& objekt, double hoehe, double breite, double entfernung, double azimut) {
  if (!(entfernung > 0)) return false;
  objekt.Hoehe = hoehe;
  objekt.Breite = breite;
  objekt.Entfernung = entfernung;
  objekt.Azimut = std::clamp(azimut, -180.0, 180.0);
  objekt.Hoehenwinkel = std::atan(hoehe / entfernung) * Grad;
  const double halbeBreite = std::atan(breite / 2.0 / entfernung) * Grad;
  objekt.AzimutVon = static_cast<int32_t>(std::lround(objekt.Azimut - halbeBreite));
  objekt.AzimutBis = static_cast<int32_t>(std::lround(objekt.Azimut + halbeBreite));
  return true;
}

int NeuesHindernis(TVerschattungsparameter& parameter, uint16_t art) {
  for (int platz = 1; platz <= MaxHindernisse; ++platz) {
    TVerschattungsobjekt& objekt = parameter.Objekte[platz - 1];
    if (objekt.Art != 0) continue;
    SetzeHindernisName(objekt, "Objekt Nr. " + std::to_string(platz));
    SetzeHindernis(objekt, 20, 10, 30, -30);
    std::copy(std::begin(Vorgabeverschattung), std::end(Vorgabeverschattung), objekt.Monatsverschattung);
    objekt.Art = art;
    ++parameter.AnzahlObjekte;
    return platz;
  }
  return 0;
}

std::string HindernisName(const TVerschattungsobjekt& objekt) {
  return Cp1252ZuUtf8(std::string_view(objekt.Bezeichnung, strnlen(objekt.Bezeichnung, sizeof objekt.Bezeichnung)));
}

void SetzeHindernisName(TVerschattungsobjekt& objekt, std::string_view name) {
  const std::string bytes = Utf8ZuCp1252(name).substr(0, sizeof objekt.Bezeichnung - 1);
  std::memset(objekt.Bezeichnung, 0, sizeof objekt.Bezeichnung);
  std::memcpy(objekt.Bezeichnung, bytes.data(), bytes.size());
}
