// satypa.h: the standard solar hot-water system of type A, the reference
// system of the plug-in.
//
// A collector field heats a bivalent hot-water store through its lower heat
// exchanger, an auxiliary boiler heats the store's upper part through the
// upper exchanger, the hot-water draw takes water from the top and returns
// cold water at the bottom, and the weather component drives collectors and
// loads. The system owns these five components in fixed places, hands values
// from one to the next through the exchange records below in a fixed order
// (weather, consumer, collector field, store, boiler), so that what a later
// component produces reaches the earlier ones in the next step: the boiler's
// and the collector loop's controls act one step late. The store switches
// the auxiliary heating; the system feeds the boiler's flow into the store at
// a fixed design mass flow only while the boiler had an operating day in its
// previous step and the store asks for heat.
//
// Each step it accumulates six results: fuel saved and CO2 avoided (the
// solar heat over the reference or boiler efficiency), the solar fraction of
// hot water, the system efficiency, the solar heat and the auxiliary heat.
// Water counts 4180 J/(kg K) and 1 kg per litre.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/herstellercode.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

struct TQUEL_assiData;

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAtypAdata {
  double TUmgebung;  // room holding store and boiler [°C]
  uint8_t Reserve0;
  uint8_t WWVorrang;  // hot-water priority (shown by the dialog only)
  uint8_t Reserve1[8029];
  uint8_t Lanze;  // the store has a stratifying lance; rewritten at every initrechne
};
#pragma pack(pop)

QUEL_GROESSE(TSAtypAdata, 8040);
QUEL_OFFSET(TSAtypAdata, WWVorrang, 9);
QUEL_OFFSET(TSAtypAdata, Lanze, 8039);

// The design of the auxiliary loop: the peak day's volume heated from 10 °C
// within two hours at a 10 K spread, or the store turned over in six hours
// when that needs more flow.
struct TZusatzkreisAuslegung {
  double Leistung = 0;     // [W]
  double Massenstrom = 0;  // [kg/s]
};
// The power that heats the largest daily draw [m³] by `temperaturhub` [K]
// within two hours [W].
double warmwasserNachheizleistung(double temperaturhub, double maxTagesvolumen);
// From the largest daily draw [m³], the hot-water set temperature [°C] and
// the store volume [m³].
TZusatzkreisAuslegung AuslegeZusatzkreis(double maxTagesvolumen, double solltemperatur, double speichervolumen);

// The hot-water part both type-A systems bind alike: the consumer's options
// record (kept by the system in `einstellung`), the store's cleared options
// record, the firm tags of the two firms that have them, and the store's
// display name, the firm filter with both heat exchangers. Empty places are
// left alone.
void BindeWarmwasserteil(TStdSA& anlage, TAbstractKomp* verbraucher, TWWVerbraucherEinstellung& einstellung,
                         TAbstractKomp* speicher);
// Its first part: the consumer's and the store's options records.
void SetzeWarmwasservorgaben(TAbstractKomp* verbraucher, TWWVerbraucherEinstellung& einstellung,
                             TAbstractKomp* speicher);
// The system's firm tag when its manufacturer is one of `firmen` (letter
// case ignored); true when it is.
bool SetzeFirmenkennung(TStdSA& anlage, std::span<const char* const> firmen);

// A hot-water system's preparation up to its collector side: `bereit`
// false (with a warning) while a place is empty or the weather has no
// hourly values; else the weather's and the consumer's, whose answer
// `bereit` takes. `letzterPflicht` as for MeldeLeerenPlatz.
void BereiteWarmwasseranlageVor(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher, void* daten,
                                bool& bereit, TWetterDaten& wetterdaten, bool letzterPflicht = true);
// The record of a collector field with one connection that charges its
// tank directly: `konfig` (which the field keeps) names the weather summary
// and no heat exchanger, so that one of an old file is removed, and offers
// matched flow where `matchedFlow` asks for it.
void RichteFeldOhneWTEin(TAbstractKomp& feld, TKollektorfeldKonfig& konfig, const TWetterDaten& wetter,
                         bool matchedFlow = false);
// Such a field's preparation: its record as above, then its own.
void BereiteFeldOhneWTVor(TAbstractKomp& feld, TKollektorfeldKonfig& konfig, const TWetterDaten& wetter, void* daten,
                          bool& bereit, bool matchedFlow = false);

