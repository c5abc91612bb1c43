// satypb.h: the standard solar hot-water system of type B, two stores in
// series.
//
// The collector field heats a monovalent solar preheat store through its
// lower heat exchanger; the boiler keeps a monovalent standby store hot
// through its upper one. Cold water enters the bottom of the solar store,
// its top water enters the bottom of the standby store, and the consumer
// draws from the standby store's top. Two controls belong to the system:
// the store exchange pumps the solar store's water into the standby store
// while the solar store is the warmer (the standby store's top water going
// back to the solar store's bottom), and legionella protection circulates
// the whole group through the same pump while the boiler heats it to the
// protection temperature on chosen days.
//
// The system hands values from component to component in the fixed order
// weather, consumer, collector field, solar store, standby store, boiler;
// what a later component produces reaches the earlier ones in the next
// step. Its six results are those of the type-A system, the solar heat
// being the heat the draw takes from the solar store.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/legionellen.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAtypBdata {
  double Umgebungstemperatur;  // room holding stores and boiler [°C]
  uint8_t Reserve8;
  uint8_t Speicherumschichtung;      // store exchange on
  uint8_t Reserve10[6];
  double SpeicherumschichtungEin;    // switch-on difference [K]
  double SpeicherumschichtungAus;    // switch-off difference [K]
  double SpeicherumschichtungZeit;   // one complete exchange of the solar store's content [s]
  uint8_t Reserve40[20];
  uint8_t Legionellenschaltung;  // legionella protection on
  uint8_t Reserve61[3];
  Tlegionellendata Legionellen;
  uint8_t SolarspLanze;  // the solar store has a stratifying lance; rewritten at every initrechne
  uint8_t Reserve113[7];
};
#pragma pack(pop)

QUEL_GROESSE(TSAtypBdata, 120);
QUEL_OFFSET(TSAtypBdata, Speicherumschichtung, 9);
QUEL_OFFSET(TSAtypBdata, SpeicherumschichtungEin, 16);
QUEL_OFFSET(TSAtypBdata, SpeicherumschichtungAus, 24);
QUEL_OFFSET(TSAtypBdata, SpeicherumschichtungZeit, 32);
QUEL_OFFSET(TSAtypBdata, Legionellenschaltung, 60);
QUEL_OFFSET(TSAtypBdata, Legionellen, 64);
QUEL_OFFSET(TSAtypBdata, SolarspLanze, 112);

// The defaults of a new system: 20 °C room, exchange off at 10 K / 3 K
// within an hour, legionella protection off with the common settings.
TSAtypBdata StandardTypBdata();

// The standby store's auxiliary loop: the peak day heated from 10 °C in two
// hours at a 10 K spread; a store holding more than that flow moves in an
// hour takes its content in an hour, when the boiler can heat that flow by
// 10 K. `kesselleistung` is the boiler's largest power [W], the volume in m³.
// Answers whether the flow was raised.
bool PruefeKesseldurchfluss(double speichervolumen, double kesselleistung, double& massenstrom);

// The store exchange's flow [kg/s]: the solar store's content in the
// exchange time, used by the exchange and by legionella protection; none
// when neither is on or the time is not above 0.
double Umschichtstrom(bool umschichtung, bool legionellen, double zeit, double solarspeichervolumen);
// The same from a two-store system's parameter block.
template <class Parameter>
double Umschichtstrom(const Parameter& p, double solarspeichervolumen) {
  return Umschichtstrom(p.Speicherumschichtung != 0, p.Legionellenschaltung != 0, p.SpeicherumschichtungZeit,
                        solarspeichervolumen);
}

// The conversion of a two-store system's stored block (`wert` 0, format
// before 1002): such blocks held only the record from the legionella flag
// on; it lands at that flag in `parameter` (whose defaults stand in front of
// it), the old system data behind it are read into a scratch copy of the
// system block and dropped. The system hands its parameter block's address
// and size fields, which point at the whole record again afterwards, also
// when the base's reading fails. Other blocks go to the base as they are.
void KonvertiereZweispeicherblock(TStdSA& anlage, void* parameter, size_t groesse, size_t ab,
                                  void*& parameterblock, int32_t& parametergroesse, int32_t wert,
                                  int32_t gespeicherteGroesse, TKomponentenpuffer& puffer);

// The exchange's switching on the previous step's temperatures: an active
// exchange stops when the standby store's top plus the switch-off
// difference is above the solar store's outflow; an inactive one starts
// when its top plus the switch-on difference is not.
bool Umschichtung(bool aktiv, double bereitschaftOben, double solarAustritt, double ein, double aus);

