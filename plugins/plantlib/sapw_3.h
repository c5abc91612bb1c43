// sapw_3.h: the process-heat system without store ("A15").
//
// A collector field with its own heat exchanger feeds an industrial
// process-heat load directly: the load (TProzesswaerme100) takes a fixed
// flow at a fixed return temperature and counts as process heat whatever
// the field lifts above that return; the rest of the process's need is
// covered outside the simulation. The system dictates the field's
// secondary flow (the load's). There is no store and no auxiliary heating:
// the boiler place of the system's files is kept, but the boiler is taken
// out of use and never calculated, drawn or reported.
//
// Its one result is the solar heat the field delivered ("E-Solar"); the
// fuel it saves is counted once a year from it, against the system data
// block's own fuel and efficiency.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/presetlib/prozesswaermesaetze.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAPW_3data {
  double Umgebungstemperatur;  // room around the field's indoor pipes [°C]; data id 26 writes it
  uint8_t Reserve8[24];
};
#pragma pack(pop)

QUEL_GROESSE(TSAPW_3data, 32);
QUEL_OFFSET(TSAPW_3data, Reserve8, 8);

// The four places in their fixed order; the boiler's may stay empty.
enum TSAPW_3Platz : size_t { PW3PlatzWetter, PW3PlatzKollektorfeld, PW3PlatzKessel, PW3PlatzLast };
inline constexpr std::array<TPlatzregel, 4> SAPW_3Plaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"kollektorfelder1", "TKollektorfelder1", "", true},
    {"Kessel", "Tbrenner_mod", "Kessel"},
    {"ProzesswaErme100", "TProzesswaerme100", "ProzesswaErme", true},
}};

class TSAPW_3 : public TStdSA {
 public:
  static constexpr const char* Klassenname = "TSAPW_3";

  // Everything a step changes, registered with the year loop, so that a
  // repeated minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    TKollektorfeldDaten Kollektorfeld{};
    Prozesswaerme100Schnittstelle Last{};
  };

  // The parameter block and the one result; the full form also the identity
  // (row 24 of the class table) and the four places made through the
  // component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the room at 20 °C and the system data block's own fuel (flag
  // set, fuel 1 of the fuel list in both of its fuel records).
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // Nothing for a null record, else the base's run record.
  void getparams(TSatz daten) override;
  // Weather, field and load bound; the boiler's management flags cleared,
  // so that it is listed and reached by nobody.
  void setzekomponenten() override;
  // The base's loading; after a full load the places are bound again.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Refuses the run (a message, `bereit` false) when a place the run needs
  // is empty or the weather has no hourly values; otherwise field (with its
  // heat exchanger) and load.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The solar heat, the fuel and CO2 it saved (with own fuel data only),
  // the field's and the load's parts, the flags of a system without store
  // and heating, and the base's part.
  void getmaininfo(TMainInfo& info) override;
  // The balance check of the process-heat systems (the field's heat in, the
  // process heat out); no heat generator's values.
  void bilanzpruefen(void* daten) override;
  // Id 7: the energy balance; id 11: 1, the field takes its secondary flow
  // from the system; other ids go to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // For this class itself: the scheme code "A15" with the preview picture
  // named after it; then the base's lines. Answers false.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 280 x 280 pixels for this class itself: the field 190 below the
  // origin, the load right of and above its exchanger's secondary side,
  // with the flow up to the load's supply and its return down again.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The arrows sized by the energy balance, no rule of its own.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The dialog TSAPW_3DLG for every code (no measured-data import), the
  // scheme drawn anew after OK.
  void showdialog(int32_t& code, void* daten) override;
  TAbstractKomp* getkollektorkreis1_obj() override { return kollfeld; }
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  std::span<const TPlatzregel> Platzregeln() const override;
  // Stored systems that record five places hold four: they are read with
  // the four; any other count the places do not take stays refused.
  void ladeUnterkomponenten(bool mitUnterkomponenten, TKomponentenpuffer& puffer) override;

  TSAPW_3data& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }

  // The places' components, bound in setzekomponenten; owned by the places.
  TAbstractKomp* kollfeld = nullptr;
  TAbstractKomp* pwaerme = nullptr;

 private:
  TAbstractKomp* platz(size_t index) const;
  bool vollstaendig() const { return Wetterkomponente != nullptr && kollfeld != nullptr && pwaerme != nullptr; }
  void minutenschritt(const TSimZeit& zeit);
  TEnergiebilanz energiebilanz();

  // Step state first.
  TSchrittsaetze m_schritt{};
  TSAPW_3data m_parameter{};

  // Run state, from vorausrechne through the run; the field keeps its
  // weather reference and where the collector area lies.
  TWetterDaten m_wetter{};
  TKollektorfeldKonfig m_feldkonfig{};
  double m_kollektorflaeche = 0;
};
