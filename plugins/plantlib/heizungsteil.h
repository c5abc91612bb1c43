// heizungsteil.h: what the hot-water systems with space heating share: their
// eleven results, the boiler's service of the hot-water store and the
// heating circuits in a minute step, the heating buffer's draw, the field
// with two heat exchangers' inputs and the arrows of their energy-flow
// schema.
#pragma once

#include <initializer_list>

#include <pugixml.hpp>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/basis/heizbedarfssaetze.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/collectorlib/kollektorfeld2wtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// The eleven results by place in the list.
enum THeizungsergebnis : size_t {
  ErgEinsparung,
  ErgCO2,
  ErgDeckungWW,
  ErgDeckungHzg,
  ErgDeckungGesamt,
  ErgNutzungsgrad,
  ErgSolarWW,
  ErgSolarHzg,
  ErgKesselWW,
  ErgKesselHzg,
  ErgZusatz,
};
// The eleven results in their order: fuel saved, CO2 avoided, the solar
// fractions of hot water, heating and both, the system efficiency, the
// solar heat to hot water and to heating, the boiler heat to both and the
// whole auxiliary heat.
void FuegeHeizungsergebnisseHinzu(TErgrecListe& ergebnisse);

// The set-up of the heating side: the heat demand's design values go to
// the heating circuits, which answer which of them take part.
void RichteHeizungEin(TAbstractKomp& heizwaerme, Heizdaten& heizdaten, TAbstractKomp& heizkreis,
                      Heizkreisauslegung& auslegung, bool voll);

// The boiler of a system with hot water and space heating for a run: its
// hot-water loop sized from the consumer's design and the store volume
// [m³], its heating power the building's design heat load [W], its design
// flow that loop's and `weitererStrom` [kg/s] (a further loop the boiler
// feeds); then the fuel the savings count (the system's reference fuel,
// else the boiler's), which names the savings result. Answers the
// hot-water loop's design.
struct TZusatzkreisAuslegung;
TZusatzkreisAuslegung RichteHeizkesselEin(TStdSA& anlage, TAbstractKomp& kessel, TKesselAuslegung& auslegung,
                                          const TWWAuslegung& verbraucher, double speichervolumen, double heizlast,
                                          TBrennstoffRecord& brennstoff, bool voll, double weitererStrom = 0.0);

// The annual summary's solar fractions and system efficiency (each value
// over its reference, when that is above 0), the solar heats, the fuel saved
// in `brennstoff` on the system's heating-value basis and the CO2 avoided
// from the eleven results.
void HeizungsergebnisseInMainInfo(const TErgrecListe& ergebnisse, TMainInfo& info,
                                  const TBrennstoffRecord& brennstoff, const TSystemdaten& block);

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
// The same for a store that reports its auxiliary outlet [°C] and the set
// temperature it asks of the boiler [°C] in other fields.
struct TKesselspeicher {
  double Ruecklauf, Solltemperatur;
};
TKesselwaerme BedieneKessel(TKesselSchritt& kessel, TKesseldienst alt, TKesseldienst neu, double ms, double mh,
                            TKesselspeicher speicher, double heizungsruecklauf, const Heizkreisschnittstelle& heizkreis,
                            bool heiztag);

// The heating side's minute step up to the circuits: the heat demand of the
// step into `bedarf`, whom the boiler serves now (decided from the previous
// step, and only while the boiler was asked for heat then), and the
// circuits offered the boiler's flow temperature while they are served,
// else 0 °C. Answers whom the boiler serves.
TKesseldienst HeizkreiseMinutenschritt(TAbstractKomp& heizwaerme, Heizbedarfsschritt& bedarf,
                                       TAbstractKomp& heizkreis, Heizkreisschnittstelle& kreis,
                                       const TKesselSchritt& kessel, bool speicherFordert, bool vorrang,
                                       const TSimZeit& zeit);

