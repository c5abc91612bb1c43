// poolsaison.h: the months of a year run that lie wholly outside a pool's
// season, in which no solar heat may reach it, and the check of a system's
// monthly record against them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/komponenten/ergrec.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/poollib/schwimmbadparameter.h"

// Indices 0 to 11 of the months before the season's start (ten days
// earlier with its lead) or after its last day; none for a season that
// runs over the turn of the year.
inline std::vector<size_t> MonateAusserhalbSaison(TUrKomp& pool) {
  std::vector<size_t> monate;
  SchwimmbadParameter p{};
  if (pool.Parameterbytes().size() < sizeof p) return monate;
  std::memcpy(&p, pool.Parameterbytes().data(), sizeof p);
  constexpr int32_t Tag = 1440;  // [min]
  const int32_t beginn = p.betriebsbeginn - (p.zehnTageVorlauf != 0 ? 10 * Tag : 0), ende = p.betriebsende + Tag;
  if (beginn > ende) return monate;
  constexpr std::array<int32_t, 12> Tage = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int32_t anfang = 0;
  for (size_t m = 0; m < 12; ++m) {
    const int32_t schluss = anfang + Tage[m] * Tag;
    if (schluss <= beginn || anfang >= ende) monate.push_back(m);
    anfang = schluss;
  }
  return monate;
}

// The system's record `kurzname` is 0 in every month outside the season of
// `pool`, which has one.
inline void ErwarteNurInDerSaison(TAbstractKomp& anlage, TAbstractKomp& pool, const char* kurzname) {
  const std::vector<size_t> monate = MonateAusserhalbSaison(dynamic_cast<TUrKomp&>(pool));
  EXPECT_FALSE(monate.empty()) << "the example's outdoor pool has a season";
  const TErgrecListe& liste = anlage.getErgrecListe();
  const int32_t i = FindeErgrec(liste, kurzname, false);
  ASSERT_GE(i, 0) << kurzname;
  for (size_t m : monate) EXPECT_EQ(liste[static_cast<size_t>(i)]->Monat[m], 0.0) << kurzname << " in month " << m + 1;
}
