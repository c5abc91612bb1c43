// A small system for the tests of the year loop and of every component that
// needs a real year: synthetic weather, a system that steps its places in
// order, and probe components that count, ask for finer steps or fail.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/tests/beliebigeplaetze.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"

// Weather of a made-up site at 48° N: a yearly and a daily temperature wave
// and a clear-sky-like irradiance between 6:00 and 18:00.
class TTestWetter : public TStdKompNonUI {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (voll) {
      Kennung.Klassengruppe = "Wetter";
      Kennung.Klassenname = "TWetter";
    }
    if (!m_werte) {
      m_werte = std::make_unique<TStundenwerte>();
      for (int32_t h = 0; h < StundenImJahr; ++h) {
        const double tag = h / 24.0, stunde = h % 24;
        (*m_werte)[ReiheTemperatur * StundenImJahr + h] =
            9.0 - 10.0 * std::cos(2 * std::numbers::pi * (tag - 15) / 365.0) - 4.0 * std::cos(2 * std::numbers::pi * (stunde - 3) / 24.0);
        const double sonne = std::max(0.0, std::sin(std::numbers::pi * (stunde - 6) / 12.0));
        const double global = sonne * (550.0 - 350.0 * std::cos(2 * std::numbers::pi * (tag + 10) / 365.0));
        (*m_werte)[ReiheGlobal * StundenImJahr + h] = global;
        (*m_werte)[ReiheDirekt * StundenImJahr + h] = 0.6 * global;
        (*m_werte)[ReiheDiffus * StundenImJahr + h] = 0.4 * global;
        (*m_werte)[ReiheWind * StundenImJahr + h] = 3.0;
      }
      m_zeiger = m_werte.get();
    }
  }
  void getparams(TSatz daten) override {
    auto* satz = empfangeSatz<TWetterDaten>(daten);
    if (satz == nullptr) return;
    auto& w = *satz;
    w = TWetterDaten{};
    w.Breitengrad = 48.0 * std::numbers::pi / 180.0;
    w.Stundenwerte = &m_zeiger;
    w.Standort = "Teststadt";
  }
  bool getWetterort(void* daten) override {
    auto& auswahl = *static_cast<TWetterAuswahl*>(daten);
    auswahl.Wetterdatei = "test.wbv";
    auswahl.Standort = "Teststadt";
    return true;
  }
  double Temperatur(const TSimZeit& zeit) const {
    return (*m_werte)[ReiheTemperatur * StundenImJahr + (zeit.MinuteDesJahres / 60)];
  }

private:
  std::unique_ptr<TStundenwerte> m_werte;
  const TStundenwerte* m_zeiger = nullptr;
};

// A component with one written record (kind 2 once averaged: Wh) whose
// value the test chooses per step; it counts its steps and can ask for finer
// steps or produce a value that is no number.
class TSonde : public TStdKompNonUI {
public:
  std::function<double(const TSimZeit&)> Leistung = [](const TSimZeit&) { return 1000.0; };  // [W]
  std::function<bool(const TSimZeit&)> WillFeinschritt = [](const TSimZeit&) { return false; };
  int32_t Aufrufe = 0;           // rechne calls, discarded passes included
  std::vector<int32_t> Minuten;  // start minute of every call
  bool MinutenMerken = false;
  bool Sperrt = false;           // locks the system against finer steps before asking
  double Energie = 0;            // step state: energy of the kept passes [J]

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (voll) {
      Kennung.Klassengruppe = "Sonde";
      Kennung.Klassenname = "TSonde";
    }
    auto e = std::make_unique<Ergrec>();
    e->Langname = "Leistung";
    e->Kurzname = "Q-" + name;
    e->Einheit = 1;
    e->Ausgabe = ErgrecAusgeben;
    m_ergrecs.push_back(std::move(e));
    RegistriereSchrittzustand(&Energie, sizeof Energie);
  }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    if (voll) Energie = 0;
  }
  void rechne(const TSimZeit& zeit, void*) override {
    ++Aufrufe;
    if (MinutenMerken) Minuten.push_back(zeit.Zaehler);
    if (Sperrt) sperreFeinschritt(true);
    if (WillFeinschritt(zeit)) pruefeFeinschritt(zeit);
    const double p = Leistung(zeit);
    m_ergrecs[0]->Wert = p;
    Energie += p * 60.0 * zeit.Schritt;
  }
  Ergrec& E() { return *m_ergrecs[0]; }
};

// Steps its places in order and sums the step minutes in the base.
class TTestAnlage : public TStdSA {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdSA::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = "Solaranlagen";
    Kennung.Klassenname = "TTestAnlage";
  }
  // Appends a component made here; the first TTestWetter becomes the weather.
  template <typename T>
  T* Neu(const std::string& name) {
    auto* k = new T;
    ++Pfade().Urkompindex;
    k->init(true, name, nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(k);
    setzekomponenten();
    return k;
  }
  void setzekomponenten() override {
    Wetterkomponente = findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
  }
  // Whatever a test hangs in.
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  void initrechne(bool voll, void* daten) override {
    TStdSA::initrechne(voll, daten);
    fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.initrechne(voll, daten); });
  }
  void rechne(const TSimZeit& zeit, void*) override {
    fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.rechne(zeit, nullptr); });
    Schrittwerte.Schrittminuten = zeit.Schritt;
    TStdSA::rechne(zeit, &Schrittwerte);
  }
  void geturkompdata(uint8_t id, void* daten) override {
    TStdSA::geturkompdata(id, daten);
    if (id == DatenIdZeitschritt && Minutenmodus) *static_cast<int32_t*>(daten) = 1;
  }
  bool Minutenmodus = false;
  bool Thermosiphon = false;
  bool istThermosiphon() override { return Thermosiphon; }
  TErgrecListe& Ergebnisse() { return m_ergrecs; }
};

inline TTestAnlage* NeueTestAnlage() {
  auto* a = new TTestAnlage;
  ++Pfade().Urkompindex;
  a->init(true, "Testanlage", nullptr, nullptr, 0, 0);
  return a;
}
