// gruppenjahr.h: a room group driven by its owner through a weather year in
// one-minute steps, the pre-run days before it.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/kern/simzeit.h"

class TEinstrahlungsListe;
class TProfiles;
class TRaumverbund;
struct TRaumverbundSchritt;
struct TWetterDaten;

// Steps `gruppe` once a minute through the last `vorlauftage` days before
// the year (pre-run) and the year of `wetter`. Before each step the sun of
// `ausrichtungen` and the `profile` advance, the step record gets the hour's
// outside temperature and `vorSchritt` sets what else the owner gives;
// `nachSchritt` follows each step of the year, not those of the pre-run.
// `rechne`, when given, computes each step in place of the group's rechne.
void RechneGruppenjahr(TRaumverbund& gruppe, TEinstrahlungsListe& ausrichtungen, TProfiles& profile,
                       const TWetterDaten& wetter, TRaumverbundSchritt& schritt, int32_t vorlauftage,
                       const std::function<void(const TSimZeit&)>& vorSchritt,
                       const std::function<void(const TSimZeit&)>& nachSchritt,
                       const std::function<void(const TSimZeit&)>& rechne = {});
