// presetumgebung.h: a fixture for the tests of the weather and load
// components: a folder of its own standing in for the program, weather,
// library, user and units folders (the shipped default units table as the
// user's), messages recorded, and a factory that makes this plug-in's
// components as the module manager would.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/tests/testordner.h"
#include "plugins/presetlib/lastgang.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterkomp2.h"

inline TAbstractKomp* PresetFabrik(const std::string&, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (GleichOhneGross(klasse, "TWetter")) k = new TWetter;
  else if (GleichOhneGross(klasse, "TLastgang")) k = new TLastgang;
  else if (GleichOhneGross(klasse, "TWarmwasserverbraucher")) k = new TWarmwasserverbraucher;
  if (k != nullptr) ++Pfade().Urkompindex;
  return k;
}

// Makes a component of the class and initialises it in full.
template <typename T>
T* NeueKomponente(const std::string& name) {
  auto* k = new T;
  ++Pfade().Urkompindex;
  k->init(true, name, nullptr, nullptr, 0, 0);
  return k;
}

template <typename T>
void Freigeben(T*& k) {
  TAbstractKomp* a = k;
  GibKomponenteFrei(a);
  k = nullptr;
}

// The rows of a component's report section as lists of attribute values.
inline std::vector<std::vector<std::string>> berichtszeilen(TAbstractKomp& k) {
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  k.SchreibeBericht(bericht);
  std::vector<std::vector<std::string>> zeilen;
  for (pugi::xml_node z : bericht.child("Gruppe").child("Felder").children("Zeilen")) {
    std::vector<std::string>& werte = zeilen.emplace_back();
    for (pugi::xml_attribute a : z.attributes()) werte.emplace_back(a.value());
  }
  return zeilen;
}

// A clear-sky-like irradiance from 6:00 to 18:00 of hour h of the year [W/m²].
inline double sonnig(int h) { return std::max(0.0, 600.0 * std::sin(std::numbers::pi * (h % 24 - 6) / 12.0)); }

class PresetTest : public TestMitOrdner {
protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_pfade = {Pfade().Programmpfad, Pfade().Wetterpfad, Pfade().Komponentenpfad, Pfade().Benutzerpfad,
               Pfade().Einheitenpfad, Pfade().Temppfad,     Pfade().Profilpfad};
    std::filesystem::copy_file(QUEL_EINHEITENTABELLE, pfad("einheiten.txt"));
    for (const char* o : {"programm", "wetter", "komponenten", "profile/Consumption"}) std::filesystem::create_directories(ordner / o);
    Pfade().Programmpfad = pfad("programm/");
    Pfade().Wetterpfad = pfad("wetter/");
    Pfade().Komponentenpfad = pfad("komponenten/");
    Pfade().Profilpfad = pfad("profile/");
    Pfade().Benutzerpfad = Pfade().Einheitenpfad = Pfade().Temppfad = ordner.string() + "/";
    m_fabrik = SetzeKomponentenFabrik(PresetFabrik);
  }
  void TearDown() override {
    SetzeKomponentenFabrik(m_fabrik);
    Pfade().Programmpfad = m_pfade[0];
    Pfade().Wetterpfad = m_pfade[1];
    Pfade().Komponentenpfad = m_pfade[2];
    Pfade().Benutzerpfad = m_pfade[3];
    Pfade().Einheitenpfad = m_pfade[4];
    Pfade().Temppfad = m_pfade[5];
    Pfade().Profilpfad = m_pfade[6];
    TestMitOrdner::TearDown();
  }

  // Writes a binary weather file of 8,760 hours below the test folder: the
  // columns "T;G;WGS" (or "T;G"), hour h (from 0) with the temperature,
  // irradiance and wind that the functions give, at a site of the latitude
  // and longitude (west positive) in Central European Time. `kopf` may
  // change the header afterwards.
  std::string schreibeWetter(const std::string& name, std::function<double(int)> temperatur,
                             std::function<double(int)> global, bool mitWind = true, double breite = 48.0,
                             double laenge = -10.0, std::function<void(TWbvKopf&)> kopf = {}) const {
    const std::string datei = schreibeSpalten(
        name, mitWind ? "T;G;WGS" : "T;G",
        [&](int h) {
          std::vector<float> werte = {static_cast<float>(temperatur(h)), static_cast<float>(global(h))};
          if (mitWind) werte.push_back(2.5f);
          return werte;
        },
        breite, laenge);
    if (kopf) AendereWbvKopf(datei, kopf);
    return datei;
  }
  // Likewise with the columns `spalten` (names separated by ";"), hour h
  // holding the values `werte` gives, one for each column.
  std::string schreibeSpalten(const std::string& name, const std::string& spalten,
                              const std::function<std::vector<float>(int)>& werte, double breite = 48.0,
                              double laenge = -10.0) const {
    TWetterKomp2 speicher;
    speicher.Standort = "Testort";
    speicher.ErsteStunde = 1;
    speicher.LetzteStunde = StundenImJahr;
    speicher.Breite = breite;
    speicher.Laenge = laenge;
    speicher.Zeitzone = -1;
    for (int h = 0; h < StundenImJahr; ++h) {
      const std::vector<float> stunde = werte(h);
      speicher.AnzahlSpalten = static_cast<int32_t>(stunde.size());
      speicher.Daten.insert(speicher.Daten.end(), stunde.begin(), stunde.end());
    }
    const std::string datei = pfad(name);
    std::filesystem::create_directories(std::filesystem::path(datei).parent_path());
    speicher.SchreibeWbv(datei, spalten, WbvStempel);
    return datei;
  }

private:
  std::array<std::string, 7> m_pfade;
  TKomponentenFabrik m_fabrik = nullptr;
};
