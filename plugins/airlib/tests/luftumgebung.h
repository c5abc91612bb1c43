// luftumgebung.h: what the tests of the air collector and its circuit share:
// the pressure of their air, a one-minute step of the clock, stored bytes
// and the rows of a report section as text, and the program in a folder of its own in debug
// mode (so that what the debug log says is recorded) with the shipped units
// table as the user's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/simzeit.h"
#include "foundation/tests/benutzerumgebung.h"

inline constexpr double Normaldruck = 101325.0;  // [Pa]

// The one-minute step at the counter.
inline TSimZeit Minutenschritt(int32_t zaehler) {
  TSimZeit z;
  z.Schritt = 1;
  SetzeMinute(zaehler, z);
  return z;
}

// The `n` bytes at `daten` as lower-case hexadecimal digits, two a byte.
inline std::string Hexbytes(const void* daten, size_t n) {
  static const char ziffern[] = "0123456789abcdef";
  const auto* b = static_cast<const unsigned char*>(daten);
  std::string text;
  for (size_t i = 0; i < n; ++i) {
    text += ziffern[b[i] >> 4];
    text += ziffern[b[i] & 15];
  }
  return text;
}

// The report rows written below `dokument`, each entry as "name=value;",
// each row ending in a line break.
inline std::string Berichtszeilen(const pugi::xml_document& dokument) {
  std::string alles;
  for (const pugi::xpath_node& zeile : dokument.select_nodes("//Zeilen")) {
    std::vector<std::string> werte;
    for (const pugi::xml_attribute& a : zeile.node().attributes()) werte.emplace_back(a.value());
    for (size_t i = 0; i + 1 < werte.size(); i += 3) alles += werte[i] + "=" + werte[i + 1] + ";";
    alles += "\n";
  }
  return alles;
}

// Whether the parts stand in `alles` in this order.
inline ::testing::AssertionResult FolgtNacheinander(const std::string& alles, const std::vector<std::string>& teile) {
  size_t pos = 0;
  for (const std::string& t : teile) {
    pos = alles.find(t, pos);
    if (pos == std::string::npos) return ::testing::AssertionFailure() << t << " missing in order in " << alles;
  }
  return ::testing::AssertionSuccess();
}

class LuftUmgebung : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    schreibe(pfad("programm/debugmode.txt"), "");
    std::filesystem::copy_file(QUEL_EINHEITENTABELLE, pfad("programm/einheiten.txt"));
    m_einheitenpfad = Pfade().Einheitenpfad;
    Pfade().Einheitenpfad = Pfade().Benutzerpfad = pfad("programm") + "/";
  }
  void TearDown() override {
    Pfade().Einheitenpfad = m_einheitenpfad;
    BenutzerUmgebung::TearDown();
  }

 private:
  std::string m_einheitenpfad;
};
