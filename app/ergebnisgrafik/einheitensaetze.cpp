/*
 * Turns the unit text of a result column into a list of related units with their factors.
 * SucheEinheitensatz goes through a fixed table, built on first use, and copies the first list
 * that names the text into the record's form. Where that list belongs to a quantity,
 * GewaehlteEinheit then replaces its unit index by the user's choice from the units table. A text
 * found in no list gets a list of its own with factor 1.
 */
#include "app/ergebnisgrafik/einheitensaetze.h"

#include <vector>

#include "foundation/einheiten/einheiten.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"

namespace {

struct TEingebauterSatz {
  std::vector<const char*> Namen;
  std::vector<double> Faktoren;  // may run one slot past the names (the "GGGF" offset)
  int32_t Vorgabeindex;
  const char* Groesse;  // nullptr: the index stays
  uint8_t Umrechnungsart;
  uint8_t Mittelwert;  // of the named units
  bool Linie;
};

// Rounds through single precision, so 3.6 enters the table as about 3.5999999.
double einfach(double wert) { return static_cast<double>(static_cast<float>(wert)); }

const std::vector<TEingebauterSatz>& eingebauteSaetze() {
  // Order matters, since the search takes the first list with the name: "mQUUU" and "gal" end at
  // the list where "mQUUU" has factor 1, and the next one, where it has 1000, is reached by "l"
  // alone.
  static const std::vector<TEingebauterSatz> saetze = {
      {{"mV", "V", "kV"}, {0.001, 1, 1000}, 1, nullptr, 0, 1, true},
      {{"mA", "A"}, {0.001, 1}, 1, nullptr, 0, 1, true},
      {{"m/s", "km/h", "ft/s", "mph"}, {1, einfach(3.6), einfach(0.3048), einfach(0.44704)}, 0, "Speed", 0, 1, true},
      {{"-", "PrCent", "GGG/oo"}, {1, 0.01, 0.001}, 1, nullptr, 0, 1, false},
      {{"GGGC", "GGGF"}, {1, 0.5555, 32}, 0, "T", 2, 1, true},
      {{"Wh/mQUU", "kWh/mQUU", "MWh/mQUU", "Btu/sq.ft", "kBtu/sq.ft", "MMBtu/sq.ft"},
       {1, 1000, 1000000, 3.1546, 3154.6, 3154600},
       1, nullptr, 0, 0, true},
      {{"DM", "1000 DM", "1.000.000 DM"}, {1, 1000, 1000000}, 0, nullptr, 0, 0, false},
      {{"Wh", "kWh", "MWh", "kJ", "MJ", "Btu", "kBtu", "MMBtu"},
       {1, 1000, 1000000, 1 / 3.6, 1000 / 3.6, 0.292, 292, 292000},
       1, "Eth", 5, 0, true},
      {{"mQUUU", "gal"}, {1, 0.0037853}, 0, "Liter", 0, 0, true},
      {{"l", "mQUUU", "gal"}, {1, 1000, 3.7853}, 0, "Liter", 0, 0, true},
      {{" - "}, {1}, 0, nullptr, 0, 0, true},
      {{"g", "kg", "t", "lbs"}, {0.001, 1, 1000, 0.45359}, 1, "Gew", 0, 0, true},
      {{" GGGC ", "GGGF"}, {1, 0.5555, 32}, 0, "T", 0, 1, true},
  };
  return saetze;
}

TGr_Einheitensatz alsSatz(const TEingebauterSatz& s) {
  TGr_Einheitensatz satz;
  satz.Einheitenindex = s.Vorgabeindex;
  satz.Umrechnungsart = s.Umrechnungsart;
  satz.Mittelwert.fill(1);
  for (size_t i = 0; i < s.Namen.size(); ++i) {
    satz.Namen[i] = s.Namen[i];
    satz.Mittelwert[i] = s.Mittelwert;
  }
  // Copied by its own count, because "GGGC"/"GGGF" has three factors for two names; the offset 32
  // lands in the slot after "GGGF".
  for (size_t i = 0; i < s.Faktoren.size(); ++i) satz.Faktoren[i] = s.Faktoren[i];
  return satz;
}

}  // namespace

int32_t GewaehlteEinheit(const TGr_Einheitensatz& satz, std::string_view groesse) {
  TEinheiten tabelle;
  try {
    tabelle.SetDatei(EinheitenDatei());
  } catch (const std::exception&) {
    return satz.Einheitenindex;  // no table: the list's own unit
  }
  for (int g = 0; g < tabelle.Anzahl(); ++g) {
    const TEinheitenGroesse& eintrag = tabelle.Groesse(g);
    if (eintrag.Schluessel != groesse) continue;
    if (eintrag.Gewaehlt < 0 || eintrag.Gewaehlt >= static_cast<int32_t>(eintrag.Einheiten.size())) break;
    const std::string& name = eintrag.Einheiten[static_cast<size_t>(eintrag.Gewaehlt)].Name;
    // Empty slots are skipped, so a nameless table entry cannot select one of them.
    for (size_t i = 0; i < MaxEinheiten; ++i)
      if (!satz.Namen[i].empty() && satz.Namen[i] == name) return static_cast<int32_t>(i);
    break;
  }
  return satz.Einheitenindex;
}

TGefundenerEinheitensatz SucheEinheitensatz(std::string_view einheit) {
  const std::string_view text = einheit == "/" ? std::string_view("PrCent") : einheit;
  for (const TEingebauterSatz& s : eingebauteSaetze()) {
    for (const char* name : s.Namen) {
      if (!GleichOhneGross(text, name)) continue;
      TGefundenerEinheitensatz gefunden{alsSatz(s), s.Linie};
      // Runs after the copy, because the copied default index is the answer when the user's unit
      // is not found.
      if (s.Groesse != nullptr) gefunden.Satz.Einheitenindex = GewaehlteEinheit(gefunden.Satz, s.Groesse);
      return gefunden;
    }
  }
  TGefundenerEinheitensatz rueckfall;
  rueckfall.Satz.Einheitenindex = 0;
  // Every slot gets factor 1, so no index can scale the values of an unknown unit.
  rueckfall.Satz.Faktoren.fill(1.0);
  rueckfall.Satz.Mittelwert.fill(1);
  rueckfall.Satz.Namen[0] = KurzText(std::string(einheit));
  return rueckfall;
}