// The arrows of a hot-water system's energy-flow schema sized by its energy
// balance (exchange id 7), with the hot-water systems' arrow rules.
void FuelleWarmwasserSchema(TAbstractKomp& anlage, pugi::xml_node& schema, const TMainInfo& info);

// The set-up both type-A systems begin with: the weather, which hands the
// climate to the components before they are set up (the base hands it
// again later), so that the consumer sizes its cold water from the weather
// file's values already in the first run after a change of climate; then
// the consumer from the store's set-point offset and the room.
// `speicherwerte` receives the store's offset and volume.
void RichteWetterUndVerbraucherEin(TStdSA& anlage, TAbstractKomp& wetter, TWetterDaten& wetterdaten,
                                   TAbstractKomp& verbraucher, TWWAuslegung& auslegung, TAbstractKomp& speicher,
                                   TWWSpeicherEckwerte& speicherwerte, double raum, bool voll);
// The hot-water store's set-up from the consumer's design and the collector
// area; answers whether the store has a loading lance.
uint8_t RichteSpeicherEin(TAbstractKomp& speicher, TWWSpeicherAnlagendaten& auslegung, uint8_t zirkulation,
                          const TWWAuslegung& verbraucher, double kollektorflaeche, bool voll);

// The store's inputs that come from the draw of the step and the room.
void UebernimmVerbrauchereingaben(const TWWSchnittstelle& verbraucher, double raum, TWWSpeicherRechendaten& speicher);

// The quick design of a type-A system (modes 1 to 3 with the design
// assistant's TQUEL_assiData); `kollektoren` is the component in the
// collector field's role. Mode 2 may replace store and boiler.
void SchnellauslegungTypA(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher, TAbstractKomp* kollektoren,
                          TAbstractKomp*& speicher, TAbstractKomp*& kessel, int32_t modus, void* daten);

// Mode 3 of the quick design of the hot-water systems without space
// heating: collectors, consumer and the system's common part, then the
// storage days of each reachable target fraction plus `zusatztage` times
// the daily demand as the store volume [l]; no second store.
void SchnellauslegungWarmwasserSpeicher(TStdSA& anlage, TAbstractKomp* verbraucher, TAbstractKomp* kollektoren,
                                        double zusatztage, TQUEL_assiData& assi);
// Mode 1 of the systems with a heating buffer: the system's name and
// features, the design fraction 0.2 of systems with heating, the flags
// heating (as given), hot water and no pool, and the boiler as the boiler
// choice.
void SchnellauslegungHeizungMerkmale(TStdSA& anlage, TAbstractKomp* kessel, uint8_t mitHeizung, TQUEL_assiData& assi);
// Mode 1 of the type-A systems with a heating buffer: the same for heating,
// the hot-water store's type as the store choice with no store present,
// then the values of weather, consumer and collector field.
void SchnellauslegungTypAHeizungMerkmale(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher,
                                         TAbstractKomp* kollektoren, TAbstractKomp* speicher, TAbstractKomp* kessel,
                                         TQUEL_assiData& assi);
// Mode 3 of the systems with a heating buffer: collectors, consumer and heat
// demand, the system's common part, then for each reachable target fraction
// the hot-water store's (storage days + `zusatztage`) times the daily demand
// [l] and the buffer's (its days + 1) times the heat load at 600 l per
// 6000 W; both 0 for a fraction out of reach.
void SchnellauslegungHeizungSpeicher(TStdSA& anlage, TAbstractKomp* verbraucher, TAbstractKomp* kollektoren,
                                     TAbstractKomp* heizwaerme, double zusatztage, TQUEL_assiData& assi);

// The scheme of a one-store system on a collector field, drawn into the
// system's picture from its origin: the field 190 pixels below the origin
// with its loop's pipe pair back to the origin, the store above the field's
// end, the heater right of the store at its reheating connections and the
// consumer above the store on its hot-water pipe. Empty places are left
// out.
void ZeichneFeldanlage(TAbstractKomp& anlage, TAbstractKomp* feld, TAbstractKomp* speicher, TAbstractKomp* kessel,
                       TAbstractKomp* verbraucher, TPunkt ursprung);
