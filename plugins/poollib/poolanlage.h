// poolanlage.h: what the pool systems heated through their collectors share:
// the savings of the solar heat the pool counted, the flags of the annual
// summary, the energy balance and its schema, the balance check and the
// report head.
//
// The pool systems have no hot water and no store. Their solar heat is the
// heat the pool counts from the collector stream (`qSolarAngerechnet`); it
// saves the fuel of the system block's reference heater (or of the
// system's own boiler) at that heater's efficiency.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/ergrec.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"

// The feature string of every pool system.
inline constexpr const char* PoolMerkmale = "WW=0;Hzg=0;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0";

// The system block of a new pool system: the savings count against the
// reference heater, which burns natural gas, and the system serves a pool.
void SetzePoolblockVorgaben(TSystemdaten& block);

// Code -299 opens the system's measured-data import, any other code the
// system's dialog of that class.
void ZeigePoolanlagendialog(TStdSA& anlage, const char* dialog, int32_t& code, void* daten);

// Id 26 hands a double, the plant-room temperature, into `tUmgebung`.
void UebernehmeRaumtemperatur(uint8_t id, const void* daten, double& tUmgebung);

// Whether a run can start: every place holds its component (the first
// empty one is named in a warning) and the weather has hourly values (read
// into `wetterdaten`; else "Klimadaten nicht gefunden").
bool BereitePoolanlageVor(TStdSA& anlage, TAbstractKomp* wetter, void* daten, TWetterDaten& wetterdaten);

// The preparation of a pool system with hot water and space heating up to
// its collector side: false while a place is empty (named in a warning) or
// the weather has no hourly values; else the weather's summary into
// `wetterdaten`, the heat demand with it and the system's measured data,
// and the consumer; false when either refuses.
bool BereiteHeizungspoolVor(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* heizwaerme,
                            TAbstractKomp* verbraucher, void* daten, TWetterDaten& wetterdaten);

// The quick design of a pool system with the design assistant's
// TQUEL_assiData: mode 1 gives the system's name and features, keeps the
// boiler and hands the values of weather and field; mode 2 names the
// system and hands the weather the assistant's values.
void SchnellauslegungPoolanlage(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* feld, int32_t modus,
                                void* daten);

// The weather set up first and its climate handed to the tree, so that the
// pool starts from the fresh-water temperatures of this weather already in
// the first run (the base hands it again later).
void RichtePoolwetterEin(TStdSA& anlage, TAbstractKomp& wetter, bool voll, TWetterDaten& wetterdaten);

// A solar circuit for a store and a pool that takes a smoothed return: what
// it delivers beyond what store and pool take stays in the content of its
// return. Appends the record "E-RL Inhalt" (balance kind 203), which the
// system sets every step, and returns its index.
int32_t RegistriereRuecklaufinhalt(TErgrecListe& liste);

// The pool's record at the start of a run from rest: the pool at its start
// temperature, asking for nothing and not yet releasing the collectors.
void StartePoolsatz(SchwimmbadKopplung& pool, const SchwimmbadStartwerte& start);

// One step of a pool system; a failure inside it is reported to the owner
// as a calculation error of the step, which ends the run, and the step's
// remaining results are not written.
template <typename F>
void RechnePoolschritt(TStdSA& anlage, const TSimZeit& zeit, F&& schritt) {
  try {
    schritt();
  } catch (const std::exception&) {
    anlage.meldeRechenfehler(0, zeit);
  }
}

// The fuel saved [amount/s] and the CO2 avoided [kg/s] for the solar heat
// `waerme` [W] of a step counted at `nutzungsgrad`: into the records
// `einsparung` and `co2`, on the heating value the block refers to (the
// upper one with "Bezogen auf Brennwert Ho", the lower with "Hu").
void SetzePooleinsparung(Ergrec& einsparung, Ergrec& co2, double waerme, double nutzungsgrad,
                         const TSystemdaten& block, const TBrennstoffRecord& brennstoff);

// The summary's flags of a pool system: no store, no heating, no hot water
// and no auxiliary heating; the system's own results filled in by the
// caller.
void SetzePoolMerkmale(TMainInfo& info);

// The summary's savings of a pool system from its results: the system
// efficiency (a ratio), the fuel saved (the record named as the fuel's
// saving) and the CO2 avoided. `solarwaerme` is the year's counted solar
// heat [Wh]; `immerReferenz`: the savings counted at the reference
// efficiency whatever the block asks.
void TragePooleinsparungEin(TMainInfo& info, const TErgrecListe& ergebnisse, const TBrennstoffRecord& brennstoff,
                            double solarwaerme, const TSystemdaten& block, bool immerReferenz);

// Where the results of a pool system on a solar circuit (a store and a
// pool charged in turn) stand in its list.
struct TSolarpoolErgebnisplaetze {
  size_t Einsparung, CO2, Nutzungsgrad, DeckungGes, SolarSpeicher, SolarSB, DeckungSB;
};
// The summary's part of such a system from its results: the overall
// fraction and the system efficiency, the pool's fraction only with its
// auxiliary heating, the fuel saved on the solar heat store and pool took,
// the CO2 avoided; that heat to the store as hot water's, to the pool as
// the pool's (each ratio only when its reference is above 0).
void TrageSolarpoolergebnisseEin(TMainInfo& info, const TErgrecListe& ergebnisse, const TSolarpoolErgebnisplaetze& p,
                                 bool nachheizung, const TBrennstoffRecord& brennstoff, const TSystemdaten& block);

// The energy balance of a pool system: the collector values of the field's
// loop (elements 1, 2, 3, 5, 6, 69), the solar heat to the pool (39, and
// element 4 as 39 + 6 + 5), and the pool's losses (40) and passive gain
// (41). A missing component or record raises QuelException.
void FuellePoolbilanz(TEnergiebilanz& w, TAbstractKomp* feld, TAbstractKomp* pool, double solarwaerme);

// The arrows of a pool system's schema sized by its balance; with
// `ohneNachheizung` the boiler's arrows (10, 42) and picture (5) hidden.
void FuellePoolschema(pugi::xml_node& schema, const TEnergiebilanz& werte, bool ohneNachheizung);

// The balance check of a pool system: the irradiation and the collector
// heat `kollektorwaerme` names, the boiler's heat as input, and as output
// the heat the streams brought into the pool (its content change less its
// passive gain plus its losses).
void PruefePoolbilanz(Bilanzpruefsatz& satz, const TBilanzwert& wert, const std::string& kollektorwaerme);

// The heat the streams brought into the pool over the year: its content
// change less its passive gain plus its losses.
double Poolzufuhr(const TBilanzwert& wert);
// A closed store balance extended by the pool a collector connection and
// the boiler also heat: the pool's intake counts as output.
void SchliesseBilanzMitPool(Bilanzpruefsatz& satz, const TBilanzwert& wert);
