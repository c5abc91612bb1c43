// ergebniseinheiten.h: the unit codes of result records.
//
// A result record carries its unit as a code 0..35. The code's symbol is
// written unchanged into the units line of the result file; "GGGC" stands for
// degrees Celsius, "mQUU" for square metres, "mQUUU" for cubic metres, "GGG"
// for degrees and "PrCent" for percent, and the display translates them. The
// quantity is the key of the units table under which the display unit of the
// code is found; code 19 has none.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

struct TErgebniseinheit {
  std::string_view Symbol;
  std::string_view Groesse;  // key of the units table; empty for code 19
};

inline constexpr std::array<TErgebniseinheit, 36> Ergebniseinheiten = {{
    {"GGGC", "T"},                                  // 0
    {"W", "Pth"},                                   // 1
    {"Wh", "Eth"},                                  // 2
    {"W/mQUU", "W_Flaeche"},                        // 3
    {"Wh/mQUU", "E_Flaeche"},                       // 4
    {"/", "PrCent"},                                // 5  ratio of the two series
    {"l/s", "Vpunkt"},                              // 6
    {"l", "Liter"},                                 // 7
    {"mQUUU/s", "Pseudo"},                          // 8
    {"mQUUU", "Liter"},                             // 9
    {"kg/s", "Pseudo"},                             // 10
    {"kg", "Gew"},                                  // 11
    {"PrCent", "PrCent"},                           // 12
    {"GGG", "Pseudo"},                              // 13
    {"W/K", "spVer"},                               // 14
    {"GGGC", "T"},                                  // 15 value at the end of the interval
    {"m/s", "Speed"},                               // 16
    {" GGGC ", "T"},                                // 17 ratio of the two series
    {"Dummy", "pseudo"},                            // 18
    {" ", ""},                                      // 19 ratio of the two series
    {"kg/mQUU", "Gew_Sp"},                          // 20
    {"mQUUU/h", "Luftstrom"},                       // 21
    {"(mQUUU/h)/mQUU", "SpezLuftstrom"},            // 22
    {"1/h", "Luftwechsel"},                         // 23
    {"(m*K)/W", "Bohrlochwiderstand"},              // 24
    {"Ws/(mQUUU*K)", "WaermeKapErdreich"},          // 25
    {"kJ/mQUUU", "kJPromquuu"},                     // 26
    {"kJ/kg", "kJProkg"},                           // 27
    {"kJ/Liter", "kJProLiter"},                     // 28
    {"g/kJ", "Co2gProkJ"},                          // 29
    {"(W/K)/l", "spez_VerlusteProVolumen"},         // 30
    {"W/l", "VolumenProFlaeche"},                   // 31
    {"l/mQUU", "LeistungProVolumen"},               // 32
    {"(l/h)/mQUU", "spezVpunkt"},                   // 33
    {"Wh/mQUU", "specIrr"},                         // 34
    {" - ", "Pseudo"},                              // 35
}};

// Code 9 counts gas by the cubic metre, the fuel's own unit, in which the
// reports and the comparison show it; nothing converts these values into the
// user's unit of liquid volumes, so the display names the code's own symbol.
inline constexpr size_t GasmengeCode = 9;