// The collector field with two heat exchangers 190 pixels below the origin
// and the two pipe pairs of its loops, the first ending `ersteBis` pixels
// right of the origin, the second where the field's layout ends (none
// without a field or a picture); answers that end.
TPunkt ZeichneFeldMitZweiRohrpaaren(TBild* bild, TAbstractKomp* feld, TPunkt ursprung, int32_t ersteBis);
// The collector field of the type-A schemes lies this far below the origin
// [px].
inline constexpr int32_t SchemaFeldAbstand = 190;
// Where the bivalent hot-water store's picture connects [px from its top
// left, a pipe's centre line]: the reheating flow and return leave its right
// edge, the hot-water pipe its top; the solar coil's pipes start at its left
// edge, so a pipe pair ends just inside it.
inline constexpr int32_t BivalentNachheizVorlauf = 41, BivalentNachheizRuecklauf = 49;
inline constexpr int32_t BivalentWarmwasser = 98;
inline constexpr int32_t SolaranschlussEinzug = 1;
// The store at `position` and the boiler right of it, its flow level with
// the store's reheating flow, with the pipes between their reheating
// connections; answers the boiler's position, `kesselEnde` where its
// layout ends. Pipes only with both and a picture.
TPunkt ZeichneKesselAmSpeicher(TBild* bild, TPunkt ursprung, TAbstractKomp* speicher, TAbstractKomp* kessel,
                               TPunkt position, TPunkt& kesselEnde);
// Where the hot-water consumer stands so that its hot-water pipe meets the
// store's at `speicher`.
TPunkt VerbraucherUeberSpeicher(TPunkt speicher);
// A white gap of four lines, 18 pixels long, just above and left of `ende`,
// where the circuits' return line is broken so that it runs through the
// heating buffer. The surface's pen is as before afterwards.
void ZeichneWeisseLuecke(TZeichenflaeche& flaeche, TPunkt ende);

// The first five results of a type-A system's step (fuel saved, CO2
// avoided, hot-water fraction, system efficiency, solar heat) from its
// heats [W], the irradiation [W] and the fuel's heating value that divides
// the fuel power [J per amount unit].
struct TTypASchritt {
  double Solar, Zusatz, Elektrisch, Einstrahlung, Heizwert;
};
void SetzeTypAErgebnisse(TErgrecListe& ergebnisse, const TSystemdaten& block, double kesselnutzungsgrad,
                         const TBrennstoffRecord& brennstoff, const TTypASchritt& schritt);
// Registers those six results of a hot-water system in their order (fuel
// saved, CO2 avoided, hot-water fraction, system efficiency, solar heat,
// auxiliary heat), always written.
void FuegeWarmwasserErgebnisseHinzu(TErgrecListe& ergebnisse);

// The boiler's heating season: the day's mean outdoor temperature below 14 °C.
bool Heiztag(const TWetterDaten& wetter, const TSimZeit& zeit);
// The consumer's minute step from the store's outlet and the room; the
// auxiliary heat at hand as of the boiler's and the store's previous step.
void VerbraucherMinutenschritt(TAbstractKomp& komponente, TWWSchnittstelle& verbraucher,
                               const TWWSpeicherRechendaten& speicher, const TKesselSchritt& kessel, double raum,
                               const TSimZeit& zeit);
// The store's minute step with the boiler's flow at `zusatzmassenstrom`
// [kg/s] while the boiler has its day and the store asks, then the boiler's
// from the store's demand. The collector-loop inputs are the caller's.
void SpeicherUndKesselMinutenschritt(TAbstractKomp& speicherkomponente, TWWSpeicherRechendaten& speicher,
                                     TAbstractKomp& kesselkomponente, TKesselSchritt& kessel,
                                     double zusatzmassenstrom, bool heiztag, const TSimZeit& zeit);
// The same where the heater place may be empty (null): the heater's record
// gets its inputs, but only a heater present computes.
void SpeicherUndKesselMinutenschritt(TAbstractKomp& speicherkomponente, TWWSpeicherRechendaten& speicher,
                                     TAbstractKomp* kesselkomponente, TKesselSchritt& kessel,
                                     double zusatzmassenstrom, bool heiztag, const TSimZeit& zeit);

