#include "plugins/basis/tagestexte.h"

#include <algorithm>

#include "foundation/einstellungen/lokalisierung.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

constexpr size_t MaxZeilen = 7;

// Pairs of entries become "first   -   second" lines; an entry without a
// partner at the end is dropped. After seven lines an eighth pair shows as
// "[...]" and ends the list.
std::vector<std::string> paarzeilen(const std::vector<std::string>& eintraege) {
  std::vector<std::string> zeilen;
  for (size_t i = 0; i + 1 < eintraege.size(); i += 2) {
    if (zeilen.size() == MaxZeilen) {
      zeilen.emplace_back("[...]");
      break;
    }
    zeilen.push_back(eintraege[i] + "   -   " + eintraege[i + 1]);
  }
  return zeilen;
}

}  // namespace

std::string Monatsname(int32_t monat) {
  static const char* const namen[12] = {N_("Januar"), N_("Februar"), N_("MaErz"),     N_("April"),
                                        N_("Mai"),    N_("Juni"),    N_("Juli"),      N_("August"),
                                        N_("September"), N_("Oktober"), N_("November"), N_("Dezember")};
  return monat >= 0 && monat < 12 ? Uebersetze(namen[monat]) : std::string();
}

std::string Datumstext(const TSimZeit& zeit) {
  const std::string tag = std::to_string(zeit.Tag), monat = std::to_string(zeit.Monat);
  return IstNordamerika() ? monat + "/" + tag : tag + "." + monat;
}

std::string DatumstextAnMinute(int32_t minuteDesJahres) {
  TSimZeit zeit;
  SetzeMinute(minuteDesJahres, zeit);
  return Datumstext(zeit);
}

std::string Stundentext(int32_t stunde) {
  return (stunde < 10 ? "  " : "") + std::to_string(stunde) + " : 00";
}

std::vector<std::string> Betriebstagetext(std::span<const uint8_t, 365> tage) {
  if (std::all_of(tage.begin(), tage.end(), [](uint8_t t) { return t != 0; }))
    return {_("-keine EinschraEnkung-")};
  // Start and end dates of each period without operation, day d from 1. A
  // start found past the year (d = 366) folds to 1 January and stays without
  // partner.
  std::vector<std::string> daten;
  int32_t d = 1;
  const auto inBetrieb = [&](int32_t tag) { return tage[static_cast<size_t>(tag - 1)] != 0; };
  while (d <= 365) {
    while (d <= 365 && inBetrieb(d)) ++d;
    daten.push_back(DatumstextAnMinute((d - 1) * 1440));
    if (d > 365) break;
    while (d <= 365 && !inBetrieb(d)) ++d;
    daten.push_back(DatumstextAnMinute((d - 2) * 1440));  // the period's last day
  }
  return paarzeilen(daten);
}

std::vector<std::string> Stundenbereichetext(int32_t modus, std::span<const uint8_t, 24> stunden) {
  if (std::all_of(stunden.begin(), stunden.end(), [](uint8_t s) { return s != 0; }))
    return {modus == 1 ? "-" + _("keine") + "-" : "24" + _("Stunden")};
  // Mode 1 lists the hours that are off, mode 0 those that are on.
  const auto gesucht = [&](int32_t h) { return (stunden[static_cast<size_t>(h)] != 0) == (modus == 0); };
  std::vector<std::string> eintraege;
  int32_t h = 0;
  while (h < 24) {
    while (h < 24 && !gesucht(h)) ++h;
    eintraege.push_back(Stundentext(h));
    if (h > 23) break;
    while (h < 24 && gesucht(h)) ++h;
    eintraege.push_back(Stundentext(h));
  }
  return paarzeilen(eintraege);
}

std::vector<std::string> Tagesuhrtext(std::span<const uint8_t, 24> stunden) { return Stundenbereichetext(1, stunden); }

std::vector<std::string> Wochenuhrtext(std::span<const uint8_t, 7 * 24> stunden) {
  std::vector<std::string> zeilen;
  for (int32_t tag = 0; tag < 7; ++tag) {
    std::string name;
    getWochentagKurz(tag, name);
    std::string perioden;
    for (const std::string& p : Stundenbereichetext(0, stunden.subspan(static_cast<size_t>(tag) * 24).first<24>()))
      perioden += (perioden.empty() ? "" : ", ") + p;
    zeilen.push_back(name + ": " + (perioden.empty() ? std::string("-") : perioden));
  }
  return zeilen;
}

std::vector<std::string> Absenkzeitentext(bool alleTageGleich, std::span<const uint8_t, 7 * 24> absenkstunden) {
  if (alleTageGleich) return Stundenbereichetext(0, absenkstunden.first<24>());
  std::vector<std::string> zeilen;
  for (int32_t tag = 0; tag < 7; ++tag) {
    const auto stunden = absenkstunden.subspan(static_cast<size_t>(tag) * 24, 24);
    const auto anzahl = std::count_if(stunden.begin(), stunden.end(), [](uint8_t s) { return s != 0; });
    std::string name;
    getWochentagKurz(tag, name);
    zeilen.push_back(name + ": " + std::to_string(anzahl) + " " + _("Stunden"));
  }
  return zeilen;
}
