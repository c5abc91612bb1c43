// sakombi.h: the combination-store system for hot water and space heating.
//
// A collector field charges a combination store (one with an internal
// hot-water heat exchanger, "TKombiSpWT", or a tank-in-tank store, any other
// combination store); the store supplies the hot-water consumer and, through
// its heating side, a heating circuit with a high- and a low-temperature
// branch. The boiler reheats the store's standby part and, behind a
// three-way valve, lifts the heating supply directly; with hot-water
// priority the heating waits while the store asks for heat. Values pass
// from component to component through the exchange records in the fixed
// order weather, heat demand, heating circuit, consumer, collector field,
// store, boiler, so the boiler's decisions act one step late.
//
// Where the store model allows it (no circulation, a tank-in-tank store or
// no heating circuit) the system splits its solar and boiler heat into hot
// water and heating; otherwise those six results are neither written nor
// summed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
// The bytes between the fields are kept as loaded.
struct TSAKombidata {
  double Raumtemperatur;  // room holding store, consumer pipes and the loop's indoor pipes [°C]
  uint8_t Reserve8[16];
  uint8_t WWVorrang;  // hot-water priority: no boiler heat for the heating while the store asks
  uint8_t HTKreis;    // the high-temperature circuit takes part; rewritten at every initrechne
  uint8_t NTKreis;    // the low-temperature one
  uint8_t Reserve27[17];
  uint8_t Tank;  // the store is a tank-in-tank store; rewritten at every initrechne
  uint8_t Reserve45[107];
};
#pragma pack(pop)

QUEL_GROESSE(TSAKombidata, 152);
QUEL_OFFSET(TSAKombidata, WWVorrang, 24);
QUEL_OFFSET(TSAKombidata, HTKreis, 25);
QUEL_OFFSET(TSAKombidata, NTKreis, 26);
QUEL_OFFSET(TSAKombidata, Tank, 44);

// The seven places in their fixed order. Any combination store fits the
// store's place: one not of class "TKombiSpWT" counts as tank-in-tank.
enum TSAKombiPlatzIndex : size_t {
  KombiPlatzWetter,
  KombiPlatzVerbraucher,
  KombiPlatzHeizwaerme,
  KombiPlatzKollektorfeld,
  KombiPlatzSpeicher,
  KombiPlatzKessel,
  KombiPlatzHeizkreis,
};
inline constexpr std::array<TPlatzregel, 7> SAKombiPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"Kombispeicher", "TKombiSpWT", "Kombispeicher"},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"Heizkreis", "THeizkreis", "Heizkreis", true},
}};

// The dialog of the combination-store systems in the table of component
// dialogs.
inline constexpr const char* DialogSAKombi = "TSAKombiDlg";

// The boiler's loading of the standby part: the peak day's volume heated
// from 10 °C within two hours at a 10 K spread, or the store's water turned
// over in ten hours when that needs more flow. From the largest daily draw
// [m³], the hot-water set temperature [°C] and the store volume [m³].
TZusatzkreisAuslegung AuslegeKombiLadekreis(double maxTagesvolumen, double solltemperatur, double speichervolumen);

// Whether the system can tell the solar heat to hot water from that to the
// heating: only without circulation, with a tank-in-tank store or without a
// heating circuit, and never for the manufacturer markers 1 to 5 and 7.
bool KombiTrennungMoeglich(bool zirkulation, bool tank, bool heizkreis, uint8_t markierung);

// The feature string of a new combination-store system.
inline constexpr const char* KombiMerkmaleNeu = "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0";

// The feature string after a set-up: "FA=<manufacturer>;" first only when
// the current string already names the manufacturer.
std::string KombiMerkmale(const std::string& bisher, const std::string& hersteller, bool tank);

// The scheme code of a system of this class: "A5.2" (tank-in-tank) or
// "A5-Alt" (internal exchanger), "A5.3" or "A5.1" without heating circuit,
// a manufacturer's own code where it has one; the Corvell systems keep the
// code they had, the Brisset Loval system when it had one.
std::string KombiTypkennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& bisher);

// The combination store's set-up for a run: the consumer's circulation and
// draw (`verbraucher`), the collector area [m²], whether a heating circuit
// takes heat, and whether the store corrects its heating outlet for
// circuits that take the outlet of the step before.
TKombiAuslegung KombispeicherAuslegung(const TWWAuslegung& verbraucher, double kollektorflaeche, bool heizung,
                                       bool heizungskorrektur);

