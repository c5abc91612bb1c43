// sasbkombipuffer.h: the combi-buffer system with a swimming pool. A solar
// circuit charges either the combination buffer or, through a heat
// exchanger of its own, the pool, as solarziel.h routes it (store
// priority, the pool's charging interrupted after an hour); the store
// serves the hot-water consumer and both heating branches; the boiler
// reheats the store and, when the pool has auxiliary heating, heats the
// pool through a second exchanger.
//
// The system hands values in the fixed order weather, heat demand,
// consumer, heating circuits, solar circuit, store, the pool's two
// exchangers, pool, boiler; the store's demand reaches the boiler one step
// late. Its ten results: the fuel saved and the CO2 avoided, the system
// efficiency, the overall fraction (store side only), the solar heat of
// the circuit, the boiler's heat, the solar heat to pool and to store, the
// pool's fraction and the boiler's heat to the pool. The circuit's loops
// bring the solar heat into the energy balance; the system's "E-Solar"
// repeats it and is a result only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/solarkreisanlage.h"
#include "plugins/poollib/fwstationpool.h"
#include "plugins/poollib/solarpoolblock.h"
#include "plugins/poollib/solarziel.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

// The places in their fixed order.
enum TSASBKombiPufferPlatz : size_t {
  KPSBPlatzWetter,
  KPSBPlatzVerbraucher,
  KPSBPlatzHeizwaerme,
  KPSBPlatzHeizkreis,
  KPSBPlatzSolarkreis,
  KPSBPlatzSpeicher,
  KPSBPlatzKessel,
  KPSBPlatzSchwimmbad,
  KPSBPlatzSolarWT,
  KPSBPlatzKesselWT,
};
inline constexpr std::array<TPlatzregel, 10> SASBKombiPufferPlaetze = {{
    {"Wetter", "TWetter", ""},
    {"Warmwasserverbraucher", "TWarmwasserverbraucher", "Warmwasserverbrauch"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"Heizkreis", "THeizkreis", "Heizkreis", true},
    {"Solarkreis", "TSolarkreis", "Solarkreis", true},
    {"Kombispeicher", "TKombiSpWT", "Kombispeicher"},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"Schwimmbad", "TSchwimmbad", "Schwimmbad"},
    {"externerWT", "TexternerWt", "Solarkreis WaErmetauscher", true},
    {"externerWT", "TexternerWt", "Schwimmbadladekreis WaErmetauscher", true},
}};

// The scheme code: "B5.5", "VTX B5.5" for a Ventrix system.
std::string SASBKombiPufferKennung(const std::string& hersteller);

class TSASBKombiPuffer : public TSolarkreisanlage<TStdSA>, public TFWStationPool {
 public:
  // The results in their order.
  enum TErgebnis : size_t {
    ErgEinsparung,
    ErgCO2,
    ErgNutzungsgrad,
    ErgDeckungGes,
    ErgSolar,
    ErgZusatz,
    ErgSolarSB,
    ErgSolarSpeicher,
    ErgDeckungSB,
    ErgKesselSB,
    ErgKorrektur,
    ErgRuecklaufinhalt,
    ErgAnzahl,
  };

