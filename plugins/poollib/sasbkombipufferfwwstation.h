// sasbkombipufferfwwstation.h: the buffer-store system with fresh-water
// station and a swimming pool ("B18").
//
// The seven places of the buffer store with fresh-water station and heating
// (weather, heat demand, heating circuit with two branches, solar circuit,
// general multi-port buffer store, boiler, fresh-water station), then the
// pool and its two external exchangers: the solar circuit charges the store
// or, through the first exchanger, the pool, as solarziel.h routes it; the
// station and both heating branches draw from the store; the boiler reheats
// the store when the store asks and, with the pool's auxiliary heating,
// heats the pool through the second exchanger.
//
// Its eleven results: the buffer systems' six, then the solar heat to the
// pool, to the store and the circuit's heat counted for the store, the
// pool's fraction and the boiler's heat to the pool. The circuit's loops
// bring the solar heat into the energy balance; "E-Solar" repeats it and
// is a result only.
//
// The combi-store variant builds on this class through the protected hooks
// below: its results, the store's set-up, the pool loop's spread, the
// secondary flow of the pool's solar exchanger, the heating, store, boiler
// and result parts of the step, the energy balance and the scheme's
// heating connection.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "foundation/komponenten/platzregel.h"
#include "foundation/komponenten/zeichnen.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/poollib/fwstationpool.h"
#include "plugins/poollib/solarpoolblock.h"
#include "plugins/poollib/solarziel.h"
#include "plugins/storagelib/externerwtsaetze.h"

// The saved parameters: the block of the pool systems on a solar circuit.
using TSASBKombiPufferFWWStationdata = TSASBKombiPufferdata;

// The ten places in their fixed order: the buffer systems' seven, then the
// pool and its solar and its auxiliary-heating exchanger.
enum TSASBKombiPufferFWWStationPlatz : size_t {
  FWSBPlatzWetter,
  FWSBPlatzHeizwaerme,
  FWSBPlatzHeizkreis,
  FWSBPlatzSolarkreis,
  FWSBPlatzSpeicher,
  FWSBPlatzKessel,
  FWSBPlatzStation,
  FWSBPlatzSchwimmbad,
  FWSBPlatzSolarWT,
  FWSBPlatzKesselWT,
};
inline constexpr std::array<TPlatzregel, 10> SASBKombiPufferFWWStationPlaetze = {{
    {"Wetter", "TWetter", ""},
    PufferanlagePlaetze[1],
    PufferanlagePlaetze[2],
    PufferanlagePlaetze[3],
    PufferanlagePlaetze[4],
    PufferanlagePlaetze[5],
    PufferanlagePlaetze[6],
    {"Schwimmbad", "TSchwimmbad", "Schwimmbad"},
    {"externerWT", "TexternerWt", "Solarkreis WaErmetauscher", true},
    {"externerWT", "TexternerWt", "Schwimmbadladekreis WaErmetauscher", true},
}};

class TSASBKombiPufferFWWStation : public TSolarkreisanlage<TPufferanlage>, public TFWStationPool {
 public:
  // The results after the buffer systems' six (PufferErgEinsparung to
  // PufferErgZusatz), in this system's order.
  enum TErgebnis : size_t {
    ErgSolarSB = PufferErgZusatz + 1,
    ErgSolarSpeicher,
    ErgSolarkreisSpeicher,
    ErgDeckungSB,
    ErgKesselSB,
    ErgAnzahl,
  };

  // Everything a step changes, registered with the year loop: a repeated
  // minute starts from the same records, the routing's timer and the
  // smoothing's sum as its first pass found them.
  struct TSchritt {
    TPufferschrittsaetze Puffer{};
    SchwimmbadKopplung Pool{};
    TexternerWTSchritt SolarWT{};
    TexternerWTSchritt KesselWT{};
    TSolarzielZustand Ziel{};
  };

