// speichertauschergrenzen.h: the kA of the stores' immersed exchangers, fixed
// or per volume of tank, as their dialogs and a run check them: a number not
// below 0 (a negative kA would turn the coil's heat around, NaN would
// spread through every layer it touches).
#pragma once

#include <span>
#include <vector>

#include "foundation/einheiten/nfeld.h"

struct TWWSpeicherParameter;
struct TKombiParameter;
struct TSpeicher03Parameter;

// Hot-water store: the collector exchanger's fixed and specific kA, then
// the auxiliary exchanger's.
std::span<const TNFeld> WWSpeicherTauscherfelder();
std::vector<TNFeld> WWSpeicherTauscherfelderInGebrauch(const TWWSpeicherParameter& p);
// Combination store: the collector exchanger's fixed and specific kA.
std::span<const TNFeld> KombiTauscherfelder();
const TNFeld& KombiTauscherfeldInGebrauch(const TKombiParameter& p);
// Multi-port store: the charging exchanger's fixed and specific kA.
std::span<const TNFeld> Speicher03Tauscherfelder();
const TNFeld& Speicher03TauscherfeldInGebrauch(const TSpeicher03Parameter& p);
