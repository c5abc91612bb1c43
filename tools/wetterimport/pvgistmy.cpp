#include "tools/wetterimport/pvgistmy.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr int32_t StundenImJahr = 8760;
// The columns taken, in the order of TPvgisTmy::Stunden.
constexpr const char* Spalten[4] = {"T2m", "G(h)", "WS10m", "RH"};

[[noreturn]] void fehler(const std::string& datei, size_t zeile, const std::string& was) {
  throw std::runtime_error(datei + ", Zeile " + std::to_string(zeile) + ": " + was);
}

}  // namespace

TPvgisTmy LiesPvgisTmy(const std::string& datei) {
  const std::vector<std::string> zeilen = LeseZeilen(datei);
  if (zeilen.size() != StundenImJahr + 1) fehler(datei, zeilen.size(), "keine 8760 Stundenzeilen");
  const std::vector<std::string> titel = ZerlegeString(zeilen[0], ',');
  size_t spalte[4];
  for (size_t k = 0; k < 4; ++k) {
    spalte[k] = static_cast<size_t>(std::find(titel.begin(), titel.end(), Spalten[k]) - titel.begin());
    if (spalte[k] == titel.size()) fehler(datei, 1, std::string("Spalte fehlt: ") + Spalten[k]);
  }

  TPvgisTmy jahr;
  jahr.ErstesJahr = 9999;
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const size_t nummer = static_cast<size_t>(h) + 2;
    const std::vector<std::string> felder = ZerlegeString(zeilen[nummer - 1], ',');
    if (felder.size() != titel.size()) fehler(datei, nummer, "falsche Anzahl Felder");
    // The stamp must be the start of hour h of the year in UTC, whatever the
    // year the month was taken from.
    TSimZeit zeit;
    SetzeMinute(h * 60, zeit);
    const std::string& stempel = felder[0];
    int32_t stempelJahr = 0, monatTag = 0, stundeMinute = 0;
    if (stempel.size() != 13 || stempel[8] != ':' || !LiesGanzzahl(stempel.substr(0, 4), stempelJahr) ||
        !LiesGanzzahl(stempel.substr(4, 4), monatTag) || !LiesGanzzahl(stempel.substr(9, 4), stundeMinute) ||
        monatTag != zeit.Monat * 100 + zeit.Tag || stundeMinute != zeit.Stunde * 100)
      fehler(datei, nummer, "Zeitstempel passt nicht zur Stunde: " + stempel);
    jahr.ErstesJahr = std::min(jahr.ErstesJahr, stempelJahr);
    jahr.LetztesJahr = std::max(jahr.LetztesJahr, stempelJahr);
    std::array<double, 4> werte{};
    for (size_t k = 0; k < 4; ++k)
      if (!LiesZahlGanz(felder[spalte[k]], '.', werte[k])) fehler(datei, nummer, "keine Zahl: " + felder[spalte[k]]);
    jahr.Stunden.push_back(werte);
  }
  return jahr;
}

void SchreibePvgisWbv(const TPvgisTmy& jahr, const TWetterOrt& ort, const std::string& ziel) {
  TWetterjahr lokal;
  lokal.Spalten = "T;G;WGS;F";
  // PVGIS gives each hour the irradiance of the sun a few minutes after its
  // stamp, so a value stands for the start of its hour, not its middle.
  lokal.Zeitbezug = 1;
  lokal.ErstesJahr = jahr.ErstesJahr;
  lokal.LetztesJahr = jahr.LetztesJahr;
  // Hour h of the local standard year begins UtcVersatz hours before hour h
  // of the UTC year; for Central European Time the year starts with the last
  // UTC hour of 31 December.
  const auto versatz = static_cast<int32_t>(ort.UtcVersatz);
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const int32_t quelle = ((h - versatz) % StundenImJahr + StundenImJahr) % StundenImJahr;
    for (double wert : jahr.Stunden.at(static_cast<size_t>(quelle))) lokal.Werte.push_back(static_cast<float>(wert));
  }
  SchreibeWetterjahr(lokal, ort, ziel);
}