// The combination store's inputs of a step from the consumer's draw and the
// room [°C].
void SetzeKombizapfung(TKombiSchnittstelle& speicher, const TWWSchnittstelle& verbraucher, double raum);
// Its heating inputs: both branches' flow and their mixed return, none
// while neither flows.
void SetzeKombiheizung(TKombiSchnittstelle& speicher, const Heizkreisschnittstelle& heizkreis);

// What a scheme draws around a combination store: its boiler on its
// reheating connections, the heating circuit with each branch's supply on
// the boiler's flow (behind the three-way valve of the picture
// `Ventilbild`, with `HeizungVomKessel`) or on the store's heating outlet,
// its returns into the store; `Warmwasserseite` draws the hot-water side
// above the store (whose picture stands at its first argument with its
// right edge at the second) and answers the x the heating circuit must
// stay right of. The store is drawn at `speicher`; empty places are left
// out, and without a picture nothing is drawn but the components.
struct TKombischema {
  TAbstractKomp* Speicher;
  TAbstractKomp* Kessel;
  TAbstractKomp* Heizkreis;
  bool HeizungVomKessel;
  const char* Ventilbild;
  std::function<int32_t(TPunkt, int32_t, const OrvatAnschlussorte&)> Warmwasserseite;
};
void ZeichneUmKombispeicher(TBild* bild, TPunkt ursprung, TPunkt speicher, const TKombischema& teile);
// The plain consumer above such a store, on its hot-water pipe at the
// store's top right `rechts`; answers `rechts`.
int32_t ZeichneVerbraucherUeberKombispeicher(TAbstractKomp* verbraucher, TPunkt speicher, int32_t rechts);
// A pipe of a system's picture between absolute points as zeichneRohr takes
// them, turning at x = `bein` when neither straight nor `bein` 0.
void ZeichneSchemarohr(TBild* bild, TPunkt ursprung, TPunkt a, TPunkt b, int32_t bein = 0);
// Where the pipes of a store's picture leave it, as the store answers them
// (none for nullptr or a store that answers nothing).
OrvatAnschlussorte SpeicherAnschlussorte(TAbstractKomp* speicher);

// The last step of the quick design: one combination store holds the
// larger of the hot-water store's and the heating buffer's size of each
// target fraction (`Speicher2`); `Speicher1` is left 0.
void KombispeicherAusTagen(TQUEL_assiData& assi);

