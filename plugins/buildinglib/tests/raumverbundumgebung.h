// raumverbundumgebung.h: the fixture of the room group's tests: the bases'
// folders and recorded messages, the building module's state as the
// library loads it (put back afterwards), the temporary working folder, and
// groups initialised in full and named.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plugins/basis/tests/basisumgebung.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/raumverbund.h"

// A component factory that makes room groups only.
inline TAbstractKomp* Raumverbundfabrik(const std::string& gruppe, const std::string& klasse) {
  return gruppe == "Raumverbundmodelle" && klasse == "TRaumverbund" ? new TRaumverbund : nullptr;
}

class RaumverbundUmgebung : public BasisUmgebung {
protected:
  void SetUp() override {
    BasisUmgebung::SetUp();
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
    std::filesystem::create_directories(pfad("temp"));
  }
  void TearDown() override {
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
    BasisUmgebung::TearDown();
  }

  TRaumverbund& neueGruppe(const std::string& name = "0") {
    auto& g = gruppen.emplace_back(new TRaumverbund);
    g->init(true, "", nullptr, nullptr, 0, 0);
    ShortString<255> n(name);
    g->setparams(&n);
    return static_cast<TRaumverbund&>(*g);
  }

  std::vector<TKomponentenPlatz> gruppen;
};
