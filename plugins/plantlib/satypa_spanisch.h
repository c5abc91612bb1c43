// satypa_spanisch.h: the solar store system with heat-transfer stations.
//
// A solar circuit charges one monovalent store through its lower heat
// exchanger; the hot water is made in the heat-transfer stations of a
// multi-family building (one per floor), which take their primary water
// from the store's top, return it cooler at the bottom and reheat the hot
// water with their own gas heaters where the store is not warm enough. The
// system has no heater of its own: its auxiliary heat is the stations'.
//
// The step hands values on in the fixed order weather, stations, solar
// circuit, store; the stations see the store's outflow of the previous
// step. The store is held at a fixed set temperature of 60 °C. Its seven
// results: fuel saved and CO2 avoided (the solar heat over the system
// block's reference efficiency), the solar fraction of hot water, the
// system efficiency, the solar heat, the stations' auxiliary heat and the
// heat the circuit delivered.
//
// It has no hourly model: the hourly quick run is refused for it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/presetlib/wwetagesaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// The saved parameters have the type-A system's layout: the room around
// store and stations at byte 0, the hot-water priority at byte 9 (set by
// the defaults, read by nobody) and the store's lance flag at byte 8039,
// rewritten at every run set-up; the rest is reserved.
using TSAtypA_Spanischdata = TSAtypAdata;

// The four places in their fixed order.
enum TSATypASpanischPlatzIndex : size_t { SpPlatzWetter, SpPlatzSolarkreis, SpPlatzSpeicher, SpPlatzStationen };
inline constexpr std::array<TPlatzregel, 4> SATypASpanischPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Solarkreis", "TSolarkreis", "Solarkreis"},
    {"WWspmon", "TWWspmon", "Monovalenter WW-Bereitschaftsspeicher"},
    {"WaErmeuEbergabestation", "TWWEtageWUES_4", "Trinkwarmwasser Bereitung"},
}};

class TSAtypA_Spanisch : public TSolarkreisanlage<TStdSA> {
 public:
  // The class name the system carries in its identity (its row of the
  // plug-in's class table).
  static constexpr const char* Klassenname = "TSA_spanisch";

  // Everything a step changes, registered with the year loop, so a repeated
  // minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    TWWEtageSchritt Stationen{};
    TSolarkreisDaten Solarkreis{};
    TWWSpeicherRechendaten Speicher{};
  };

  // Id 7: the 69 doubles of the energy balance; a record that cannot be
  // found raises QuelException and leaves the caller's record as it was.
  // Other ids go to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Parameter block and the seven results; the full form also the identity
  // and the four components.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's defaults; mode 0 the room and the priority byte; then the
  // circuit's own defaults in every mode.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's 24-byte run record; byte 20 is 0: the system has no
  // circulation.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  // "A16" for this class, "GAV A16" for the firm that has its own code;
  // then the base's line.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The base's scheme of 540 x 285 pixels; for this class itself the
  // circuit, the store right of it and the stations above the store.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise prepares the stations and
  // the circuit.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the components up in a fixed order and chooses the fuel; with
  // `voll` the step records start from rest. Nothing happens while a place
  // is empty.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // Code -299: the measured-data import; any other code the dialog
  // "TSATypA_spanischDlg".
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The arrows sized by the energy balance; the circulation's arrow (9) is
  // hidden and the hot water's (12) centred, as the system has none.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void setzekomponenten() override;
  // Blocks before format 1002 as the type-A system converts them.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // The 728-byte Bilanzpruefsatz: the stations' heat against what the
  // store and the stations' heaters gave.
  void bilanzpruefen(void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // The stations and the store have no hourly model.
  bool hatStundenmodell() const override { return false; }

  TSAtypA_Spanischdata& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  const TBrennstoffRecord& Brennstoff() const { return m_brennstoff; }
  const TWWSpeicherAnlagendaten& Speicherauslegung() const { return m_speicherAuslegung; }

 protected:
  TAbstractKomp* kreiskomponente() const override { return m_solarkreis; }

 private:
  enum TErgebnis : size_t { ErgEinsparung, ErgCO2, ErgDeckung, ErgNutzungsgrad, ErgSolar, ErgZusatz, ErgSK };

  TAbstractKomp* platz(size_t index) const;
  bool vollstaendig() const;
  void minutenschritt(const TSimZeit& zeit);
  void setzeSchrittsaetzeZurueck();
  void fuelleEnergiebilanz(double* werte);

  TSAtypA_Spanischdata m_parameter{};

  TAbstractKomp* m_solarkreis = nullptr;
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_stationen = nullptr;

  // Run state, kept from initrechne through the run.
  TWetterDaten m_wetter{};
  TKollektorkreis06Konfig m_kreiskonfig{};  // the circuit's run record: the weather summary
  TWWSpeicherOptionen m_speicherOptionen{};  // solar-heated through the lower exchanger, no burner
  TWWEtageAuslegung m_stationsAuslegung{};
  double m_kollektorflaeche = 1.0;  // the circuit's set-up value [m²]
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  TSchrittsaetze m_schritt{};
};