class TSAKombi : public TStdSA {
 public:
  // The records the system hands its components, one per role, kept for
  // the whole run. Everything a step changes lives here and is registered
  // with the year loop, so a repeated minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    Heizbedarfsschritt Heizbedarf{};
    Heizkreisschnittstelle Heizkreis{};
    TWWSchnittstelle Verbraucher{};
    TKollektorfeldDaten Kollektorfeld{};
    TKombiSchnittstelle Speicher{};
    TKesselSchritt Kessel{};
  };

  // A manufacturer's system built on the class, by its class name in
  // capitals, and the test-report text its report names.
  struct THerstellersystem {
    const char* Klasse;
    const char* Pruefbericht;
  };

  // The results by place in the list.
  enum TErgebnis : size_t {
    ErgEinsparung,
    ErgCO2,
    ErgDeckungGes,
    ErgDeckungWW,
    ErgDeckungHzg,
    ErgNutzungsgrad,
    ErgSolarWW,
    ErgSolarHzg,
    ErgKesselWW,
    ErgKesselHzg,
    ErgZusatz,
    ErgSolar,
    ErgKesselSpeicher,
    ErgKesselHeizung,
    ErgAnzahl,
  };

  // Id 7: the 69 doubles of the energy balance (a missing child or record
  // raises QuelException and leaves the caller's record as it was); other
  // ids go to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Parameter block and the fourteen results; the full form of this class
  // itself (not of a class built on it) also the identity and the seven
  // places made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: 20 °C and hot-water priority; mode 4 (`daten` a Vorgabesatz):
  // the tank flag from the template's store kind.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's 24-byte run record, its byte 20 the consumer's circulation
  // flag of the last initrechne.
  void getparams(TSatz daten) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Blocks stored before format 1002 carried old system data behind the
  // parameters; they are read through a scratch block and dropped.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or
  // the weather has no hourly temperatures; otherwise prepares heat demand,
  // consumer and collector field.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the components up in a fixed order, sizes the boiler's loading,
  // chooses the fuel, renews the feature string and the split; with `voll`
  // the exchange records (the boiler's demand among them) start from rest.
  // Nothing happens while a place is empty.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // One hour of the hourly run; `kurzbilanz` is the run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void setzekomponenten() override;
  // The code -299 opens the data import (its result in `code`); any other
  // the combination-store systems' dialog, whose result `code` becomes.
  void showdialog(int32_t& code, void* daten) override;
  // The fractions, solar heats, savings and flags of the year, then each
  // child's part and the store's losses. Without the split the whole solar
  // heat counts for hot water.
  void getmaininfo(TMainInfo& info) override;
  // The arrows of the energy-flow schema sized by the energy balance, with
  // the storage systems' arrow rules; the types without heating circuit
  // hide the heating's pictures and arrows.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // The scheme, 450 x 280 pixels, drawn with the children for this class itself.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The 728-byte Bilanzpruefsatz from the tree's annual results; the
  // heating circuits' heat and the circulation count as output.
  void bilanzpruefen(void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // Modes 1 to 3 with the design assistant's TQUEL_assiData. Mode 2 may
  // replace store and boiler.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // The collector field.
  TAbstractKomp* getkollektorkreis1_obj() override { return m_kollektorfeld; }
  // Sets the scheme code (for this class itself), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // Picture and title with the one-line description; the manufacturers'
  // systems built on it also their manufacturer and test-report lines,
  // Dressel's the example combination store.
  void SchreibeBericht(pugi::xml_node& bericht) override;

  TSAKombidata& Parameter() { return m_parameter; }
  const TSAKombidata& Parameter() const { return m_parameter; }
  TSchrittsaetze& Schrittsaetze() { return m_schritt; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  // The loading flow of the standby part of the last initrechne [kg/s].
  double Ladekreis() const { return m_ladekreis.Massenstrom; }
  // The boiler's hot-water power of the last initrechne [W].
  double Ladeleistung() const { return m_ladekreis.Leistung; }
  // The split of the last initrechne.
  bool trennungMoeglich() const { return m_trennung; }

 protected:
  // How setzekomponenten sets consumer and store up: the manufacturers
  // whose code the system takes (none: no code and no firm filter before
  // the store's selection text), whether the store's external loop is
  // connected, the selection text the store's choice lists, and whether
  // the system tells the consumer to model its cold water.
  struct TKomponentenbindung {
    std::span<const char* const> Firmen;
    uint8_t ExternerKreis = 0;
    const char* Auswahl = "";
    bool VerbraucherEinstellen = true;
  };
  // Here Dressel's, Marbeck's and Corvell's codes, the external loop
  // connected, the combination stores without buffer ("Puff=0") and the
  // consumer told.
  virtual TKomponentenbindung komponentenbindung() const;

  // The fields of the parameter block the shared code reads and writes, in
  // whichever layout the class stores them.
  struct TKombiblock {
    double Raumtemperatur = 20.0;  // [°C]
    uint8_t WWVorrang = 0;
    uint8_t HTKreis = 0;
    uint8_t NTKreis = 0;
    uint8_t Tank = 0;
  };
  virtual TKombiblock leseBlock() const { return LeseKombiblock(m_parameter); }
  virtual void schreibeBlock(const TKombiblock& block) { SchreibeKombiblock(block, m_parameter); }
  // The same for any block with fields of these names.
  template <class Block>
  static TKombiblock LeseKombiblock(const Block& p) {
    return {p.Raumtemperatur, p.WWVorrang, p.HTKreis, p.NTKreis, p.Tank};
  }
  template <class Block>
  static void SchreibeKombiblock(const TKombiblock& b, Block& p) {
    p.Raumtemperatur = b.Raumtemperatur;
    p.WWVorrang = b.WWVorrang;
    p.HTKreis = b.HTKreis;
    p.NTKreis = b.NTKreis;
    p.Tank = b.Tank;
  }

  // What the collector side did in a minute step or an hour.
  struct TKollektorschritt {
    double Vorlauf = 0;       // into the store [°C]
    double Ruecklauf = 0;     // the inlet it worked from [°C]
    double Massenstrom = 0;   // into the store [kg/s]
    double Waerme = 0;        // handed to the store; in the hour what it offers [W]
    double Einstrahlung = 0;  // on the collectors [W]
    bool Laeuft = false;      // the step counts as one of the collector loop (minute step)
    double Laufzeit = 0;      // the pump's run time in the step [min]
  };
  // The collector side in place 3: here the collector field; a class with
  // a solar circuit there overrides these. Its preparation after heat
  // demand and consumer; its set-up, which leaves its reference area in
  // `m_kollektorflaeche`.
  virtual void bereiteKollektorseiteVor(void* daten, bool& bereit);
  virtual void richteKollektorseiteEin(bool voll);
  // The minute step from the store's and the consumer's records as the
  // last step left them; false when the year loop asks to refine the step
  // (the rest of it is not computed).
  virtual bool kollektorschritt(const TSimZeit& zeit, TKollektorschritt& k);
  // The hour: what it offers the store; then what the store refused, which
  // it keeps for the next hour.
  virtual void kollektorstunde(const TSimZeit& zeit, TKollektorschritt& k);
  virtual void weiseKollektorwaermeZurueck(double waerme);
  // Elements 1 to 7 and 69 of the energy balance; a missing result raises.
  virtual void fuelleKollektorbilanz(TEnergiebilanz& w);
  // The records of a run from rest (the full initrechne).
  virtual void setzeSchrittsaetzeZurueck();
  // The hot-water consumer the steps exchange their records with, found in
  // the component of the consumer's place: here that component itself.
  virtual TAbstractKomp* verbraucherIn(TAbstractKomp* platz) const { return platz; }
  // Whether the hour hands the consumer the boiler's operating state of the
  // hour before, as the minute step does: here not, the consumer's record
  // keeps what it held.
  virtual bool kesselbetriebFuerVerbraucherStunde() const { return false; }
  // The heating value [J per amount unit] the minute step's savings count
  // on: the one the system data ask for.
  virtual double einsparungsheizwert() const;
  // The boiler's loading of the store from the consumer's design of the
  // run, the store volume [m³] and the design heat load [W].
  virtual TZusatzkreisAuslegung legeLadekreisAus(double speichervolumen, double heizlast) const;
  // Whether the run splits the heats, and the split results switched by it.
  virtual void richteTrennungEin(bool tank, bool heizkreis);
  // Where a result of this list stands in the class's own: here at its place.
  virtual size_t ergebnisplatz(TErgebnis e) const { return e; }
  // The boiler's design flow beyond the store's loading [kg/s]: here none.
  virtual double weitererKesselstrom() const { return 0.0; }
  // The feature string after a set-up with the store of the run.
  virtual std::string merkmaleNachEinrichtung(bool tank) const;
  // Whether mode 2 of the quick design sizes the store when the
  // assistant asks for it.
  virtual bool speicherAuslegbar() const { return true; }
  // The six split results written and summed only with the split, at
  // their places in the class's list; nothing for a class built on this
  // one with a shorter result list.
  void setzeTrennungsergebnisse();
  // The energy balance's store elements and the system's own heats.
  virtual void fuelleSpeicherbilanz(TEnergiebilanz& w);

  // The test-report text of the class name among `systeme`, nullptr for
  // any other class.
  static const char* Pruefbericht(std::span<const THerstellersystem> systeme, const std::string& klasse);
  // This system's: nullptr when it is none of the manufacturers' systems.
  virtual const char* pruefbericht() const;

  // The ratio result's year into `ziel`, which keeps its value without a
  // reference.
  void trageQuotientEin(size_t ergebnis, double& ziel) const;
  // The savings, the avoided CO2 and the family's flags from the results
  // at those places (the savings over the year's solar heat `solarwaerme`
  // [Wh]), then each child's part.
  void trageKombiinfoEin(TMainInfo& info, size_t einsparung, size_t co2, double solarwaerme);

  // The base's init with the parameter block and no places bound.
  void initKombi(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                 int32_t y);
  // The identity of a new system of this class and row of the class table
  // with the feature string `merkmale`, the places of Platzregeln() and the
  // weather's summary.
  void erzeugeKombiplaetze(const std::string& name, const char* klasse, int32_t klassenindex,
                           const char* merkmale = KombiMerkmaleNeu);
  // The seven places bound by their order.
  void bindePlaetze();
  // Whether the class draws its places into its scheme: only the class
  // itself, those built on it draw their own.
  virtual bool zeichnetPlaetze() const;
  // The heating takes its supply from the boiler behind the three-way valve
  // (else from the store's heating outlet, without the valve).
  virtual bool heizungVomKessel() const { return true; }
  // The picture of the three-way valve where the heating takes the
  // boiler's flow, in the standard pictures.
  virtual const char* ventilbild() const { return "3wegesphk.bmp"; }
  // The store and what is drawn around it (boiler, consumer, heating
  // circuit, their pipes and the valve), the store standing at `speicher`.
  void zeichneUmSpeicher(TPunkt ursprung, TPunkt speicher);
  // The hot-water side above the store, whose picture stands at `speicher`
  // with its right edge at `rechts` and its pipes leaving at `orte`;
  // answers the x the heating circuit (and behind it the boiler) must stay
  // right of. The plain consumer stands on the store's hot-water pipe and
  // asks for nothing beyond the store.
  virtual int32_t zeichneWarmwasserseite(TPunkt ursprung, TPunkt speicher, int32_t rechts,
                                         const OrvatAnschlussorte& orte);
  // A pipe of the scheme between absolute points as zeichneRohr takes
  // them, turning at x = `bein` when neither straight nor `bein` 0.
  void zeichneSchemarohr(TPunkt ursprung, TPunkt a, TPunkt b, int32_t bein = 0);

  // The place's component, nullptr for an empty or missing place.
  TAbstractKomp* platz(size_t index) const;
  bool vollstaendig() const;
  // The minute step rechne runs for a complete system.
  virtual void minutenschritt(const TSimZeit& zeit);
  // The collector field's inputs from the store and the draw as they left
  // the last step.
  void feldeingaben();
  // The store's inputs from the draw of the step and the room.
  void speichereingaben();
  // The results of a step from the heats [W]; `heizwert` divides the fuel
  // power [J per amount unit]; the split results only with `trennung`.
  struct TKombiwaermen {
    double Solar, SolarHzg, KesselWW, KesselHzg, Einstrahlung;
  };
  virtual void setzeErgebnisse(const TKombiwaermen& w, double heizwert, bool trennung);
  // The step's times for the base (total, collector-loop time and running
  // time [min]), then the base's step.
  void meldeSchrittzeiten(const TSimZeit& zeit, bool laeuft, double laufzeit);
  // The 69 values of the energy balance into `werte`, only when all could be read.
  void fuelleEnergiebilanz(double* werte);
  // The collector field runs without its own heat exchanger (the record
  // kept in m_feldkonfig); a field stored with one gives it up.
  void richteFeldOhneWTEin();
  // Whether the field is offered matched flow: here for a manufacturer's
  // system of marker 1.
  virtual bool bietetMatchedFlow() const;

  TSchrittsaetze m_schritt{};
  TSAKombidata m_parameter{};

  // Places, bound in setzekomponenten; owned by the places (the consumer
  // by the component of its place, `m_warmwasser`).
  TAbstractKomp* m_warmwasser = nullptr;
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_heizwaerme = nullptr;
  TAbstractKomp* m_kollektorfeld = nullptr;  // the collector side of place 3, field or solar circuit
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TAbstractKomp* m_heizkreis = nullptr;

  // Run state, kept from vorausrechne and initrechne through the run; the
  // collector field and the heat demand keep pointers into it.
  TWetterDaten m_wetter{};
  TKollektorfeldKonfig m_feldkonfig{};
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TKombiEinstellung m_speicherEinstellung{};
  TWWAuslegung m_verbraucherAuslegung{};
  Heizdaten m_heizdaten{};
  Heizkreisauslegung m_heizkreisAuslegung{};
  double m_kollektorflaeche = 0;  // the collector field's set-up value [m²]
  TKombiAuslegung m_speicherAuslegung{};
  TKesselAuslegung m_kesselAuslegung{};
  TZusatzkreisAuslegung m_ladekreis{};
  TBrennstoffRecord m_brennstoff{};
  double m_raum = 20.0;       // the room temperature of the run [°C]
  uint8_t m_zirkulation = 0;  // the consumer's circulation, as of the last initrechne
  bool m_trennung = false;
  const Ergrec* m_wwVorgabe = nullptr;    // the consumer's "E-WW Vorg." for the hourly totals
  const Ergrec* m_wwLieferung = nullptr;  // the consumer's "E-TWW"

};
