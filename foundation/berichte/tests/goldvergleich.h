// goldvergleich.h: compares a report's data file with its golden file in
// the report tests' daten/ folder; QUEL_GOLDEN_NEU=1 writes it instead.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

inline void VergleicheMitGold(const std::string& text, const std::string& name) {
  const std::string datei = std::string(QUEL_BERICHTE_TESTDATEN) + "/" + name;
  if (std::getenv("QUEL_GOLDEN_NEU") != nullptr) {
    std::ofstream(datei, std::ios::binary) << text;
    return;
  }
  std::ifstream gold(datei, std::ios::binary);
  EXPECT_EQ(text, std::string(std::istreambuf_iterator<char>(gold), {})) << name;
}
