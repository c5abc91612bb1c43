// wirtparfelder.h: what the economy dialog shows, apart from its widgets:
// the table of its plain fields, the unit texts of its edits and the way
// the fuel savings are shown for each fuel unit.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/systemblock.h"
#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/ui/nfelder.h"

// The plain fields of the economy part of the block, page by page.
std::span<const TNFeld> WirtschaftsFelder();
// The page of field i (0 "Parameter", 1 "Investitionen", 2 "Betriebskosten").
int WirtschaftsFeldSeite(size_t i);
// The unit text of field i for Einheitentext; nullptr: the table's unit.
const char* WirtschaftsFeldEinheit(size_t i);

// A unit label: for "DM/" the currency, "/" and the translated unit of the
// table; for another text that text translated with the currency replaced;
// for nullptr the translated unit of the table.
std::string Einheitentext(const char* art, const std::string& einheit);
// The unit of a yield or savings edit: the translated unit and "/a", with
// " (geaEndert)" when it was changed by hand.
std::string Einspartext(const std::string& einheit, bool geaendert);
// The fuel price: "DM/" with the unit, and five decimals for a price below
// 0.1 in the unit shown.
void Preistext(double r, std::string& ZahlStr, std::string& EinhStr, double Faktor, double OffSet);

// The changed-by-hand flag of the yield (0), fuel savings (1) and electric
// savings (2).
uint8_t& Handaenderung(TSystemdaten& block, int welche);
bool Handaenderung(const TSystemdaten& block, int welche);

// How the fuel savings and price are shown for the block's fuel unit: the
// quantities of the two edits and the factors from the stored savings and
// price to the shown base values. Gueltig is false for any other unit (and
// for gas in gallons without a heating value): the edits then keep their
// quantities and nothing is taken back.
struct TEinsparanzeige {
  bool Gueltig = false;
  TFormelstring Menge = TFormelstring::Pseudoeinheit;
  TFormelstring Preis = TFormelstring::Pseudoeinheit;
  double Faktor = 1.0;
  double Preisfaktor = 1.0;
};
// `volumeneinheit` is the user's unit of the quantity "Liter".
TEinsparanzeige Einsparanzeige(const TSystemdaten& block, const std::string& volumeneinheit);

// The electric savings are stored in kWh; their edit shows electric energy,
// whose base unit is J.
inline constexpr TFormelstring StromeinsparungGroesse = TFormelstring::Energie_elektrisch;
inline constexpr double StromeinsparungFaktor = JProKWh;
