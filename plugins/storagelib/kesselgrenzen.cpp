/*
 * Keeps one table of the boiler's numeric fields with their limits and selects from it by
 * position. KesselFelder hands out the whole table, KesselFeld finds one row by control name, and
 * KesselFelderInGebrauch copies the rows that a parameter record uses. The row order is therefore
 * part of the logic.
 */
#include "plugins/storagelib/kesselgrenzen.h"

#include <iterator>

#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/brenner_mod.h"

namespace {

using F = TFormelstring;
using P = TBrennerParameter;
constexpr TWertebereich Positiv{TWertebereichArt::positiv};
constexpr TWertebereich PositivOderNull = StandardWertebereich;

#define WIRKUNGSGRAD(name, caption, feld) \
  TNFeld { name, caption, F::Prozent, "0", "10", Positiv, QUEL_FELD(P, feld) }

// In the order of the dialog's pages.
const TNFeld felder[] = {
    {"Nnennleistung", N_("Nennleistung:"), F::Leistung_thermisch, "1000", "10000000", Positiv,
     QUEL_FELD(P, Nennleistung)},
    // Single stage.
    {"Nnennspreiz1", N_("Temperaturspreizung :"), F::DeltaT, "0", "0", Positiv, QUEL_FELD(P, NennSpreizung)},
    // Two-stage.
    {"Nleistung1stufe", N_("Nennleistung der  niedrigen Stufe (1.Stufe):"), F::Prozent, "0", "1", PositivOderNull,
     QUEL_FELD(P, LeistungErsteStufe)},
    {"Nspreiz1stufe", N_("Temperaturspreizung der niedrigen Stufe:"), F::DeltaT, "0", "99999", Positiv,
     QUEL_FELD(P, SpreizungErsteStufe)},
    {"Nnennspreiz2", N_("Temperaturspreizung der hohen Stufe:"), F::DeltaT, "0", "9999", Positiv,
     QUEL_FELD(P, NennSpreizung)},
    // Modulating.
    {"Nspreizmax", N_("Maximale Spreizung:"), F::DeltaT, "0", "0", Positiv, QUEL_FELD(P, MaxSpreizung)},
    {"Nnennspreiz3", N_("Nennspreizung:"), F::DeltaT, "0", "0", Positiv, QUEL_FELD(P, NennSpreizung)},
    {"Nspreizmin", N_("Minimale Spreizung:"), F::DeltaT, "0", "0", Positiv, QUEL_FELD(P, MinSpreizung)},
    // Efficiency curve: lower heating value, then upper.
    {"nRLtemplow", N_("Unter "), F::Temperatur, "5", "150", PositivOderNull, QUEL_FELD(P, TLowRuecklauf)},
    {"nRLtemphigh", N_("UEber"), F::Temperatur, "5", "150", PositivOderNull, QUEL_FELD(P, THighRuecklauf)},
    WIRKUNGSGRAD("NRL40", N_("Bezogen auf Heizwert Hu"), EtaRuecklaufTLow),
    WIRKUNGSGRAD("NRl60", N_("Bezogen auf Heizwert Hu"), EtaRuecklaufTHigh),
    WIRKUNGSGRAD("NWW", N_("Bezogen auf Heizwert Hu"), NutzungsgradSommer),
    WIRKUNGSGRAD("NRL40_ho", N_("Bezogen auf Brennwert Ho"), EtaRuecklaufTLow_HO),
    WIRKUNGSGRAD("NRL60_ho", N_("Bezogen auf Brennwert Ho"), EtaRuecklaufTHigh_HO),
    WIRKUNGSGRAD("NWW_HO", N_("Bezogen auf Brennwert Ho"), NutzungsgradSommer_HO),
};
#undef WIRKUNGSGRAD
// Rows are addressed by index: 0 power, 1 single stage, 2 to 4 two-stage, 5 to 7 modulating, 8 and
// 9 return temperatures, 10 to 12 lower and 13 to 15 upper heating value. The assertion notices a
// changed count but not a changed order.
static_assert(std::size(felder) == 16);

// A view into the table, not a copy; `anfang` + `anzahl` must not exceed 16, since subspan does
// not check its range.
std::span<const TNFeld> teil(size_t anfang, size_t anzahl) { return std::span<const TNFeld>(felder).subspan(anfang, anzahl); }

}  // namespace

std::span<const TNFeld> KesselFelder() { return felder; }

// Example: a two-stage boiler of fixed power on the lower heating value gets rows 0, 2 to 4, 8 and
// 9, and 10 to 12, nine fields in all.
std::vector<TNFeld> KesselFelderInGebrauch(const TBrennerParameter& p, bool bezugHeizwert) {
  std::vector<TNFeld> gebraucht;
  const auto dazu = [&](std::span<const TNFeld> t) { gebraucht.insert(gebraucht.end(), t.begin(), t.end()); };
  if (p.LeistungSpezifisch == 0) dazu(teil(0, 1));
  // The first flag set wins, so exactly one group of spreads is added, or none when all three
  // flags are clear.
  if (p.Einstufig != 0)
    dazu(teil(1, 1));
  else if (p.Zweistufig != 0)
    dazu(teil(2, 3));
  else if (p.Modulierend != 0)
    dazu(teil(5, 3));
  dazu(teil(8, 2));
  dazu(teil(bezugHeizwert ? 10 : 13, 3));
  return gebraucht;
}

const TNFeld& KesselFeld(std::string_view name) { return FeldNachName(felder, name); }
