// satypa_durchlauf.h: the solar hot-water systems with a once-through
// heater.
//
// The collectors heat a monovalent store with solar heat only; every litre
// drawn from the store's top, and the circulation's return, passes a gas or
// oil once-through heater (the boiler component in once-through mode) that
// tops it up to the hot-water set temperature. The system hands values from
// component to component in the fixed order weather, consumer, collector
// side, store, heater; the heater's water reaches the consumer, and the
// store's sensor and return reach the collector side, one step later.
//
// The hourly run does not model the heater's water: the heater tops up the
// hour's draw from the store's outlet, within the power it offers for the
// hour.
//
// Both systems share everything but their collector side, a collector field
// or a solar circuit of one or two loops (TSolarseite). Their six results are
// those of the type-A system: fuel saved and CO2 avoided (the solar heat
// over the heater's efficiency), the solar fraction of hot water, the
// system efficiency, the solar heat and the heater's heat.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/plantlib/solarseite.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// The store's role: a solar preheat store charged through its lower
// exchanger, without auxiliary exchanger, burner or detail key.
TWWSpeicherOptionen VorwaermspeicherOptionen();

// The heater's hourly heat [W]: the hour's draw lifted from the store's
// outlet, and the circulation from its return, to the set temperature, at
// most `leistung` [W] (what the heater offers for the hour, 0 on a day off).
double DurchlaufStunde(const TWWSchnittstelle& verbraucher, double speicheraustritt, double leistung);

// The scheme from the store on: the store at `speicherposition`, the heater
// on its right 20 pixels below its top, the heater's outlet pipe and the
// consumer above the heater. Empty places are left out.
void ZeichneDurchlaufteil(TAbstractKomp& anlage, TAbstractKomp* speicher, TAbstractKomp* kessel,
                          TAbstractKomp* verbraucher, TPunkt speicherposition);

// The places in their fixed order; the collector side (field or circuit)
// is at place 2.
enum TDurchlaufPlatzIndex : size_t { DPlatzWetter, DPlatzVerbraucher, DPlatzKollektor, DPlatzSpeicher, DPlatzKessel };
inline constexpr std::array<TPlatzregel, 5> SATypADurchlaufPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"kollektorfelder1", "TKollektorfelder1", "", true},
    {"WWspmon", "TWWspmon", "Monovalenter WW-Bereitschaftsspeicher"},
    {"Kessel", "Tbrenner_mod", "Heizkessel"},
}};
inline constexpr std::array<TPlatzregel, 5> SATypADurchlaufOWPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"Solarkreis", "TSolarkreis", "Solarkreis"},
    {"WWspmon", "TWWspmon", "Monovalenter WW-Bereitschaftsspeicher"},
    {"Kessel", "Tbrenner_mod", "Heizkessel"},
}};

