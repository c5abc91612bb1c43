// luftanlage.h: what the two solar air heating systems share, and the air
// heating system itself.
//
// An air-collector circuit (luftkreis.h) blows heated air into a dynamic
// building (buildinglib's TBuilding, records in plugins/basis/gebaeudesaetze.h);
// a boiler covers the rest of the building's heating and the weather drives
// all of them. The air is outdoor air (fresh-air operation) or room air
// (recirculation). The fan may run only while the building asks for heat:
// below its set temperature plus the allowed overheating inside the date
// window of the circuit's profile, else below the circuit's maximum room
// temperature. The circuit's fan compares its outlet with a reference: the
// outdoor air while the building preheats its supply air, else the mean air
// of its ventilated rooms.
//
// TLuftanlage holds the parts both types share: the parameter block, the
// four places of weather, circuit, building and boiler, the records they
// exchange, the outdoor humidity estimate, the window test, the
// recirculation question, the balance check, the energy-flow schema and the
// report. TSAAir1 is the air heating system; the air system with hot water
// is in luftanlagetww.h.
//
// The year loop runs these systems in one-minute steps throughout: the
// building's networks are explicit and diverge in longer steps.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/airlib/luftkreissaetze.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/gebaeudesaetze.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/storagelib/kesselsaetze.h"

#pragma pack(push, 1)
// The saved parameters of both types.
struct TSAAirData {
  double Umgebungstemperatur;  // heating room [°C]; not used by the calculation
  uint8_t Frei8[20];
  uint8_t Umluft;              // 1 room air through the collectors, 0 outdoor air
  uint8_t Frei29[3];
};
#pragma pack(pop)

QUEL_GROESSE(TSAAirData, 32);
QUEL_OFFSET(TSAAirData, Umluft, 28);

// The places both types begin with.
enum TLuftanlagePlatz : size_t { LuftPlatzWetter, LuftPlatzKreis, LuftPlatzGebaeude, LuftPlatzKessel };

// The window of days in which the circuit's maximum room temperature
// follows the building's profile: with `MaxRaumtempNachProfil`, strictly
// between the first and the last day, wrapping over the new year when the
// first lies after the last; first = last never holds.
bool ImZeitfenster(const Luftkreisregelung& r, int32_t tagDesJahres);

// The outdoor mixing-ratio estimate [kg/kg] after a step at `zeit` with the
// outdoor temperature `tAussen` [°C]: the saturation mixing ratio, restarted
// at 07:00 and otherwise the lowest since then.
double Aussenfeuchte(double bisher, double tAussen, const TSimZeit& zeit);

class TLuftanlage : public TStdSA {
 public:
  // The records handed to the components in every step; registered with
  // the year loop, so that a repeated minute starts from the same records.
  // The weather's values, which it writes anew in every pass, last.
  struct TSchrittsaetze {
    Gebaeudeschritt Gebaeude{};
    Luftkreiszustand Luft{};
    TKesselSchritt Kessel{};
    std::array<double, AnzahlWetterreihen> Wetter{};
  };

  // Id 2: one-minute steps; id 7: the 69 doubles of the energy balance;
  // other ids the base's.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's, then id 26 (a double): the heating room's temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Mode 0: 20 °C and fresh air, the block's service flags.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The type id, then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The dialog "TDlgSAAir1" (cancelled in a run without windows); on OK the
  // scheme is drawn again where it stands.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The arrows sized by the energy balance; the circulation's arrow 9 shows
  // only when value 8 is not 0.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // The 728-byte Bilanzpruefsatz: the air's enthalpy gain in the circuit and
  // the boiler's heat in, the building's collector heat, the boiler's heat
  // to the heating and the hot water's part out.
  void bilanzpruefen(void* daten) override;
  // The Parts give these types no hourly step.
  bool hatStundenmodell() const override { return false; }

