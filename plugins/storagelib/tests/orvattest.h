// The catalogue tank base for the tests: its run state open, and a fixture
// with a temporary user folder, recorded message boxes and new tanks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/tests/orvatklasse.h"
#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/tests/fremderblock.h"
#include "plugins/storagelib/tests/gleichmaessig.h"

class TOffenerOrvatSpeicher : public TGleichmaessig<TMitFremdemBlock<TOrvatSpeicherR>> {
 public:
  using TOrvatSpeicherR::Anschlusstabelle;
  using TOrvatSpeicherR::AnzahlAnschluesse;
  using TOrvatSpeicherR::AnzahlFuehler;
  using TOrvatSpeicherR::AnzahlSpeicher;
  using TOrvatSpeicherR::AnzeigeRandOben;
  using TOrvatSpeicherR::AnzeigeRandUnten;
  using TOrvatSpeicherR::Fuehlertabelle;
  using TOrvatSpeicherR::Gesamtverlust;
  using TOrvatSpeicherR::Hoehe;
  using TOrvatSpeicherR::m_texte;
  using TOrvatSpeicherR::mitKorrektur;
  using TOrvatSpeicherR::mitWT2;
  using TOrvatSpeicherR::mitWT3;
  using TOrvatSpeicherR::Schichtleitung;
  using TOrvatSpeicherR::UAAnschluesse;
  using TOrvatSpeicherR::UADeckel;
  using TOrvatSpeicherR::UAWand;
  using TOrvatSpeicherR::Volumen;

};

class OrvatUmgebung : public BrennstoffUmgebung {
 protected:
  // A new tank with every default.
  static std::unique_ptr<TOffenerOrvatSpeicher> neu() {
    auto s = std::make_unique<TOffenerOrvatSpeicher>();
    s->init(true, "Katalogspeicher", nullptr, nullptr, 0, 0);
    s->setzedefaultwerte(0, nullptr);
    return s;
  }
  // A new tank of one of the two classes with every default.
  template <typename T>
  static std::unique_ptr<TOffeneOrvatKlasse<T>> neuKlasse(const std::string& name = "Katalogspeicher") {
    auto s = std::make_unique<TOffeneOrvatKlasse<T>>();
    s->init(true, name, nullptr, nullptr, 0, 0);
    s->setzedefaultwerte(0, nullptr);
    return s;
  }
  // The tank with only the circuits at the given positions of the flags.
  static void schalte(TOrvatSpeicherR& s, const std::vector<int>& kreise) {
    OrvatKonfiguration satz{};
    for (int k : kreise) satz.Kreisflags[k] = 1;
    s.setparams(&satz);
  }
};
