// heizungsteil.h: what the hot-water systems with space heating share: their
// eleven results, the boiler's service of the hot-water store and the
// heating circuits in a minute step, the heating buffer's draw, the field
// with two heat exchangers' inputs and the arrows of their energy-flow
// schema.
#pragma once

#include <pugixml.hpp>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/collectorlib/kollektorfeld2wtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// The eleven results in their order: fuel saved, CO2 avoided, the solar
// fractions of hot water, heating and both, the system efficiency, the
// solar heat to hot water and to heating, the boiler heat to both and the
// whole auxiliary heat.
void FuegeHeizungsergebnisseHinzu(TErgrecListe& ergebnisse);

// A step's heats [W]: solar heat to hot water and to heating, the boiler's
// to both, the electric element's, and the irradiation figure.
struct THeizungswaermen {
  double SolarWW, SolarHzg, KesselWW, KesselHzg, Elektrisch, Einstrahlung;
};
// The first ten results of a step; the fuel power the solar heat replaces
// is that heat over the reference efficiency (when the system compares
// with a reference heat generator) or over the boiler's efficiency of the
// step, divided by `heizwert` [J per amount unit]. The auxiliary heat is
// the caller's.
void SetzeHeizungsergebnisse(TErgrecListe& ergebnisse, const TSystemdaten& block, double kesselnutzungsgrad,
                             const TBrennstoffRecord& brennstoff, const THeizungswaermen& w, double heizwert);

// Whom the boiler serves: the hot-water store and the heating circuits.
struct TKesseldienst {
  bool Speicher = false;
  bool Heizung = false;
};
// Who asks for boiler heat: the store when it asks, the heating when a
// circuit asks for a positive flow temperature, not while hot water has
// priority and the store asks.
TKesseldienst Kesselanfrage(bool speicherFordert, const Heizkreisschnittstelle& heizkreis, bool vorrang);
// The boiler's record of a minute step after store and heating stepped:
// `alt` whom it served (with the flows `ms` to the store and `mh` to the
// heating [kg/s]), `neu` who asks now. The return is the flow-weighted
// mix of the store's auxiliary outlet and the heating return of those
// served, the set temperature the largest the askers need, the request
// whether anyone asks. Answers the heat it gave the store and the heating
// from its flow temperature [W].
struct TKesselwaerme {
  double WW, Hzg;
};
TKesselwaerme BedieneKessel(TKesselSchritt& kessel, TKesseldienst alt, TKesseldienst neu, double ms, double mh,
                            const TWWSpeicherRechendaten& speicher, double heizungsruecklauf,
                            const Heizkreisschnittstelle& heizkreis, bool heiztag);

// The buffer's draw: the heating circuits' flow and their flow-weighted
// return, or nothing while the heating return does not flow through it.
void SetzePufferzapfung(TWWSpeicherRechendaten& puffer, const Heizkreisschnittstelle& heizkreis, bool fliesst);

// The field's inputs from the hot-water side's store and the buffer as they
// left the last step; `reserve` goes into its unread field.
void SetzeFeldeingaben(TKollektorfeld2WTDaten& feld, const TWWSpeicherRechendaten& speicher,
                       const TWWSpeicherRechendaten& puffer, double reserve);

// The arrows of the energy-flow schema sized by the system's energy
// balance (exchange id 7), with the hot-water systems' rules and those of
// the two heating circuits.
void FuelleHeizungsschema(TAbstractKomp& anlage, pugi::xml_node& schema, const TMainInfo& info);
