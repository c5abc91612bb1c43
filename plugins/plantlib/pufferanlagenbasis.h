// pufferanlagenbasis.h: the base of the storage-centred systems: the places
// every one of them holds (weather, heat demand, heating circuit, store,
// boiler, fresh-water station) and their binding, the common part of the
// set-up of a component, the rebinding after a full load, the room
// temperature of their parameter block, the energy balance's exchange, its
// schema, the report section and the system dialog; the opening and the
// close of a run's set-up and the boiler loop's design rules.
//
// The collector side (a solar circuit or a collector field) is each
// system's own place 3, held and named by the system.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/presetlib/wwstationsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicher03daten.h"

// The seven places of a buffer system on a solar circuit with a general
// multi-port store, in their fixed order.
inline constexpr std::array<TPlatzregel, 7> PufferanlagePlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"Heizkreis", "THeizkreis", "Heizkreis", true},
    {"Solarkreis", "TSolarkreis", "Solarkreis", true},
    {"Speicher", "Tspeicher03", "Pufferspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"trinkwasserstation", "TWWstation", "Frischwasserstation", true},
}};

// What a step of such a system changes, registered with the year loop, so
// that a repeated minute starts from the same records.
struct TPufferschrittsaetze {
  std::array<double, 8> Wetter{};
  Heizbedarfsschritt Heizbedarf{};
  Heizkreisschnittstelle Heizkreis{};
  TSolarkreisDaten Solarkreis{};
  TSpeicher03Schritt Speicher{};
  TKesselSchritt Kessel{};
  TWWStationSchritt Station{};
};

// Every block of the family begins with the room temperature [°C] (data
// id 26 writes it there).
inline constexpr size_t PufferblockRaumtemperatur = 0;

class TPufferanlage : public TStdSA {
 public:
  // Id 7: the 69 doubles of the energy balance (fuelleEnergiebilanz; a
  // missing record raises QuelException and leaves the caller's record as
  // it was); other ids go to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // The base's loading; after a full load the places are bound again.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The energy balance's arrows by the buffer systems' rule for the type.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Code -299: the measured-data import; otherwise the dialog of the buffer
  // systems with fresh-water station (oeffneSystemdialog).
  void showdialog(int32_t& code, void* daten) override;

  // The places' components, bound in setzekomponenten; owned by the places.
  TAbstractKomp* heizwaerme = nullptr;
  TAbstractKomp* heizkreis = nullptr;
  TAbstractKomp* pufferspeicher = nullptr;
  TAbstractKomp* kessel = nullptr;
  TAbstractKomp* FWstation = nullptr;

 private:
  int32_t m_ergKorrekturinhalt = -1;

