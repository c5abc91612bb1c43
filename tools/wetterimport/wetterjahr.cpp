#include "tools/wetterimport/wetterjahr.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterkomp2.h"

namespace {

constexpr int32_t StundenImJahr = 8760;

// Days since 30 December 1899.
double datumswert(int32_t jahr, unsigned monat, unsigned tag) {
  using namespace std::chrono;
  return static_cast<double>((sys_days{year{jahr} / month{monat} / day{tag}} - sys_days{year{1899} / 12 / 30}).count());
}

}  // namespace

void SchreibeWetterjahr(const TWetterjahr& jahr, const TWetterOrt& ort, const std::string& ziel) {
  const std::vector<std::string> namen = WetterSpaltennamen(jahr.Spalten);
  if (namen.size() < 3 || !GleichOhneGross(namen[0], "T") || !GleichOhneGross(namen[1], "G") ||
      !GleichOhneGross(namen[2], "WGS"))
    throw std::invalid_argument("Die Spalten beginnen nicht mit T;G;WGS: " + jahr.Spalten);
  const size_t spalten = namen.size();
  if (jahr.Werte.size() != spalten * StundenImJahr)
    throw std::invalid_argument("Die Werte fuellen nicht 8760 Stunden der Spalten " + jahr.Spalten);

  TWetterKomp2 speicher;
  speicher.Standort = ort.Standort;
  speicher.ErsteStunde = 1;
  speicher.LetzteStunde = StundenImJahr;
  speicher.Zeitzone = -ort.UtcVersatz;
  speicher.Breite = ort.Breite;
  speicher.Laenge = -ort.LaengeOst;
  speicher.Zeitverschiebung = speicher.Zeitkorrektur();
  speicher.AnzahlSpalten = static_cast<int32_t>(spalten);
  speicher.Daten = jahr.Werte;
  speicher.SchreibeWbv(ziel, jahr.Spalten, WbvStempel);

  double summeT = 0, summeG = 0, summeWind = 0;
  for (size_t h = 0; h < StundenImJahr; ++h) {
    summeT += jahr.Werte[h * spalten];
    summeG += jahr.Werte[h * spalten + 1];
    summeWind += jahr.Werte[h * spalten + 2];
  }
  const std::string datei = ziel.substr(0, ziel.size() - 3) + "wbv";
  AendereWbvKopf(datei, [&](TWbvKopf& kopf) {
    // The whole-hour field is read for files that mark the start of the
    // hour; the exact one, which SchreibeWbv set, for the others.
    kopf.Zeitzone = static_cast<int32_t>(std::lround(-ort.UtcVersatz));
    kopf.Zeitbezug = jahr.Zeitbezug;
    kopf.Landeszeichen = ort.Landeszeichen;
    kopf.Quelle = ort.Quelle;
    kopf.Hoehe = ort.Hoehe;
    kopf.Beginn = datumswert(jahr.ErstesJahr, 1, 1);
    kopf.Ende = datumswert(jahr.LetztesJahr, 12, 31);
    kopf.Einstrahlung = summeG;  // hourly means [W/m²] summed over the hours: [Wh/m²]
    kopf.Mitteltemperatur = summeT / StundenImJahr;
    kopf.Mittelwind = summeWind / StundenImJahr;
  });
}