// The two controls at the start of a step, on the previous step's
// temperatures and a two-store system's parameter block (its exchange's and
// protection's fields): the exchange switches (`strom` its flow,
// `vollerStrom` when on) and a legionella phase may start on the solar
// store's collector sensor.
struct TUmschichtzustand {
  uint8_t& Aktiv;
  double& Strom;
  TLegionellenzustand& Legionellen;
};
template <class Parameter>
void PruefeUmschichtungUndLegionellen(const Parameter& p, const TSimZeit& zeit, double bereitschaftOben,
                                      double solarAustritt, double solarFuehler, double vollerStrom,
                                      TUmschichtzustand z) {
  if (p.Speicherumschichtung != 0) {
    const bool aktiv = z.Aktiv != 0;
    const bool weiter =
        Umschichtung(aktiv, bereitschaftOben, solarAustritt, p.SpeicherumschichtungEin, p.SpeicherumschichtungAus);
    if (weiter != aktiv) z.Strom = weiter ? vollerStrom : 0.0;
    z.Aktiv = weiter ? 1 : 0;
  }
  TLegionellenzustand& leg = z.Legionellen;
  pruefeLegionellenStart(p.Legionellenschaltung != 0, p.Legionellen, zeit, leg.TemperaturErreicht, leg.Phasenbeginn,
                         leg.PhaseLaeuft, leg.Erreichtzeit, solarFuehler);
}
// After the standby store stepped, while a phase runs: its end, after which
// an exchange that holds on keeps its flow; its switching sets it again only
// when its state changes.
template <class Parameter>
void PruefeLegionellenphasenEnde(const Parameter& p, const TSimZeit& zeit, double solarFuehler, double vollerStrom,
                                 TUmschichtzustand z) {
  TLegionellenzustand& leg = z.Legionellen;
  if (!leg.PhaseLaeuft) return;
  pruefeLegionellenEnde(p.Legionellen, zeit, leg.Phasenbeginn, leg.PhaseLaeuft, leg.Erreichtzeit, solarFuehler);
  if (!leg.PhaseLaeuft) z.Strom = z.Aktiv != 0 ? vollerStrom : 0.0;
}

// The solar store's draw side: the draw and the exchange flow enter its
// bottom, cold water mixed with the standby store's water at `ruecklauf`.
void SetzeSolarspeicherZapfung(TWWSpeicherRechendaten& solar, double zapf, double kaltwasser, double umschicht,
                               double ruecklauf);
// The standby store's inputs besides its auxiliary exchanger: the solar
// store's water at its bottom with the draw and the exchange, the
// circulation, the set temperature raised to the protection temperature
// while a phase runs.
void SetzeBereitschaftsspeicherSchritt(TWWSpeicherRechendaten& bereitschaft, double raum,
                                       const TWWSchnittstelle& verbraucher, double umschicht,
                                       const TWWSpeicherRechendaten& solar, bool schutzphase,
                                       double schutztemperatur);

// A store's firm tag is cleared when it names that firm, so that its
// library choice is open to every manufacturer.
void LoeseSpeicherVonFirma(TAbstractKomp* speicher, const char* firma);
// The standby store's record at the start of a run: at 20 °C, asking
// nothing until its first step.
void StarteBereitschaftsspeicher(TWWSpeicherRechendaten& b);
// The balance check of the two-store systems from the collector side's
// values already in `satz`: the standby store through the type-A store's
// check, the solar heat to hot water and the solar store's losses and
// content; then closed.
void PruefeZweispeicherbilanz(Bilanzpruefsatz& satz, const std::function<double(const std::string&)>& wert,
                              TAbstractKomp* solarspeicher, const TBrennstoffRecord& brennstoff);

// The places in their fixed order: the role (class group), the class made
// for a new system and its parameter-set name (a msgid). The collector side
// at place 2 is a collector field here and a solar circuit in the variant
// with a solar circuit.
enum TSATypBPlatzIndex : size_t {
  BPlatzWetter,
  BPlatzVerbraucher,
  BPlatzKollektorfeld,
  BPlatzBereitschaftsspeicher,
  BPlatzSolarspeicher,
  BPlatzKessel
};
inline constexpr std::array<TPlatzregel, 6> SATypBPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"kollektorfelder1", "TKollektorfelder1", "Anbindung Kollektorkreis", true},
    {"WWspmon", "TWWspmon", "WW-Bereitschaftsspeicher"},
    {"WWspmon", "TWWspmon", "Solar beheizter VorwaErmspeicher"},
    {"Kessel", "Tbrenner_mod", "Kessel"},
}};

// The roles of the two monovalent stores: the standby store with the
// auxiliary exchanger at the top (its inlet at the right), the solar store
// with the collector's exchanger and its results named with the detail key
// "S".
TWWSpeicherOptionen BereitschaftsspeicherOptionen();
TWWSpeicherOptionen SolarspeicherOptionen();
// Both stores get their role (the records kept by the system in the two
// options) and the selection filter; an empty place is left alone.
void BindeTypBSpeicher(TAbstractKomp* bereitschaftsspeicher, TWWSpeicherOptionen& bereitschaftOptionen,
                       TAbstractKomp* solarspeicher, TWWSpeicherOptionen& solarOptionen, const std::string& filter);

