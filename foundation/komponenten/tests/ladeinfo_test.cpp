/*
 * Fills one load record to its limit of 40 lines while a recorder stands in for the message
 * output, then checks the refused line and the reading of damaged counts.
 */
#include "foundation/komponenten/ladeinfo.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/kern/meldungen.h"

namespace {

TEST(Ladeinfo, RefusesTheFortyFirstLine) {
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&meldungen);
  Ladeinfo info;
  for (int i = 0; i < 40; ++i) AddLadeinfoZeile(info, "Zeile " + std::to_string(i));
  EXPECT_TRUE(meldungen.Meldungen.empty());
  AddLadeinfoZeile(info, "Zeile 40");
  // The recorder is a local object, so the previous output returns before the ASSERT below can
  // leave the test.
  SetzeMeldungsAusgabe(vorher);

  EXPECT_EQ(info.Anzahl, 40);
  EXPECT_EQ(info.Zeilen[39].str(), "Zeile 39");
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "too many strings: Zeile 40");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);

  info.Anzahl = -3;  // a record someone else damaged
  EXPECT_EQ(info.GueltigeAnzahl(), 0);
  info.Anzahl = 99;
  EXPECT_EQ(info.GueltigeAnzahl(), 40);
}

}  // namespace
