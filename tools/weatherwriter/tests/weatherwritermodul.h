// weatherwritermodul.h: weatherwriter.so opened as an outside caller opens
// it (dlopen, exports looked up by name), and a ".dat" file of real data.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "foundation/kern/stringfunktionen.h"
#include "tools/weatherwriter/weatherwriter.h"

// The arguments 2 to 10 of writeWbv.
struct Angaben {
  std::string standort = "nicht gespeichert", plz = "27410", bundesland = "NC", land = "USA", start = "1991",
              ende = "2005", quelle = "NSRDB TMY3", gm = "1566203", tm = "14,42";
};

class TWeatherWriterModul {
 public:
  // Opens the library; `Offen()` tells whether it and its exports were found.
  TWeatherWriterModul() {
    m_modul = dlopen((std::string(QUEL_PROGRAMM_DIR) + "/weatherwriter.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_modul) return;
    m_writeWbv = reinterpret_cast<decltype(&writeWbv)>(dlsym(m_modul, "writeWbv"));
    m_getHeader = reinterpret_cast<decltype(&getHeader)>(dlsym(m_modul, "getHeader"));
    m_freeHeader = reinterpret_cast<decltype(&freeHeader)>(dlsym(m_modul, "freeHeader"));
  }
  ~TWeatherWriterModul() {
    if (m_modul) dlclose(m_modul);
  }
  TWeatherWriterModul(const TWeatherWriterModul&) = delete;
  TWeatherWriterModul& operator=(const TWeatherWriterModul&) = delete;

  bool Offen() const { return m_writeWbv && m_getHeader && m_freeHeader; }

  int32_t Wandle(const std::string& datei, const Angaben& a = {}) const {
    return m_writeWbv(datei.c_str(), a.standort.c_str(), a.plz.c_str(), a.bundesland.c_str(), a.land.c_str(),
                      a.start.c_str(), a.ende.c_str(), a.quelle.c_str(), a.gm.c_str(), a.tm.c_str());
  }
  // getHeader's text, freed with freeHeader; nothing when it gave NULL.
  std::optional<std::string> KopfJson(const char* datei) const {
    char* text = m_getHeader(datei);
    if (!text) return std::nullopt;
    std::string json = text;
    m_freeHeader(text);
    return json;
  }
  std::optional<std::string> KopfJson(const std::string& datei) const { return KopfJson(datei.c_str()); }
  decltype(&writeWbv) WriteWbv() const { return m_writeWbv; }

 private:
  void* m_modul = nullptr;
  decltype(&writeWbv) m_writeWbv = nullptr;
  decltype(&getHeader) m_getHeader = nullptr;
  decltype(&freeHeader) m_freeHeader = nullptr;
};

// The TMY3 of Greensboro, North Carolina as a ".dat" file (testdata/README.md):
// `erwartet` receives T, G and WGS of every hour as 4-byte floats. An empty
// text when the file cannot be read.
inline std::string GreensboroDat(std::vector<float>& erwartet) {
  std::ifstream ein(std::string(QUEL_WETTERDATEN) + "/greensboro.dat", std::ios::binary);
  const std::string dat((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  erwartet.clear();
  size_t zeilen = 0;
  for (const std::string& zeile : ZerlegeString(dat, '\n')) {
    if (++zeilen <= 4 || zeile.empty()) continue;
    const std::vector<std::string> f = ZerlegeString(zeile, '\t');
    if (f.size() != 7) return {};
    for (const size_t spalte : {4, 3, 5}) erwartet.push_back(std::strtof(f[spalte].c_str(), nullptr));
  }
  return erwartet.size() == 3 * 8760 ? dat : std::string();
}
