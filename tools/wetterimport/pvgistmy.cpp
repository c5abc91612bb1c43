#include "tools/wetterimport/pvgistmy.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/wetterdateien/wetterkomp2.h"

namespace {

constexpr int32_t StundenImJahr = 8760;
// The columns taken, in the order of TPvgisTmy::Stunden.
constexpr const char* Spalten[4] = {"T2m", "G(h)", "WS10m", "RH"};

[[noreturn]] void fehler(const std::string& datei, size_t zeile, const std::string& was) {
  throw std::runtime_error(datei + ", Zeile " + std::to_string(zeile) + ": " + was);
}

// Days since 30 December 1899.
double datumswert(int32_t jahr, unsigned monat, unsigned tag) {
  using namespace std::chrono;
  return static_cast<double>((sys_days{year{jahr} / month{monat} / day{tag}} - sys_days{year{1899} / 12 / 30}).count());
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

void SchreibePvgisWbv(const TPvgisTmy& jahr, const TPvgisOrt& ort, const std::string& ziel) {
  TWetterKomp2 speicher;
  speicher.Standort = ort.Standort;
  speicher.ErsteStunde = 1;
  speicher.LetzteStunde = StundenImJahr;
  speicher.Zeitzone = -ort.UtcVersatz;
  speicher.Breite = ort.Breite;
  speicher.Laenge = -ort.LaengeOst;
  speicher.Zeitverschiebung = speicher.Zeitkorrektur();
  speicher.AnzahlSpalten = 4;
  // Hour h of the local standard year begins UtcVersatz hours before hour h
  // of the UTC year; for Central European Time the year starts with the last
  // UTC hour of 31 December.
  double summeG = 0, summeT = 0, summeWind = 0;
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const int32_t quelle = ((h - ort.UtcVersatz) % StundenImJahr + StundenImJahr) % StundenImJahr;
    const std::array<double, 4>& werte = jahr.Stunden.at(static_cast<size_t>(quelle));
    for (double wert : werte) speicher.Daten.push_back(static_cast<float>(wert));
    summeT += werte[0];
    summeG += werte[1];
    summeWind += werte[2];
  }
  speicher.SchreibeWbv(ziel, "T;G;WGS;F", WbvStempel);

  const std::string datei = ziel.substr(0, ziel.size() - 3) + "wbv";
  AendereWbvKopf(datei, [&](TWbvKopf& kopf) {
    kopf.Zeitzone = -ort.UtcVersatz;
    // PVGIS gives each hour the irradiance of the sun a few minutes after its
    // stamp, so a value stands for the start of its hour, not its middle.
    kopf.Zeitbezug = 1;
    kopf.Landeszeichen = ort.Landeszeichen;
    kopf.Quelle = ort.Quelle;
    kopf.Beginn = datumswert(jahr.ErstesJahr, 1, 1);
    kopf.Ende = datumswert(jahr.LetztesJahr, 12, 31);
    kopf.Einstrahlung = summeG;  // hourly means [W/m²] summed over the hours: [Wh/m²]
    kopf.Mitteltemperatur = summeT / StundenImJahr;
    kopf.Mittelwind = summeWind / StundenImJahr;
  });
}