  // The step's records, registered with the year loop: a repeated minute
  // starts from them and from the routing's state as the first pass found
  // them.
  struct TSchritt {
    std::array<double, 8> Wetter{};
    Heizbedarfsschritt Heizbedarf{};
    Heizkreisschnittstelle Heizkreis{};
    TWWSchnittstelle Verbraucher{};
    TSolarkreisDaten Kreis{};
    TKombiSchnittstelle Speicher{};
    TKesselSchritt Kessel{};
    SchwimmbadKopplung Pool{};
    TexternerWTSchritt SolarWT{};
    TexternerWTSchritt KesselWT{};
    TSolarzielZustand Ziel{};
  };

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Binds the places: the consumer's seasonal cold water, the circuit with
  // its connection pipe and without a network's results, the store's
  // cleared options and the firm's combination buffers ("Puff=1"), the
  // solar exchanger ("SB", one pump) and the pool's auxiliary heating
  // ("NH-SB", both pumps).
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // Mode 0: the block's defaults; in every mode the circuit's.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Code -299: the measured-data import; any other: the system's dialog.
  void showdialog(int32_t& code, void* daten) override;
  // Id 26 (a double): the room temperature.
  void seturkompdata(uint8_t id, void* daten) override;
  // Id 7: the energy balance (a missing record raises QuelException).
  void geturkompdata(uint8_t id, void* daten) override;
  // Refuses the run (a message naming the missing class, `bereit` false)
  // while a place is empty or the weather has no hourly values; else
  // prepares heat demand, consumer, circuit and pool.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets the children up, sizes the pool's loops and the boiler; the step
  // records start from rest whatever `voll` says.
  void initrechne(bool voll, void* daten) override;
  // One step; a failure inside it is reported as a calculation error.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The circuit, store, boiler and pool have no hourly model here.
  bool hatStundenmodell() const override { return false; }
  void getmaininfo(TMainInfo& info) override;
  // The 728-byte Bilanzpruefsatz: the circuit's solar heat, the boiler's
  // and the store's element against hot water, circulation, the heating
  // circuits' heat, the store's losses and the heat the two streams
  // brought into the pool.
  void bilanzpruefen(void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // 650 x 400 pixels.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The circuit's, and for a Ventrix system its manufacturer's control.
  void kollektorkreishinzufuegen() override;

  // The collector area of the last set-up [m²].
  double getinstallierteflaeche() const override { return m_kollektorflaeche; }
  // The secondary flow of the pool's solar exchanger [kg/s].
  double FvpsekundaerSKWT() const;
  // The pool has auxiliary heating, as of the last set-up.
  bool getMitsbNH() const override { return m_nachheizung; }
  TAbstractKomp* SolarWaermetauscher() const override { return m_solarWT; }
  TAbstractKomp* KesselWaermetauscher() const override { return m_kesselWT; }
  // The design flows of the run [kg/s].
  double Poolkreisstrom() const { return m_poolStrom; }
  double Kesselkreisstrom() const { return m_kesselStrom; }

  TSASBKombiPufferdata& Parameter() { return m_parameter; }
  TSchritt& Schritt() { return m_schritt; }

 protected:
  TAbstractKomp* kreiskomponente() const override { return m_solarkreis; }

 private:
  // The place's component, nullptr for an empty or missing place.
  TAbstractKomp* platzkomponente(size_t index) const;
  bool vollstaendig() const;
  void minutenschritt(const TSimZeit& zeit);
  void starteSchrittsaetze();
  // The circuit's inputs for the target of the step.
  TSolarziel richteKreisAus(const TSimZeit& zeit);
  // The scheme at `groesse` pixels.
  void zeichneSchema(TPunkt ursprung, TPunkt& untenRechts, TPunkt groesse);

  TSASBKombiPufferdata m_parameter{};
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_heizwaerme = nullptr;
  TAbstractKomp* m_heizkreis = nullptr;
  TAbstractKomp* m_solarkreis = nullptr;
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TAbstractKomp* m_pool = nullptr;
  TAbstractKomp* m_solarWT = nullptr;
  TAbstractKomp* m_kesselWT = nullptr;

  TWetterDaten m_wetter{};
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TWWAuslegung m_verbraucherAuslegung{};
  TKombiEinstellung m_speicherEinstellung{};
  TKombiAuslegung m_speicherAuslegung{};
  Heizdaten m_heizdaten{};
  Heizkreisauslegung m_heizkreisAuslegung{};
  TKollektorkreis06Konfig m_kreiskonfig{};
  TWTParameter m_solarWTParameter{}, m_kesselWTParameter{};
  SchwimmbadStartwerte m_start{};
  TexternerWTStart m_solarWTStart{}, m_kesselWTStart{};
  TKesselAuslegung m_kesselAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  double m_kollektorflaeche = 0;  // the circuit keeps its address
  double m_poolStrom = 0;         // the pool's charging loop [kg/s]
  double m_kesselStrom = 0;       // the boiler's loop to the store [kg/s]
  double m_raum = 20.0;           // [°C]
  bool m_nachheizung = false;
  TSchritt m_schritt{};
};