// What changes from step to step while a run goes on, besides the collector
// side's record: the records handed to the components, the exchange and the
// legionella protection.
struct TTypBSchrittsaetze {
  std::array<double, 8> Wetter{};
  TWWSchnittstelle Verbraucher{};
  TWWSpeicherRechendaten Solarspeicher{};
  TWWSpeicherRechendaten Bereitschaftsspeicher{};
  TKesselSchritt Kessel{};
  uint8_t UmschichtungAktiv = 0;
  double Umschichtstrom = 0;  // the exchange's flow of the step [kg/s]
  TLegionellenzustand Legionellen{};
};

// What the collector side did in a step: the irradiation figure [W],
// whether its loop ran and the loop's running-time fraction of the step.
struct TKollektorseite {
  double Einstrahlung = 0;
  bool Laeuft = false;
  double RelativerDurchfluss = 0;
};

// The two-store system without its collector side: consumer, solar store,
// standby store and boiler with the store exchange and legionella
// protection, the results, the balance and the annual summary. The type-B
// system and its variant with a solar circuit put their collector side at
// place 2 through the operations below.
class TSAtypBBasis : public TStdSA {
 public:
  using TSchrittsaetze = TTypBSchrittsaetze;

  // Id 7: the 69 doubles of the energy balance (a failing lookup raises
  // QuelException and leaves the caller's record as it was); other ids go
  // to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // The base's 24-byte run record; byte 20 the consumer's circulation,
  // byte 21 the store exchange, byte 22 the legionella protection.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise prepares weather,
  // consumer and collector side.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the components up in a fixed order, sizes the boiler loop and the
  // exchange and chooses the fuel; with `voll` the step records start from
  // rest. Nothing happens while a place is empty.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // One hour of the hourly run; `kurzbilanz` is the run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  // Code -299: the measured-data import; any other code the dialog
  // "TSATypBDlg".
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // Blocks stored before format 1002 held the record from the legionella
  // flag on; it lands from byte 60, the old system data behind it are read
  // into a scratch copy of the system block and dropped.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // The 728-byte Bilanzpruefsatz over both stores.
  void bilanzpruefen(void* daten) override;

  TSAtypBdata& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  // The boiler loop's flow of the run [kg/s] and the exchange flow [kg/s].
  double Kesselmassenstrom() const { return m_kesselAuslegung.Volumenstrom; }
  double Umschichtmassenstrom() const { return m_umschichtstrom; }
  // The collector area the collector side set up [m²].
  double Kollektorflaeche() const { return m_kollektorflaeche; }
  const TWWSpeicherAnlagendaten& Solarspeicherauslegung() const { return m_solarAuslegung; }
  const TWWSpeicherAnlagendaten& Bereitschaftsauslegung() const { return m_bereitschaftAuslegung; }

 protected:
  // Parameter block and the results of the two-store system; `ergebnisse`
  // lists the results behind "E Solar WW" (kind 1, short and long name),
  // the last of them the auxiliary heat. None of them enters the balance:
  // the collector field or loops supply the solar heat there ("E-KK").
  struct TWeiteresErgebnis {
    const char* Kurzname;
    const char* Langname;
  };
  void initBasis(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                 int32_t y, std::span<const TWeiteresErgebnis> ergebnisse);
  // The identity and the six places of a new system.
  void erzeugePlaetze(const std::string& name, const char* klassenname, int32_t klassenindex);
  // Binds the places, the consumer's options and both stores' roles and
  // selection filter.
  void bindePlaetze(const std::string& speicherfilter);

  TAbstractKomp* platz(size_t index) const;
  bool vollstaendig() const;

