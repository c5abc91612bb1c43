// sakombipufferfwwstation.h: the buffer store with fresh-water station and
// heating ("A18").
//
// The seven components of the buffer-store system with system controller
// (weather, heat demand, heating circuit with two branches, solar circuit,
// general multi-port buffer store, boiler, fresh-water station), but no
// controller: the store asks for its own reheating, and the system turns
// that into the boiler's demand, loading flow and set temperature. Its six
// results are those of the buffer systems.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/presetlib/wwstationsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicher03daten.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

// The saved parameters, those of the buffer-store system with fresh-water
// station.
using TSAKombiPufferFWWstationdata = TPufferFWSdata;

// The seven places in their fixed order, those of the buffer-store system
// with system controller.
enum TSAKombiPufferPlatzIndex : size_t {
  KombiPufferPlatzWetter,
  KombiPufferPlatzHeizwaerme,
  KombiPufferPlatzHeizkreis,
  KombiPufferPlatzSolarkreis,
  KombiPufferPlatzSpeicher,
  KombiPufferPlatzKessel,
  KombiPufferPlatzStation,
};
inline constexpr const std::array<TPlatzregel, 7>& SAKombiPufferPlaetze = PufferanlagePlaetze;

// The general tank as the heating buffer of these systems: the connections
// `k`, direct reheating and the heating's two zones, then `k` again, so that
// it shows the results of those services.
void RichteHeizpufferEin(TAbstractKomp& speicher, Speicheranschlusssatz& k);
// The tank's inputs of a step from the step records `p`: the room at `raum`,
// the collector loop at `mKoll` [kg/s] and `tKoll` [°C], both heating
// branches' flow with their mixed return `heizungsruecklauf` [°C], the
// station's draw, the boiler's flow at `mKessel` [kg/s]; the lower zone's
// set point the heating's, the standby zone's only ever raised to what the
// station needs while it draws.
void SetzeHeizpuffereingaenge(TPufferschrittsaetze& p, double raum, double mKoll, double tKoll, double heizungsruecklauf,
                              double mKessel);

class TSAKombiPufferFWWstation : public TSolarkreisanlage<TPufferanlage> {
 public:
  // Everything a step changes, registered with the year loop, so that a
  // repeated minute starts from the same records.
  using TSchrittsaetze = TPufferschrittsaetze;

  // The store option text of the type: the store reheats itself, takes the
  // heating and is a buffer.
  static constexpr const char* Speicheroptionen = "WTU=1;nh=1;puff=1;";

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the block's defaults; in every mode the solar circuit's.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void getmaininfo(TMainInfo& info) override;
  // "A18", "VTX A18" for the manufacturer "Ventrix".
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The scheme of the buffer systems: the solar circuit, the store, the
  // boiler, the heating circuit's two branches and the station.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Refuses the run (a message, `bereit` false) when a place is empty or the
  // weather has no hourly temperatures; otherwise heat demand, station and
  // solar circuit.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  // One step of the minute run; a failure is reported as a calculation
  // error and does not leave the step.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void setzekomponenten() override;
  void bilanzpruefen(void* daten) override;
  // The general tank of the template's buffer volume from the store library
  // ("FA=" of the template's store maker, else "FA=Standard", and the type's
  // options); a store named by the template is taken from the library's
  // store folder. Without a file the store stays and the user is told.
  void sucheSpeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen, TAbstractKomp*& speicher) override;
  // No hourly model: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  std::span<const TPlatzregel> Platzregeln() const override;

  TSAKombiPufferFWWstationdata& Parameter() { return m_parameter; }
  const TSAKombiPufferFWWstationdata& Parameter() const { return m_parameter; }
  const TSchrittsaetze& Schrittsaetze() const { return m_schritt; }
  // The store's connection record of the last binding.
  const Speicheranschlusssatz& Speicherkonfiguration() const { return m_speicherKonfiguration; }
  // The store's loading flow and the boiler loop's design flow of the last
  // initrechne [kg/s].
  double Lademassenstrom() const { return m_lademassenstrom; }
  double Kesselauslegung() const { return m_kesselAuslegung.Volumenstrom; }

  // The store's loading flow: the station's and the heating's design loads
  // over a 10 K spread, at least the store volume [m³] turned over in 10
  // hours [kg/s].
  static double berechneLademassenstrom(double volumen, double heizlast, double stationslast);

  // The collector side's place, bound in setzekomponenten; owned by it.
  TAbstractKomp* Solarkreis = nullptr;

 protected:
  TAbstractKomp* kreiskomponente() const override { return Solarkreis; }
  // What a system on these places does its own way: the store's option text,
  // its connections and services, the loading flow, the minute's step and
  // the run's start.
  virtual const char* speicheroptionen() const { return Speicheroptionen; }
  virtual void richteSpeicherEin(TAbstractKomp& speicher);
  virtual double lademassenstrom(double volumen, double heizlast, double stationslast) const {
    return berechneLademassenstrom(volumen, heizlast, stationslast);
  }
  virtual void minutenschritt(const TSimZeit& zeit);
  void setzeSchrittsaetzeZurueck() override;
  // The step's start: weather, heat demand and the station on the store's
  // supply of its last step.
  void rechneBedarf(const TSimZeit& zeit);
  // The solar circuit on the store's sensors and return of its last step;
  // answers that return [°C].
  double rechneSolarkreis(const TSimZeit& zeit);
  // The buffer systems' six results of the step from its solar heat [W] and
  // the step records, then the base's counters.
  void bucheErgebnisse(const TSimZeit& zeit, double solar);

  void fuelleEnergiebilanz(TEnergiebilanz& werte) override;

  bool vollstaendig() const { return AllePlaetzeBesetzt(kinder()); }
  TPufferkinder kinder() const { return pufferkinder(Solarkreis); }
  bool istVentrix() const;

  TSAKombiPufferFWWstationdata m_parameter{};
  Speicheranschlusssatz m_speicherKonfiguration{};

  // Its own run state besides the base's, from vorausrechne through the run.
  TKollektorkreis06Konfig m_kreiskonfig{};  // the circuit's run record: the weather summary
  TSpeicher03Kopplung m_speicherKopplung{};
  double m_lademassenstrom = 0;  // [kg/s]
  TSchrittsaetze m_schritt{};
};
