// satypaow.h: the type-A hot-water system with a solar circuit.
//
// As the type-A system, but a solar circuit of one to six collector loops
// takes the place of the single collector field: the loops' mixed flow
// heats the bivalent store's lower exchanger, the boiler its upper part.
// It is the base of the manufacturers' type-A variants with several loops.
//
// Its seven results: fuel saved and CO2 avoided, the solar fraction of hot
// water, the system efficiency, the solar heat, the heat the store took from
// the circuit and the auxiliary heat.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TSAtypAOWdata {
  double TUmgebung;  // room holding store and boiler [°C]
  uint8_t Reserve0;
  uint8_t WWVorrang;  // hot-water priority (shown by the dialog only)
  uint8_t Reserve1[18];
  uint8_t Lanze;  // the store has a stratifying lance; rewritten at every initrechne
  uint8_t Reserve2[3];
};
#pragma pack(pop)

QUEL_GROESSE(TSAtypAOWdata, 32);
QUEL_OFFSET(TSAtypAOWdata, WWVorrang, 9);
QUEL_OFFSET(TSAtypAOWdata, Lanze, 28);

// The five places in their fixed order; the solar circuit stands where the
// type-A system keeps its collector field.
enum TSATypAOWPlatzIndex : size_t {
  OWPlatzWetter,
  OWPlatzVerbraucher,
  OWPlatzSolarkreis,
  OWPlatzSpeicher,
  OWPlatzKessel
};
inline constexpr std::array<TPlatzregel, 5> SATypAOWPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"Solarkreis", "TSolarkreis", "Solarkreis"},
    {"WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher"},
    {"Kessel", "Tbrenner_mod", "Heizkessel"},
}};

// The collector side of the energy balance summed over the circuit's loops:
// the irradiation (68, 0), the collector losses (1, 2), the loops' pipe
// losses (4, 5) and heat (6), and what the loops took from the collectors
// (3). `wert` reads the annual value of a component's record by its name
// with the loop's detail.
void FuelleKreisbilanz(TAbstractKomp* solarkreis, TEnergiebilanz& werte,
                       const std::function<double(TAbstractKomp*, const std::string&)>& wert);

class TSAtypAOW : public TSolarkreisanlage<TStdSA> {
 public:
  // Everything a step changes, registered with the year loop, so a repeated
  // minute starts from the same records.
  struct TSchrittsaetze {
    std::array<double, 8> Wetter{};
    TWWSchnittstelle Verbraucher{};
    TSolarkreisDaten Solarkreis{};
    TWWSpeicherRechendaten Speicher{};
    TKesselSchritt Kessel{};
  };

  // Id 7: the 69 doubles of the energy balance, the loops' values summed;
  // a record that cannot be found counts 0 and is reported. Other ids go to
  // the base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The base's forwarding, then id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Parameter block and the seven results; the full form also the identity
  // and the five components.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's defaults (mode 4 loads the template's boiler into its
  // place); mode 0 the room and the priority; then the circuit's own
  // defaults in every mode.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  // The base's scheme of 380 x 280 pixels; for this class itself the
  // circuit at the origin, the store right of it, boiler and consumer by
  // the store. No pipes.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // A stored scheme code "A1-OW" becomes "A1".
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // One hour of the hourly run on the circuit's first loop.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  // Code -299: the measured-data import; any other code the type-A dialog.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void setzekomponenten() override;
  // Modes 1 to 3 as the type-A system, with the circuit in the field's role.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  // Blocks before format 1002 as the type-A system; a block of format 1012
  // stored as "A1-OW" is read at this record's size.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  // What crossed the system's border: the loops' heat, boiler and element
  // in, hot water, circulation and losses out.
  void bilanzpruefen(void* daten) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAtypAOWdata& Parameter() { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }

 protected:
  TAbstractKomp* kreiskomponente() const override { return m_solarkreis; }

 private:
  enum TErgebnis : size_t { ErgEinsparung, ErgCO2, ErgDeckung, ErgNutzungsgrad, ErgSolar, ErgAnSpeicher, ErgZusatz };

  TAbstractKomp* platz(size_t index) const;
  bool vollstaendig() const;
  void minutenschritt(const TSimZeit& zeit);
  void setzeErgebnisse(double solar, double zusatz, double elektrisch, double einstrahlung, double heizwert);
  void meldeSchrittzeiten(const TSimZeit& zeit, double massenstrom);
  void setzeSchrittsaetzeZurueck();
  bool heiztag(const TSimZeit& zeit) const;
  // The circuit's loop (place 1 to 6); nullptr when empty.
  TAbstractKomp* kreis(size_t platz) const;
  void fuelleEnergiebilanz(double* werte);

  TSAtypAOWdata m_parameter{};

  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_solarkreis = nullptr;
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;

  TWetterDaten m_wetter{};
  TKollektorkreis06Konfig m_kreiskonfig{};  // the circuit's run record: the weather summary
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TWWAuslegung m_verbraucherAuslegung{};
  double m_kollektorflaeche = 1.0;  // the circuit's set-up value [m²]
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  TKesselAuslegung m_kesselAuslegung{};
  TZusatzkreisAuslegung m_zusatzkreis{};
  TBrennstoffRecord m_brennstoff{};
  uint8_t m_zirkulation = 0;
  const Ergrec* m_wwVorgabe = nullptr;
  const Ergrec* m_wwLieferung = nullptr;
  TKollektorkreis06Stunde m_stunde{};  // the hourly step's record, cleared at every initrechne
  TSchrittsaetze m_schritt{};
};
