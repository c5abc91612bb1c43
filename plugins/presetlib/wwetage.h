// wwetage.h: TWW_Etage, one apartment's transfer station on the common
// hot-water supply line of a multi-family building.
//
// The apartment draws its hot water (a TWarmwasserverbraucher, place 0)
// from the supply line through a gas once-through heater (a Tbrenner_mod,
// place 1), which lifts the water to the consumer's set temperature when
// the line is too cold. The station stores no heat and loses none; the
// supply power is what the draw takes from the line above the cold water.
// Floors are stepped only by their group (TWW_EtagenWUES), which hands them
// a TWWEtageAuslegung before the run and a TWWEtageSchritt every step.
//
// Water counts 4,180 J/(kg K) and 1 kg per litre.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/presetlib/wwetagesaetze.h"
#include "plugins/storagelib/kesselsaetze.h"

#pragma pack(push, 1)
// The saved parameters: reserved, zero in a new floor and kept as loaded.
struct TWWEtageParameter {
  uint8_t Reserve[256];
};
#pragma pack(pop)
QUEL_GROESSE(TWWEtageParameter, 256);

// The places of a floor: the consumer and its after-heater.
enum TWWEtagePlatzIndex : size_t { EtagePlatzVerbraucher, EtagePlatzKessel };
inline constexpr std::array<TPlatzregel, 2> WWEtagePlaetze = {{
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"Kessel", "Tbrenner_mod", "Heizkessel"},
}};

// The heater a new floor takes, in the boiler folder of the component
// library (two blanks before the dash).
inline constexpr const char* EtagenkesselDatei = "StandardGas-Durchlauferhitzer  - 22.kom";

class TWW_Etage : public TStdKomp {
 public:
  static constexpr int32_t Bildbreite = 170, Bildhoehe = 100;

  // Id 4: passed to the heater (its fuel record); id 12: the daily volume
  // of the last initrechne (a double, m³). No other id is answered.
  void geturkompdata(uint8_t id, void* daten) override;
  // The full form makes the consumer and the heater and then puts the
  // heater of EtagenkesselDatei in place of the one made (a missing or
  // damaged file is shown and leaves the one made).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The group hands an int32 (its detail index x 100 + the place), which
  // the floor does not use: its detail index comes from the group. A record
  // of another size raises QuelException.
  void setparams(TSatz daten) override;
  // The consumer's summary, then the heater's.
  void getmaininfo(TMainInfo& info) override;
  // 170 x 100 pixels: the supply pipe with the shut-off valve, the heater 20
  // right and 50 below the origin, the pipe to the consumer, the consumer
  // beside the heater.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The consumer's, without measured-data settings.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // `daten`: a TWWEtageAuslegung; nothing happens without one. Sizes the
  // heater for the consumer's largest day.
  void initrechne(bool voll, void* daten) override;
  // `schritt`: the group's TWWEtageSchritt.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TTrinkWWEtagedlg"; on OK the picture is made again.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;

  TAbstractKomp* Verbraucher() const { return m_verbraucher; }
  TAbstractKomp* Kessel() const { return m_kessel; }
  const TKesselAuslegung& Kesselauslegung() const { return m_kesselAuslegung; }
  const TKesselSchritt& Kesselschritt() const { return m_kesselSchritt; }
  const TWWSchnittstelle& Verbraucherschnittstelle() const { return m_schnittstelle; }

 private:
  TAbstractKomp* platz(size_t index) const;

  TWWEtageParameter m_parameter{};
  TAbstractKomp* m_verbraucher = nullptr;  // place 0; owned there
  TAbstractKomp* m_kessel = nullptr;       // place 1; owned there
  TWWVerbraucherEinstellung m_einstellung{};

  // Run state, not saved. The interface and step records carry the state a
  // step changes and are registered with the year loop.
  TWWAuslegung m_auslegung{};
  TWWSchnittstelle m_schnittstelle{};
  TKesselAuslegung m_kesselAuslegung{};
  TKesselSchritt m_kesselSchritt{};
  double m_umgebung = 0;      // air around the pipes [°C]
  double m_tagesvolumen = 0;  // daily volume of the last initrechne [m³]
};
