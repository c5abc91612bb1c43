// sapufferfwwstation.h: the buffer-store system with fresh-water station.
//
// A collector field with its own heat exchanger charges a catalogue buffer
// store; a fresh-water station draws hot water from its top, a heating
// circuit with up to two branches draws space heat from it, and a boiler
// reheats its upper part whenever the store asks for heat. With hot-water
// priority the heating gets nothing while the store asks for the boiler and
// the station draws.
//
// Its six results are those of the storage-centred systems: fuel saved,
// CO2 avoided, the system efficiency, the overall solar fraction, the solar
// heat handed to the store and the auxiliary heat.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/presetlib/wwstationsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

// The saved parameters, the system's parameter block in component files.
using TSAPufferFWWStationdata = TPufferFWSdata;

// The seven places in their fixed order.
enum TSAPufferFWWStationPlatzIndex : size_t {
  FWSPlatzWetter,
  FWSPlatzHeizwaerme,
  FWSPlatzHeizkreis,
  FWSPlatzKollektorfeld,
  FWSPlatzSpeicher,
  FWSPlatzKessel,
  FWSPlatzStation,
};
inline constexpr std::array<TPlatzregel, 7> SAPufferFWWStationPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"Heizkreis", "THeizkreis", "Heizkreis", true},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Pufferspeicher", "Tpufferspeicherorvat", "Pufferspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"trinkwasserstation", "TWWstation", "Frischwasserstation", true},
}};

// The catalogue store's connections: the collector loop into its lower
// part, the through-flow (the station's and the heating's draw at the top,
// their returns below) and the bivalent reheating of its upper part, the
// collector's and the through-flow's outlets corrected, sized from the
// collector area; with heating the heating return enters in the middle.
// Its results carry the detail key "P".
OrvatKonfiguration FWWStationSpeicherkonfiguration(bool heizung);

class TSAPufferFWWStation : public TPufferanlage {
 public:
  // Everything a step changes, registered with the year loop, so that a
  // repeated minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    Heizbedarfsschritt Heizbedarf{};
    Heizkreisschnittstelle Heizkreis{};
    TKollektorfeldDaten Kollektorfeld{};
    OrvatSpeicherdaten Speicher{};
    TKesselSchritt Kessel{};
    TWWStationSchritt Station{};
  };

  // Parameter block and the six results; the full form also the identity
  // and the seven places made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the block's defaults.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void getmaininfo(TMainInfo& info) override;
  // The type id ("A12", the manufacturers' own), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 650 x 280 pixels: the collector field, the store right of it with the
  // boiler below its right side, the heating circuit and the station right
  // of the store, with the pipes between them. An empty place is left out.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // A system stored before format 1013 ran on other results: its run
  // record's first byte (results valid) is cleared.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise heat demand, station and
  // collector field with its heat exchanger.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void setzekomponenten() override;
  void bilanzpruefen(void* daten) override;
  TAbstractKomp* getkollektorkreis1_obj() override { return kollfeld; }
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAPufferFWWStationdata& Parameter() { return m_parameter; }
  const TSAPufferFWWStationdata& Parameter() const { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  TSchrittsaetze& Schrittsaetze() { return m_schritt; }
  // The store's configuration record of the last binding.
  const OrvatKonfiguration& Speicherkonfiguration() const { return m_speicherKonfiguration; }
  const OrvatAuslegung& Speicherauslegung() const { return m_speicherAuslegung; }
  const TKesselAuslegung& Kesselauslegung() const { return m_kesselAuslegung; }

  // The type id for a manufacturer and parameter-set name.
  static std::string Typkennung(const std::string& hersteller, const std::string& name);

  // The collector side's place, bound in setzekomponenten; owned by it.
  TAbstractKomp* kollfeld = nullptr;

 protected:
  // What the collector side did in a step.
  struct TKollektorschritt {
    double Vorlauf = 0;       // into the store [°C]
    double Massenstrom = 0;   // into the store [kg/s]
    double Waerme = 0;        // the solar heat handed to the store [W]
    double Einstrahlung = 0;  // on the collectors [W]
    double Laufzeit = 0;      // the pump's run time in the step [min]
  };
  // The collector side in place 3: here the collector field with its
  // exchanger; the variant with a solar circuit overrides these.
  virtual const char* Klassenname() const { return "TSAPufferFWWStation"; }
  virtual int32_t Klassenzeile() const { return 21; }
  // After the store's binding; the store's selection filter behind the
  // firm's.
  virtual void bindeKollektorseite() {}
  virtual const char* Speicheroption() const { return "WTO=0;WTU=0"; }
  virtual void bereiteKollektorseiteVor(void* daten, bool& bereit);
  virtual void starteKollektorseite();
  // The step from the store's previous one; false when the year loop asks
  // to refine the step (the rest of it is not computed).
  virtual bool kollektorschritt(const TSimZeit& zeit, const OrvatSpeicherdaten& s, double raum, TKollektorschritt& k);
  // Elements 1 to 7 and 69 of the energy balance.
  virtual void fuelleKollektorbilanz(TEnergiebilanz& w);
  // The irradiation of the balance check.
  virtual double Bilanzeinstrahlung(const TBilanzwert& wert) { return wert("G Bezug, Versch."); }
  // What else the store's set-up record holds besides the collector area
  // and the hot-water set temperature, from the station's (nothing here).
  virtual void ergaenzeSpeicherauslegung(OrvatAuslegung&, const TWWStationAuslegung&) const {}
  // The short name of the collector side's heat for the balance check.
  virtual const char* Bilanzkollektorwaerme() const { return "E-KK"; }
  // The scheme's collector side at the origin: answers where its pipes to
  // the store end. Whether the scheme shows the heating circuit's pump.
  virtual TKollektoranschluss zeichneKollektorseite(TPunkt ursprung);
  virtual bool mitHeizkreispumpe() const { return true; }

  bool vollstaendig() const { return AllePlaetzeBesetzt(kinder()); }
  // The weather summary of the run's preparation, kept for the run.
  TWetterDaten& Wetterdaten() { return m_wetter; }

 private:
  TPufferkinder kinder() const { return pufferkinder(kollfeld); }
  void minutenschritt(const TSimZeit& zeit);
  void setzeSchrittsaetzeZurueck() override;
  void fuelleEnergiebilanz(TEnergiebilanz& werte) override;

  // Step state first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSAPufferFWWStationdata m_parameter{};
  OrvatKonfiguration m_speicherKonfiguration{};

  // Its own run state besides the base's, from vorausrechne through the run.
  TKollektorfeldKonfig m_feldkonfig{};   // the field keeps its weather reference
  OrvatAuslegung m_speicherAuslegung{};  // the store keeps it for the run
  bool m_heizung = false;                // the building has a heating load
};
