// dateiladenparams.h: what the weather-file picker is handed: sort order,
// folders and files, and which of its columns it shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One flag per column of the picker's list, 1 = shown.
using TvisibleAr = std::array<uint8_t, 17>;

// In the order the picker takes them.
struct TDateiLadenParams {
  int32_t Sortierspalte = 0;
  int32_t FesteZeilen = 0;        // fixed rows at the top of the list
  std::string Ordner;             // the folder of the weather files
  std::string Laenderdatei;       // the list of country codes
  std::string Vorauswahl;         // the file to select first
  std::string Einstellungsdatei;  // where the picker keeps its country filter
  std::string Erstellerstempel;   // the creator stamp of ".wbs" files; empty for none
  TvisibleAr Spaltensichtbar{};
  uint8_t Flag = 0;
};
