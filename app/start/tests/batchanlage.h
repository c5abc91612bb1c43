// batchanlage.h: the small systems the batch simulation is tested with: the
// year-loop test system with synthetic weather and probes, built into a test
// plug-in (batchplugin.cpp) and into the tests that write its variant files.
#pragma once

#include <limits>

#include "plugins/basis/tests/testanlage.h"

// The test system; it also asks its components whether they can run.
class TBatchAnlage : public TTestAnlage {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestAnlage::init(voll, name, fenster, owner, x, y);
    if (voll) Kennung.Klassenname = "TBatchAnlage";
  }
  void vorausrechne(void* daten, bool& bereit, void* lage) override {
    fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.vorausrechne(daten, bereit, lage); });
  }
};

// A component that cannot run, as a weather component whose file is gone.
class TNichtBereit : public TStdKompNonUI {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = "Sonde";
    Kennung.Klassenname = "TNichtBereit";
  }
  void vorausrechne(void*, bool& bereit, void*) override { bereit = false; }
};

// A probe whose power is no number, which ends a run with a calculation error.
class TFehlerSonde : public TSonde {
 public:
  TFehlerSonde() {
    Leistung = [](const TSimZeit&) { return std::numeric_limits<double>::quiet_NaN(); };
  }
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TSonde::init(voll, name, fenster, owner, x, y);
    if (voll) Kennung.Klassenname = "TFehlerSonde";
  }
};

// A probe whose step fails on 1 February at 12:00, reported as the systems
// report a fault inside their step, and then goes on.
class TRechenfehlerSonde : public TSonde {
 public:
  static constexpr int32_t Fehlerminute = 31 * 1440 + 12 * 60;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TSonde::init(voll, name, fenster, owner, x, y);
    if (voll) Kennung.Klassenname = "TRechenfehlerSonde";
  }
  void rechne(const TSimZeit& zeit, void* daten) override {
    TSonde::rechne(zeit, daten);
    if (zeit.Zaehler <= Fehlerminute && Fehlerminute < zeit.Zaehler + zeit.Schritt) meldeRechenfehler(0, zeit);
  }
};

// A probe whose power is finite in every step but whose sums over the year
// overflow.
class TUeberlaufSonde : public TSonde {
 public:
  TUeberlaufSonde() {
    Leistung = [](const TSimZeit&) { return 1e305; };
  }
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TSonde::init(voll, name, fenster, owner, x, y);
    if (voll) Kennung.Klassenname = "TUeberlaufSonde";
  }
};
