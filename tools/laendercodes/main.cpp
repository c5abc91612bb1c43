// laendercodes: writes the country list of the weather picker, one line
// "ISO alpha-3 code=name" per country, from Debian's iso-codes data. The
// names are German through iso-codes' own message catalogue when it is
// given and readable, else English; a country's common name is preferred
// to its formal one ("Bolivien", not "Bolivien, Plurinationaler Staat").
//
//   laendercodes <iso_3166-1.json> <iso_3166-1.mo or ""> <output>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/sprachen/mokatalog.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "laendercodes <iso_3166-1.json> <iso_3166-1.mo or \"\"> <output>\n";
    return 2;
  }
  try {
    std::ifstream json(argv[1]);
    if (!json) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const nlohmann::json daten = nlohmann::json::parse(json);
    std::optional<TMoKatalog> katalog;
    if (*argv[2] != '\0') {
      try {
        katalog = TMoKatalog::Lade(argv[2]);
      } catch (const std::exception& fehler) {
        std::cerr << "laendercodes: " << fehler.what() << ", English names\n";
      }
    }
    std::ostringstream text;
    for (const nlohmann::json& land : daten.at("3166-1")) {
      const std::string code = land.at("alpha_3").get<std::string>();
      std::string name = land.value("common_name", land.at("name").get<std::string>());
      if (katalog)
        if (const std::string* deutsch = katalog->Suche(name)) name = *deutsch;
      text << code << '=' << name << "\r\n";
    }
    std::ofstream aus(argv[3], std::ios::binary);
    aus << text.str();
    if (!aus.flush()) throw std::runtime_error(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& fehler) {
    std::cerr << "laendercodes: " << fehler.what() << '\n';
    return 1;
  }
  return 0;
}
