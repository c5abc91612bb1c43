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
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/ergrec.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/energiebilanz.h"

// The feature string of every pool system.
inline constexpr const char* PoolMerkmale = "WW=0;Hzg=0;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0";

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