// The hourly run's counterparts: the consumer's hour from the store's
// outlet and the room; the store's inputs of the hour from the collector
// side (heat offered [W], flow and return [°C], flow [kg/s]) and from the
// boiler's previous hour (its day and the power it offered); the boiler's
// hour for the heat asked of it, answering the heat it gave.
struct TSolarStunde {
  double Leistung, Vorlauf, Ruecklauf, Massenstrom;
};
void VerbraucherStunde(TAbstractKomp& komponente, TWWSchnittstelle& verbraucher,
                       const TWWSpeicherRechendaten& speicher, double raum, const TSimZeit& zeit);
void SetzeSpeicherStunde(TWWSpeicherRechendaten& speicher, const TSolarStunde& solar, const TKesselSchritt& kessel);
double KesselStunde(TAbstractKomp& komponente, TKesselSchritt& kessel, bool heiztag, double ruecklauf, double waerme,
                    const TSimZeit& zeit);
// Adds an hour to the hourly run's totals (`kurzbilanz` a Kurzbilanz, or
// null): irradiation, solar heat in all and to hot water, auxiliary heat in
// all and to hot water [W], and the consumer's demand and delivery when the
// system counts them (null records are left out).
struct TStundensummen {
  double Einstrahlung, Solar, SolarWW, Zusatz, ZusatzWW;
};
void AddiereStundensummen(void* kurzbilanz, const TStundensummen& stunde, const Ergrec* wwVorgabe,
                          const Ergrec* wwLieferung);

// The annual summary's flags of a hot-water system with one bivalent store
// and a boiler.
void SetzeTypAMerkmale(TMainInfo& info);
// The store's part of the annual summary: its own, its losses (its first
// result) and whether it has an electric element.
void SpeicherMainInfo(TAbstractKomp* speicher, TMainInfo& info);

// The balance check of a type-A system's store from the collector-loop heat
// the caller put into `satz`: solar, boiler and element heat less what the
// store kept against hot water, circulation and the store's losses, read
// through `wert` (annual value by short name), and the summary ratios.
struct Bilanzpruefsatz;
void PruefeSpeicherbilanz(Bilanzpruefsatz& satz, const std::function<double(const std::string&)>& wert,
                          const TBrennstoffRecord& brennstoff);
// Its closing sums over all three store slots: in is the collector-loop,
// boiler and element heat less what the stores kept, out the hot water, the
// circulation, the heating circuits' heat and the stores' losses.
void SchliesseSpeicherbilanz(Bilanzpruefsatz& satz);
// The close of a heating system's check: the heat demand, the heating
// circuits' heat and the losses and content changes of the solar store ("S")
// and the buffer ("P"), then the sums and the solar fraction.
void SchliesseHeizspeicherbilanz(Bilanzpruefsatz& satz, const TBilanzwert& wert);

// A result's short name as a component with a detail key names it (the
// loops of a solar circuit, the solar store of a two-store system).
std::string NameMitDetail(TAbstractKomp& komponente, const std::string& kurzname);

// The five places in their fixed order, in which they are saved, loaded and
// listed: the role (class group), the class made for a new system and its
// parameter-set name (a msgid). Of the collector fields only the one with a
// heat exchanger takes the records this system hands its field (the gravity
// loop of the same group takes others).
enum TSATypAPlatzIndex : size_t { PlatzWetter, PlatzVerbraucher, PlatzKollektorfeld, PlatzSpeicher, PlatzKessel };
inline constexpr std::array<TPlatzregel, 5> SATypAPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"kollektorfelder1", "TKollektorfelder1", "", true},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher"},
    {"Kessel", "Tbrenner_mod", "Heizkessel"},
}};

class TSAtypA : public TStdSA {
 public:
  // The records the system hands its components, one per role, kept for
  // the whole run. Everything a step changes lives here and is registered
  // with the year loop, so a repeated minute starts from the same records;
  // all but the weather's values, which the weather writes anew in every
  // pass and no one else reads, last so that the registered part is one.
  struct TSchrittsaetze {
    TWWSchnittstelle Verbraucher{};
    TKollektorfeldDaten Kollektorfeld{};
    TWWSpeicherRechendaten Speicher{};
    TKesselSchritt Kessel{};
    std::array<double, 8> Wetter{};  // the weather component's values of the step
  };

