#include "plugins/plantlib/enev/monatsanteile.h"

#include <gtest/gtest.h>

namespace {

// The fractions have three decimals; their sums differ from 1 only by the
// rounding of the binary doubles.
TEST(Monatsanteile, SpreadsAnAnnualFigureWithoutLosingAny) {
  for (const MonatsWerte* verteilung : {&MonatsanteileWW, &MonatsanteileKombi}) {
    EXPECT_NEAR(verteilung->Summe(), 1.0, 1e-12);
    double verteilt = 0.0;
    for (int32_t monat = 0; monat < 12; ++monat) verteilt += 2500.0 * verteilung->Wert(monat);
    EXPECT_NEAR(verteilt, 2500.0, 1e-9);
  }
  EXPECT_EQ(MonatsanteileWW.Wert(0), 0.027);  // January first
  EXPECT_EQ(MonatsanteileWW.Wert(11), 0.008);
  EXPECT_EQ(MonatsanteileKombi.Wert(6), 0.087);  // July
}

}  // namespace