  // The collector side at place 2.
  // Before a run, with the weather summary.
  virtual void bereiteKollektorseiteVor(void* daten, bool& bereit) = 0;
  // Its set-up, writing the collector area to m_kollektorflaeche.
  virtual void richteKollektorseiteEin(bool voll) = 0;
  // Its start from rest.
  virtual void setzeKollektorseiteZurueck() = 0;
  // The minute step from the solar store's previous step: flow temperature
  // and mass flow into the solar store's exchanger.
  virtual TKollektorseite kollektorMinutenschritt(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar,
                                                   double raum, double solltemperatur, double& vorlauf,
                                                   double& massenstrom) = 0;
  // After the stores and the boiler stepped.
  virtual void nachMinutenschritt(const TWWSpeicherRechendaten&) {}
  // The hour: the heat offered and the loop's flow and return; then the
  // heat the solar store took.
  virtual TSolarStunde kollektorStunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar, double raum,
                                       double solltemperatur, double& einstrahlung) = 0;
  virtual void kollektorStundeGenommen(double genommen) = 0;
  // The collector side of the energy balance: indices 0 to 6 and 68, and the
  // collector loop's heat it writes to index 13 too (or only).
  virtual void fuelleKollektorbilanz(TEnergiebilanz& w) = 0;
  // The irradiation and the collector-loop heat of the balance check.
  virtual void pruefeKollektorbilanz(Bilanzpruefsatz& satz,
                                     const std::function<double(const std::string&)>& wert) = 0;

  TSAtypBdata m_parameter{};
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_kollektor = nullptr;  // field or solar circuit
  TAbstractKomp* m_bereitschaftsspeicher = nullptr;
  TAbstractKomp* m_solarspeicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TWetterDaten m_wetter{};
  // The collector area [m²]; the collector side keeps its address from its
  // set-up on and reads (a solar circuit also writes) it later.
  double m_kollektorflaeche = 0;

 private:
  void minutenschritt(const TSimZeit& zeit);
  void setzeSchrittsaetzeZurueck();
  void fuelleEnergiebilanz(double* werte);

  static constexpr size_t ErgSolar = 4;  // "E Solar WW"
  size_t m_ergZusatz = 5;                // the auxiliary heat, the last result
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TWWSpeicherOptionen m_bereitschaftOptionen{};
  TWWSpeicherOptionen m_solarOptionen{};
  TWWAuslegung m_verbraucherAuslegung{};
  TWWSpeicherAnlagendaten m_solarAuslegung{};
  TWWSpeicherAnlagendaten m_bereitschaftAuslegung{};
  TKesselAuslegung m_kesselAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  double m_umschichtstrom = 0;  // the exchange's full flow [kg/s]
  uint8_t m_zirkulation = 0;
  const Ergrec* m_wwVorgabe = nullptr;
  const Ergrec* m_wwLieferung = nullptr;
  TSchrittsaetze m_schritt{};
};

// The type-B system with a collector field.
class TSAtypB : public TSAtypBBasis {
 public:
  // Parameter block and the six results; the full form of this class
  // itself (not of classes built on it) also the identity and the six
  // components.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0 the defaults; mode 4 with a template of a manufacturer naming
  // "Dressel" clears the standby store's firm tag.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // Sets the scheme code (only for this class itself), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The base's scheme of 400 x 280 pixels; for this class itself the field
  // 190 pixels below the origin with its pipes, the solar store 110 above
  // the field's end, the standby store on it, boiler and consumer beside.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void initrechne(bool voll, void* daten) override;
  void setzekomponenten() override;
  // Modes 1 to 3 with the design assistant's TQUEL_assiData.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  const TKollektorfeldDaten& Feldsatz() const { return m_feld; }

 protected:
  void bereiteKollektorseiteVor(void* daten, bool& bereit) override;
  void richteKollektorseiteEin(bool voll) override;
  void setzeKollektorseiteZurueck() override;
  TKollektorseite kollektorMinutenschritt(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar, double raum,
                                          double solltemperatur, double& vorlauf, double& massenstrom) override;
  TSolarStunde kollektorStunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar, double raum,
                               double solltemperatur, double& einstrahlung) override;
  void kollektorStundeGenommen(double genommen) override;
  void fuelleKollektorbilanz(TEnergiebilanz& w) override;
  void pruefeKollektorbilanz(Bilanzpruefsatz& satz, const std::function<double(const std::string&)>& wert) override;

 private:
  TKollektorfeldKonfig m_feldkonfig{};
  TKollektorfeldDaten m_feld{};  // registered with the year loop
};

// The quick design of both type-B systems (modes 1 to 3 with the design
// assistant's TQUEL_assiData); `kollektoren` is the component at place 2.
void SchnellauslegungTypB(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher,
                          TAbstractKomp* kollektoren, TAbstractKomp*& solarspeicher,
                          TAbstractKomp*& bereitschaftsspeicher, TAbstractKomp*& kessel, int32_t modus, void* daten);

// The scheme of both type-B systems from the solar store's place on: the
// standby store on top of the solar store, the boiler and the consumer
// right of them, and on the system's picture `bild` (whose top left is
// `ursprung`; nullptr: none) the pipes that join them. Answers where the
// boiler stands and where its layout ends.
struct TKesselLage {
  TPunkt An, Ende;
};
TKesselLage ZeichneTypBSpeicher(TBild* bild, TPunkt ursprung, TAbstractKomp* solarspeicher,
                                TAbstractKomp* bereitschaftsspeicher, TAbstractKomp* kessel,
                                TAbstractKomp* verbraucher, TPunkt solar);
