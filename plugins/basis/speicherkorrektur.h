// speicherkorrektur.h: the heat a store's outlet correction holds back from
// a system that takes the store's corrected outlets of the same step. The
// correction feeds back, at later steps, the heat an owner misses by taking
// the outlets of the step before; an owner that takes the corrected outlets
// of the same step receives that feedback beyond the water's heat and
// misses what the correction holds back. Such a system books the heat as a
// content of its own, so that the balance counts the heat the water
// carried.
#pragma once

#include <cstdint>

#include "foundation/komponenten/ergrec.h"

class TAbstractKomp;

// Appends the record "E-SP Korrektur" (balance kind 203) and returns its index.
int32_t RegistriereKorrekturinhalt(TErgrecListe& liste);
// Sets the record of `index` after the store's step from what the store
// reports through the exchange id `id` (DatenIdKorrekturwaerme for its
// connections, DatenIdKorrekturwaermeSammler for its collector exchanger);
// 0 without a store.
void BucheKorrekturinhalt(TErgrecListe& liste, int32_t index, TAbstractKomp* speicher, uint8_t id);