// The flow-weighted return of both circuits, 0 °C while neither flows.
double Heizungsruecklauf(const Heizkreisschnittstelle& heizkreis);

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

// The preparation of a run: `bereit` false (with a warning) while a place is
// empty or the weather has no hourly values; else the heat demand with the
// weather summary and the system's measured-data settings, the consumer,
// and the field with the weather summary in `konfig` (which it keeps) and
// both heat exchangers of an old file removed.
struct THeizungsplaetze {
  TAbstractKomp* Wetter;
  TAbstractKomp* Heizwaerme;
  TAbstractKomp* Verbraucher;
  TAbstractKomp* Kollektorfeld;
};
// `wtHzg` is the field's option for its heating exchanger (removed unless
// the system heats through one).
void BereiteHeizungsanlageVor(TStdSA& anlage, const THeizungsplaetze& plaetze, TWetterDaten& wetter,
                              TKollektorfeld2WTKonfig& konfig, void* daten, bool& bereit,
                              int32_t wtHzg = WTOptionOhne);

// The annual summary of a system with hot water and space heating: the
// results, the flags of one bivalent store with a heating buffer and a
// boiler (hot-water priority as given), then the summaries of `komponenten`
// in their order, the store's element, the summary of `danach` (none when
// null) and the losses of store and buffer together (their first results).
void HeizungsanlageInMainInfo(const TErgrecListe& ergebnisse, TMainInfo& info, const TBrennstoffRecord& brennstoff,
                              const TSystemdaten& block, bool vorrang,
                              std::initializer_list<TAbstractKomp*> komponenten, TAbstractKomp* danach,
                              TAbstractKomp* speicher, TAbstractKomp* puffer);

// The 728-byte balance check from the system's annual results: in came the
// collector loop's heat, the boiler's and the electric element's, less
// what the stores kept (the hot-water store's, the one with the detail key
// "S" and the buffer with "P"); out went the hot water, the circulation,
// the heating circuits' heat and the stores' losses. A store a system does
// not have counts 0. The solar heat is the system's to hot water and to
// heating; without `solaraufteilung` (a system that does not split it)
// the check leaves it out. Nothing without a record.
struct Bilanzpruefsatz;
void PruefeHeizungsbilanz(TAbstractKomp& anlage, const TBrennstoffRecord& brennstoff, void* daten,
                          bool solaraufteilung = true);

// The hourly run offers the heating circuits this source temperature while
// the boiler has its operating day: they take the supply they need.
constexpr double QuelleKessel = -1000.0;

// A run starts from rest: a tank's outlets at 20 °C, nothing asked of the
// boiler, its collector sensor reading hot so that the pump does not start
// before the tank has reported; the boiler at 40 °C and off.
void SetzeTankZurueck(TWWSpeicherRechendaten& tank);
void SetzeKesselZurueck(TKesselSchritt& kessel);

// The hour of the heating side before the stores: the heat demand's hour
// into `bedarf`, then the heating circuits' with the boiler as their source
// while it had its operating day in the previous hour, else the buffer's
// top temperature `puffer` [°C].
void HeizungsStunde(TAbstractKomp& heizwaerme, Heizbedarfsschritt& bedarf, TAbstractKomp& heizkreis,
                    Heizkreisschnittstelle& kreis, bool kesselBetriebstag, double puffer, const TSimZeit& zeit);
// The field's hour: its inputs from store and buffer (`reserve` into its
// unread field), each side's previous flow temperature and whether it may
// be charged (2) or not (0).
void FeldStunde(TAbstractKomp& komponente, TKollektorfeld2WTDaten& feld, const TWWSpeicherRechendaten& speicher,
                const TWWSpeicherRechendaten& puffer, double reserve, const TSimZeit& zeit);

// Binds a heating buffer (nothing for an empty place): its results carry
// the detail key "P" and its loading dialog shows the system's firm's tanks.
void BindeHeizungspuffer(TStdSA& anlage, TAbstractKomp* puffer);
