// warmwasserpool.h: what the hot-water systems with a pool share (with and
// without space heating): their base with the places, run state and
// operations they have alike, the field's connections with the pool last on an
// exchanger of its own, the pool's auxiliary-heating exchanger, the pool
// loop's design, the boiler's share for the pool, the exchanger's and the
// pool's minute step, and the scheme codes of the manufacturers.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/zeichnen.h"
#include <pugixml.hpp>

#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/herstellercode.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/storagelib/wwspeicherdaten.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"

// The field's connections: the stores named in `speicher` in their order,
// each charged directly, then "Schwimmbad" through the field's own
// exchanger; `anbindungen` and `konfig` are kept for the field.
void BindeFeldMitPool(TAbstractKomp* feld, std::initializer_list<const char*> speicher,
                      std::array<TAnbindungsKonfig, AnzahlAnbindungen>& anbindungen, TKollektorfeldSBKonfig& konfig);
// The external exchanger as the pool's auxiliary heating: both pumps, its
// results with the detail key "NH-SB"; `parameter` is kept for it.
void BindePoolwaermetauscher(TAbstractKomp* wt, TWTParameter& parameter);
// The external exchanger between a solar circuit and the pool: one pump, its
// results with the detail key "SB"; `parameter` is kept for it.
void BindeSolarpoolwaermetauscher(TAbstractKomp* wt, TWTParameter& parameter);
// An external exchanger of the pool sized for `leistung` [W] at its given
// flows; `start` is kept for it and answers its power.
void RichtePoolwaermetauscherEin(TAbstractKomp& wt, TexternerWTStart& start, double leistung, bool voll);

// The pool loop of a run: the pool set up with auxiliary heating possible
// (`start` answers its values), its power heating the water from its
// start to its set temperature in 12 hours, the exchanger sized for it
// (taking its own power when the pool gives none), the loop's flow at the
// spread `spreizung` [K].
struct TPoolkreisAuslegung {
  double Leistung = 0;     // the pool's own design power [W]
  double Massenstrom = 0;  // [kg/s]
};
TPoolkreisAuslegung RichtePoolkreisEin(TAbstractKomp& pool, TAbstractKomp& wt, SchwimmbadStartwerte& start,
                                       TexternerWTStart& wtStart, bool voll, double spreizung = 10.0);

// How the boiler's heat is shared in a step of a hot-water system with a
// pool: the store and the pool each ask (the pool only with auxiliary
// heating); with hot-water priority the pool waits while the store asks.
struct TKesselanteile {
  bool Speicher = false;
  bool Pool = false;
};
TKesselanteile TeileKesselwaerme(bool speicherFragt, bool poolFragt, bool vorrang);
// The boiler's set flow temperature for those shares: the store's
// requirement, raised to the pool's return + 10 K when the pool asks; 0
// when neither asks.
double KesselSollFuerPool(const TKesselanteile& anteile, double speicherSoll, double poolRuecklauf);
// The set temperature `soll` the other consumers need (when `andere` ask)
// raised for a pool that asks.
double HebeKesselsollFuerPool(double soll, bool andere, bool poolFragt, double poolRuecklauf);

// The auxiliary heating's exchanger in a minute step. It carries the
// boiler's heat only while the pool receives it: auxiliary heating, the
// pool asking and the boiler released; then at the pool loop's flow
// `poolStrom` [kg/s], which the pool's record takes with the exchanger's
// outlet (else no auxiliary stream). Answers the boiler's heat to the pool [W].
double PoolNachheizschritt(TAbstractKomp& wt, TexternerWTSchritt& wtSatz, SchwimmbadKopplung& poolSatz,
                           const TKesselSchritt& kessel, bool nachheizung, double poolStrom, const TSimZeit& zeit);
// That exchanger and the pool in a minute step. The solar stream is the
// field's connection's (`solarVorlauf` [°C], `solarStrom` [kg/s]) while the
// pool released it. Answers the boiler's heat to the pool [W].
double PoolMinutenschritt(TAbstractKomp& wt, TexternerWTSchritt& wtSatz, TAbstractKomp& pool, SchwimmbadKopplung& poolSatz,
                          const TKesselSchritt& kessel, bool nachheizung, double poolStrom, double solarVorlauf,
                          double solarStrom, const TSimZeit& zeit);

// The solar exchanger of a pool system on a solar circuit, the pool and the
// exchanger's second pass in a minute step: the circuit's flow at
// `kreisVorlauf` [°C] passes the exchanger at `primaer` [kg/s] (0 while the
// circuit charges elsewhere), the pool's stream at `sekundaer` [kg/s]; the
// second pass finds the primary outlet that hands the pool's heat over,
// without flow that outlet is the pool's temperature.
void SolarWTPoolschritt(TAbstractKomp& wt, TexternerWTSchritt& wtSatz, TAbstractKomp& pool, SchwimmbadKopplung& poolSatz,
                        double kreisVorlauf, double primaer, double sekundaer, const TSimZeit& zeit);

// The pool's arrows of the energy-flow schema: its passive gain (41) and
// the boiler's heat to it (42) show only when there was any.
void PfeilregelPool(pugi::xml_node pfeil, int id, const TEnergiebilanz& werte);

// The pool right of the field's own exchanger for it, on the field's band
// `band` pixels below `ursprung`, whose secondary pipes run straight into
// the basin's wall; its auxiliary heating's exchanger above the pool's
// corner, or without auxiliary heating no exchanger. `feldende` is where
// the field's picture ends; an empty place is left out.
void ZeichnePoolAmFeld(TBild* bild, TPunkt ursprung, TPunkt feldende, int32_t band, TAbstractKomp* feld,
                       TAbstractKomp* pool, TAbstractKomp* wt, bool nachheizung);

