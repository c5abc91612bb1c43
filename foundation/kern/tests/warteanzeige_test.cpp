#include "foundation/kern/warteanzeige.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "foundation/kern/meldungen.h"

namespace {

class WartenTest : public ::testing::Test {
protected:
  void SetUp() override { m_vorher = SetzeWarteanzeige(&anzeige); }
  void TearDown() override { SetzeWarteanzeige(m_vorher); }
  TAufzeichnendeWarteanzeige anzeige;

private:
  TWarteanzeige* m_vorher = nullptr;
};

TEST_F(WartenTest, NestedWaitsShowTheWindowOnceFromTheFirstToTheEndOfTheOutermost) {
  {
    const TWarten aussen;
    EXPECT_EQ(anzeige.Verlauf, "+");
    {
      const TWarten innen;
    }
    EXPECT_EQ(anzeige.Verlauf, "+");
  }
  EXPECT_EQ(anzeige.Verlauf, "+-");
}

TEST_F(WartenTest, ALaterWaitShowsOnlyOnceBegunAndEndsWithItsScopeAlsoByAnException) {
  {
    const TWarten nieBegonnen(TWarten::Spaeter);
  }
  EXPECT_EQ(anzeige.Verlauf, "");
  try {
    TWarten warten(TWarten::Spaeter);
    warten.Beginne();
    warten.Beginne();
    throw std::runtime_error("Abbruch");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(anzeige.Verlauf, "+-");
}

TEST_F(WartenTest, AMessageBoxPutsTheWindowAsideAndBringsItBack) {
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&meldungen);
  MeldungsDialog("Ohne Warten", mtInformation, mbOKOnly, 0, mbOK);
  {
    const TWarten warten;
    MeldungsDialog("Frage", mtConfirmation, mbYesNo, 0, mbYes);
  }
  SetzeMeldungsAusgabe(vorher);
  EXPECT_EQ(anzeige.Verlauf, "+-+-");
  EXPECT_EQ(meldungen.Meldungen.size(), 2u);
}

TEST_F(WartenTest, AnotherThreadShowsNothing) {
  std::thread([] { const TWarten warten; }).join();
  EXPECT_EQ(anzeige.Verlauf, "");
}

TEST(Warten, WithoutADisplayNothingHappens) {
  TWarteanzeige* vorher = SetzeWarteanzeige(nullptr);
  {
    const TWarten warten;
    const TWartenBeiseite beiseite;
  }
  SetzeWarteanzeige(vorher);
}

}  // namespace
