// sasb_typahzg.h: the hot-water, heating and pool system. One collector
// field serves a bivalent hot-water store first, then a heating buffer that
// raises the return of the heating circuits, then a swimming pool through
// an exchanger of its own; a boiler reheats the store, supplies the heating
// circuits and, when the pool has auxiliary heating, heats the pool through
// an external heat exchanger, with hot-water priority.
//
// The system hands values in the fixed order weather, heat demand, heating
// circuits, consumer, collector field, buffer, store, heat exchanger, pool,
// boiler; the boiler's decisions of a step use the requests of the step
// before for the flows and the current ones for its next request. Its
// fourteen results: the fuel saved and the CO2 avoided, the fractions of
// hot water, heating, pool and in total, the system efficiency, the solar
// heat to hot water, heating and pool, the boiler's heat to each of them
// and the auxiliary heat in all.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/poollib/warmwasserpool.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

#pragma pack(push, 1)
// The saved parameters.
struct TSAsb_typAhzgdata {
  double TUmgebung;  // room around stores and consumer [°C]
  uint8_t Reserve8;
  uint8_t WWVorrang;    // hot-water priority: while the store asks, the boiler serves neither heating nor pool
  uint8_t Nachheizung;  // the pool's auxiliary heating in use, as of the last set-up of a run
  uint8_t Reserve11[13];
  uint8_t Heizkreisflag2;  // the high-temperature circuit takes part, as of the last set-up
  uint8_t Heizkreisflag1;  // the low-temperature circuit takes part, as of the last set-up
  uint8_t Reserve26[18];
  uint8_t Lanze;  // the store has a charging lance, as of the last set-up of a run
  uint8_t Reserve45[3];
};
#pragma pack(pop)

QUEL_GROESSE(TSAsb_typAhzgdata, 48);
QUEL_OFFSET(TSAsb_typAhzgdata, TUmgebung, 0);
QUEL_OFFSET(TSAsb_typAhzgdata, WWVorrang, 9);
QUEL_OFFSET(TSAsb_typAhzgdata, Nachheizung, 10);
QUEL_OFFSET(TSAsb_typAhzgdata, Heizkreisflag2, 24);
QUEL_OFFSET(TSAsb_typAhzgdata, Heizkreisflag1, 25);
QUEL_OFFSET(TSAsb_typAhzgdata, Lanze, 44);

// The places in their fixed order.
enum TSASBTypAHzgPlatz : size_t {
  SBHPlatzWetter,
  SBHPlatzVerbraucher,
  SBHPlatzHeizwaerme,
  SBHPlatzKollektorfeld,
  SBHPlatzSpeicher,
  SBHPlatzKessel,
  SBHPlatzHeizkreis,
  SBHPlatzPuffer,
  SBHPlatzSchwimmbad,
  SBHPlatzWaermetauscher
};
inline constexpr std::array<TPlatzregel, 10> SASBTypAHzgPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme"},
    {"kollektorfelderSB1", "TKollektorfelderSB1", "", true},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher"},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"Heizkreis", "THeizkreis", "Heizkreis"},
    {"hzgPufferspeicher", "Thzgpuffersp", "Heizungspufferspeicher"},
    {"Schwimmbad", "TSchwimmbad", "Schwimmbad"},
    {"externerWT", "TexternerWt", "Schwimmbadladekreis WaErmetauscher", true},
}};

// The scheme code of the system: "B3", with a charging lance "B3.1" for
// every manufacturer; without a lance the forms of the manufacturers that
// have their own, the Corvell systems keeping `bisher`.
std::string SASBTypAHzgKennung(bool lanze, const std::string& hersteller, const std::string& bisher);

class TSAsb_typAhzg : public TWarmwasserpoolanlage {
 public:
  TSAsb_typAhzg() : TWarmwasserpoolanlage("TSASB_TypAHzgDlg", &m_parameter, sizeof m_parameter) {}

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Binds the places: the consumer's seasonal cold water, the field's
  // three connections "WW-Speicher", "Hzg-Pufferspeicher" and "Schwimmbad"
  // (on its own exchanger), the store's cleared options, the buffer's
  // results with the detail key "P", the exchanger as the pool's auxiliary
  // heating ("NH-SB").
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // Refuses the run (a message naming the missing class, `bereit` false)
  // while a place is empty or the weather has no hourly values; else
  // prepares weather, heat demand, consumer, field and pool.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the children up and sizes the store's and the pool's loops; with
  // `voll` the step records start from rest, the boiler asking for nothing.
  void initrechne(bool voll, void* daten) override;
  // One step; a failure inside it is reported as a calculation error.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The hourly run computes the weather only.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void getmaininfo(TMainInfo& info) override;
  // The 728-byte Bilanzpruefsatz: the field's three connection heats, the
  // boiler's and the store's element against hot water, circulation, the
  // heating circuits' heat, the losses of store and buffer and the heat
  // the two streams brought into the pool.
  void bilanzpruefen(void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // Id 7: the energy balance (a missing record raises QuelException).
  void geturkompdata(uint8_t id, void* daten) override;
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // 600 x 420 pixels.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The collector field (place 3; place 2 holds the heat demand).
  TAbstractKomp* getkollektorkreis1_obj() override { return m_feld; }

  TSAsb_typAhzgdata& Parameter() { return m_parameter; }
  const SchwimmbadKopplung& Poolsatz() const { return m_schritt.Pool; }
  const TKesselSchritt& Kesselsatz() const { return m_schritt.Kessel; }
  const Heizkreisschnittstelle& Heizkreissatz() const { return m_schritt.Heizkreis; }

  // The results in their order.
  static constexpr size_t ErgEinsparung = 0, ErgCO2 = 1, ErgDeckungWW = 2, ErgDeckungHzg = 3, ErgDeckungSB = 4,
                          ErgDeckungGes = 5, ErgNutzungsgrad = 6, ErgSolarWW = 7, ErgSolarHzg = 8, ErgSolarSB = 9,
                          ErgKesselWW = 10, ErgKesselHzg = 11, ErgKesselSB = 12, ErgZusatz = 13;

 private:
  // The records of the stateful children at a step's start.
  struct TSatzkopien {
    TWWSpeicherRechendaten Speicher{};
    TWWSpeicherRechendaten Puffer{};
    TKesselSchritt Kessel{};
    TKollektorfeldSBDaten Feld{};
    Heizkreisschnittstelle Heizkreis{};
    SchwimmbadKopplung Pool{};
  };
  struct TSchritt {
    std::array<double, 8> Wetter{};
    Heizbedarfsschritt Heizbedarf{};
    Heizkreisschnittstelle Heizkreis{};
    TWWSchnittstelle Verbraucher{};
    TKollektorfeldSBDaten Feld{};
    TWWSpeicherRechendaten Puffer{};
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

  TSAsb_typAhzgdata m_parameter{};
  TAbstractKomp* m_heizwaerme = nullptr;
  TAbstractKomp* m_heizkreis = nullptr;
  TAbstractKomp* m_puffer = nullptr;

  Heizdaten m_heizdaten{};
  Heizkreisauslegung m_heizkreisAuslegung{};
  TWWSpeicherAnlagendaten m_pufferAuslegung{};
  TSchritt m_schritt{};
};
