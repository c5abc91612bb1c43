// satypa_hzg.h: the type-A system with space heating.
//
// One collector loop with two heat exchangers charges the bivalent hot-water
// store and, by turns, a heating buffer; the buffer preheats the return of
// the heating circuits before it reaches the boiler. The boiler heats the
// store's upper part and feeds the heating circuits directly, with an
// optional hot-water priority. The heat demand of the building drives the
// heating circuits.
//
// Its eleven results: fuel saved and CO2 avoided, the solar fractions of hot
// water, of heating and of both, the system efficiency, the solar heat to
// hot water and to heating, the boiler heat to hot water and to heating and
// the whole auxiliary heat.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeld2wtsaetze.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAtypA_Hzgdata {
  double TUmgebung;  // room holding stores and boiler [°C]
  uint8_t Reserve0[16];
  uint8_t WWVorrang;       // hot-water priority
  uint8_t Heizkreisflag2;  // the heating circuit's second set-up flag (the buffer's second optional connection)
  uint8_t Heizkreisflag1;  // its first set-up flag (the buffer's first optional connection)
  uint8_t Reserve1[17];
  uint8_t Lanze;  // the store has a stratifying lance; rewritten at every initrechne
  uint8_t Reserve2[3];
};
#pragma pack(pop)

QUEL_GROESSE(TSAtypA_Hzgdata, 48);
QUEL_OFFSET(TSAtypA_Hzgdata, WWVorrang, 24);
QUEL_OFFSET(TSAtypA_Hzgdata, Heizkreisflag2, 25);
QUEL_OFFSET(TSAtypA_Hzgdata, Heizkreisflag1, 26);
QUEL_OFFSET(TSAtypA_Hzgdata, Lanze, 44);

// The eight places in their fixed order, in which they are saved, loaded and
// listed: the role (class group), the class made for a new system and its
// parameter-set name (a msgid). Only the field with two heat exchangers
// takes the records this system hands its field.
enum TSATypAHzgPlatzIndex : size_t {
  HzgPlatzWetter,
  HzgPlatzVerbraucher,
  HzgPlatzHeizwaerme,
  HzgPlatzKollektorfeld,
  HzgPlatzSpeicher,
  HzgPlatzKessel,
  HzgPlatzHeizkreis,
  HzgPlatzPuffer,
};
inline constexpr std::array<TPlatzregel, 8> SATypAHzgPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme"},
    {"kollektorfelder2WT", "TKollektorfelder2WT", "Anbindung Kollektorkreis", true},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Bereitschaftsspeicher"},
    {"Kessel", "Tbrenner_mod", "Kessel"},
    {"Heizkreis", "THeizkreis", "Heizkreis"},
    {"hzgPufferspeicher", "Thzgpuffersp", "Heizungspufferspeicher"},
}};

class TSAtypA_Hzg : public TStdSA {
 public:
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Parameter block and the eleven results; the full form of this class
  // itself also the identity and the eight components made through the
  // component factory (a place that cannot be made stays empty).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The solar fractions and the system efficiency from their annual series,
  // the solar heats, savings, the system's flags, then the components'
  // summaries in a fixed order and the two tanks' losses together.
  void getmaininfo(TMainInfo& info) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise prepares heat demand,
  // consumer and collector field, which both keep the weather summary.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  void setzekomponenten() override;
  // SATypAHzgPlaetze.
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypA_Hzgdata& Parameter() { return m_parameter; }

 private:
  // Result records by place in the list.
  enum TErgebnis : size_t {
    ErgEinsparung,
    ErgCO2,
    ErgDeckungWW,
    ErgDeckungHzg,
    ErgDeckungGesamt,
    ErgNutzungsgrad,
    ErgSolarWW,
    ErgSolarHzg,
    ErgKesselWW,
    ErgKesselHzg,
    ErgZusatz,
  };

  // The place's component, nullptr for an empty or missing place.
  TAbstractKomp* platz(size_t index) const;

  TSAtypA_Hzgdata m_parameter{};

  // Places, bound in setzekomponenten; owned by the places.
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_heizwaerme = nullptr;
  TAbstractKomp* m_kollektorfeld = nullptr;
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TAbstractKomp* m_heizkreis = nullptr;
  TAbstractKomp* m_puffer = nullptr;

  TWWVerbraucherEinstellung m_verbraucherEinstellung{};  // handed to the consumer, kept for it

  // Run state, kept from vorausrechne through the run.
  TWetterDaten m_wetter{};                   // the weather component's summary
  TKollektorfeld2WTKonfig m_feldkonfig{};    // handed to the collector field, which keeps its weather reference
};
