// wwetageumgebung.h: hot water per floor under test. The floors and their
// group are made by a factory as the module manager would, with either the
// real consumer and heater (the heater replaced from the shipped library
// file, copied into the test's component folder) or stand-ins that report
// what a test sets and keep what the floor handed them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/presetlib/tests/presetumgebung.h"
#include "plugins/presetlib/wwetage.h"
#include "plugins/presetlib/wwetagegruppe.h"
#include "plugins/storagelib/brenner_mod.h"

// A stand-in of the class a floor's place takes, made by the shipped heater's
// manufacturer and type.
class TTestTeil : public TStdKomp {
 public:
  TTestTeil(const char* gruppe, const char* klasse) : m_gruppe(gruppe), m_klasse(klasse) {}
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKomp::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Name = name;
    Kennung.Klassengruppe = m_gruppe;
    Kennung.Klassenname = m_klasse;
    Kennung.Hersteller = "Standard";
    Kennung.Typ = "Gas-Durchlauferhitzer  - 22";
  }

 private:
  const char* m_gruppe;
  const char* m_klasse;
};

// The consumer of a floor: reports the design volumes and the draw a test
// sets; keeps what the floor handed it.
class TTestVerbraucher : public TTestTeil {
 public:
  TTestVerbraucher() : TTestTeil("Warmwasserverbraucher", "TWarmwasserverbraucher") {}
  void setparams(TSatz daten) override { Einstellung = *empfangeSatz<TWWVerbraucherEinstellung>(daten); }
  void initrechne(bool, void* daten) override {
    auto& a = *static_cast<TWWAuslegung*>(daten);
    Umgebung = a.Umgebungstemperatur;
    a.MaxTagesvolumen = MaxTagesvolumen;
    a.Tagesvolumen = Tagesvolumen;
    a.Solltemperatur = a.Solltemperatur2 = Solltemperatur;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TWWSchnittstelle*>(schritt);
    Vorlaeufe.push_back(s.Vorlauftemperatur);
    s.Solltemperatur = Solltemperatur;
    s.Zapfstrom = Zapfstrom;
    s.Kaltwassertemperatur = Kaltwasser;
    s.Lieferleistung = Zapfstrom * 4180 * (Solltemperatur - Kaltwasser);
    s.Bedarfsleistung = s.Lieferleistung;
  }
  void getmaininfo(TMainInfo& info) override {
    TWWVerbraucherInfo& v = info.WWVerbraucher[0];
    v.Lastprofil = Profil;
    v.Tagesvolumen = Tagesvolumen;
    v.Solltemperatur = Solltemperatur;
    v.Betriebstage = 365;
    info.EBedarfWW = Jahresbedarf;
    info.ELieferWW = Jahresbedarf / 2;
  }

  double MaxTagesvolumen = 0.2, Tagesvolumen = 0.16;  // [m³]
  double Solltemperatur = 60, Kaltwasser = 10;         // [°C]
  double Zapfstrom = 0;                                // [kg/s]
  double Jahresbedarf = 1000;                          // [J]
  std::string Profil = "Profil";
  TWWVerbraucherEinstellung Einstellung{};
  double Umgebung = -1;
  std::vector<double> Vorlaeufe;  // the supply temperature of each step [°C]
};

// The after-heater: reports the heat, efficiency and power a test sets and
// raises its outlet by 5 K every step, as state a repeated minute must undo.
class TTestKessel : public TTestTeil {
 public:
  TTestKessel() : TTestTeil("Kessel", "Tbrenner_mod") {}
  void initrechne(bool, void* daten) override { Auslegung = *static_cast<TKesselAuslegung*>(daten); }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& k = *static_cast<TKesselSchritt*>(schritt);
    Schritte.push_back(k);
    k.TVorlauf += 5;
    k.Waerme = k.Brennerwaerme = Waerme;  // its water holds nothing back
    k.Nutzungsgrad = Nutzungsgrad;
    k.Betriebstag = 1;
  }
  void getmaininfo(TMainInfo& info) override {
    info.KesselLeistung = Leistung;
    info.EKessel = Leistung / 10;
    info.EprimaerKessel = Leistung / 8;
    info.Brennstoffbedarf = Leistung / 100;
    info.KesselHersteller = Kennung.Hersteller.str();
    info.KesselTyp = Kennung.Typ.str();
  }

  double Waerme = 0, Nutzungsgrad = 0.8, Leistung = 22000;
  TKesselAuslegung Auslegung{};
  std::vector<TKesselSchritt> Schritte;  // as handed in
};

// Which consumer and heater the factory makes.
inline bool& MitAttrappen() {
  static bool attrappen = false;
  return attrappen;
}

inline TAbstractKomp* EtagenFabrik(const std::string& gruppe, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (GleichOhneGross(klasse, "TWW_etage")) k = new TWW_Etage;
  else if (GleichOhneGross(klasse, "TWWEtageWUES_4")) k = new TWW_EtagenWUES;
  else if (MitAttrappen() && GleichOhneGross(klasse, "TWarmwasserverbraucher")) k = new TTestVerbraucher;
  else if (MitAttrappen() && GleichOhneGross(klasse, "Tbrenner_mod")) k = new TTestKessel;
  else if (GleichOhneGross(klasse, "Tbrenner_mod")) k = new Tbrenner_mod;
  else return PresetFabrik(gruppe, klasse);
  ++Pfade().Urkompindex;
  return k;
}

class WWEtageTest : public PresetTest {
 protected:
  void SetUp() override {
    PresetTest::SetUp();
    const std::filesystem::path kessel = std::filesystem::path(pfad("komponenten")) / UnterOrdner().KesselOrdner;
    const std::filesystem::path mitgeliefert = std::filesystem::path(QUEL_PROGRAMM_DIR) / "Database/Components" /
                                               UnterOrdner().KesselOrdner / EtagenkesselDatei;
    std::filesystem::create_directories(kessel);
    std::error_code fehler;  // without the library file the floors keep the heater they made
    std::filesystem::copy_file(mitgeliefert, kessel / EtagenkesselDatei, fehler);
    // The heaters take their fuel from the fuels database.
    std::filesystem::create_directories(pfad("programm/bin"));
    std::filesystem::copy_file(QUEL_BRENNSTOFFDATENBANK, pfad("programm/bin/primaerenergie.sqlite"));
    KopiereBrennstoffdatenbank();
    m_fabrik = SetzeKomponentenFabrik(EtagenFabrik);
  }
  void TearDown() override {
    if (gruppe != nullptr) Freigeben(gruppe);
    SetzeKomponentenFabrik(m_fabrik);
    MitAttrappen() = false;
    PresetTest::TearDown();
  }
  // A new group, with stand-ins for consumers and heaters when asked.
  TWW_EtagenWUES& neueGruppe(bool attrappen) {
    MitAttrappen() = attrappen;
    gruppe = NeueKomponente<TWW_EtagenWUES>("");
    return *gruppe;
  }
  TWW_Etage& etage(size_t platz) const { return *dynamic_cast<TWW_Etage*>(gruppe->Etage(platz)); }
  TTestVerbraucher& verbraucher(size_t platz) const {
    return *dynamic_cast<TTestVerbraucher*>(etage(platz).Verbraucher());
  }
  TTestKessel& kessel(size_t platz) const { return *dynamic_cast<TTestKessel*>(etage(platz).Kessel()); }

  TWW_EtagenWUES* gruppe = nullptr;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};
