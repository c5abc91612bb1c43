// The two stores of a heater with a solar and a boiler stage, as a scheme
// painted with the program's pictures shows them.
#pragma once

#include <QImage>
#include <cstdint>

#include <gtest/gtest.h>

#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/plantlib/tests/programmbilder.h"
#include "plugins/storagelib/wwbereiterbiv.h"

// The solar stage stands right below the boiler stage, so neither picture
// hides the other's pipes, and the water flowing through crosses the seam
// between them in the stores' middle as an unbroken pipe.
inline void PruefeStufenUebereinander(const QImage& schema, TAbstractKomp& bereiter) {
  TAbstractKomp* solar = bereiter.getUnterkomponenten()[TWWbereiterBiv3::PlatzSolarstufe].get();
  TAbstractKomp* kessel = bereiter.getUnterkomponenten()[TWWbereiterBiv3::PlatzKesselstufe].get();
  ASSERT_TRUE(solar != nullptr && kessel != nullptr);
  int32_t w = 0, h = 0;
  kessel->getBildgroesse(w, h);
  const TKomponentenKennung &s = *solar->getKennungPtr(), &k = *kessel->getKennungPtr();
  EXPECT_EQ(s.ZeichenX, k.ZeichenX);
  ASSERT_EQ(s.ZeichenY, k.ZeichenY + h) << "the solar stage right below the boiler stage";
  for (int32_t y = s.ZeichenY - 6; y < s.ZeichenY + 6; ++y)
    EXPECT_TRUE(IstRohr(schema, s.ZeichenX + w / 2, y)) << "across the seam at row " << y;
}
