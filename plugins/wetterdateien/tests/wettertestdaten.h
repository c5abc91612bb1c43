// wettertestdaten.h: a fixture for the weather-file tests. Its small weather
// files are made by the tests themselves, so that each test shows the bytes
// it depends on. The local time zone is pinned to UTC, so file ages (DOS
// date-time numbers) come out the same on every machine.
#pragma once

#include <utime.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/tests/testordner.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterkomp2.h"

// A ".dat" file of 8,760 hours with the given second line and titles; the
// fields of hour h are h, h + 0.25, h + 0.5, ...
inline std::string DatDatei(const std::string& zeile2, const std::string& titel) {
  std::string text = "Wuerzburg\n" + zeile2 + "\nunbenutzt\n" + titel + "\n";
  const size_t spalten = static_cast<size_t>(std::count(titel.begin(), titel.end(), '\t')) + 1;
  for (int h = 1; h <= 8760; ++h) {
    for (size_t k = 0; k < spalten; ++k) text += (k ? "\t" : "") + std::to_string(h) + "." + std::to_string(25 * k);
    text += "\n";
  }
  return text;
}

// A file of the variant "DWDTRY-FORMAT V1": 18 fields of 6 characters, the
// descriptor spread over three lines. Hour h has T = h / 100, GDIR = 100,
// GDiff = 20 and wind 3; `aendere` may change the data line of an hour.
struct TryDatei {
  std::string kopf =
      "DWDTRY-FORMAT V1 Testreferenzjahr\n"
      "Ort: Hamburg Fuhlsbuettel\n"
      "Bemerkung\n"
      "LAGE 53.63 Grad Sued , Laenge 9.99 Grad Ost\n"
      "  FORMAT(4I6,\n"
      "  14F6.1\n"
      "   )\n"
      "\n";
  std::function<void(int, std::string&)> aendere = [](int, std::string&) {};
  int stunden = 8760;

  std::string text() const {
    std::string inhalt = kopf;
    for (int h = 1; h <= stunden; ++h) {
      std::string zeile;
      for (int feld = 0; feld < 18; ++feld) {
        std::string wert = "0";
        if (feld == 6) wert = "3";                                      // WGS
        if (feld == 11) wert = std::to_string(h / 100.0).substr(0, 5);  // T
        if (feld == 13) wert = "100";                                   // GDIR
        if (feld == 14) wert = "20";                                    // GDiff
        zeile += std::string(6 - wert.size(), ' ') + wert;
      }
      aendere(h, zeile);
      inhalt += zeile + "\n";
    }
    return inhalt;
  }
};

class WetterTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    if (const char* tz = std::getenv("TZ")) m_tz = tz;
    setenv("TZ", "UTC0", 1);
    tzset();
  }
  void TearDown() override {
    if (m_tz)
      setenv("TZ", m_tz->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    TestMitOrdner::TearDown();
  }

  // A header as the system writes it: stamp "Büro Morvek", hours erste to
  // letzte, the time zone -1 in ZeitzoneGenau.
  static TWbvKopf kopf(const std::string& spalten = "T;G;WGS", int32_t erste = 1, int32_t letzte = 3) {
    TWbvKopf k;
    k.Standort = "Würzburg";
    k.Ersteller = WbvStempel;
    k.Spalten = spalten;
    k.ErsteStunde = erste;
    k.LetzteStunde = letzte;
    k.Breite = 49.8;
    k.Laenge = -9.95;
    k.ZeitzoneGenau = -1;
    k.ZeitzoneGenauGueltig = 1;
    return k;
  }
  // The value of column c (from 0) of the record of the i-th hour (from 0).
  static float wert(size_t i, size_t c) { return static_cast<float>(i) + static_cast<float>(c) / 10.0f; }

  // Writes the header and the records it claims (or `bytes` bytes of them),
  // and returns the file's path.
  std::string schreibeWbv(const std::string& name, const TWbvKopf& k, std::optional<size_t> bytes = {}) const {
    const size_t spalten = WetterSpaltennamen(k.Spalten.bytes()).size();
    const size_t stunden = static_cast<size_t>(std::max<int64_t>(0, int64_t{k.LetzteStunde} - k.ErsteStunde + 1));
    std::vector<float> saetze;
    for (size_t i = 0; i < std::min<size_t>(stunden, 9000); ++i)
      for (size_t c = 0; c < spalten; ++c) saetze.push_back(wert(i, c));
    std::string inhalt(reinterpret_cast<const char*>(&k), sizeof k);
    inhalt.append(reinterpret_cast<const char*>(saetze.data()), saetze.size() * sizeof(float));
    if (bytes) inhalt.resize(*bytes, '\0');
    return schreibe(name, inhalt);
  }

  // Sets the file's last modification to 15 June 2020 12:34:56 UTC, which is
  // the DOS date-time number 1355768924.
  static void setzeDateialter(const std::string& datei) {
    utimbuf zeit{1592224496, 1592224496};
    ASSERT_EQ(utime(datei.c_str(), &zeit), 0);
  }

 private:
  std::optional<std::string> m_tz;
};