  TSAAirData& Parameter() { return m_parameter; }
  const TSAAirData& Parameter() const { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  bool Vorwaermung() const { return m_vorwaermung; }
  bool Umluft() const { return m_umluft; }
  // The picture of the air into the building the scheme shows, by the
  // block's recirculation and whether the type heats hot water.
  std::string Luftbild() const;

  TAbstractKomp* SolarAirCircuit = nullptr;
  TAbstractKomp* Building = nullptr;
  TAbstractKomp* kessel = nullptr;

 protected:
  // The base's init, the block, the type id and the step records; the
  // bindings cleared (a load fills the places anew).
  void beginneInit(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y, const char* typ);
  // The identity of a new system of airlib's row and its places.
  void erzeugePlaetze(const std::string& name, const char* klasse, int32_t zeile, const char* merkmale);
  // The four places of both types; the hot-water type binds its own after.
  void bindePlaetze();
  TAbstractKomp* platz(size_t index) const;
  // Whether every place a run needs is bound.
  virtual bool vollstaendig() const;
  // The message of an empty place and of missing weather data; else the
  // weather summary. `bereit` false when the run cannot start.
  bool bereiteWetterVor(void* daten, bool& bereit);
  // The building's and the circuit's preparation, the circuit told the
  // recirculation of the block.
  void bereiteGebaeudeUndKreisVor(bool& bereit);
  // The building's first start, which tells whether it heats, its volume
  // and the largest collector flow it takes.
  void starteGebaeudeVorab();
  // The circuit's start with the control settings and the starting values
  // of the air loop.
  void starteKreis(bool mitWarmwasser);
  // The question whether recirculation with supply-air preheating stays;
  // its answer taken over by block, circuit and the run.
  void klaereUmluft();
  // The building's full start with the boiler's power and the circuit's
  // flow; the preheating flag read back.
  void starteGebaeude(bool voll, double kesselleistung);
  // The fuel the savings count (the reference's or the boiler's) and the
  // savings record named after it.
  void waehleBrennstoff();
  // The weather's step and the outdoor humidity estimate.
  void rechneWetter(const TSimZeit& zeit);
  double aussentemperatur() const { return m_schritt.Wetter[5]; }
  // The fan's reference temperature: the outdoor air while the building
  // preheats its supply air, else the mean air of its ventilated rooms.
  double bezugstemperatur() const;
  // Whether the building asks the circuit for heat with `t` against it.
  bool heizbedarf(double t, const TSimZeit& zeit) const;
  // The air entering the circuit in heating: room air at 50 % relative
  // humidity in recirculation, else outdoor air at the estimate.
  void setzeHeizungseinlass();
  // The boiler's heating season: the day's mean outdoor temperature below
  // 14 °C.
  bool heiztag(const TSimZeit& zeit) const;
  // The fuel power saved for the heat `q` [W] at the reference's or the
  // boiler's efficiency of the step (nothing saved without one) into the
  // savings and CO2 results.
  void setzeEinsparung(double q);
  // The boiler's heat delivered this step [W].
  double kesselwaerme() const { return m_schritt.Kessel.Waerme; }
  // The current value of a component's result.
  static double aktuell(const Ergrec* e) { return e != nullptr ? e->Wert : 0.0; }
  // The heat-capacity flow with which the air leaving the circuit carries
  // the heat the circuit gave it: its moist-air enthalpy gain of the step
  // over its warming, so that the building and the hot water's exchanger
  // count the air as the circuit does; the circuit's own capacity flow while
  // the air does not warm [W/K].
  double kollektorluftKapazitaet() const;
  // The collector side of the balance and the building's bypass heat.
  void fuelleLuftbilanz(TEnergiebilanz& w);
  virtual void fuelleEnergiebilanz(TEnergiebilanz& w) = 0;
  // The hot-water part of the balance check (the hot-water type's).
  virtual void pruefeWarmwasser(Bilanzpruefsatz&, const std::function<double(const std::string&)>&) const {}
  // Whether the building heats with the boiler (start record byte 1).
  bool mitKessel() const { return m_gebaeudestart.HeizungAn != 0; }
  // The savings record and the CO2 record by their index in the list.
  void setzeErgebnisindizes(size_t einsparung, size_t co2) {
    m_ergEinsparung = einsparung;
    m_ergCO2 = co2;
  }
  // The scheme parts of both types: the circuit, the picture of the air
  // into the building and where the building stands.
  struct TLuftschema {
    TPunkt Kreis;      // the circuit's top left
    TPunkt KreisEnde;  // its bottom right
    TPunkt Gebaeude;   // where the building is drawn, standing on the supply duct
  };
  // `zusatzbreite`: the room the hot-water side takes between the air
  // picture and the building [px].
  TLuftschema zeichneLuftschema(TPunkt ursprung, int32_t zusatzbreite);
  // The boiler below right of the building and its pipes when the building
  // heats with it; else it is not drawn.
  void zeichneKessel(const TLuftschema& s, bool verbergen);
  // The boiler's flow and return from its edge facing the building into
  // the building's floor.
  void zeichneHeizungsrohre(const TLuftschema& s, TPunkt kessel, TPunkt kesselEnde);

  // Step state, first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSAAirData m_parameter{};
  TWetterDaten m_wetter{};
  Luftkreisregelung m_regelung{};
  Gebaeudestart m_gebaeudestart{};
  TKesselAuslegung m_kesselAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  bool m_umluft = false;       // the run's recirculation
  bool m_vorwaermung = false;  // the building preheats its supply air
  // The components' results a step reads, found at the run's start.
  const Ergrec* m_eLuko = nullptr;     // the building's "E-Luko"
  const Ergrec* m_gBezug = nullptr;    // the circuit's "G Bezug, Versch."
  const Ergrec* m_dhLuft = nullptr;    // the circuit's "LKK DHluft"
  size_t m_ergEinsparung = 0;
  size_t m_ergCO2 = 0;
  const char* m_typ = "";      // the system type id
  bool m_mitWarmwasser = false;  // the type heats hot water too
  const char* m_kesselHeizung = "E-ZusatzHzg";  // the result of the boiler's heat to the heating
};

// The four places of the air heating system in their fixed order.
inline constexpr std::array<TPlatzregel, 4> SAAir1Plaetze = {{
    {"Wetter", "TWetter", ""},
    {"solarair", "QuelarAirCircuit", "Solarkreis", true},
    {"BuildingModels", "TBuilding", "GebaEude", true},
    {"Kessel", "Tbrenner_mod", "Heizkessel"},
}};

class TSAAir1 : public TLuftanlage {
 public:
  // The results in the order init creates them.
  enum TErgebnis : size_t {
    ErgEinsparung,
    ErgTLuft,
    ErgCO2,
    ErgNutzungsgrad,
    ErgDeckung,
    ErgZusatz,
    ErgSolar,
    ErgSolarHzg,
    ErgLufthzg,
  };

  // The block and the nine results; the full form also the identity of
  // airlib's row 1 and the four places made through the component factory
  // (a place that cannot be made stays empty).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override { return SAAir1Plaetze; }
  // Refuses the run (a message, `bereit` false) while a place is empty or
  // the weather has no data; else weather, building and circuit.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // The building's, the boiler's (only when the building heats with it),
  // the weather's and the circuit's start, the recirculation question, the
  // building's full start and the fuel. Nothing while a place is empty.
  void initrechne(bool voll, void* daten) override;
  // One minute: weather, circuit, boiler, building, results. A failure is
  // reported as a calculation error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void getmaininfo(TMainInfo& info) override;
  // 650 x 420 pixels: the circuit, the air into the building, the building
  // and, when the building heats with it, the boiler with its pipes.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

 private:
  void minutenschritt(const TSimZeit& zeit);
  void rechneKessel(const TSimZeit& zeit);
  void rechneGebaeude(const TSimZeit& zeit);
  void setzeErgebnisse();
  void fuelleEnergiebilanz(TEnergiebilanz& w) override;
};