// The once-through heater system without its collector side: consumer,
// monovalent store and heater, the steps, the results, the balance and the
// annual summary. The parameter block is the type-A system's.
class TSAtypA_DurchlaufBasis : public TStdSA {
 public:
  // Everything a step changes besides the collector side's records,
  // registered with the year loop, so a repeated minute starts from the
  // same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    TWWSchnittstelle Verbraucher{};
    TWWSpeicherRechendaten Speicher{};
    TKesselSchritt Kessel{};
  };

  // Id 7: the 69 doubles of the energy balance (a result that cannot be
  // found raises QuelException and leaves the caller's record as it was);
  // other ids go to the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Mode 0 also the room at 20 °C and the hot-water priority on.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's 24-byte run record, its byte 20 the consumer's circulation
  // flag of the last initrechne.
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise prepares weather,
  // consumer and collector side.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the components up in a fixed order, sizes the heater and chooses
  // the fuel; with `voll` the step records start from rest. Nothing happens
  // while a place is empty.
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run. A failure inside the step is reported as a
  // calculation error and ends the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // One hour of the hourly run; `kurzbilanz` is the run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  // Code -299: the measured-data import; any other code the type-A dialog.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The arrows of the schema sized by the energy balance; the circulation's
  // arrow only with circulation.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void setzekomponenten() override;
  // Modes 1 to 3 as the type-A system, with the collector side in the
  // field's role; a heater replaced in mode 2 takes over the old one's
  // settings.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // The 728-byte Bilanzpruefsatz: the collector heat, the heater's and the
  // store's element in; hot water, circulation and the store's losses out.
  void bilanzpruefen(void* daten) override;

  TSAtypAdata& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  // The heater's design of the last initrechne: power [W] and flow [kg/s].
  const TZusatzkreisAuslegung& Heizerauslegung() const { return m_auslegung; }

 protected:
  explicit TSAtypA_DurchlaufBasis(TSolarseite& seite) : m_seite(seite) {}

  // Parameter block, the six results ("E Solar WW" with `solarBilanzcode`)
  // and the step records; the full form also the identity and the places.
  void initBasis(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                 int32_t y, const char* klassenname, int32_t klassenindex, uint8_t solarBilanzcode);
  // Binds the places: the consumer's and the store's roles. The heater's
  // filter is set by bindeKessel, after a derived class's firm tags.
  void bindePlaetze();
  void bindeKessel();
  // The heat the collector side gave the store, for the balance check.
  virtual double Kollektorwaerme(const TBilanzwert& wert) = 0;

  TAbstractKomp* platz(size_t index) const;
  bool vollstaendig() const;

  static constexpr size_t ErgSolar = 4;  // "E Solar WW"

  TSAtypAdata m_parameter{};
  TSolarseite& m_seite;
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_kollektor = nullptr;  // field or solar circuit
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TWetterDaten m_wetter{};

 private:
  enum TErgebnis : size_t { ErgEinsparung, ErgCO2, ErgDeckung, ErgNutzungsgrad, ErgSolarWW, ErgZusatz };

  void minutenschritt(const TSimZeit& zeit);
  void setzeSchrittsaetzeZurueck();
  void fuelleEnergiebilanz(double* werte);
  // The step's results and times for the base.
  void setzeErgebnisse(const TSolarMinute& solar, double zusatz, double elektrisch, double heizwert);

  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TWWSpeicherOptionen m_speicherOptionen{};
  TWWAuslegung m_verbraucherAuslegung{};
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  TKesselAuslegung m_kesselAuslegung{};
  TZusatzkreisAuslegung m_auslegung{};
  // The hourly run: the power the heater offers this hour, its answer of the
  // hour before; the design power in the first hour [W].
  double m_stundenleistung = 0.0;
  TBrennstoffRecord m_brennstoff{};
  uint8_t m_zirkulation = 0;
  const Ergrec* m_wwVorgabe = nullptr;    // the consumer's "E-WW Vorg." for the hourly totals
  const Ergrec* m_wwLieferung = nullptr;  // the consumer's "E-TWW"
  TSchrittsaetze m_schritt{};
};

// The once-through heater system with a collector field.
class TSAtypA_Durchlauf : public TSAtypA_DurchlaufBasis {
 public:
  TSAtypA_Durchlauf() : TSAtypA_DurchlaufBasis(m_feld) {}

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Sets the scheme code (only for this class itself), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The base's scheme of 280 x 280 pixels; for this class itself the field
  // 190 pixels below the origin with its loop's pipes, the store above the
  // field's end, the heater on the store and the consumer above it.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  const TKollektorfeldDaten& Feldsatz() const { return m_feld.Satz(); }

 protected:
  double Kollektorwaerme(const TBilanzwert& wert) override;

 private:
  TFeldseite m_feld;
};

// The once-through heater system with a solar circuit of one or two loops,
// and the firm tags of the manufacturer catalogue.
class TSAtypA_DurchlaufOW : public TSolarkreisanlage<TSAtypA_DurchlaufBasis> {
 public:
  TSAtypA_DurchlaufOW();

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's defaults; then, in every mode, the circuit's own.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's summary with the system's own solar heat, the energy balance
  // and whether the circuit has two loops.
  void getmaininfo(TMainInfo& info) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The base's scheme of 450 x 280 pixels; for this class itself the
  // circuit at the origin, the store beside its end, heater and consumer as
  // in the field's scheme. No pipes of its own.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;

  const TSolarkreisDaten& Kreissatz() const { return m_kreis.Satz(); }

 protected:
  TAbstractKomp* kreiskomponente() const override { return m_kollektor; }
  double Kollektorwaerme(const TBilanzwert& wert) override;

 private:
  TKreisseite m_kreis;
};
