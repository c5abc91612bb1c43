// gebaeudegrenzen.h: the numeric fields of the building's block that its
// dialog and a run check alike, the limits a run adds, and the check of the
// data sets of a building input document (materials, layers, windows).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/einheiten/nfeld.h"
#include "foundation/komponenten/abstraktkomp.h"

struct Gebaeudeparameter;
class TXMLDatensaetze;
class TXMLRaumverbund;

// The dialog's edits the settings use: the box, its windows and internal
// masses, the free air change and, while the building is cooled, the
// cooling set point.
std::vector<TNFeld> GebaeudefelderInGebrauch(const Gebaeudeparameter& p);
// What a run adds: the heating period's days within the year.
std::span<const TNFeld> GebaeudeLaufgrenzen();
// The field of that control name; raises std::logic_error for none.
const TNFeld& Gebaeudefeld(std::string_view name);

// The values of the document's data sets that the network divides by or
// that have a physical range: a material's conductivity, density and
// specific heat, a layer's thickness, a window's U and g value and its
// frame share. Each refused value names the material, construction or
// window it belongs to; false at the first one, its error in `fehler`.
bool PruefeDatensaetze(const TXMLDatensaetze& datensaetze, const std::string& komponente, TFehlerliste& fehler);

// The rooms of a room group: their length, width and height, extra
// capacity, surfaces, windows and free air change, and the group's count.
// Each refused value names the room (its designation or place) it belongs
// to; false at the first one, its error in `fehler`. Reads only what the
// document holds and adds nothing to it.
bool PruefeRaumverbund(const TXMLRaumverbund& gruppe, const std::string& komponente, TFehlerliste& fehler);
