// Small component classes and a factory for the tests of the component model.
#pragma once

#include <array>
#include <cstring>
#include <string>

#include "foundation/anlagen/systemblock.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/tests/beliebigeplaetze.h"

struct TTestParameter {
  double Wert;
  int32_t Zahl;
  uint8_t Bytes[20];
};

// A component with a parameter block and a configurable number of result
// records (unit code 2, written). Its places take any component.
class TTestKomp : public TUrKomp {
public:
  static inline int AnzahlErgrecs = 2;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TUrKomp::init(voll, name, fenster, owner, x, y);
    Parameterblock = &Parameter;
    Kennung.Parametergroesse = sizeof Parameter;
    for (int i = 0; i < AnzahlErgrecs; ++i) {
      auto e = std::make_unique<Ergrec>();
      e->Langname = "Leistung " + std::to_string(i);
      e->Kurzname = "P" + std::to_string(i);
      e->Einheit = 2;
      e->Ausgabe = ErgrecAusgeben;
      m_ergrecs.push_back(std::move(e));
    }
    if (!voll) return;
    Kennung.Klassengruppe = Gruppe();
    Kennung.Klassenname = Klasse();
  }
  void setzedefaultwerte(int32_t modus, void* daten) override {
    Parameter = TTestParameter{1.5, 7, {}};
    TUrKomp::setzedefaultwerte(modus, daten);
  }
  // Columns of a component table: the names end in a TAB, the values do not.
  void fuelleParameterliste(bool namen) override {
    TUrKomp::fuelleParameterliste(namen);
    if (namen) m_parameternamen = {"Wert\t", "Zahl\t"};
    else m_parameternamen = {ZahlTextPunkt(Parameter.Wert), std::to_string(Parameter.Zahl)};
  }
  virtual const char* Gruppe() const { return "Test"; }
  virtual const char* Klasse() const { return "TTestKomp"; }
  // The take-over flag a system change asks for; not stored.
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override {
    TUrKomp::getAnzeigename(flag, text, maxLaenge);
    flag = Uebernehmbar;
  }

  // Hangs a new component into the next place (nullptr: an empty place).
  void Haenge(TAbstractKomp* k) { fuegeUnterkomponenteHinzu(k); }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }

  TTestParameter Parameter{};
  bool Uebernehmbar = false;
};

// A system: group "Solaranlagen", with a system block.
class TTestSystem : public TTestKomp {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestKomp::init(voll, name, fenster, owner, x, y);
    Systemblock = &Block;
    Kennung.Systemblockgroesse = SystemblockGroesse;
  }
  const char* Gruppe() const override { return "Solaranlagen"; }
  const char* Klasse() const override { return "TTestSystem"; }
  TSystemdaten Block{};
};

// A written result record with its annual values, appended to the component's list.
inline Ergrec& HaengeErgrecAn(TAbstractKomp& k, const char* kurzname, uint8_t einheit, double jahr, double jahr2) {
  auto e = std::make_unique<Ergrec>();
  e->Kurzname = kurzname;
  e->Einheit = einheit;
  e->Jahr = jahr;
  e->Jahr2 = jahr2;
  e->Ausgabe = ErgrecAusgeben;
  Ergrec& r = *e;
  k.getErgrecListe().push_back(std::move(e));
  return r;
}

// A component with declared places: the first takes any class of group
// "Test", the second only the class TTestKomp; there are no more.
class TTestHalter : public TTestKomp {
public:
  static constexpr TPlatzregel Regeln[] = {{"Test", "TTestKomp", "Erster"}, {"Test", "TTestKomp", "Zweiter", true}};
  std::span<const TPlatzregel> Platzregeln() const override { return Regeln; }
  const char* Klasse() const override { return "TTestHalter"; }
};

// The factory of the tests; counts live components as the module manager does.
inline TAbstractKomp* TestFabrik(const std::string&, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  const std::string gross = Grossbuchstaben(klasse);
  if (gross == "TTESTKOMP") k = new TTestKomp;
  else if (gross == "TTESTSYSTEM") k = new TTestSystem;
  else if (gross == "TTESTHALTER") k = new TTestHalter;
  if (k) ++Pfade().Urkompindex;
  return k;
}

template <typename T>
T* NeueTestKomponente(const std::string& name, TAbstractKomp* owner = nullptr) {
  auto* k = static_cast<T*>(TestFabrik("", T().Klasse()));
  k->init(true, name, nullptr, owner, 0, 0);
  return k;
}

// Installs the test factory for the lifetime of the object.
struct MitTestFabrik {
  MitTestFabrik() : vorher(SetzeKomponentenFabrik(&TestFabrik)) {}
  ~MitTestFabrik() { SetzeKomponentenFabrik(vorher); }
  TKomponentenFabrik vorher;
};