// The pipes of a pool's solar exchanger drawn at `wt` beside a solar
// circuit: its upper (hot) pipe fed from the circuit's flow at `anschluss`
// (down, then across), its lower one back up into the circuit's return
// through the three-way valve at `ventil`, passing behind the flow; the
// valve's picture copied transparently over the return. `klasse` names the
// system in the message when the valve's picture cannot be read.
void ZeichneSolarpoolRohre(TBild& bild, TPunkt ursprung, TPunkt wt, TPunkt anschluss, TPunkt ventil,
                           const char* klasse);
// The three-way valve's picture of the schemes; nullptr, with a debug
// message naming `klasse`, when it cannot be read.
std::unique_ptr<TBild> LadeVentilbild(const char* klasse);

// The quick design of a hot-water system with a pool with the design
// assistant's TQUEL_assiData: mode 1 gives the system's name and features
// (with a pool) and hands weather and field their values; mode 2 names
// the system and hands the weather the assistant's values.
void SchnellauslegungWarmwasserpool(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* feld, int32_t modus,
                                    void* daten);

// A hot-water system's scheme code with a pool: `lanzencode` with the
// store's charging lance for every manufacturer; else `grundcode` or the
// code of `codes` for the manufacturer, the Corvell systems and a set
// Brisset code keeping `bisher`.
std::string PoolanlagenKennung(const char* grundcode, const char* lanzencode, std::span<const THerstellercode> codes,
                               bool lanze, const std::string& hersteller, const std::string& bisher);

#pragma pack(push, 1)
// The head of both systems' parameter blocks.
struct TWarmwasserpoolKopf {
  double TUmgebung;  // room around store and consumer [°C]
  uint8_t Reserve8;
  uint8_t WWVorrang;    // hot-water priority: while the store asks, the boiler serves nothing else
  uint8_t Nachheizung;  // the pool's auxiliary heating in use, as of the last set-up of a run
};
#pragma pack(pop)
QUEL_OFFSET(TWarmwasserpoolKopf, WWVorrang, 9);
QUEL_OFFSET(TWarmwasserpoolKopf, Nachheizung, 10);

// The base of the hot-water systems with a pool: the places and the run
// state of their hot-water and pool side, and what they answer alike.
class TWarmwasserpoolanlage : public TStdSA {
 public:
  // Mode 0: 20 °C in the room and hot-water priority on.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The base's 24-byte run record, byte 20 the consumer's circulation flag
  // and byte 21 the pool's auxiliary heating, both of the last set-up.
  void getparams(TSatz daten) override;
  // Code -299: the measured-data import; any other code the system's dialog.
  void showdialog(int32_t& code, void* daten) override;
  // The field for several consumers, stores, boiler and pool have no
  // hourly model here: the hourly quick run is refused.
  bool hatStundenmodell() const override { return false; }
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  void seturkompdata(uint8_t id, void* daten) override;

  // The design flows of the run [kg/s].
  double Speicherkreisstrom() const { return m_speicherStrom; }
  double Poolkreisstrom() const { return m_poolStrom; }

 protected:
  // `dialog` names the system's dialog; `kopf` is the head of the system's
  // parameter block (of `groesse` bytes), which the system owns.
  TWarmwasserpoolanlage(const char* dialog, void* kopf, size_t groesse)
      : m_kopf(static_cast<TWarmwasserpoolKopf*>(kopf)), m_groesse(groesse), m_dialog(dialog) {}
  // The framework's reference to the parameter block (after its init).
  void bindeParameter();
  // The full init's part: the identity and the components of Platzregeln()
  // (a place that cannot be made stays empty), the weather's summary, then
  // the binding.
  void erzeugePlaetze(const std::string& name, const char* klassenname, int32_t klassenindex, const char* merkmale);
  // The place's component, nullptr for an empty or missing place.
  TAbstractKomp* platz(size_t index) const {
    return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
  }
  // The pool's auxiliary heating as the pool of that place sets it.
  void uebernimmNachheizung();
  bool mitNachheizung() const { return m_kopf->Nachheizung != 0; }

  TWarmwasserpoolKopf* const m_kopf;
  const size_t m_groesse;
  TAbstractKomp* m_verbraucher = nullptr;
  TAbstractKomp* m_feld = nullptr;
  TAbstractKomp* m_speicher = nullptr;
  TAbstractKomp* m_kessel = nullptr;
  TAbstractKomp* m_pool = nullptr;
  TAbstractKomp* m_wt = nullptr;

  TWetterDaten m_wetter{};
  TWWVerbraucherEinstellung m_verbraucherEinstellung{};
  TWWAuslegung m_verbraucherAuslegung{};
  TKollektorfeldSBKonfig m_feldkonfig{};
  std::array<TAnbindungsKonfig, AnzahlAnbindungen> m_anbindungen{};
  TWTParameter m_wtParameter{};
  TWWSpeicherAnlagendaten m_speicherAuslegung{};
  SchwimmbadStartwerte m_start{};
  TexternerWTStart m_wtStart{};
  TKesselAuslegung m_kesselAuslegung{};
  TBrennstoffRecord m_brennstoff{};
  double m_kollektorflaeche = 0;  // the field keeps its address
  double m_speicherStrom = 0;     // [kg/s]
  double m_poolStrom = 0;         // [kg/s]
  uint8_t m_zirkulation = 0;

 private:
  const char* m_dialog;
};
