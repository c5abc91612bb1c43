/*
 * Describes the plain economy fields in one static table and turns units, prices and marks of
 * manual change into what the dialog shows. The fields are handed out as a span, while page and
 * unit text are fetched by the same index, so the table order ties them together and also sets the
 * order on each page. The remaining functions keep no state: they work on the block or the texts
 * passed to them.
 */
#include "foundation/ui/brennstoffe/wirtparfelder.h"

#include <array>
#include <cstddef>

#include "foundation/brennstoffe/waehrung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/neditbasis.h"

namespace {

using W = TWirtschaftlichkeitsdaten;

// Rates are stored in percent and edited as a fraction.
constexpr double AlsAnteil = 0.01;

// Einheit has three forms: null shows the edit's own unit, "DM/" is a prefix to that unit, and
// anything else is the whole text.
struct TWirtFeld {
  TNFeld Feld;
  int Seite;
  const char* Einheit;
};

// Rows with AlsAnteil turn a stored 5 into 0.05 for an edit that works in Prozent. The two shares
// of the investments have no factor: a stored 5 stays 5, with a fixed percent text beside it.
const TWirtFeld Felder[] = {
    {{"NELebensdauer", N_("Lebensdauer"), TFormelstring::Pseudoeinheit, "0", "100", StandardWertebereich,
      QUEL_FELD(W, Lebensdauer)}, 0, N_("Jahre")},
    {{"NEKapitalzins", N_("Kapitalzins"), TFormelstring::Prozent, "0", "0", StandardWertebereich,
      QUEL_FELD(W, Kapitalzins), AlsAnteil}, 0, nullptr},
    {{"NEPreissteigerungEnergie", N_("Preissteigerung Energiebezug"), TFormelstring::Prozent, "0", "0",
      StandardWertebereich, QUEL_FELD(W, PreissteigerungEnergie), AlsAnteil}, 0, nullptr},
    {{"NEPreissteigerungBetrieb", N_("Preissteigerung Betriebskosten"), TFormelstring::Prozent, "0", "0",
      StandardWertebereich, QUEL_FELD(W, PreissteigerungBetrieb), AlsAnteil}, 0, nullptr},
    {{"NEStromkosten", N_("spez. Stromkosten"), TFormelstring::KehrwertEbren, "0", "0", StandardWertebereich,
      QUEL_FELD(W, Strompreis)}, 0, "DM/"},
    {{"NEInvestitionen", N_("Investitionen (fest)"), TFormelstring::Pseudoeinheit, "0", "0", StandardWertebereich,
      QUEL_FELD(W, InvestitionFest)}, 1, "DM"},
    {{"NEInvestitionenSpez", N_("spez. Investitionen"), TFormelstring::KehrwertF, "0", "0", StandardWertebereich,
      QUEL_FELD(W, InvestitionSpezifisch)}, 1, "DM/"},
    {{"NEFoerderungFest", N_("FoErderung (fest)"), TFormelstring::Pseudoeinheit, "0", "0", StandardWertebereich,
      QUEL_FELD(W, FoerderungFest)}, 1, "DM"},
    {{"NEFoerderungProzent", N_("FoErderung (Anteil der Investitionen)"), TFormelstring::Pseudoeinheit, "0", "0",
      StandardWertebereich, QUEL_FELD(W, FoerderungProzent)}, 1, "%"},
    {{"NEFoerderungSpez", N_("spez. FoErderung"), TFormelstring::KehrwertF, "0", "0", StandardWertebereich,
      QUEL_FELD(W, FoerderungSpezifisch)}, 1, "DM/"},
    {{"NEBetriebskostenFest", N_("fixe Betriebskosten"), TFormelstring::Pseudoeinheit, "0", "0",
      StandardWertebereich, QUEL_FELD(W, BetriebskostenFest)}, 2, "DM/a"},
    {{"NEBetriebskostenProzent", N_("Betriebskosten (Anteil der Investitionen)"), TFormelstring::Pseudoeinheit, "0",
      "0", StandardWertebereich, QUEL_FELD(W, BetriebskostenProzent)}, 2, N_("%/a")},
};

// A span needs the TNFeld entries side by side, but in Felder each is followed by page and unit,
// hence this copy. It must stay below Felder, which has to be initialized first.
const std::array<TNFeld, std::size(Felder)> NFelder = [] {
  std::array<TNFeld, std::size(Felder)> felder{};
  for (size_t i = 0; i < felder.size(); ++i) felder[i] = Felder[i].Feld;
  return felder;
}();

}  // namespace

