// anlagenteile.h: what the system types on TStdSA share beyond the base:
// their identity, the check of their places and the weather before a run,
// the annual values their energy balance and balance check read, the report
// head, the conversion of old stored blocks, the quick design's common part
// and the placing of a component in a scheme.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"

// An annual value of the balance check by short name.
using TBilanzwert = std::function<double(const std::string&)>;

// The identity of a new system of the group "Solaranlagen": its class name
// and row of its plug-in's class table, its maker, name and feature string.
void SetzeSystemkennung(TKomponentenKennung& kennung, const std::string& name, const char* klassenname,
                        int32_t klassenindex, const char* merkmale, const char* hersteller = "Standard");

// The warning that the run cannot start without a component of that class
// group.
void MeldeFehlendeKomponente(const char* klassengruppe);

// Whether every place of the system's place rules holds a component; the
// first empty one is named in a warning. Without `letzterPflicht` the last
// place may stay empty (a system whose heater place is optional).
bool MeldeLeerenPlatz(TUrKomp& anlage, bool letzterPflicht = true);

// The same with only place `frei` allowed to stay empty (a place the system
// keeps for its files and never uses).
bool MeldeLeerenPlatzAusser(TUrKomp& anlage, size_t frei);

// Prepares the weather for a run and reads its summary into `summe`;
// without hourly values a warning says so and the answer is false.
bool BereiteWetterVor(TAbstractKomp& wetter, void* daten, TDatenimportRec* messdaten, TWetterDaten& summe);

// The annual value of a record of the component in a place (`rolle` names
// the place); an empty place has none, which makes the energy balance
// unfillable as a missing record does (QuelException).
double JahreswertVon(TAbstractKomp* komponente, const char* rolle, std::string_view kurzname);

// The collector side of the energy balance, read from the loop in the
// field's first place: the irradiation (68, 0), the collector losses (1, 2)
// and the loop's pipe losses (4, 5).
void FuelleKollektorbilanz(TAbstractKomp* feld, TEnergiebilanz& werte);

// The annual value as the balance check reads it from the copied results
// (ratios as series 1 over series 2). A record the copy lacks (one of a
// missing or inactive component) counts 0 and is noted in the debug log,
// so that a check never fails on what it cannot see.
double JahreswertImPuffer(TKomponentenpuffer& puffer, int32_t anzahl, const std::string& kurzname);

// The frame of a system's balance check: the 728-byte record `daten`
// (nothing without one) cleared and named after the system, the tree's
// results copied, and `pruefe` filling the record from their annual values.
void PruefeAnlagenbilanz(TAbstractKomp& anlage, void* daten,
                         const std::function<void(Bilanzpruefsatz&, const TBilanzwert&)>& pruefe);

// Mode 1 of the quick design of the systems without space heating: the
// system's name and features, the design value of 0.5, the flags heating
// 0, hot water 1 and pool 0, then the values of weather, consumer (none for
// a pool system) and collectors.
void SchnellauslegungWarmwasserMerkmale(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher,
                                        TAbstractKomp* kollektoren, TQUEL_assiData& assi);

// Each component present takes part in that mode of the quick design.
void Schnellauslegungen(std::initializer_list<TAbstractKomp*> komponenten, int32_t modus, void* daten);

// Draws the component at `position`; `ausdehnung` starts there and becomes
// the point the component's layout continues from. An empty place draws
// nothing and leaves it at the position.
void ZeichneKomponenteAn(TAbstractKomp* komponente, TPunkt position, TPunkt& ausdehnung);

// The report part of a system: its picture and title with name,
// scheme code, manufacturer and the one-line description.
void SchreibeTypABericht(const TKomponentenKennung& kennung, const std::string& einzeiler, pugi::xml_node& bericht);

// The conversion of a system's stored block: blocks before format
// 1002 carried old system data behind the parameters; the base reads them
// into a scratch copy of the system block, which is dropped, so the block
// keeps its defaults.
void KonvertiereTypA(TStdSA& anlage, int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer);
