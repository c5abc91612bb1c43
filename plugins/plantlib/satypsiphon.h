// satypsiphon.h: the thermosiphon hot-water system.
//
// Collectors on a gravity loop without pump (the buoyancy of the warm water
// drives the flow) heat a bivalent hot-water store that stands in the
// heating room, outdoors or in the attic. The store may carry an electric
// heating rod with operating days; an optional once-through heater after
// the store lifts the drawn water to the set temperature. Several identical
// systems are simulated as one: the loop counts all their collectors and
// the store all their stores.
//
// Each minute the system hands values from component to component in the
// fixed order weather, consumer, gravity loop, store, heater; the loop and
// the heater see the store as of its previous step. Six results per step:
// fuel saved and CO2 avoided (the solar heat over the reference or heater
// efficiency), the solar fraction of hot water, the system efficiency, the
// solar heat and the auxiliary heat (heater and rod).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// Where the store stands; it sets the store's surroundings.
enum TSiphonAufstellung : uint8_t { AufstellungHeizraum = 0, AufstellungImFreien = 1, AufstellungDachstuhl = 2 };

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
// Angles in radians, volumes in m³, temperatures in °C.
struct TSATypSiphondata {
  double TUmgebung;  // the heating room around the store (installation 0); exchange id 26 sets it
  uint8_t Reserve0;
  uint8_t Reserveflag;  // set by the defaults, not read
  uint8_t Reserve1[8030];
  uint8_t ZusatzheizungVorhanden;  // the system has its once-through heater (the dialog's heater group)
  uint8_t Reserve8041[7];
  double TUmgebungDialog;  // the dialog's copy of TUmgebung
  double TAugust;          // store surroundings in August, attic installation
  double TFebruar;         // ... and in February
  double AnzahlKollektoren;  // per system
  double Azimut;
  double Neigung;
  double Volumen;  // per store
  double HdurchD;  // height over diameter
  double Dicke;    // insulation [m]
  double Lambda;   // its effective conductivity [W/(m K)]
  uint8_t Heizstab;  // electric heating rod
  uint8_t Reserve8129[7];
  double HeizstabLeistung;  // [W]
  uint8_t Aufstellung;      // TSiphonAufstellung
  uint8_t Reserve8145[7];
  double AnzahlAnlagen;
  TBetriebstage HeizstabBetriebstage;  // one flag per day of the year
  uint8_t Reserve8525[3];
};
#pragma pack(pop)

QUEL_GROESSE(TSATypSiphondata, 8528);
QUEL_OFFSET(TSATypSiphondata, Reserveflag, 9);
QUEL_OFFSET(TSATypSiphondata, ZusatzheizungVorhanden, 8040);
QUEL_OFFSET(TSATypSiphondata, TUmgebungDialog, 8048);
QUEL_OFFSET(TSATypSiphondata, TAugust, 8056);
QUEL_OFFSET(TSATypSiphondata, TFebruar, 8064);
QUEL_OFFSET(TSATypSiphondata, AnzahlKollektoren, 8072);
QUEL_OFFSET(TSATypSiphondata, Azimut, 8080);
QUEL_OFFSET(TSATypSiphondata, Neigung, 8088);
QUEL_OFFSET(TSATypSiphondata, Volumen, 8096);
QUEL_OFFSET(TSATypSiphondata, HdurchD, 8104);
QUEL_OFFSET(TSATypSiphondata, Dicke, 8112);
QUEL_OFFSET(TSATypSiphondata, Lambda, 8120);
QUEL_OFFSET(TSATypSiphondata, Heizstab, 8128);
QUEL_OFFSET(TSATypSiphondata, HeizstabLeistung, 8136);
QUEL_OFFSET(TSATypSiphondata, Aufstellung, 8144);
QUEL_OFFSET(TSATypSiphondata, AnzahlAnlagen, 8152);
QUEL_OFFSET(TSATypSiphondata, HeizstabBetriebstage, 8160);

// The attic's temperature through the year: a cosine about the mean of the
// August and February values that peaks on day 225 at the August value and
// reaches the February value half a year away.
struct TDachstuhlklima {
  double Mittel = 15;     // [°C]
  double Amplitude = 10;  // [K]
};
TDachstuhlklima Dachstuhlklima(double august, double februar);
// The store's surroundings [°C] on day `tag` of the year by its
// installation: the heating room, the outdoor air or the attic.
double SiphonSpeicherumgebung(uint8_t aufstellung, double raum, double aussen, const TDachstuhlklima& dach,
                              int32_t tag);

// The manufacturers whose systems the user may not change in the dialog,
// with the firm name their templates carry.
struct TSiphonHersteller {
  const char* Firma;
  const char* Hersteller;
};
inline constexpr TSiphonHersteller Herstelleranlagen[] = {
    {"Halvorn Werke GmbH & Co", "Halvorn"},
    {"Ardolen", "Ardolen"},
};

// A manufacturer's system ("Ardolen" or "Halvorn"), whose collector and
// store the dialog does not let the user change.
inline bool IstHerstelleranlage(const TKomponentenKennung& kennung) {
  const std::string hersteller = kennung.Hersteller.str();
  for (const TSiphonHersteller& h : Herstelleranlagen)
    if (hersteller == h.Hersteller) return true;
  return false;
}

// The site is in the northern hemisphere (latitude ≥ 0); the dialog turns
// the azimuth by half a turn south of the equator.
inline bool NoerdlicheHalbkugel(const TWetterDaten& wetter) { return wetter.Breitengrad >= 0.0; }

