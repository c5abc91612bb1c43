#include "app/messdaten/messwerteinheiten.h"

#include <cmath>
#include <initializer_list>

namespace {

enum TArt : uint8_t { Summiert = 0, Gemittelt = 1 };

struct TEinheit {
  const char* Name;
  double Faktor;
  TArt Art;
};

struct TSatz {
  int32_t Vorgabe;  // index of the default unit
  std::initializer_list<TEinheit> Einheiten;
};

// The built-in sets by code 1..9. The names are msgids ("mQUUU" is cubic
// metres, "GGGC" degrees Celsius, "PrCent" per cent, "GGG/oo" per mille).
const TSatz& satzDesCodes(int32_t code) {
  static const TSatz saetze[] = {
      {0,
       {{"l", 1, Summiert},
        {"mQUUU", 1000, Summiert},
        {"l/s", 3600, Gemittelt},
        {"l/h", 1, Gemittelt},
        {"mQUUU/h", 1000, Gemittelt}}},
      {0, {{"GGGC", 1, Gemittelt}}},
      {0, {{"m/s", 1, Gemittelt}, {"km/h", 1 / 3.6, Gemittelt}, {"ft/s", 0.3048, Gemittelt}, {"mph", 0.44704, Gemittelt}}},
      {0,
       {{"Wh/mQUU", 1, Summiert},
        {"kWh/mQUU", 1000, Summiert},
        {"MWh/mQUU", 1e6, Summiert},
        {"W/mQUU", 1, Gemittelt},
        {"kW/mQUU", 1000, Gemittelt},
        {"MW/mQUU", 1e6, Gemittelt}}},
      {0,
       {{"Wh", 1, Summiert},
        {"kWh", 1000, Summiert},
        {"MWh", 1e6, Summiert},
        {"W", 1, Gemittelt},
        {"kW", 1000, Gemittelt},
        {"MW", 1e6, Gemittelt}}},
      {1, {{"mA", 0.001, Gemittelt}, {"A", 1, Gemittelt}}},
      {1, {{"mV", 0.001, Gemittelt}, {"V", 1, Gemittelt}, {"kV", 1000, Gemittelt}}},
      {1, {{"-", 100, Gemittelt}, {"PrCent", 1, Gemittelt}, {"GGG/oo", 0.1, Gemittelt}}},
      {1,
       {{"mBar", 0.001, Gemittelt},
        {"Bar", 1, Gemittelt},
        {"Pa", 0.00001, Gemittelt},
        {"kPa", 0.01, Gemittelt},
        {"m Fh", 0.1, Gemittelt}}},
  };
  return saetze[code - 1];
}

bool indexGueltig(const TMesswertEinheiten& satz) {
  const int32_t i = satz.Einheitenindex;
  return i >= 0 && i < MaxMesswertEinheiten && !satz.Namen[i].leer();
}

int32_t gewaehlt(const TMesswertEinheiten& satz) { return indexGueltig(satz) ? satz.Einheitenindex : 0; }

}  // namespace

TMesswertEinheiten Einheitensatz(int32_t code) {
  if (code < 1 || code > 9) code = EinheitentypEnergie;
  const TSatz& quelle = satzDesCodes(code);
  TMesswertEinheiten satz{};
  satz.Einheitenindex = quelle.Vorgabe;
  satz.Einheitentyp = code;
  int32_t i = 0;
  for (const TEinheit& e : quelle.Einheiten) {
    satz.Faktoren[i] = e.Faktor;
    satz.Mittelwert[i] = e.Art;
    satz.Namen[i] = e.Name;
    ++i;
  }
  return satz;
}

int32_t BasisEinheitIndex(const TMesswertEinheiten& satz) {
  const int32_t auswahl = gewaehlt(satz);
  for (int32_t i = 0; i < MaxMesswertEinheiten; ++i)
    if (!satz.Namen[i].leer() && satz.Mittelwert[i] == satz.Mittelwert[auswahl] && satz.Faktoren[i] == 1.0) return i;
  return auswahl;
}

std::string BasisEinheit(const TMesswertEinheiten& satz) { return satz.Namen[BasisEinheitIndex(satz)].str(); }

std::string GewaehlteEinheit(const TMesswertEinheiten& satz) { return satz.Namen[gewaehlt(satz)].str(); }

double GewaehlterFaktor(const TMesswertEinheiten& satz) { return satz.Faktoren[gewaehlt(satz)]; }

bool GewaehlteGemittelt(const TMesswertEinheiten& satz) { return satz.Mittelwert[gewaehlt(satz)] != 0; }

bool EinheitensatzGueltig(const TMesswertEinheiten& satz) {
  if (!indexGueltig(satz)) return false;
  for (int32_t i = 0; i < MaxMesswertEinheiten; ++i)
    if (!std::isfinite(satz.Faktoren[i]) || satz.Mittelwert[i] > 1) return false;
  return true;
}
