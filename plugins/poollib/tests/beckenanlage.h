// A year of one pool in the test system: the system's weather component on
// the shipped weather file and a driver that plays the pool system's part,
// handing the pool the weather and, every step, its coupling record with the
// streams a test scripts (none by default). The year loop sums the pool's
// results as it sums a system's.
#pragma once

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/tests/beliebigeplaetze.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/presetlib/wetter.h"

class TBeckentreiber : public TStdKompNonUI {
 public:
  TSchwimmbad* Becken = nullptr;
  TWetterDaten Wetter;
  SchwimmbadStartwerte Start;
  SchwimmbadKopplung K;
  // Sets the streams of the step into K before the pool's step; nullptr: none.
  void (*Stroeme)(const TSimZeit& zeit, SchwimmbadKopplung& k) = nullptr;
  // Sees every step after the pool's, with the pool's last step; empty: none.
  // A minute the year loop repeats is seen again.
  std::function<void(const TSimZeit& zeit, const TSchwimmbad& becken)> NachSchritt;
  double TBeckenMax = 0;  // the highest water temperature of the year [°C]

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = "Beckentreiber";
    Kennung.Klassenname = "TBeckentreiber";
    Becken = new TSchwimmbad;
    ++Pfade().Urkompindex;
    Becken->init(true, "Schwimmbad", nullptr, this, 0, 0);
    Becken->setzedefaultwerte(0, nullptr);
    fuegeUnterkomponenteHinzu(Becken);
  }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    getSystem()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "")->getparams(&Wetter);
    Becken->seturkompdata(DatenIdWetter, &Wetter);
    Becken->initrechne(voll, &Start);
    bool bereit = true;
    Becken->vorausrechne(&Wetter, bereit, nullptr);
    K = SchwimmbadKopplung{};
    K.tRuecklauf = Start.sollTemp;
    K.tBecken = K.tBeckenAus = Start.tStart;
    TBeckenMax = Start.tStart;
  }
  void rechne(const TSimZeit& zeit, void*) override {
    if (Stroeme != nullptr) Stroeme(zeit, K);
    Becken->rechne(zeit, &K);
    TBeckenMax = std::max(TBeckenMax, K.tBecken);
    if (NachSchritt) NachSchritt(zeit, *Becken);
  }
};

// The test system with the shipped weather and one driven pool.
class TBeckenanlage {
 public:
  TBeckenanlage() {
    m_wetterpfad = Pfade().Wetterpfad;
    Pfade().Wetterpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/";
    Anlage = NeueTestAnlage();
    auto* wetter = Anlage->Neu<TWetter>("Wetter");
    bool bereit = false;
    wetter->vorausrechne(nullptr, bereit, nullptr);
    Bereit = bereit;
    Treiber = Anlage->Neu<TBeckentreiber>("Treiber");
  }
  ~TBeckenanlage() {
    TAbstractKomp* a = Anlage;
    GibKomponenteFrei(a);
    Pfade().Wetterpfad = m_wetterpfad;
  }
  TBeckenanlage(const TBeckenanlage&) = delete;
  TBeckenanlage& operator=(const TBeckenanlage&) = delete;

  SchwimmbadParameter& Parameter() { return Treiber->Becken->Parameter; }
  // One annual run in `schritt`-minute steps with hourly rows.
  void rechneJahr(int32_t schritt = 6) {
    Anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    lauf.Schritt = schritt;
    lauf.Ausgabeintervall = 60;
    Anlage->simuliere(lauf);
  }
  // The annual value of a pool result [Wh for the energies]; a ratio as its
  // first series over its second.
  double jahr(const char* kurzname) const { return Treiber->Becken->findeErgrecKurz(kurzname)->Jahr; }
  double quotient(const char* kurzname) const {
    const Ergrec& e = *Treiber->Becken->findeErgrecKurz(kurzname);
    return e.Jahr2 != 0.0 ? e.Jahr / e.Jahr2 : 0.0;
  }

  TTestAnlage* Anlage = nullptr;
  TBeckentreiber* Treiber = nullptr;
  bool Bereit = false;

 private:
  std::string m_wetterpfad;
};
