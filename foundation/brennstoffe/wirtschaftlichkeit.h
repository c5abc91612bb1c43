// wirtschaftlichkeit.h: the economy calculation of a system on the economy
// part of its data block (wirtschaftlichkeitsdaten.h): the net present value
// method with price-dynamic present-value factors, after VDI 2067; the
// defaults of the economic parameters; and the checks the economy dialog
// shows.
//
// Rates are in percent, lifetimes and terms in years, money in the user's
// currency. The calculation runs when the user edits the economy, never
// during a simulation; its results stay in the block for the report.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/anlagen/systemblock.h"

// The defaults of the economic parameters: the values here when the
// program INI has none. The economy dialog and the options dialog share them.
struct TWirtschaftlichkeitsvorgaben {
  double Lebensdauer = 20.0;              // [a]
  double Kapitalzins = 2.5;               // [%/a]
  double PreissteigerungEnergie = 3.0;    // [%/a]
  double PreissteigerungBetrieb = 1.5;    // [%/a]
  double InvestitionSpezifisch = 2000.0;  // per m² of reference area
  double Strompreis = 0.3;                // per kWh
};

// Where each default is kept: its key in this section of the program INI.
inline constexpr const char* WirtschaftlichkeitSektion = "Wirtschaftlichkeit";
struct TVorgabeSchluessel {
  const char* Schluessel;
  double TWirtschaftlichkeitsvorgaben::*Feld;
};
inline constexpr std::array<TVorgabeSchluessel, 6> WirtschaftlichkeitsSchluessel = {{
    {"nLebensdauer", &TWirtschaftlichkeitsvorgaben::Lebensdauer},
    {"nKapitalzins", &TWirtschaftlichkeitsvorgaben::Kapitalzins},
    {"PS_Energiebezug", &TWirtschaftlichkeitsvorgaben::PreissteigerungEnergie},
    {"PS_Wartung", &TWirtschaftlichkeitsvorgaben::PreissteigerungBetrieb},
    {"spezInvestitionen", &TWirtschaftlichkeitsvorgaben::InvestitionSpezifisch},
    {"Stromkosten", &TWirtschaftlichkeitsvorgaben::Strompreis},
}};

// The defaults from the program INI; a missing file or key gives the value
// of TWirtschaftlichkeitsvorgaben.
TWirtschaftlichkeitsvorgaben LeseWirtschaftlichkeitsvorgaben();
// Writes the defaults into the block, and as fuel price the price of the
// block's fuel record (Brennstoff2).
void SetzeWirtschaftlichkeitsvorgaben(TSystemdaten& block);
// Sets the defaults when every input that SetzeWirtschaftlichkeitsvorgaben
// writes is still 0 (a system that never had economics), whatever else the
// block holds; otherwise does nothing.
void PruefeWirtschaftlichkeitsvorgaben(TSystemdaten& block);

// The annuity factor for an interest of `zins` percent over `jahre` years:
// i q^n / (q^n - 1) with i = zins/100, q = 1 + i; 1/n without interest; 0 when
// the years round to 0.
double Annuitaetsfaktor(double zins, double jahre);
// The price-dynamic present-value factor for prices rising by `steigerung`
// percent a year at an interest of `zins` percent over `jahre` years:
// (1 - (p/q)^n) / (q - p) with p = 1 + steigerung/100, q = 1 + zins/100, and
// n/q when p = q. 0 when that cannot be computed (p/q not positive, overflow).
double Barwertfaktor(double steigerung, double zins, double jahre);
// The loan interest [%] at which `betrag` over `jahre` years costs the yearly
// `rate`, found to a thousandth of a currency unit of the rate; 0 for fewer
// than one year, and when no interest gives that rate (no amount, or an
// amount and rate of different sign).
double berechneKreditzins(double jahre, double rate, double betrag);

// The present values of investments, subsidies, operating costs, savings and
// loans for the block's lifetime, and the net present value.
void berechneBarwerte(TSystemdaten& block);
// The lifetime after which the net present value turns positive, to about
// 0.01 years; 0 when it is positive from the start, 100 when it is not
// positive within 100 years. The block's lifetime is kept.
double berechneAmortisationszeit(TSystemdaten& block);
// The annual savings in money: the fuel savings at the fuel price, by the
// unit of the block's fuel record ("m³", "kWh", "kg", "l"; 0 for any other),
// and the electric savings at the electricity price.
double Brennstoffeinsparwert(const TSystemdaten& block);
double Stromeinsparwert(const TSystemdaten& block);
// The whole calculation: sums, auxiliary-energy costs, savings, loan rates
// or interests, payback time, present values and the price of solar heat.
void berechne(TSystemdaten& block);

// The financing test of the economy dialog: subsidies, and subsidies with
// loans, may reach at most 105 % of the investments.
enum class TFinanzierung { Zulaessig, FoerderungZuHoch, FremdkapitalZuHoch };
TFinanzierung PruefeFinanzierung(const TWirtschaftlichkeitsdaten& daten);
// The translated error text of a failed test; empty when it passed.
std::string FinanzierungsMeldung(TFinanzierung ergebnis);

// True when the text, with the user's decimal separator taken as '.', is a
// complete number.
bool IstZahlText(std::string_view text);