 protected:
  // The general tank of the template's buffer volume from the store library
  // ("FA=" of the template's store maker, else "FA=Standard", before
  // `speicheroptionen` unless they name a maker); a store named by the
  // template is taken from the library's store folder. Without a file the
  // store stays and the user is told.
  void suchePufferspeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen, TAbstractKomp*& speicher,
                           const std::string& speicheroptionen);
  // The places of the family's seven in their fixed order that the base
  // binds; place 3 is the collector side.
  enum TPufferplatz : size_t {
    PlatzWetter = 0,
    PlatzHeizwaerme = 1,
    PlatzHeizkreis = 2,
    PlatzKollektorseite = 3,
    PlatzSpeicher = 4,
    PlatzKessel = 5,
    PlatzStation = 6,
  };

  TAbstractKomp* platz(size_t index) const;

  // For a system whose boiler takes the store's corrected outlets of the
  // same step: the heat the store's outlet correction holds back as a
  // record of its own (speicherkorrektur.h), registered in init and set
  // after the store's step from what the store reports through `id`: its
  // connections', or with DatenIdKorrekturwaermeGesamt its collector
  // exchanger's too, for a system that also counts the collector heat on
  // the exchanger's corrected outlet.
  void registriereKorrekturinhalt();
  void bucheKorrekturinhalt(uint8_t id = DatenIdKorrekturwaerme);
  // Where a system holds the six places besides the collector side; a role
  // it has no place for stays unbound (KeinPlatz).
  static constexpr size_t KeinPlatz = static_cast<size_t>(-1);
  struct TPufferplatzordnung {
    size_t Wetter = PlatzWetter, Heizwaerme = PlatzHeizwaerme, Heizkreis = PlatzHeizkreis,
           Speicher = PlatzSpeicher, Kessel = PlatzKessel, Station = PlatzStation;
  };
  // The six places bound from the fixed order or from the system's own.
  void bindePufferplaetze();
  void bindePufferplaetze(const TPufferplatzordnung& ordnung);
  // The children by their roles, with the system's collector side.
  TPufferkinder pufferkinder(TAbstractKomp* kollektorseite) const {
    return {Wetterkomponente, heizwaerme, heizkreis, kollektorseite, pufferspeicher, kessel, FWstation};
  }
  static bool AllePlaetzeBesetzt(const TPufferkinder& k) {
    return k.Wetter != nullptr && k.Heizwaerme != nullptr && k.Heizkreis != nullptr && k.Solarkreis != nullptr &&
           k.Speicher != nullptr && k.Kessel != nullptr && k.Station != nullptr;
  }

  // The common part of init: the base's, the places cleared (the system
  // clears its collector side), the parameter block, the six results and
  // the step records registered with the year loop.
  void beginneInit(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y, void* block, size_t blockgroesse, void* schritt, size_t schrittgroesse);
  // The full form's part: the identity (with the buffer systems' feature
  // string unless the system names its own), the places made through the
  // component factory from Platzregeln() and bound.
  void richteKennungUndPlaetzeEin(const std::string& name, const char* klassenname, int32_t klassenzeile,
                                  const char* hersteller, const char* merkmale = nullptr);

  // The set-up of a run that finds a place empty (`vollstaendig` false)
  // stops here with a debug message naming `klasse`: false.
  static bool PlaetzeFuerEinrichtung(bool vollstaendig, const char* klasse);
  // The weather set up and its summary taken (data id of the weather).
  void richteWetterEin(bool voll);
  // The pre-run of a collector field on the weather's summary, doing with
  // its heat exchanger what `wtOption` says; `konfig` is the record the
  // field reads through the run.
  void bereiteKollektorfeldVor(TAbstractKomp& feld, TKollektorfeldKonfig& konfig, int32_t wtOption, void* daten,
                               bool& bereit);
  // After the heating's set-up: the feature string's heating mark and the
  // branches that take part into the block.
  template <class Block>
  void uebernimmHeizung(Block& p, bool heizung, const Heizkreisauslegung& a) {
    std::string merkmale = Kennung.Optionen.str();
    SetzeHeizungsmerkmal(merkmale, heizung);
    Kennung.Optionen = merkmale;
    p.Heizzweig1 = a.HTAktiv;
    p.Heizzweig2 = a.NTAktiv;
  }
  // The set-up's close: the system data block's services (hot water, the
  // heating while a branch of the block takes part), the base's set-up
  // and, in full, the step records' start.
  template <class Block>
  void schliesseEinrichtungAb(bool voll, void* daten, const Block& p) {
    Systemdatenblock().DienstWW = 1;
    Systemdatenblock().DienstHzg = p.Heizzweig1 != 0 || p.Heizzweig2 != 0 ? 1 : 0;
    TStdSA::initrechne(voll, daten);
    if (voll) setzeSchrittsaetzeZurueck();
  }
  // A run's start from rest.
  virtual void setzeSchrittsaetzeZurueck() = 0;

  // The boiler loop's design: the flow that carries `last` [W] over the
  // spread of 10 K, and the one that turns a store of `volumen` [m³] over
  // in 10 hours [kg/s].
  static constexpr double cpWasser = 4180.0;       // [J/(kg K)]
  static constexpr double Kesselspreizung = 10.0;  // [K]
  static constexpr double Umwaelzzeit = 36000.0;   // [s]
  static constexpr double LiterProKubikmeter = 1000.0;
  static double Spreizungsstrom(double last) { return last / (cpWasser * Kesselspreizung); }
  static double Umwaelzstrom(double volumen) { return volumen * LiterProKubikmeter / Umwaelzzeit; }

  // Run state, from vorausrechne through the run: the weather's summary,
  // the heat demand and the heating circuit's set-up, the collector area
  // [m²] (where the collector side writes and reads it), the station's and
  // the boiler's set-up and the fuel the savings count in.
  TWetterDaten m_wetter{};
  Heizdaten m_heizdaten{};
  Heizkreisauslegung m_heizkreisAuslegung{};
  double m_kollektorflaeche = 0;
  TWWStationAuslegung m_stationAuslegung{};
  TKesselAuslegung m_kesselAuslegung{};
  TBrennstoffRecord m_brennstoff{};

  // The system's energy balance, each value a child's annual result.
  virtual void fuelleEnergiebilanz(TEnergiebilanz& werte) = 0;
  // Code -299: the measured-data import; otherwise `dialog` from the table
  // of component dialogs, the system drawn anew after OK and after any
  // dialog that changed something (a store chosen from the library stays
  // chosen when the dialog is cancelled).
  void oeffneSystemdialog(int32_t& code, void* daten, const char* dialog);
};
