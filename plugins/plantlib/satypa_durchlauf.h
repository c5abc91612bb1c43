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
#include "plugins/plantlib/einspeicheranlage.h"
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
// on its right 20 pixels above its top with a gap for the pipes, the
// consumer above the heater; the store's hot water into the heater's inlet
// (its return connection), the heater's outlet (its flow) round its top into
// the consumer's pipe. Empty places are left out.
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

// The once-through heater system without its collector side: the
// monovalent store and the heater, the steps, the results, the balance and
// the annual summary. The parameter block is the type-A system's.
class TSAtypA_DurchlaufBasis : public TEinspeicheranlage {
 public:
  void getmaininfo(TMainInfo& info) override;
  // Sets the components up in a fixed order, sizes the heater and chooses
  // the fuel; with `voll` the step records start from rest. Nothing happens
  // while a place is empty.
  void initrechne(bool voll, void* daten) override;
  // One hour of the hourly run; `kurzbilanz` is the run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The arrows of the schema sized by the energy balance; the circulation's
  // arrow only with circulation.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void setzekomponenten() override;
  // Modes 1 to 3 as the type-A system, with the collector side in the
  // field's role; a heater replaced in mode 2 takes over the old one's
  // settings.
  void TSSchnellauslegung(int32_t modus, void* daten) override;

  TSAtypAdata& Parameter() { return m_parameter; }
  // The heater's design of the last initrechne: power [W] and flow [kg/s].
  const TZusatzkreisAuslegung& Heizerauslegung() const { return m_auslegung; }

 protected:
  explicit TSAtypA_DurchlaufBasis(TSolarseite& seite);

  // Parameter block, results and step records; the full form also the
  // identity and the places.
  void initBasis(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                 int32_t y, const char* klassenname, int32_t klassenindex);
  // Binds the places: the consumer's and the store's roles. The heater's
  // filter is set by bindeKessel, after a derived class's firm tags.
  void bindeDurchlaufplaetze();
  void bindeKessel();

  void minutenschritt(const TSimZeit& zeit) override;
  void fuelleEnergiebilanz(TEnergiebilanz& w) override;

  TSAtypAdata m_parameter{};

 private:
  TWWSpeicherOptionen m_speicherOptionen{};
  TKesselAuslegung m_kesselAuslegung{};
  TZusatzkreisAuslegung m_auslegung{};
  // The hourly run: the power the heater offers this hour, its answer of the
  // hour before; the design power in the first hour [W].
  double m_stundenleistung = 0.0;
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

 private:
  TKreisseite m_kreis;
};
