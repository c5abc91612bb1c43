// kollektorfunktionen.h: small functions the collector components, the
// collector loop and its dialog share: sub-hourly interpolation of hourly
// series, pipe and insulation sizing, the option text of an identity record,
// parts of a value converted into the user's units, result names with the
// component's detail, and two text helpers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kennung.h"
#include "plugins/solarbasis/stundenreihe.h"

// The ten 6-minute values of hour u (index 0 to 8759) of an hourly series,
// read as a polygon through the hours' middles: with p, c, n the values of
// hours u − 1, u, u + 1 (c standing in for a missing neighbour at either end
// of the year),
//   ausgabe[i]     = p + (i + 5) (c − p) / 10   for i = 0..4
//   ausgabe[5 + i] = c + i (n − c) / 10         for i = 0..4.
// Throws std::out_of_range for u beyond the year.
void InterpoliereStunde(const TStundenreihe& werte, uint16_t u, std::array<double, 10>& ausgabe);

// Inner pipe diameter [m] for a volume flow at a flow velocity [m/s]:
// d = √(4 V / (π v)) with V the volume flow divided by 1000 (so [l/s] gives
// metres), rounded to whole millimetres. A
// velocity ≤ 0 is reported and taken as 0.1 m/s, a volume flow ≤ 0 reported
// and taken as 1.
double Rohrdurchmesser(double volumenstrom, double geschwindigkeit);
// The next pipe size [m] at or above d [m] of 10, 15, 18, 20, 22, 25, 28,
// 32, 35, 40, 42, 50, 65, 80, 100, 125 and 150 mm; above 150 mm d in whole
// millimetres.
double RundeRohrdurchmesser(double durchmesser);
// The insulation thickness [m] of the steps 20, 30, 40, 50, 65, 80 and
// 100 mm at or above s [m] (100 mm up to 150 mm); above 150 mm s in whole
// millimetres.
double RundeDaemmstaerke(double staerke);

// Appends "key=value" to the option text of the identity record, after a
// ";" when there is text already; an empty option changes nothing. The text
// keeps at most 255 characters.
void FuegeOptionHinzu(TKomponentenKennung& kennung, std::string_view option);
void LoescheOptionstext(TKomponentenKennung& kennung);
// Appends "FA=" and the company.
void SetzeFirmaOption(TKomponentenKennung& kennung, std::string_view firma);

// Parts of a base value converted into the display unit of a quantity by
// the user's units table, which each call loads afresh (QuelException when
// it cannot be read).
// The untranslated unit text the value is shown in; empty for no quantity.
std::string EinheitTextFuerWert(std::string_view groesse, double wert);
// Factor and offset that turn a base value into the display unit (shown =
// (base − offset) / factor), as found when converting 1. An empty quantity
// leaves both as they are.
void UmrechnungVonGroesse(std::string_view groesse, double& faktor, double& offset);
// The converted value as text; with `dezimalen` other than -1 with that many
// decimals and thousands separators.
std::string WertOhneEinheit(std::string_view groesse, int dezimalen, double wert);

// Adds the component's detail and detail index to the long and short name
// of each of its result records, as a composite designation ("Pumpe
// (Kollektorkreis 2)" once translated). Nothing without a detail key.
void ErgrecNamenMitDetail(TAbstractKomp& komponente);

// True when the text starts with the prefix (letter case counts).
bool BeginntMit(std::string_view text, std::string_view anfang);
// "/" followed by the text, for per-unit labels such as "/m²".
std::string MitSchraegstrich(std::string_view text);
