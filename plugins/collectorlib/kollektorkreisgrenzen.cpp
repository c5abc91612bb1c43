/*
 * Keeps constant tables in which a row ties an input control to its label, its bounds and its
 * place in a parameter block. The accessors hand out a whole table, look up one row by name, or
 * build a list of row copies for the settings in use. As those lists are copies, a caller or the
 * code here can change a row without touching the shared tables.
 */
#include "plugins/collectorlib/kollektorkreisgrenzen.h"

#include <iterator>

#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/collectorlib/kollektorkreis06.h"

namespace {

using F = TFormelstring;
constexpr TWertebereich Positiv{TWertebereichArt::positiv};
constexpr TWertebereich PositivOderNull = StandardWertebereich;

// The pipes are sized from the loop flow, which must be above 0 for it (the
// sizing reports one that is not); with no flow the pump would never run.
#define FLUSS(Block, feld) \
  TNFeld { "npvolumenstrom", N_("Volumenstrom: "), F::Vpunkt, "5", "100000", Positiv, QUEL_FELD(Block, feld) }
#define GLYKOL(Block, feld) \
  TNFeld { "nprozglyk", N_("Polypropylenglycol"), F::Prozent, "0", "1", PositivOderNull, QUEL_FELD(Block, feld) }

using K = TKollektorkreis06Parameter;
// Flow, glycol and the switching differences; then the speed control's
// limits and its absolute and relative target.
const TNFeld kreis06[] = {
    FLUSS(K, Volumenstrom),
    GLYKOL(K, Glykolanteil),
    {"ndtein", N_("Kollektorkreis Ein: "), F::DeltaT, "2", "30", PositivOderNull, QUEL_FELD(K, DTEin)},
    {"ndtaus1", N_("Kollektorkreis Aus: "), F::DeltaT, "1", "30", PositivOderNull, QUEL_FELD(K, DTAus)},
    {"nsminvol", N_("Minimaler Volumenstrom: "), F::Prozent, "0", "1", PositivOderNull, QUEL_FELD(K, MinFaktor)},
    {"nsmaxvol", N_("Maximaler Volumenstrom: "), F::Prozent, "0", "10", PositivOderNull, QUEL_FELD(K, MaxFaktor)},
    {"ntssolabs", N_("abs. Zieltemperatur"), F::Temperatur, "0", "100", PositivOderNull, QUEL_FELD(K, TZielAbsolut)},
    {"ntssolplus", N_("Bezugstemperatur + "), F::DeltaT, "0", "50", PositivOderNull, QUEL_FELD(K, TZielRelativ)},
};
// Row positions in kreis06: the first four rows always apply, rows 4 and 5 follow with speed
// control, then row 6 or 7. The assertion catches an added or removed row but not a changed order,
// so reordering the table means adapting these numbers.
constexpr size_t Immer = 4, Regelgrenzen = 2, ZielAbsolut = 6, ZielRelativ = 7;
static_assert(std::size(kreis06) == 8);

using Feld = TKollektorfeldParameter;
const TNFeld feld[] = {FLUSS(Feld, Volumenstrom), GLYKOL(Feld, Glykolanteil)};
// Rows find their value by offset, so one table can serve both records only while the two members
// lie at equal offsets in each.
static_assert(offsetof(TKollektorfeld2WTParameter, Volumenstrom) == offsetof(Feld, Volumenstrom) &&
                  offsetof(TKollektorfeld2WTParameter, Glykolanteil) == offsetof(Feld, Glykolanteil),
              "the field with two exchangers is checked with the table of the field with one");

const TNFeld sbGlykol = GLYKOL(TKollektorfeldSBParameter, Glykolanteil);
// Its offset counts from the start of one TAnbindung, not of the whole block, so it must be
// shifted before use.
const TNFeld sbFluss = FLUSS(TAnbindung, Volumenstrom);
#undef GLYKOL
#undef FLUSS

}  // namespace

std::span<const TNFeld> Kollektorkreis06Felder() { return kreis06; }

std::vector<TNFeld> Kollektorkreis06FelderInGebrauch(const TKollektorkreis06Parameter& p) {
  std::vector<TNFeld> felder(std::begin(kreis06), std::begin(kreis06) + Immer);
  // A pump without speed control yields four rows, a controlled one seven: rows 0 to 5 and one
  // target.
  if (p.Drehzahlgeregelt == 0) return felder;
  felder.insert(felder.end(), std::begin(kreis06) + Immer, std::begin(kreis06) + Immer + Regelgrenzen);
  felder.push_back(kreis06[p.ZielAbsolut != 0 ? ZielAbsolut : ZielRelativ]);
  return felder;
}

const TNFeld& Kollektorkreis06Feld(std::string_view name) { return FeldNachName(kreis06, name); }

std::span<const TNFeld> KollektorfeldFelder() { return feld; }
const TNFeld& KollektorfeldFeld(std::string_view name) { return FeldNachName(feld, name); }

std::vector<TNFeld> KollektorfeldSBFelder(std::span<const bool> vorhanden) {
  std::vector<TNFeld> felder{sbGlykol};
  // A shorter `vorhanden` leaves the remaining consumers out, a longer one is cut off at
  // AnzahlAnbindungen.
  for (size_t k = 0; k < vorhanden.size() && k < AnzahlAnbindungen; ++k) {
    if (!vorhanden[k]) continue;
    TNFeld fluss = sbFluss;
    // For k = 2 the row moves by the start of the Anbindung array plus two records. The flow rows
    // share one control name and absent consumers leave no gap, so neither name nor position gives
    // k.
    fluss.Offset += offsetof(TKollektorfeldSBParameter, Anbindung) + k * sizeof(TAnbindung);
    felder.push_back(fluss);
  }
  return felder;
}