// The index of this span is also the one for the two functions below, which do not check its
// range.
std::span<const TNFeld> WirtschaftsFelder() { return NFelder; }
int WirtschaftsFeldSeite(size_t i) { return Felder[i].Seite; }
const char* WirtschaftsFeldEinheit(size_t i) { return Felder[i].Einheit; }

// With "DM/" and the unit "kWh" the result is the currency, a slash and the translated kWh. With
// "DM/a" the edit's unit is ignored and only the currency is replaced.
std::string Einheitentext(const char* art, const std::string& einheit) {
  if (art == nullptr) return UebersetzteEinheit(einheit);
  if (std::string_view(art) == "DM/") return ErsetzeWaehrung("DM/") + UebersetzteEinheit(einheit);
  return ErsetzeWaehrung(_(art));
}

std::string Einspartext(const std::string& einheit, bool geaendert) {
  return UebersetzteEinheit(einheit) + _("/a") + (geaendert ? " (geaEndert)" : "");
}

// Small prices would lose digits, so the number text is rewritten below 0.1: r = 0.2 with Faktor 4
// and OffSet 0 shows 0.05 and is replaced, while r = 0.8 shows 0.2 and keeps its text. Faktor must
// not be 0.
void Preistext(double r, std::string& ZahlStr, std::string& EinhStr, double Faktor, double OffSet) {
  EinhStr = Einheitentext("DM/", EinhStr);
  const double gezeigt = (r - OffSet) / Faktor;
  if (gezeigt < 0.1) ZahlStr = ZahlFest(gezeigt, 5, Zahlenformat().Dezimaltrenner);
}

// Returns a reference into the block so that callers can set or clear the mark. Every value other
// than 0 and 1 means the electric savings, whose mark lies outside Wirtschaftlichkeit.
uint8_t& Handaenderung(TSystemdaten& block, int welche) {
  switch (welche) {
    case 0:
      return block.Wirtschaftlichkeit.ErtragGeaendert;
    case 1:
      return block.Wirtschaftlichkeit.BrennstoffeinsparungGeaendert;
    default:
      return block.StromeinsparungGeaendert;
  }
}

// The cast selects the overload above; without it this function would call itself forever. The
// mark is only read.
bool Handaenderung(const TSystemdaten& block, int welche) {
  return Handaenderung(const_cast<TSystemdaten&>(block), welche) != 0;
}

// Chooses quantities and factors by the fuel's unit. For "l", 500 l become 0.5 m³, and a price of
// 0.6 per l becomes 600 per m³.
TEinsparanzeige Einsparanzeige(const TSystemdaten& block, const std::string& volumeneinheit) {
  const std::string einheit = block.Brennstoff2.Mengeneinheit.str();
  // Must be tested before the plain "m³" case, which would otherwise take it.
  if (einheit == "m³" && volumeneinheit == "gal") {
    // Gas in gallons is shown as the energy of the fuel.
    const double heizwert = block.Brennstoff2.Heizwert;
    // A heating value of 0 would make the factor 0 and wipe out any amount, so the default result
    // is returned, as for an unknown unit.
    if (heizwert == 0.0) return {};
    return {true, TFormelstring::EbrenGas, TFormelstring::KehrwertEbrenGas, heizwert / JProKWh};
  }
  if (einheit == "m³") return {true, TFormelstring::Fluessigkeiten, TFormelstring::Kehrwertqm, 1.0};
  // Liquid fuel is counted and priced per l; both quantities count per m³.
  if (einheit == "l")
    return {true, TFormelstring::Fluessigkeiten, TFormelstring::KehrwertLiter, 1.0 / 1000.0, 1000.0};
  // Saved in Wh, shown in J; the price is per J already.
  if (einheit == "kWh") return {true, TFormelstring::Energie_elektrisch, TFormelstring::KehrwertEel, 3600.0};
  if (einheit == "kg") return {true, TFormelstring::Gewicht, TFormelstring::KehrwertGew, 1.0};
  return {};
}
