/*
 * Keeps one constant table of kA fields per store and picks from it the entries a parameter set
 * uses. In each table a fixed kA stands directly before its specific counterpart, and the
 * selectors index by that position. The table functions return views of these static arrays, so
 * callers own nothing.
 */
#include "plugins/storagelib/speichertauschergrenzen.h"

#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/kombidaten.h"
#include "plugins/storagelib/speicher03daten.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace {

using F = TFormelstring;
constexpr TWertebereich PositivOderNull = StandardWertebereich;

#define FEST(name, Block, feld, min, max) \
  TNFeld { name, N_("kA: "), F::spez_Verluste, min, max, PositivOderNull, QUEL_FELD(Block, feld) }
#define SPEZ(name, Block, feld, min, max) \
  TNFeld { name, N_("kA: "), F::spez_VerlusteProVolumen, min, max, PositivOderNull, QUEL_FELD(Block, feld) }

using W = TWWSpeicherParameter;
// The selector below uses positions 0 to 3, so reordering entries would silently check the wrong
// field.
const TNFeld wwspeicher[] = {
    FEST("nkafestKF", W, kafestKF, "", ""),
    SPEZ("nkaspezKF", W, kaspezKF, "", ""),
    FEST("nkafestNH", W, kafestNH, "", ""),
    SPEZ("nkaspezNH", W, kaspezNH, "0.1", "100"),
};

using K = TKombiParameter;
const TNFeld kombi[] = {
    FEST("nkafestKF", K, kafestKF, "0", "0"),
    SPEZ("nkaspezKF", K, kaspezKF, "0", "0"),
};

using S = TSpeicher03Parameter;
const TNFeld speicher03[] = {
    TNFeld{"AdvNKaFest", N_("kA"), F::spez_Verluste, "0", "0", PositivOderNull, QUEL_FELD(S, Beladung.WT.kAfest)},
    TNFeld{"AdvNkAspez", N_("kA spezifisch"), F::spez_Verluste, "0", "0", PositivOderNull,
           QUEL_FELD(S, Beladung.WT.kAspez)},
};
#undef SPEZ
#undef FEST

}  // namespace

std::span<const TNFeld> WWSpeicherTauscherfelder() { return wwspeicher; }

std::vector<TNFeld> WWSpeicherTauscherfelderInGebrauch(const TWWSpeicherParameter& p) {
  // With kaKFspezifisch 0 and kaNHspezifisch 1 this copies entries 0 and 3, nkafestKF and
  // nkaspezNH.
  return {wwspeicher[p.kaKFspezifisch != 0 ? 1 : 0], wwspeicher[p.kaNHspezifisch != 0 ? 3 : 2]};
}

std::span<const TNFeld> KombiTauscherfelder() { return kombi; }
// Refers into the static table, so the result outlives p.
const TNFeld& KombiTauscherfeldInGebrauch(const TKombiParameter& p) { return kombi[p.kAspezifisch != 0 ? 1 : 0]; }

std::span<const TNFeld> Speicher03Tauscherfelder() { return speicher03; }
const TNFeld& Speicher03TauscherfeldInGebrauch(const TSpeicher03Parameter& p) {
  // Any nonzero flag, not just 1, selects AdvNkAspez.
  return speicher03[p.Beladung.WT.kAproVolumen != 0 ? 1 : 0];
}
