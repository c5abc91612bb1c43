/*
 * Works out, in minutes of the year, the period of a month and the recording intervals that suit a
 * period's length.
 */
#include "app/dialoge/simulationszeitraum.h"

#include "foundation/kern/simzeit.h"

namespace {
constexpr int32_t MinutenJeTag = 1440;
}  // namespace

TIntervallangebot BestimmeIntervalle(int32_t begin, int32_t ende, bool qualitaetsmodus, bool immerEinMinutenSchritt) {
  // ende is the first minute of the last day, hence the added day: 0 to 43200 gives 31 days, 0 to
  // 44640 gives 32.
  const int32_t tage = (ende - begin + MinutenJeTag) / MinutenJeTag;
  TIntervallangebot a{1, 3, 6};
  if (tage > 31) a = {2, 3, 60};
  if (qualitaetsmodus) a = tage > 7 ? TIntervallangebot{1, 3, 6} : TIntervallangebot{1, 1, 1};
  // Comes last because it overrides both the length and the quality mode.
  if (immerEinMinutenSchritt) a = {0, 0, 1};
  return a;
}

void SetzeMonatszeitraum(int32_t monat, TSimulationsdata& daten) {
  if (monat < 1 || monat > 12) {
    daten.Begin = 0;
    daten.End = Monatsanfaenge[12] * MinutenJeTag - MinutenJeTag;
    return;
  }
  daten.Begin = Monatsanfaenge[static_cast<size_t>(monat - 1)] * MinutenJeTag;
  daten.End = Monatsanfaenge[static_cast<size_t>(monat)] * MinutenJeTag - MinutenJeTag;
}
