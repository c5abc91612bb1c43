// warmwasserpool.h: what the hot-water systems with a pool share (with and
// without space heating): the field's connections with the pool last on an
// exchanger of its own, the pool's auxiliary-heating exchanger, the pool
// loop's design, the boiler's share for the pool, the exchanger's and the
// pool's minute step, and the scheme codes of the manufacturers.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/zeichnen.h"
#include <pugixml.hpp>

#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/herstellercode.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/stdsa.h"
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

// The pool loop of a run: the pool set up with auxiliary heating possible
// (`start` answers its values), its power heating the water from its
// start to its set temperature in 12 hours, the exchanger sized for it
// (taking its own power when the pool gives none), the loop's flow at a
// 10 K spread.
struct TPoolkreisAuslegung {
  double Leistung = 0;     // the pool's own design power [W]
  double Massenstrom = 0;  // [kg/s]
};
TPoolkreisAuslegung RichtePoolkreisEin(TAbstractKomp& pool, TAbstractKomp& wt, SchwimmbadStartwerte& start,
                                       TexternerWTStart& wtStart, bool voll);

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

// The exchanger and the pool in a minute step. The exchanger carries the
// boiler's heat only while the pool receives it: auxiliary heating, the
// pool asking and the boiler released; then at the pool loop's flow
// `poolStrom` [kg/s]. The solar stream is the field's connection's
// (`solarVorlauf` [°C], `solarStrom` [kg/s]) while the pool released it.
// Answers the boiler's heat to the pool [W].
double PoolMinutenschritt(TAbstractKomp& wt, TexternerWTSchritt& wtSatz, TAbstractKomp& pool, SchwimmbadKopplung& poolSatz,
                          const TKesselSchritt& kessel, bool nachheizung, double poolStrom, double solarVorlauf,
                          double solarStrom, const TSimZeit& zeit);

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
