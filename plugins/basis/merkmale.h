// merkmale.h: the feature string of a system type, kept in the option text of
// its identity record.
//
// The text lists which services a system provides and which stores it uses,
// as ";"-separated pairs "key=value" without blanks, in any order; a key may
// occur more than once. Keys with values 0 or 1: "WW" hot water, "Hzg" space
// heating, "WWSpAlt" a separately heated hot-water store (the type-B
// arrangement), "KombiSp" combi store, "Tank" tank-in-tank combi store,
// "Puffer" buffer store, "SB" swimming pool, "ProzW" process heat; "FA" the
// manufacturer's name, first in the texts of manufacturer systems.
//
// Readers never parse the text: they test whether a whole pair occurs in it
// as a plain substring, letter case counting. A text without a key thus
// answers neither "key=1" nor "key=0", and one holding "SB=0" and "SB=1"
// answers both.
#pragma once

#include <string>
#include <string_view>

// The texts the standard families write when a system is created.
// Hot water, type A, and the building library's PCM system.
inline constexpr std::string_view MerkmaleTypA = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0";
// Hot water and heating, type A; also the solar-air system with hot water.
inline constexpr std::string_view MerkmaleTypAHzg = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0";
// Heating only; also the heating-only solar-air system.
inline constexpr std::string_view MerkmaleNurHzg = "WW=0;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0";
// Hot water, type B.
inline constexpr std::string_view MerkmaleTypB = "WW=1;Hzg=0;SB=0;WWSpAlt=1;KombiSp=0;Puffer=0";
// Type B with external heat exchanger.
inline constexpr std::string_view MerkmaleTypBExternerWT = "WW=1;Hzg=0;SB=0;WWSpAlt=1;KombiSp=0;Puffer=1";
// Hot water and heating, type B.
inline constexpr std::string_view MerkmaleTypBHzg = "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=0;Puffer=0";
// Combi store.
inline constexpr std::string_view MerkmaleKombi = "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0";
// Buffer store (and the large system with buffer for hot water and heating).
inline constexpr std::string_view MerkmalePuffer = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1";
// Large system, hot water with buffer.
inline constexpr std::string_view MerkmaleGrossanlageWW = "WW=1;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1";
// Process heat with buffer.
inline constexpr std::string_view MerkmaleProzesswaermePuffer = "WW=0;Hzg=0;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;ProzW=1";
// Process heat without buffer.
inline constexpr std::string_view MerkmaleProzesswaerme = "WW=0;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0;ProzW=1";
// Pool with buffer (it holds "SB=0" and "SB=1").
inline constexpr std::string_view MerkmaleSchwimmbadPuffer = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;SB=1";
// Pool with combi store.
inline constexpr std::string_view MerkmaleSchwimmbadKombi = "WW=1;Hzg=1;SB=1;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0";
// Pool with hot water, without and with heating.
inline constexpr std::string_view MerkmaleSchwimmbadWW = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0";
inline constexpr std::string_view MerkmaleSchwimmbadWWHzg = "WW=1;Hzg=1;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0";
// Pool only.
inline constexpr std::string_view MerkmaleSchwimmbad = "WW=0;Hzg=0;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0";

// True when the pair (such as "WW=1") occurs in the text.
bool HatMerkmal(std::string_view merkmale, std::string_view paar);

// True when every non-empty ";"-separated pair of the filter (such as
// "WW=1;Hzg=1;SB=0") occurs in the text; an empty filter matches every text.
bool ErfuelltMerkmalsfilter(std::string_view merkmale, std::string_view filter);

// The text of a combi-store system once a run is prepared: "WWSpAlt" off and
// "Tank" telling whether its store is a tank-in-tank model.
std::string KombiMerkmaleImLauf(bool tankImTank);

// Sets the heating flag of a buffer-store system in place when a run is
// prepared: with a heating demand the digit after the first "Hzg=0" becomes
// 1, without one the digit after the first "Hzg=1" becomes 0. Nothing else
// of the text changes.
void KorrigiereHeizungsmerkmal(std::string& merkmale, bool mitHeizwaermebedarf);

// Sets the tank-in-tank flag of a combi-store system in place: the digit
// after the first "Tank=" becomes 1 or 0; a text without the key gets
// "Tank=" and the digit at its end. Nothing else of the text changes.
void SetzeTankmerkmal(std::string& merkmale, bool tankImTank);

// The text of a manufacturer system: "FA=" + the manufacturer + ";" before
// the previous text.
std::string MitHerstellerMerkmal(std::string_view hersteller, std::string_view merkmale);