// The five places in their fixed order: the role (class group), the class
// made for a new system and its parameter-set name (a msgid). The loop's
// place takes only the gravity loop, the heater's only the boiler model that
// works as a once-through heater; the heater's place may stay empty.
enum TSATypSiphonPlatzIndex : size_t {
  SiphonPlatzWetter,
  SiphonPlatzVerbraucher,
  SiphonPlatzKollektorfeld,
  SiphonPlatzSpeicher,
  SiphonPlatzKessel
};
inline constexpr std::array<TPlatzregel, 5> SATypSiphonPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"kollektorfelder1", "TKollSchwerkraft", "", true},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher"},
    {"Kessel", "Tbrenner_mod", "Heizkessel", true},
}};

class TSATypSiphon : public TStdSA {
 public:
  // The records the system hands its components, one per role, kept for
  // the whole run. Everything a step changes lives here and is registered
  // with the year loop, so a repeated minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};  // the weather component's values of the step
    TWWSchnittstelle Verbraucher{};
    TKollektorfeldDaten Kollektorfeld{};
    TWWSpeicherRechendaten Speicher{};
    TKesselSchritt Kessel{};
  };

  // Id 7: the 69 doubles of the energy balance (the heater's two only with
  // the scheme code "A7"); other ids go to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the heating room's
  // temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Parameter block and the six results; the full form also the identity
  // and the five components made through the component factory.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults; mode 4 (daten: Vorgabesatz): scheme code, store
  // volume and collectors of a template; a template without auxiliary
  // heater ("A7.1") frees the heater and compares with the system's own
  // reference fuel.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's 24-byte run record, its byte 20 the consumer's circulation
  // flag of the last initrechne.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  // The scheme picture "satypsiphon.bmp" with heater, consumer and the
  // number of systems.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // A notice that this system shows no temperatures while it runs.
  void paintsimul(TZeichenflaeche* flaeche) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Refuses the run (a message, `bereit` false) when a needed place is
  // empty or the weather has no hourly temperatures; otherwise prepares
  // weather, consumer, the loop with its orientation, and the store.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the components up in a fixed order, sizes the heater and chooses
  // the fuel; with `voll` the exchange records start from rest.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // One hour of the hourly run: the minute step with the hour's time, its
  // heats added to the run's totals (`kurzbilanz` a Kurzbilanz, or null).
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  // Code -299: the measured-data import; any other code: the system's
  // dialog "TSaTypSiphonDlg" from the table of component dialogs.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The arrows of the energy-flow schema sized by the energy balance; "A7.1"
  // hides the heater's graphic and arrows.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void setzekomponenten() override;
  // Modes 1 to 3 with the design assistant's TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // The 728-byte Bilanzpruefsatz from the tree's annual results.
  void bilanzpruefen(void* daten) override;
  bool istThermosiphon() override { return true; }
  // SATypSiphonPlaetze.
  std::span<const TPlatzregel> Platzregeln() const override;

  TSATypSiphondata& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }

 private:
  enum TErgebnis : size_t { ErgEinsparung, ErgCO2, ErgDeckung, ErgNutzungsgrad, ErgSolar, ErgZusatz };

  TAbstractKomp* platz(size_t index) const;
  // The balance and the energy-flow schema show the heater: drawn as "A7"
  // and its place is filled.
  bool zeigtHeizer() const;
  // Weather, consumer, loop and store are bound; the heater is optional.
  bool vollstaendig() const;
  // The hourly run: adds a pass's results to the hour's sums; turns the
  // sums of `teile` passes into the hour's means.
  void summiereTeilschritt();
  void setzeStundenmittel(int32_t teile);
  // `verfeinerbar`: a pass the loop asks to refine ends after the loop.
  void minutenschritt(const TSimZeit& zeit, bool verfeinerbar);
  // The collector loop (the gravity loop's first place) gets the orientation
  // of all collectors of all systems.
  void setzeAusrichtung();
  // The store's configuration from the parameter block.
  void setzeSpeichervorgabe();
  // The four administration flags the system clears on its loop and store.
  void loeseVerwaltung(TAbstractKomp* komponente, bool auchViertesHinteres);
  void setzeSchrittsaetzeZurueck();
  // The 69 values of the energy balance into `werte`, only when all could be read.
  void fuelleEnergiebilanz(double* werte);

  // Step state, first: it lies right after the base's.
  TSchrittsaetze m_schritt{};
  TSATypSiphondata m_parameter{};

  // Places, bound in setzekomponenten; owned by the places.
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_kollektorfeld = nullptr;
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;

  // Run state, kept from initrechne through the run.
  TWetterDaten m_wetter{};
  TKollektorfeldKonfig m_feldkonfig{};
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TWWSpeicherVorgabe m_speichervorgabe{};
  TWWAuslegung m_verbraucherAuslegung{};
  double m_kollektorflaeche = 0;  // the loop's set-up value [m²]
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  TKesselAuslegung m_kesselAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  double m_raum = 20;               // the heating room's temperature, copied at initrechne [°C]
  TDachstuhlklima m_dach{};
  uint8_t m_zirkulation = 0;        // the consumer's circulation, as of the last initrechne
  const Ergrec* m_wwVorgabe = nullptr;    // the consumer's "E-WW Vorg." for the hourly totals
  const Ergrec* m_wwLieferung = nullptr;  // the consumer's "E-TWW"
  // Every result record of the tree, as of the last initrechne, and their
  // sums over an hour's passes of the hourly run (series 1, then series 2).
  TErgrecVerweise m_stundenergebnisse;
  std::vector<double> m_stundensummen;
};
