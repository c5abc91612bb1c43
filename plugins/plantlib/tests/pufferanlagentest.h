// pufferanlagentest.h: the fixture the tests of a buffer system with
// stand-ins share, on the stand-ins' system fixture: the factory `Fabrik`
// in place with nothing left out, the system of type `Anlage` made through
// it with its defaults, set up for a run, and its records as raw bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

template <class Anlage, class Fabrik = TPufferFabrik>
class TPufferanlagenTest : public AttrappenAnlageTest {
 protected:
  void SetUp() override {
    Fabrik::Fehlend.clear();
    AttrappenAnlageTest::SetUp();
  }
  TKomponentenFabrik fabrik() const override { return &Fabrik::Erzeuge; }

  // A new system of `klasse` called `name` with its defaults; the boiler in
  // `kesselplatz` (none for a system without a boiler), when it is there,
  // burns the test oil.
  Anlage& erzeugePufferanlage(const char* klasse, const char* name, std::optional<size_t> kesselplatz) {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", klasse);
    m_anlage->init(true, name, nullptr, nullptr, 0, 0);
    m_anlage->setzedefaultwerte(0, nullptr);
    if (kesselplatz && m_anlage->getUnterkomponenten()[*kesselplatz])
      platz<TAttrappeKessel>(*kesselplatz).Brennstoff = Testoel();
    return anlage();
  }
  Anlage& anlage() { return static_cast<Anlage&>(*m_anlage); }
  // The system prepared (it must be ready) and set up for a run.
  Anlage& eingerichtet() {
    bereiteVor();
    return anlage();
  }
  static std::vector<uint8_t> bytes(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    return {b, b + n};
  }
};