  // Id 7: the 69 doubles of the energy balance (a failing lookup raises
  // QuelException and leaves the caller's record as it was); other ids go
  // to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Parameter block and the six results; the full form also the identity
  // and the five components made through the component factory (a place
  // that cannot be made stays empty).
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's 24-byte run record, its byte 20 the consumer's circulation
  // flag of the last initrechne.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  // Sets the scheme code, then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The base's white scheme of 280 x 280 pixels; for this class itself (not
  // for classes built on it) the components' pictures and the collector
  // loop's pipes: the field 190 pixels below the origin, the store 110
  // above the field's end, the boiler right of the store, the consumer above
  // it. An empty place is left out.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise prepares weather,
  // consumer and collector field.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Hands the components the climate, sets them up in a fixed order, sizes
  // the auxiliary loop and chooses the fuel; with `voll` the exchange
  // records start from rest. Nothing happens while a place is empty.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // One hour of the hourly run; `kurzbilanz` is the run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  // Code -299: the measured-data import; any other code: the system's
  // dialog "TSATypADlg" from the table of component dialogs (cancelled in a
  // run without windows).
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The arrows of the energy-flow schema sized by the energy balance, with
  // the hot-water systems' arrow rules.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void setzekomponenten() override;
  // Modes 1 to 3 with the design assistant's TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Blocks stored before format 1002 carried old system data behind the
  // parameters; they are read through a scratch block and dropped, so
  // nothing beyond the 8040 bytes of the record is written.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // The 728-byte Bilanzpruefsatz from the tree's annual results.
  void bilanzpruefen(void* daten) override;
  // SATypAPlaetze.
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypAdata& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }

 private:
  // Result records by place in the list.
  enum TErgebnis : size_t {
    ErgEinsparung,
    ErgCO2,
    ErgDeckung,
    ErgNutzungsgrad,
    ErgSolar,
    ErgZusatz,
  };

  // The place's component, nullptr for an empty or missing place.
  TAbstractKomp* platz(size_t index) const;
  // All five places are bound; a run needs every one of them.
  bool vollstaendig() const {
    return Wetterkomponente != nullptr && m_verbraucher != nullptr && m_kollektorfeld != nullptr &&
           m_speicher != nullptr && m_kessel != nullptr;
  }
  void minutenschritt(const TSimZeit& zeit);
  // The inputs both steps hand on alike: the field's from the store and the
  // draw, the store's from the draw.
  void feldeingaben(double raum);
  // The step's times for the base (total, collector-loop time and running
  // time), then the base's step.
  void meldeSchrittzeiten(const TSimZeit& zeit, double solar);
  // The six results of a step from solar, auxiliary and electric heat and
  // the irradiation [W]; `heizwert` is the fuel's heating value that
  // divides the fuel power [J per amount unit].
  void setzeErgebnisse(double solar, double zusatz, double elektrisch, double einstrahlung, double heizwert);
  void setzeSchrittsaetzeZurueck();
  // The boiler's heating season: the day's mean outdoor temperature below 14 °C.
  bool heiztag(const TSimZeit& zeit) const;
  // The 69 values of the energy balance into `werte`, only when all could be read.
  void fuelleEnergiebilanz(double* werte);

  // Step state, first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSAtypAdata m_parameter{};

  // Places, bound in setzekomponenten; owned by the places.
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_kollektorfeld = nullptr;
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;

  // Run state, kept from initrechne through the run.
  TWetterDaten m_wetter{};              // the weather component's summary
  TKollektorfeldKonfig m_feldkonfig{};  // handed to the collector field, which keeps its weather reference
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TWWAuslegung m_verbraucherAuslegung{};
  double m_kollektorflaeche = 0;  // the collector field's set-up value [m²]
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  TKesselAuslegung m_kesselAuslegung{};
  TZusatzkreisAuslegung m_zusatzkreis{};
  TBrennstoffRecord m_brennstoff{};
  uint8_t m_zirkulation = 0;              // the consumer's circulation, as of the last initrechne
  const Ergrec* m_wwVorgabe = nullptr;    // the consumer's "E-WW Vorg." for the hourly totals
  const Ergrec* m_wwLieferung = nullptr;  // the consumer's "E-TWW"
};
