// satypa_nurhzg.h: the solar system for space-heating support without hot
// water.
//
// One collector field with a single connection charges a heating buffer.
// The whole return of the heating circuits flows through the buffer, which
// preheats it with solar heat; the boiler then lifts the water leaving the
// buffer to the supply temperature the circuits ask for. A buffer colder
// than the return still takes all of it: the return then leaves it cooler
// and the boiler makes up the difference. The boiler serves the circuits in
// a step only when it was asked for heat in the step before; the field may
// charge the buffer only once the buffer has allowed it.
//
// Its six results: fuel saved and CO2 avoided (the solar heat over the
// reference or boiler efficiency, always on the fuel's net calorific
// value), the solar fraction of the heating, the system efficiency, the
// solar heat to the heating and the boiler heat to the heating. It has no
// hourly model: the hourly quick run is refused.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAtypA_Nur_Hzgdata {
  double TUmgebung;  // room holding buffer and boiler [°C]
  // Which heating circuits take part, rewritten at every initrechne and
  // read by the scheme: the high-temperature and the low-temperature one.
  uint8_t HeizkreisflagA;
  uint8_t HeizkreisflagB;
  // The load list shows the scheme code "A8.1" instead of "A8"; kept as
  // stored, this type never sets it.
  uint8_t Schemavariante;
  uint8_t Reserve[5];
};
#pragma pack(pop)

QUEL_GROESSE(TSAtypA_Nur_Hzgdata, 16);
QUEL_OFFSET(TSAtypA_Nur_Hzgdata, HeizkreisflagA, 8);
QUEL_OFFSET(TSAtypA_Nur_Hzgdata, HeizkreisflagB, 9);
QUEL_OFFSET(TSAtypA_Nur_Hzgdata, Schemavariante, 10);

// The six places in their fixed order, in which they are saved, loaded and
// listed: the role (class group), the class made for a new system and its
// parameter-set name (a msgid). Of the collector fields only the one with a
// heat exchanger takes the records this system hands its field.
enum TSATypANurHzgPlatzIndex : size_t {
  NurHzgPlatzWetter,
  NurHzgPlatzHeizwaerme,
  NurHzgPlatzKollektorfeld,
  NurHzgPlatzKessel,
  NurHzgPlatzHeizkreis,
  NurHzgPlatzPuffer,
};
inline constexpr std::array<TPlatzregel, 6> SATypANurHzgPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme"},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Kessel", "Tbrenner_mod", "Kessel"},
    {"Heizkreis", "THeizkreis", "Heizkreis"},
    {"hzgPufferspeicher", "Thzgpuffersp", "Heizungspufferspeicher"},
}};

class TSAtypA_Nur_Hzg : public TStdSA {
 public:
  // The six results by place in the list.
  enum TErgebnis : size_t {
    ErgEinsparung,
    ErgCO2,
    ErgDeckung,
    ErgNutzungsgrad,
    ErgSolarHzg,
    ErgZusatz,
  };

  // The records the system hands its components, one per role, kept for
  // the whole run. Everything a step changes lives here, also what decides
  // in the next step whether the boiler serves the heating, and is
  // registered with the year loop, so a repeated minute starts from the
  // same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};  // the weather component's values of the step
    Heizbedarfsschritt Heizbedarf{};
    Heizkreisschnittstelle Heizkreis{};
    TKollektorfeldDaten Kollektorfeld{};
    TWWSpeicherRechendaten Puffer{};  // the heating return passes through it as its draw
    TKesselSchritt Kessel{};
  };

  // Id 7: the 69 doubles of the energy balance (a failing lookup raises
  // QuelException and leaves the caller's record as it was); other ids go
  // to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Parameter block and the six results; the full form also the identity
  // and the six components made through the component factory (a place
  // that cannot be made stays empty).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0 also the room temperature of 20 °C.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The solar fraction and the system efficiency from their annual series,
  // the solar heat, savings and fuel, the system's flags, then the
  // components' summaries in a fixed order.
  void getmaininfo(TMainInfo& info) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise prepares the heat demand
  // and the collector field, which both keep the weather summary.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the components up in a fixed order, sizes the boiler for the
  // building's heat load, chooses the fuel, keeps the heating circuits'
  // flags and marks the system as one for heating alone; with `voll` the
  // exchange records start from rest. Nothing happens while a place is
  // empty.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // No hourly model: the quick run is refused before it starts.
  void kurzrechne(const TSimZeit&, void*) override {}
  bool hatStundenmodell() const override { return false; }
  // The base's 24-byte run record, its byte 20 (circulation) 0.
  void getparams(TSatz daten) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  void setzekomponenten() override;
  // The 728-byte Bilanzpruefsatz from the tree's annual results: the
  // collector loop's and the boiler's heat less what the buffer kept
  // against the heating circuits' heat and the buffer's losses.
  void bilanzpruefen(void* daten) override;
  // The arrows of the energy-flow schema sized by the energy balance, with
  // the hot-water systems' rules (the circulation arrow never shows) and
  // those of the two heating circuits.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // For this class itself (not for classes built on it) the scheme code
  // "A8", or "A8.1" with the scheme-variant flag; then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // Code -299: the measured-data import; any other code: the system's
  // dialog "TSAtypA_nur_HzgDlg" from the table of component dialogs
  // (cancelled in a run without windows).
  void showdialog(int32_t& code, void* daten) override;
  // The base's white scheme of 400 x 350 pixels with the components'
  // pictures and the pipes between them. An empty place is left out.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // SATypANurHzgPlaetze.
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypA_Nur_Hzgdata& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  const TKesselAuslegung& Kesselauslegung() const { return m_kesselAuslegung; }

 private:
  // The place's component, nullptr for an empty or missing place.
  TAbstractKomp* platz(size_t index) const;
  // All six places are bound; a run needs every one of them.
  bool vollstaendig() const;
  void minutenschritt(const TSimZeit& zeit);
  void setzeSchrittsaetzeZurueck();
  // The 69 values of the energy balance into `werte`, only when all could be read.
  void fuelleEnergiebilanz(double* werte);

  // Step state, first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSAtypA_Nur_Hzgdata m_parameter{};

  // Places, bound in setzekomponenten; owned by the places.
  TAbstractKomp* m_heizwaerme = nullptr;
  TAbstractKomp* m_kollektorfeld = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TAbstractKomp* m_heizkreis = nullptr;
  TAbstractKomp* m_puffer = nullptr;

  // Run state, kept from vorausrechne through the run.
  TWetterDaten m_wetter{};              // the weather component's summary
  TKollektorfeldKonfig m_feldkonfig{};  // handed to the collector field, which keeps its weather reference
  Heizdaten m_heizdaten{};
  Heizkreisauslegung m_heizkreisAuslegung{};
  double m_raum = 0;              // the room around buffer and boiler in this run [°C]
  double m_kollektorflaeche = 0;  // the collector field's set-up value [m²]
  TKesselAuslegung m_kesselAuslegung{};
  TWWSpeicherAnlagendaten m_pufferAuslegung{};
  TBrennstoffRecord m_brennstoff{};
};
