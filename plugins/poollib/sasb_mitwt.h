// sasb_mitwt.h: the pool system whose collector field heats the pool through
// a heat exchanger of its own, with a boiler that can add auxiliary heat
// through a second, external heat exchanger.
//
// The collector field charges one consumer, the pool. With auxiliary heating
// (the pool's "mit Nachheizung", which the system copies at every set-up
// of a run) the pool asks for heat below its set temperature; while it asks
// and the boiler's time program allows, the exchanger passes the boiler's
// heat to the pool at a fixed flow sized to heat the pool up in 12 hours at
// a 30 K spread. The system hands values in the fixed order weather,
// collector field, heat exchanger, boiler, pool, so that exchanger and
// field see the pool and the boiler of the previous step. Its six results:
// the fuel saved and the CO2 avoided by the solar heat the pool counted, the
// pool's solar fraction, the system efficiency, that solar heat and the
// boiler's heat.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/poollib/feldpoolanlage.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"

#pragma pack(push, 1)
// The saved parameters.
struct TSAsb_mitWTdata {
  double TUmgebung;  // plant room [°C]; kept for the files and id 26, the steps do not read it
  uint8_t Reserve8;
  uint8_t Merker9;      // kept for the files; not read
  uint8_t Nachheizung;  // the pool's auxiliary heating in use, as of the last set-up of a run
  uint8_t Reserve11[29];
};
#pragma pack(pop)

QUEL_GROESSE(TSAsb_mitWTdata, 40);
QUEL_OFFSET(TSAsb_mitWTdata, Merker9, 9);
QUEL_OFFSET(TSAsb_mitWTdata, Nachheizung, 10);

// The places in their fixed order.
enum TSAsbMitWTPlatz : size_t {
  SBWTPlatzWetter,
  SBWTPlatzKollektorfeld,
  SBWTPlatzSchwimmbad,
  SBWTPlatzKessel,
  SBWTPlatzWaermetauscher
};
inline constexpr std::array<TPlatzregel, 5> SAsbMitWTPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"kollektorfelderSB1", "TKollektorfelderSB1", "", true},
    {"Schwimmbad", "TSchwimmbad", "Schwimmbad"},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"externerWT", "TexternerWt", N_("Schwimmbadladekreis WaErmetauscher"), true},
}};

// The scheme code of the system: "B6.1", with auxiliary heating "B6.2", in
// the forms of the manufacturers that have their own; the Corvell systems
// keep `bisher`, and a Brisset Loval system keeps it when it has one.
std::string SAsbMitWTTypkennung(bool nachheizung, const std::string& hersteller, const std::string& bisher);

class TSAsb_mitWT : public TFeldpoolanlage {
 public:
  TSAsb_mitWT();
  // Parameter block and the six results; the full form of this class
  // itself also the identity and the five places.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Binds the places; the field charges the pool alone through its own
  // heat exchanger, the external exchanger is the pool's auxiliary heating
  // ("NH-SB"); the boiler shows in the menus, lists and result names only
  // with auxiliary heating.
  void setzekomponenten() override;
  // Mode 0: 20 °C in the plant room, and the system block counts the
  // savings against its reference fuel for a pool.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // Refuses the run (a message, `bereit` false) while a place is empty or
  // the weather has no hourly values; else prepares weather, field and pool.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets weather, pool, exchanger, field and boiler up and takes the pool's
  // auxiliary heating; the savings count the reference fuel when the system
  // block defines a reference system, else the boiler's. With `voll` the
  // step records start from rest.
  void initrechne(bool voll, void* daten) override;
  // The hourly run computes weather and field only; the pool is not
  // computed there.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void getmaininfo(TMainInfo& info) override;
  // The boiler's picture and arrows hidden for "B6.1".
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // Id 7: the energy balance (a missing record raises QuelException).
  void geturkompdata(uint8_t id, void* daten) override;
  // The 728-byte Bilanzpruefsatz: the field's and the boiler's heat against
  // the heat the pool took from the two streams; the system efficiency and
  // the pool's solar fraction.
  void bilanzpruefen(void* daten) override;
  // The scheme code, then the base's lines; the load dialog takes the
  // picture of the code.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 420 x 340 pixels: the field 190 pixels below the origin, then pool and
  // heat exchanger each at the previous picture's corner raised by 90 and
  // 50 pixels, the boiler beside the exchanger with its flow at the
  // exchanger's, and the pipes between them; without auxiliary heating
  // neither boiler nor exchanger.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  TSAsb_mitWTdata& Parameter() { return m_parameter; }
  const SchwimmbadKopplung& Poolsatz() const { return m_schritt.Pool; }
  const TKollektorfeldSBDaten& Feldsatz() const { return m_schritt.Feld; }
  const TexternerWTSchritt& Waermetauschersatz() const { return m_schritt.WT; }
  const TKesselSchritt& Kesselsatz() const { return m_schritt.Kessel; }
  // The exchanger's fixed flow of the run, on both its sides [kg/s].
  double Waermetauscherstrom() const { return m_wtStrom; }
  // The design power of the auxiliary heating of the run [W].
  double Auslegungsleistung() const { return m_kesselAuslegung.Leistung1; }

 private:
  // The records of the stateful children at a step's start; a step of the
  // same minute starts again from them.
  struct TSatzkopien {
    SchwimmbadKopplung Pool{};
    TexternerWTSchritt WT{};
    TKesselSchritt Kessel{};
  };
  // What a step changes; the year loop keeps it for a repeated minute.
  struct TSchritt {
    TKollektorfeldSBDaten Feld{};
    SchwimmbadKopplung Pool{};
    TexternerWTSchritt WT{};
    TKesselSchritt Kessel{};
    std::array<double, 8> Wetter{};
    TSatzkopien Kopie{};
    int32_t LetzteMinute = -100;  // counter of the last step; none since the set-up
  };

  bool vollstaendig() const override;
  bool mitNachheizung() const { return m_parameter.Nachheizung != 0; }
  void minutenschritt(const TSimZeit& zeit) override;
  void sichereOderStelleHer(const TSimZeit& zeit);
  // The field's inputs from the pool's previous step.
  void setzeFeldeingaben();
  void setzeTypkennung();

  // The results in their order.
  static constexpr size_t ErgEinsparung = 0, ErgCO2 = 1, ErgDeckung = 2, ErgNutzungsgrad = 3, ErgSolar = 4,
                          ErgZusatz = 5;

  TSAsb_mitWTdata m_parameter{};
  TAbstractKomp* m_kessel = nullptr;
  TAbstractKomp* m_wt = nullptr;
  TKollektorfeldSBKonfig m_feldkonfig{};
  std::array<TAnbindungsKonfig, AnzahlAnbindungen> m_anbindungen{};
  TWTParameter m_wtParameter{};
  TexternerWTStart m_wtStart{};
  TKesselAuslegung m_kesselAuslegung{};
  double m_wtStrom = 0;  // [kg/s]
  TSchritt m_schritt{};
};
