// attrappe.h: the frame of the tests that follow a system through its steps
// with stand-ins for its components: a stand-in of a given role with result
// records of given short names, and a test that makes systems through a
// factory of such stand-ins.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/tests/beliebigeplaetze.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/stdkomp.h"

// A component of the given role with result records of these short names
// (kind 1, always written).
class TAttrappe : public TStdKompNonUI {
 public:
  TAttrappe(const char* gruppe, const char* klasse, std::vector<std::string> ergebnisse)
      : m_gruppe(gruppe), m_klasse(klasse), m_ergebnisse(std::move(ergebnisse)) {}

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    for (const std::string& kurz : m_ergebnisse) fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, kurz, kurz, 0);
    if (!voll) return;
    Kennung.Klassengruppe = m_gruppe;
    Kennung.Klassenname = m_klasse;
  }
  // The record of that short name, which the test sets.
  Ergrec& E(const std::string& kurzname) { return *findeErgrecKurz(kurzname); }
  // Keeps where it was drawn; its picture is 100 x 60 pixels.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) override {
    Gezeichnet = ursprung;
    untenRechts = {ursprung.X + 100, ursprung.Y + 60};
  }
  TPunkt Gezeichnet{-1, -1};
  void haenge(TAbstractKomp* k) { fuegeUnterkomponenteHinzu(k); }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }

 private:
  const char* m_gruppe;
  const char* m_klasse;
  std::vector<std::string> m_ergebnisse;
};

// Systems made through the factory of a test's stand-ins, in debug mode
// without a log file, so that debug messages are recorded.
class AttrappenFabrikTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    m_vorherigeFabrik = SetzeKomponentenFabrik(fabrik());
  }
  // The factory of the test's stand-ins.
  virtual TKomponentenFabrik fabrik() const = 0;
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeProgrammDatei("");
    TestMitOrdner::TearDown();
  }
  // The stand-in in place i, which must be one of type T: a test asking for
  // another type fails here instead of reading a stand-in of another kind.
  template <typename T>
  T& platz(size_t i) {
    auto* teil = dynamic_cast<T*>(m_anlage->getUnterkomponenten().at(i).get());
    if (teil == nullptr) throw std::logic_error("place " + std::to_string(i) + " holds no stand-in of the type asked for");
    return *teil;
  }
  void bereiteVor() {
    bool bereit = true;
    m_anlage->vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    m_anlage->initrechne(true, nullptr);
  }
  static TSimZeit zeitpunkt(int32_t minute, int32_t schritt) {
    TSimZeit zeit;
    SetzeMinute(minute, zeit);
    zeit.Schritt = schritt;
    return zeit;
  }
  double wert(size_t i) { return m_anlage->getErgrecListe()[i]->Wert; }
  double wert2(size_t i) { return m_anlage->getErgrecListe()[i]->Wert2; }

  TAbstractKomp* m_anlage = nullptr;

 private:
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};