  // The heats of a step [W]: the circuit's, into the store, into the pool by
  // the solar stream, and the boiler's to the pool; what the circuit
  // delivered beyond what the store and the pool took in, which stays in
  // its return (the smoothed return against the store's, the exchanger's
  // outlet of the step before against its own).
  struct TSchrittwaerme {
    double Solar = 0;
    double Speicher = 0;
    double Pool = 0;
    double Nachheizung = 0;
    double Ruecklauf = 0;
  };

  // The store option text of the type: the store reheats itself, takes the
  // heating and is a buffer.
  static constexpr const char* Speicheroptionen = "WTU=1;nh=1;puff=1;";

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // Binds the places: the circuit with its connection pipe, the
  // manufacturer's control and without a network's results; the store's
  // connections and services and its library filter; the solar exchanger
  // ("SB", one pump) and the auxiliary heating's ("NH-SB", both pumps).
  void setzekomponenten() override;
  // Mode 0: the block's defaults; in every mode the circuit's.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // Code -299: the measured-data import; any other: the dialog of the pool
  // systems with fresh-water station.
  void showdialog(int32_t& code, void* daten) override;
  // Refuses the run (a message naming the missing class, `bereit` false)
  // while a place is empty or the weather has no hourly values; else
  // prepares heat demand, station, circuit and pool.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the children up and sizes the pool's loop, the store's charging
  // loop and the boiler; the step records start from rest.
  void initrechne(bool voll, void* daten) override;
  // One step; a failure inside it is reported as a calculation error.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The circuit, store, boiler and pool have no hourly model here.
  bool hatStundenmodell() const override { return false; }
  void getmaininfo(TMainInfo& info) override;
  // The circuit's solar heat, the boiler's and any electric heat against
  // hot water, circulation, the heating circuits' heat, the store's losses
  // and the heat the two streams brought into the pool.
  void bilanzpruefen(void* daten) override;
  // "B18", "VTX B18" for a Ventrix system; then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // 700 x 520 pixels: the buffer systems' scheme with the pool below it.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The circuit's, and for a Ventrix system its manufacturer's control.
  void kollektorkreishinzufuegen() override;
  // The general tank of the template's buffer volume from the store library
  // with the type's options (as the buffer store with fresh-water station).
  void sucheSpeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen, TAbstractKomp*& speicher) override;

  // The collector area of the last set-up [m²].
  double getinstallierteflaeche() const override { return m_kollektorflaeche; }
  // The secondary flow of the pool's solar exchanger the block names [kg/s].
  double FvpsekundaerSKWT() const { return SolarpoolSekundaerstrom(m_parameter, m_kollektorflaeche); }
  // The pool has auxiliary heating, as the pool set it at the last binding
  // or answered at the last set-up.
  bool getMitsbNH() const override { return m_nachheizung; }
  TAbstractKomp* SolarWaermetauscher() const override { return SBSKWT; }
  TAbstractKomp* KesselWaermetauscher() const override { return SBKesselWT; }
  // The design flows of the run [kg/s].
  double Poolkreisstrom() const { return m_poolStrom; }
  double Ladestrom() const { return m_ladestrom; }

  TSASBKombiPufferFWWStationdata& Parameter() { return m_parameter; }
  TSchritt& Schritt() { return m_schritt; }
  const Speicheranschlusssatz& Speicherkonfiguration() const { return m_speicherKonfiguration; }

  // The scheme code for a manufacturer.
  static std::string Kennung18(const std::string& hersteller);

  // The places' components besides the base's, bound in setzekomponenten.
  TAbstractKomp* Solarkreis = nullptr;
  TAbstractKomp* schwimmbad = nullptr;
  TAbstractKomp* SBSKWT = nullptr;
  TAbstractKomp* SBKesselWT = nullptr;

 protected:
  TAbstractKomp* kreiskomponente() const override { return Solarkreis; }

  // The identity's class name and row of poollib's class table.
  virtual const char* Klassenname() const { return "TSASBKombiPufferFWWstation"; }
  virtual int32_t Klassenzeile() const { return 7; }
  // The results after the buffer systems' six (this system's five); sets
  // m_poolergebnisse to where they stand.
  virtual void fuegeErgebnisseHinzu();
  // The store's connections and services, right after its binding.
  virtual void richteSpeicherEin(TAbstractKomp& speicher);
  // The store's library filter, after the manufacturer's code is settled:
  // the manufacturer's filter and Speicheroptionen.
  virtual void setzeSpeicherfilter(TAbstractKomp& speicher);
  // The spread of the pool's charging loop [K].
  virtual double Poolspreizung() const { return 30.0; }
  // The pool's stream through the solar exchanger for the circuit's flow
  // `primaer` through it [kg/s]: here that flow itself.
  virtual double solarWTSekundaerstrom(double primaer) const { return primaer; }
  // The heating circuits on the store's heating outlet of its last step.
  virtual void rechneHeizkreis(const TSimZeit& zeit);
  // The boiler's flow to the store and the store's step for the circuit's
  // target; answers the solar heat into the store [W].
  virtual double rechneSpeicher(const TSimZeit& zeit, TSolarziel ziel);
  // The boiler with the store's and the pool's flow of the step.
  virtual void rechneKessel(const TSimZeit& zeit);
  // The step's results and the base's counters.
  void bucheErgebnisse(const TSimZeit& zeit, const TSchrittwaerme& q);
  // The results after the buffer systems' six and the overall fraction.
  virtual void buchePoolergebnisse(const TSchrittwaerme& q);
  void fuelleEnergiebilanz(TEnergiebilanz& werte) override;
  // What the scheme shows at the heating's connection to the store drawn at
  // `speicher`, besides the buffer systems' pipes (here nothing); `ventil` is
  // the three-way valve's picture.
  virtual void zeichneHeizanschluss(TBild& /*bild*/, TPunkt /*ursprung*/, TPunkt /*speicher*/, TBild& /*ventil*/) {}

  bool vollstaendig() const;
  TPufferkinder kinder() const { return pufferkinder(Solarkreis); }
  bool istVentrix() const;
  void setzeSchrittsaetzeZurueck() override;

  // Where the results that the summary and the energy balance read stand.
  struct TPoolergebnisplaetze {
    size_t SolarSB = ErgSolarSB, SolarSpeicher = ErgSolarSpeicher, DeckungSB = ErgDeckungSB, KesselSB = ErgKesselSB;
  };
  TPoolergebnisplaetze m_poolergebnisse{};
  // The heat the store's correction of the collector's return holds back and
  // the content of the circuit's return; -1 where a class built on this one
  // keeps its results of its own.
  int32_t m_ergKorrektur = -1, m_ergRuecklaufinhalt = -1;

  TSASBKombiPufferFWWStationdata m_parameter{};
  Speicheranschlusssatz m_speicherKonfiguration{};
  TSchritt m_schritt{};
  // Run state from vorausrechne through the run.
  TKollektorkreis06Konfig m_kreiskonfig{};  // the circuit's run record: the weather summary
  TSpeicher03Kopplung m_speicherKopplung{};
  SchwimmbadStartwerte m_start{};
  TWTParameter m_solarWTParameter{}, m_kesselWTParameter{};
  TexternerWTStart m_solarWTStart{}, m_kesselWTStart{};
  double m_poolStrom = 0;          // the pool's charging loop [kg/s]
  double m_ladestrom = 0;          // the boiler's loop into the store [kg/s]
  double m_raum = 20.0;            // [°C]
  double m_heizungsruecklauf = 0;  // the heating branches' mixed return of the step [°C]
  bool m_nachheizung = false;

 private:
  void minutenschritt(const TSimZeit& zeit);
  // The circuit's inputs for the target of the step.
  TSolarziel richteKreisAus(const TSimZeit& zeit);
};
