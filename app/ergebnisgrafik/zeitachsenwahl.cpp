#include "app/ergebnisgrafik/zeitachsenwahl.h"

#include <algorithm>
#include <cmath>

#include "app/ergebnisgrafik/zeitachse.h"

namespace {

constexpr double Tag = 1440, Woche = 10080, VierWochen = 40320, Stunde = 60;

double rund4(double wert) { return std::round(wert * 10000.0) / 10000.0; }
double abgeschnitten3(double wert) { return std::trunc(wert * 1000.0) / 1000.0; }

}  // namespace

double Zeitfaktor(const TZeitachsensatz& z, int32_t einheit) {
  if (einheit < 0 || einheit >= static_cast<int32_t>(MaxEinheiten)) return 1.0;
  const double f = z.Faktoren[static_cast<size_t>(einheit)];
  return f > 0.0 ? f : 1.0;
}

TXAchsenGrenzen XAchsenGrenzen(const TZeitachsensatz& z, double f) {
  TXAchsenGrenzen g;
  g.Anfang = {abgeschnitten3(z.Erstzeit / f), rund4((z.Endzeit - z.Erstzeit) / f)};
  g.Breite = {abgeschnitten3(z.Datenschritt / f), rund4((z.Endzeit - z.Fensteranfang) / f)};
  g.Schritte = {z.Datenschritt / f, z.Fensterbreite / f};
  return g;
}

TZeitAchsenGrenzen ZeitAchsenGrenzen(const TZeitachsensatz& z) {
  const double ansicht = Zeitfaktor(z, z.Art + 1);
  const double einheit = Zeitfaktor(z, z.Zeiteinheit);
  TZeitAchsenGrenzen g;
  g.Breite = {z.Datenschritt / ansicht, (z.Endzeit - z.Erstzeit) * 1.005 / ansicht};
  g.Balken = {z.Datenschritt / einheit, z.Fensterbreite / einheit};
  return g;
}

std::vector<uint8_t> AngeboteneAnsichten(const TZeitachsensatz& z) {
  const double schritt = z.Datenschritt;
  const double laenge = schritt * z.Anzahl;
  std::vector<uint8_t> arten;
  if (schritt < Tag && laenge >= Tag) arten.push_back(1);
  if (schritt <= Woche && laenge >= Tag) arten.push_back(2);
  if (schritt <= VierWochen && laenge >= Woche) arten.push_back(3);
  if (laenge >= VierWochen) arten.push_back(4);
  return arten;
}

int32_t NiedrigsteBalkeneinheit(double datenschritt) {
  if (datenschritt < Stunde) return 0;
  if (datenschritt < Tag) return 1;
  if (datenschritt < Woche) return 2;
  if (datenschritt < VierWochen) return 3;
  return 0;
}

std::vector<int32_t> AngeboteneBalkeneinheiten(const TZeitachsensatz& z, uint8_t art) {
  std::vector<int32_t> einheiten;
  for (int32_t e = NiedrigsteBalkeneinheit(z.Datenschritt); e <= art; ++e) einheiten.push_back(e);
  return einheiten;
}

double Ansichtsbreite(uint8_t art, double anzahl, double anfang) {
  switch (art) {
    case 1:
      return anzahl * Tag;
    case 2:
      return anzahl * Woche;
    case 3: {
      TSimZeit uhr{};
      SetzeMinute(static_cast<int32_t>(std::clamp(std::trunc(anfang), -2e9, 2e9)), uhr);
      if (uhr.Tag == 1) return Monatsbreite(anfang, static_cast<int32_t>(std::nearbyint(anzahl)));
      return anzahl * 30 * Tag;
    }
    default:
      return anzahl * 365 * Tag;
  }
}

void WaehleAnsicht(TZeitachsensatz& z, uint8_t art, double breite, double zeichenschritt, double tageszeit) {
  z.Art = art;
  z.Zeiteinheit = std::clamp<int32_t>(z.Zeiteinheit, 0, art);
  z.Fensterbreite = breite;
  if (z.Zeichenschritt > breite) z.Zeichenschritt = std::min(zeichenschritt, breite);
  if (z.Fensteranfang + z.Fensterbreite > z.Endzeit) z.Fensteranfang = z.Endzeit - z.Fensterbreite + tageszeit;
  z.Fensteranfang = Mitternacht(z.Fensteranfang);
}
