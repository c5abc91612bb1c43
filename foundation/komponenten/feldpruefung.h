// feldpruefung.h: the check of a component's parameters against the rules
// of their dialog fields, before a run's first step.
//
// A component declares its numeric fields once (TNFeld, nfeld.h); its dialog
// enforces the rules while the planner types, and a run enforces the same
// rules on whatever the variant file holds, so a value no dialog accepts
// (NaN, a negative volume, a zero flow that a step divides by) never reaches
// the year loop. The check runs in the components' pruefeDaten, which the
// run preparation calls once (PruefeVorDemLauf); no step pays for it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/einheiten/nfeld.h"
#include "foundation/komponenten/abstraktkomp.h"

// Why the value breaks the field's rules, empty when it keeps them: it must
// be a finite number, obey the sign and zero rules and, under strict
// checking, lie within the limits. The soft limits are no rule: a dialog
// lets the planner keep a value beyond them.
std::string Feldregelverstoss(const TNFeld& feld, double wert);
// Why a value that keeps the rules deserves a warning, empty when it does
// not: it lies beyond soft limits, which a dialog questions.
std::string Feldgrenzenhinweis(const TNFeld& feld, double wert);

// Checks every field of the block in table order. At the first refused one
// it adds an error (FehlerFeldwert) to `fehler` whose message names the
// component, the field's caption and the value, and answers false. Each
// field before it whose value lies beyond its soft limits adds a warning
// (HinweisFeldgrenze) naming the same. Entries of both numbers that an
// earlier check of the component left for these fields are removed first.
bool PruefeFeldwerte(std::span<const TNFeld> felder, const std::byte* block, size_t groesse,
                     const std::string& komponente, TFehlerliste& fehler);
// The rule of a value that lies outside a block, for PruefeFeldwert.
constexpr TNFeld Wertregel(const char* name, const char* beschriftung, TFormelstring groesse, const char* minimum,
                           const char* maximum, TWertebereich bereich) {
  return {name, beschriftung, groesse, minimum, maximum, bereich, 0, TFeldtyp::Double};
}
// One value that lies outside a block (a document's entry): checked against
// the rule of `feld` (its place in a block unused) as PruefeFeldwerte checks
// a field; `ort` says where the value stands and is named with the field.
// An earlier finding for the same component, field and place is replaced.
bool PruefeFeldwert(const TNFeld& feld, double wert, const std::string& ort, const std::string& komponente,
                    TFehlerliste& fehler);

template <typename Block>
bool PruefeFeldwerte(std::span<const TNFeld> felder, const Block& block, const std::string& komponente,
                     TFehlerliste& fehler) {
  static_assert(std::is_trivially_copyable_v<Block>);
  return PruefeFeldwerte(felder, reinterpret_cast<const std::byte*>(&block), sizeof(Block), komponente, fehler);
}

// The name a component shows in the project tree, translated; its class
// name when it has none.
std::string KomponentenName(TAbstractKomp& komponente);

// Before the first step of a run: the system and its components check their
// data (pruefeDaten), the findings of an earlier check cleared first. Empty
// when all pass; otherwise the message of the first refusal, for the
// window's message box or the batch run's error. `hinweise`, when given,
// receives the warnings of values beyond soft limits.
std::string PruefeVorDemLauf(TAbstractKomp& system, std::vector<std::string>* hinweise = nullptr);
