// saelektro.h: the solar hot-water systems with an electric heating rod.
//
// The collectors charge a bivalent hot-water store whose top is reheated by
// an electric heating rod inside it; the system has no boiler. The store
// runs its rod within its own control; the system counts the rod's heat as
// the auxiliary heat and values the solar heat against a fuel of the system
// block (electricity for a new system). The heater place stays empty; a
// heater put there (by the quick design) is computed after the store.
//
// Both systems share everything but their collector side: a collector field
// or a solar circuit of one or two loops with the firm tags of the
// manufacturer catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/plantlib/einspeicheranlage.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/plantlib/solarseite.h"

#pragma pack(push, 1)
// The saved parameters of the system with a collector field: the type-A
// system's block.
using TSAElektrodata = TSAtypAdata;

// The saved parameters of the system with a solar circuit.
struct TSAElektroOWdata {
  double TUmgebung;  // room holding the store [°C]
  uint8_t Reserve0;
  uint8_t WWVorrang;  // hot-water priority (shown by the dialog only)
  uint8_t Reserve1[18];
  uint8_t Lanze;  // the store has a loading lance; rewritten at every initrechne
  uint8_t Reserve2[3];
};
#pragma pack(pop)

QUEL_GROESSE(TSAElektroOWdata, 32);
QUEL_OFFSET(TSAElektroOWdata, WWVorrang, 9);
QUEL_OFFSET(TSAElektroOWdata, Lanze, 28);

// The places in their fixed order; the heater place accepts a heater but a
// new system leaves it empty.
inline constexpr std::array<TPlatzregel, 5> SAElektroPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"kollektorfelder1", "TKollektorfelder1", "", true},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher"},
    {"Kessel", "Tbrenner_mod", ""},
}};
inline constexpr std::array<TPlatzregel, 5> SAElektroOWPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"Solarkreis", "TSolarkreis", "Solarkreis"},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher"},
    {"Kessel", "Tbrenner_mod", ""},
}};

// The scheme codes of the heating-rod systems: "A1.2", or "A1.3" when the
// store has a loading lance, then by the system's firm; the firms of the
// catalogue with a code of their own keep the one stored.
std::string ElektroSchemacode(bool lanze, const std::string& hersteller, const std::string& bisher);

// The heating-rod system without its collector side.
class TSAElektroBasis : public TEinspeicheranlage {
 public:
  // Mode 0: the base's defaults, the room at 20 °C, the hot-water priority,
  // and the system block's own fuel (flag set) and reference fuel both
  // electricity.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The results, no boiler ("Kein Kessel vorhanden", no power) with the
  // system's fuel, the components' parts.
  void getmaininfo(TMainInfo& info) override;
  // Sets the components up in a fixed order and chooses the fuel from the
  // system block; with `voll` the step records start from rest. Nothing
  // happens while a place the run needs is empty.
  void initrechne(bool voll, void* daten) override;
  // One hour of the hourly run; `kurzbilanz` is the run's Kurzbilanz.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  // The report through the system report writer.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The arrows sized by the energy balance; the boiler's picture and arrows
  // hidden, the rod's arrow only with a rod, the circulation's only with
  // circulation.
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void setzekomponenten() override;
  // Sets the scheme code (ElektroSchemacode), then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // Modes 1 and 2; an empty heater place takes no part.
  void TSSchnellauslegung(int32_t modus, void* daten) override;

 protected:
  TSAElektroBasis(TSolarseite& seite, const TEinspeicherParameter& parameter);

  // The base's init, all places but the heater's made; a new system's store
  // gets its heating rod, on every day, as the store of the system's
  // template has it.
  void initElektro(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y, const TAnlagenkennung& kennung);

  // Sets up a heater put in the heater place (the quick design may).
  void richteKesselEin(bool voll);
  // The system's fuel from the system block: its own reference fuel when
  // the block's flag is set, else its second fuel.
  void waehleBrennstoff();

  // Binds the places and the store's role (reheated by its rod).
  void bindeElektroplaetze();
  // The firm tags and the store's filter of the class.
  virtual void setzeFirmenkennungen() = 0;

  void minutenschritt(const TSimZeit& zeit) override;
  void fuelleEnergiebilanz(TEnergiebilanz& w) override;

  static constexpr const char* Dialog = "TSAElektroDlg";

 private:
  TWWSpeicherVorgabe m_speichervorgabe{};
};

// The heating-rod system with a collector field.
class TSAElektro : public TSAElektroBasis {
 public:
  TSAElektro();

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The run record as the system framework keeps it.
  void getparams(TSatz daten) override;
  // The base's scheme of 250 x 280 pixels; for this class itself the field
  // 190 pixels below the origin with its loop's pipes, the store above the
  // field's end and the consumer above the store.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  std::span<const TPlatzregel> Platzregeln() const override;

 protected:
  void setzeFirmenkennungen() override;

 private:
  TSAElektrodata m_parameter{};
  TFeldseite m_feld;
};

// The heating-rod system with a solar circuit of one or two loops, and the
// firm tags of the manufacturer catalogue.
class TSAElektroOW : public TSolarkreisanlage<TSAElektroBasis> {
 public:
  TSAElektroOW();

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's defaults; then, in every mode, the circuit's own.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's summary with the system's own solar heat and whether the
  // circuit has two loops.
  void getmaininfo(TMainInfo& info) override;
  // The base's scheme of 380 x 280 pixels; for this class itself the
  // circuit at the origin, the store beside its end and the consumer above
  // the store. No pipes of its own.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void setzekomponenten() override;
  // Modes 1 to 3; mode 2 takes a new store without the old one's settings.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;

 protected:
  TAbstractKomp* kreiskomponente() const override { return m_kollektor; }
  void setzeFirmenkennungen() override;

 private:
  TSAElektroOWdata m_parameter{};
  TKreisseite m_kreis;
};
