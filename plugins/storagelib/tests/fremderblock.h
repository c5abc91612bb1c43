// A component for the tests that saves itself with a block of another
// layout, as an older file holds it, to test its conversion.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/komponenten/komponentenpuffer.h"

template <typename Basis>
class TMitFremdemBlock : public Basis {
 public:
  // Saves the component with `block` in place of its parameter block.
  void speichernMit(std::vector<uint8_t>& block, TKomponentenpuffer& puffer) {
    void* eigener = this->Parameterblock;
    const int32_t groesse = this->Kennung.Parametergroesse;
    this->Parameterblock = block.data();
    this->Kennung.Parametergroesse = static_cast<int32_t>(block.size());
    this->speichern(puffer);
    this->Parameterblock = eigener;
    this->Kennung.Parametergroesse = groesse;
  }
  // Loads into `ziel` what this component saves, with `block` in place of
  // its parameter block, or with its own when `block` is null.
  void speichereNach(Basis& ziel, std::vector<uint8_t>* block = nullptr) {
    TKomponentenpuffer puffer;
    if (block != nullptr)
      speichernMit(*block, puffer);
    else
      this->speichern(puffer);
    puffer.ZurueckAuf(0);
    ziel.laden(false, nullptr, puffer, nullptr);
  }
};
