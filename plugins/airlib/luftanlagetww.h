// luftanlagetww.h: the solar air system with hot water.
//
// The air-collector circuit blows its air into the building while the
// building asks for heat and the air leaving the collectors stood above
// the fan's switch-off difference (heating mode); otherwise the air runs
// in a closed loop through an air-to-water heat exchanger whose water
// charges the lower coil of a bivalent hot-water store (hot-water mode),
// while the store stays below the circuit's maximum store temperature. The
// boiler heats the store's upper coil and the building's heating; the
// consumer draws from the store. In hot-water mode the circuit and the
// exchanger are computed up to three times in a minute, until the air
// leaving the exchanger is within 0.05 K of the air the circuit took in.
#pragma once

#include <array>

#include "foundation/komponenten/schrittzustand.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

enum TLuftanlageWWPlatz : size_t { LuftPlatzVerbraucher = 4, LuftPlatzSpeicher = 5, LuftPlatzWT = 6 };

inline constexpr std::array<TPlatzregel, 7> SAAirTWWPlaetze = {{
    {"Wetter", "TWetter", ""},
    {"solarair", "QuelarAirCircuit", "Solarkreis", true},
    {"BuildingModels", "TBuilding", "GebaEude", true},
    {"Kessel", "Tbrenner_mod", "Heizkessel"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher"},
    {"externerWT", "TexternerWT", "Luft-Wasser WaErmetauscher", true},
}};

class TSAAirTWW : public TLuftanlage {
 public:
  enum TErgebnis : size_t {
    ErgEinsparung,
    ErgCO2,
    ErgNutzungsgrad,
    ErgDeckung,
    ErgSolar,
    ErgTLuft,
    ErgSolarHzg,
    ErgSolarWW,
    ErgLufthzg,
    ErgKesselSpeicher,
    ErgKesselHzg,
    ErgZusatz,
    ErgDeckungWW,
    ErgDeckungHzg,
  };
  // The records of the hot-water side, registered with the year loop.
  struct TWarmwassersaetze {
    TWWSchnittstelle Verbraucher{};
    TWWSpeicherRechendaten Speicher{};
    TexternerWTSchritt WT{};
  };
  static constexpr int MaxDurchlaeufe = 3;
  static constexpr double Durchlaufgenauigkeit = 0.05;  // [K]

  // The block and the fourteen results; the full form also the identity
  // of airlib's row 2 and the seven places made through the component
  // factory (a place that cannot be made stays empty).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's; mode 0 with the hot water's service flag; mode 4 also the
  // template's heat exchanger from the component library's heat-exchanger
  // folder, with a message when it cannot be loaded (the exchanger stays).
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The places; the consumer's options, the store's cleared options and
  // the exchanger told it exchanges air to water.
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override { return SAAirTWWPlaetze; }
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // As the air heating system's, with the consumer, the store and the
  // exchanger, and the boiler always started: it heats the store too.
  void initrechne(bool voll, void* daten) override;
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void getmaininfo(TMainInfo& info) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  // The boiler's flow through the store's upper coil [kg/s] and the water
  // flow through the exchanger [kg/s], of the run's start.
  double Ladestrom() const { return m_ladestrom; }
  double Wasserstrom() const { return m_wasserstrom; }
  // The passes of the last step.
  int Durchlaeufe() const { return m_durchlaeufe; }
  TAbstractKomp* Warmwasserverbraucher = nullptr;
  TAbstractKomp* WWspbiv = nullptr;
  TAbstractKomp* WT = nullptr;

 private:
  bool vollstaendig() const override;
  void minutenschritt(const TSimZeit& zeit);
  bool pruefeHeizbetrieb(const TSimZeit& zeit);
  void rechneLuftkreis(bool heizen, const TSimZeit& zeit);
  void rechneWaermetauscher(bool aktiv, const TSimZeit& zeit);
  void rechneSpeicher(const TSimZeit& zeit);
  void rechneGebaeude(bool heizen, const TSimZeit& zeit);
  void rechneKessel(const TSimZeit& zeit);
  void setzeErgebnisse(bool heizen);
  void fuelleEnergiebilanz(TEnergiebilanz& w) override;
  void pruefeWarmwasser(Bilanzpruefsatz& satz, const std::function<double(const std::string&)>& wert) const override;

  TWarmwassersaetze m_ww{};
  TWWVerbraucherEinstellung m_einstellung{};
  TWWAuslegung m_verbraucherAuslegung{};
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  TexternerWTStart m_wtStart{};
  double m_ladestrom = 0.0;    // [kg/s]
  double m_wasserstrom = 0.0;  // [kg/s]
  int m_durchlaeufe = 0;
  // The circuit's state at the start of a minute, for its passes.
  TSchrittzustandsspeicher m_kreiszustand;
};
