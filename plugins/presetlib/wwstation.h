// wwstation.h: the fresh-water station. Domestic hot water is heated on
// demand in an external plate heat exchanger by water taken from a buffer
// store, so no hot water is stored.
//
// The station holds a hot-water consumer (place 0) and the exchanger
// (place 1). Each step its owner hands it the store's supply temperature;
// the station works out the tap temperature it can reach (the set
// temperature, or 3 K below the supply), steps the consumer, lets the
// exchanger find the primary flow that heats the cold water (and, when the
// station serves it, the circulation return) to that temperature, and
// returns the primary flow and return temperature. The owner drives it
// with TWWStationAuslegung and TWWStationSchritt (wwstationsaetze.h).
//
// Under an owner of type "omniTAR" one of two fixed station models gives the
// exchanger its kA instead of the exchanger's own sizing.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/presetlib/wwrechnung.h"
#include "plugins/presetlib/wwstationsaetze.h"
#include "plugins/storagelib/externerwtsaetze.h"

#pragma pack(push, 1)
// The saved parameters. Only the station model is read; the other fields
// are kept as loaded.
struct TWWStationParameter {
  uint8_t Station;               // model for an "omniTAR" owner: index into StationsVolumenstroeme
  uint8_t Ungelesen1;
  uint8_t Reserve1[6];
  double UngelesenTemperatur;    // 60.0
  int32_t UngelesenZahl1;        // 900
  uint8_t UngelesenSchalter[7];  // each 1
  uint8_t Ungelesen2;
  uint8_t Reserve2[16];
  int32_t UngelesenZahl2;        // 7200
  int32_t UngelesenZahl3;        // 3600
  uint8_t Reserve3[12];
};
#pragma pack(pop)

QUEL_GROESSE(TWWStationParameter, 64);
QUEL_OFFSET(TWWStationParameter, UngelesenTemperatur, 8);
QUEL_OFFSET(TWWStationParameter, UngelesenSchalter, 20);
QUEL_OFFSET(TWWStationParameter, UngelesenZahl2, 44);

// The nominal flows of the two station models [l/min], and the kA that the
// exchanger gets for one: a third of its nominal capacity flow [W/K].
inline constexpr std::array<double, 2> StationsVolumenstroeme = {25.0, 35.0};
constexpr double StationsKA(double volumenstrom) { return volumenstrom / 60.0 * WasserWaermekapazitaet / 3.0; }

// The power the station sizes its exchanger for [W].
constexpr double StationsAuslegungsleistung(double tagesvolumenLiter) {
  return WWAuslegungsleistung(tagesvolumenLiter);
}
// The station model that suits the daily volume: the larger one above 5 kW.
constexpr uint8_t VorgeschlageneStation(double tagesvolumenLiter) {
  return StationsAuslegungsleistung(tagesvolumenLiter) > 5000.0 ? 1 : 0;
}

// Whether the component is of type "omniTAR" (any letter case).
bool IstOmniTAR(TAbstractKomp* komponente);

// Data id of `seturkompdata` that has the station drawn with pipes only.
inline constexpr uint8_t DatenIdNurVerrohrung = 28;
// Data id of `seturkompdata` (a uint8_t, no datum: 1): whether the
// station's hot-water line branches off to its picture's right edge, where
// circulation water heated outside the station flows back into it; the
// branch's centre line there [px from the picture's top left].
inline constexpr uint8_t DatenIdZirkulationsabgang = 38;
inline constexpr TPunkt StationZirkulationsabgang{140, 52};

class TWWstation : public TStdKomp {
 public:
  // After the base: DatenIdNurVerrohrung draws the station with pipes only
  // (no exchanger).
  void seturkompdata(uint8_t id, void* daten) override;
  // Binds the parameter block; a full init makes the consumer and the
  // exchanger.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults; mode 4 (`daten` a Vorgabesatz): the
  // exchanger from the template's station file of "Freshwater_station/".
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // An int32: the detail index is the integer modulo 100.
  void setparams(TSatz daten) override;
  void getparams(TSatz daten) override;
  // The consumer's entries, and the station's manufacturer and type from
  // the exchanger.
  void getmaininfo(TMainInfo& info) override;
  // 140 x 110: the exchanger (or the pipes only), the pipe to the consumer,
  // the cold-water inlet and, with a circulation, its return.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The consumer's, with the system's measured-data settings passed on.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // `daten`: the owner's TWWStationAuslegung.
  void initrechne(bool voll, void* daten) override;
  // `schritt`: the owner's TWWStationSchritt.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TTrinkWWstationdlg"; after OK the picture is made again.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void setzekomponenten() override;
  // The consumer and the exchanger, each of its one class.
  std::span<const TPlatzregel> Platzregeln() const override;

  // Sizes the exchanger for the consumer's daily volume of the last run
  // set-up (the dialog calls it after choosing another station).
  void legeWaermetauscherAus(bool voll);

  TWWStationParameter& Parameter() { return m_parameter; }
  TAbstractKomp* Verbraucher() const { return m_verbraucher; }
  TAbstractKomp* Waermetauscher() const { return m_wt; }
  // The exchanger's set-up record of the last design.
  const TexternerWTStart& WTAuslegung() const { return m_wtStart; }
  const TWWAuslegung& WWAuslegung() const { return m_wwAuslegung; }

 private:
  TWWStationParameter m_parameter{};
  TAbstractKomp* m_verbraucher = nullptr;  // place 0; owned there
  TAbstractKomp* m_wt = nullptr;           // place 1; owned there
  bool m_nurVerrohrung = false;            // drawn with pipes only
  bool m_zirkulationsabgang = false;       // drawn with the branch for an outside circulation heater
  double m_umgebung = 20;                  // [°C]
  bool m_zirkAussen = false;
  TWWVerbraucherEinstellung m_einstellung{nullptr, 0, 1};
  TWWAuslegung m_wwAuslegung{};
  TWWSchnittstelle m_ww{};  // step state: the set temperature of the last step
  TexternerWTStart m_wtStart{};
  TexternerWTSchritt m_wtSchritt{};
};
