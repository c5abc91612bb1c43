// energiebilanz.h: a system's annual energy balance (69 energies) and the
// arrows of its energy-flow diagram.
//
// Every system type condenses its annual results into the same record: index
// i holds one energy (collector irradiation, losses, heat to the stores, the
// auxiliary heater's fuel ...) and is drawn as the arrow with id i + 1 of the
// system's energy-flow schema. Indices a type does not fill stay 0.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include <pugixml.hpp>

class TAbstractKomp;
struct TMainInfo;

constexpr int EnergiebilanzAnzahl = 69;
using TEnergiebilanz = std::array<double, EnergiebilanzAnzahl>;

// The annual value (first series) of the result record `kurzname` (letter
// case ignored) among `komp`'s own records; its sub-components are not
// searched. A component that lacks the record makes the balance unfillable:
// QuelException (FehlerDatenBeschaedigt) naming record and component.
double Jahreswert(TAbstractKomp& komp, std::string_view kurzname);

// A system type's own rules for one arrow of its schema (visibility,
// alignment), applied after the arrow got its width; `id` is 1..69.
using TPfeilregel = std::function<void(pugi::xml_node pfeil, int id, const TEnergiebilanz& werte)>;

// A system type's own rule for one picture of its schema (a `graphic`
// element: visibility), by its id.
using TGrafikregel = std::function<void(pugi::xml_node grafik, int id)>;

// Sizes the arrows of `schema` (the document element holding `head` and
// `objects`; a whole document stands for its document element): every
// `arrow` child of `objects` gets width = its energy × maxarrowwidth / the
// largest energy ("1" when that is not above 0), then the type's rule (if
// any); `head` gets maxenergy. Numbers carry eight decimals and a '.'. Other
// children and attributes stay as they are.
// A missing `head` or `objects`, a maxarrowwidth that is no number or an
// arrow id that is no integer raises QuelException (FehlerDatenBeschaedigt)
// before anything is written. An id outside 1..69 is skipped and logged.
// Then each `graphic` child of `objects` goes to the type's picture rule
// (if any); a picture whose id is no integer is skipped and logged.
void FuelleEnergieSchema(pugi::xml_node schema, const TEnergiebilanz& werte, const TPfeilregel& regel,
                         const TGrafikregel& grafikregel = nullptr);

// The arrow rules of the standard hot-water systems: the electric element's
// arrow (13) shows when the store has an element (`info.EHeizstab` not −1),
// the circulation's (9) when it lost heat; without circulation the arrow of
// the delivered hot water (12) is centred.
void PfeilregelWarmwasser(pugi::xml_node pfeil, int id, const TEnergiebilanz& werte, const TMainInfo& info);
// The circulation's part of that rule for a schema whose circulation losses
// are the arrow `zirkulation` and the delivered hot water the arrow
// `warmwasser`: the first shows only when its energy is not 0, the second
// is centred then.
void PfeilregelZirkulation(pugi::xml_node pfeil, int id, const TEnergiebilanz& werte, int zirkulation, int warmwasser);

// Hides an arrow or picture of a schema ("visible" "0").
void VerbergeSchemaelement(pugi::xml_node element);

// The arrows of the two heating circuits of the systems with space heating
// (ids 22, high temperature, and 23, low temperature): a circuit that
// delivered nothing is hidden and the other centred. A schema lacking
// either arrow (a null node) is left alone and noted in the debug log.
void PfeilregelHeizkreise(pugi::xml_node pfeilHT, pugi::xml_node pfeilNT, const TEnergiebilanz& werte);
