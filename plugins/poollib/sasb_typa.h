// sasb_typa.h: the hot-water and pool system. One collector field serves a
// bivalent hot-water store first and a swimming pool, through an exchanger
// of its own, with what is left; a boiler reheats the store and, when the
// pool has auxiliary heating, heats the pool through an external heat
// exchanger, with hot-water priority.
//
// The system hands values in the fixed order weather, consumer, collector
// field, store, heat exchanger, pool, boiler; the boiler's decisions of a
// step use the store's and the pool's requests of the step before for the
// flows and the current ones for its next request. Its eleven results: the
// fuel saved and the CO2 avoided, the hot-water fraction, the system
// efficiency, the solar heat to store and pool, the pool's and the total
// fraction, the auxiliary heat in all, to the pool and to the store.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"
#include "plugins/poollib/warmwasserpool.h"

#pragma pack(push, 1)
// The saved parameters.
struct TSASB_typAdata {
  double TUmgebung;  // room around store and consumer [°C]
  uint8_t Reserve8;
  uint8_t WWVorrang;    // hot-water priority: while the store asks, the boiler does not heat the pool
  uint8_t Nachheizung;  // the pool's auxiliary heating in use, as of the last set-up of a run
  uint8_t Reserve11[29];
  uint8_t Lanze;  // the store has a charging lance, as of the last set-up of a run
  uint8_t Reserve41[7];
};
#pragma pack(pop)

QUEL_GROESSE(TSASB_typAdata, 48);
QUEL_OFFSET(TSASB_typAdata, TUmgebung, 0);
QUEL_OFFSET(TSASB_typAdata, WWVorrang, 9);
QUEL_OFFSET(TSASB_typAdata, Nachheizung, 10);
QUEL_OFFSET(TSASB_typAdata, Lanze, 40);

// The places in their fixed order.
enum TSASBTypAPlatz : size_t {
  SBAPlatzWetter,
  SBAPlatzVerbraucher,
  SBAPlatzKollektorfeld,
  SBAPlatzSpeicher,
  SBAPlatzKessel,
  SBAPlatzSchwimmbad,
  SBAPlatzWaermetauscher
};
inline constexpr std::array<TPlatzregel, 7> SASBTypAPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"kollektorfelderSB1", "TKollektorfelderSB1", "", true},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher"},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"Schwimmbad", "TSchwimmbad", "Schwimmbad"},
    {"externerWT", "TexternerWt", "Schwimmbadladekreis WaErmetauscher", true},
}};

// The scheme code of the system: "B1", with a charging lance "B1.1" for
// every manufacturer; without a lance the forms of the manufacturers that
// have their own, the Corvell systems keeping `bisher`.
std::string SASBTypAKennung(bool lanze, const std::string& hersteller, const std::string& bisher);

class TSASB_typA : public TWarmwasserpoolanlage {
 public:
  TSASB_typA() : TWarmwasserpoolanlage("TSASB_TypADlg", &m_parameter, sizeof m_parameter) {}

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Binds the places: the consumer's seasonal cold water, the field's two
  // connections "WW-Speicher" and "Schwimmbad" (on its own exchanger), the
  // store's cleared options and the manufacturer filter, the exchanger as
  // the pool's auxiliary heating ("NH-SB").
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // Refuses the run (a message naming the missing class, `bereit` false)
  // while a place is empty or the weather has no hourly values; else
  // prepares weather, consumer, field and pool.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the children up and sizes the store's and the pool's loops; with
  // `voll` the step records start from rest, the boiler asking for nothing.
  void initrechne(bool voll, void* daten) override;
  // One step; a failure inside it is reported as a calculation error.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The hourly run computes the weather only.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void getmaininfo(TMainInfo& info) override;
  // The 728-byte Bilanzpruefsatz: the field's connection heats, the
  // boiler's and the store's element against hot water, circulation, store
  // losses and the heat the two streams brought into the pool.
  void bilanzpruefen(void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // Id 7: the energy balance (a missing record raises QuelException).
  void geturkompdata(uint8_t id, void* daten) override;
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // 470 x 370 pixels.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  TSASB_typAdata& Parameter() { return m_parameter; }
  const SchwimmbadKopplung& Poolsatz() const { return m_schritt.Pool; }
  const TKollektorfeldSBDaten& Feldsatz() const { return m_schritt.Feld; }
  const TWWSpeicherRechendaten& Speichersatz() const { return m_schritt.Speicher; }
  const TKesselSchritt& Kesselsatz() const { return m_schritt.Kessel; }
  const TexternerWTSchritt& Waermetauschersatz() const { return m_schritt.WT; }

  // The results in their order.
  static constexpr size_t ErgEinsparung = 0, ErgCO2 = 1, ErgDeckungWW = 2, ErgNutzungsgrad = 3, ErgSolarWW = 4,
                          ErgSolarSB = 5, ErgDeckungSB = 6, ErgDeckungGes = 7, ErgZusatz = 8, ErgNachheizungSB = 9,
                          ErgNachheizungWW = 10;

 private:
  // The records of the stateful children at a step's start.
  struct TSatzkopien {
    TWWSpeicherRechendaten Speicher{};
    TKesselSchritt Kessel{};
    SchwimmbadKopplung Pool{};
    TKollektorfeldSBDaten Feld{};
  };
  struct TSchritt {
    std::array<double, 8> Wetter{};
    TWWSchnittstelle Verbraucher{};
    TKollektorfeldSBDaten Feld{};
    TWWSpeicherRechendaten Speicher{};
    TKesselSchritt Kessel{};
    SchwimmbadKopplung Pool{};
    TexternerWTSchritt WT{};
    TSatzkopien Kopie{};
    int32_t LetzteMinute = -100;
  };

  bool vollstaendig() const;
  void minutenschritt(const TSimZeit& zeit);
  void sichereOderStelleHer(const TSimZeit& zeit);
  void starteSchrittsaetze();
  void setzeTypkennung();

  TSASB_typAdata m_parameter{};
  TSchritt m_schritt{};
};
