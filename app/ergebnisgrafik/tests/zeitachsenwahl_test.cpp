// The rules of the time-axis dialogs: the views and bar units a file
// offers, the limits of the window, and choosing a view.
#include "app/ergebnisgrafik/zeitachsenwahl.h"

#include <gtest/gtest.h>

namespace {

TZeitachsensatz block(double schritt, int32_t anzahl) {
  TZeitachsensatz z;
  z.Datenschritt = schritt;
  z.Anzahl = anzahl;
  z.Erstzeit = 0;
  z.Endzeit = schritt * anzahl;
  z.Faktoren = {1, 60, 1440, 10080, 43200, 525600, 0, 0, 0, 0};
  return z;
}

TEST(Zeitachsenwahl, ViewsOfferedFollowStepAndLength) {
  struct Fall {
    double schritt;
    int32_t anzahl;
    std::vector<uint8_t> arten;
  } const faelle[] = {
      {60, 8760, {1, 2, 3, 4}},  // hourly year
      {1440, 365, {2, 3, 4}},    // daily year
      {1, 1440, {1, 2}},         // a day of minutes
      {60, 24 * 10, {1, 2, 3}},  // ten days of hours
      {20160, 26, {3, 4}},       // fortnightly: months without weeks
      {43200, 12, {4}},          // monthly values
      {60, 12, {}},              // half a day
  };
  for (const Fall& f : faelle) EXPECT_EQ(AngeboteneAnsichten(block(f.schritt, f.anzahl)), f.arten) << f.schritt;
}

TEST(Zeitachsenwahl, BarUnitsRunFromTheDataStepUpToTheView) {
  EXPECT_EQ(AngeboteneBalkeneinheiten(block(60, 8760), 1), (std::vector<int32_t>{1}));
  EXPECT_EQ(AngeboteneBalkeneinheiten(block(60, 8760), 4), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(AngeboteneBalkeneinheiten(block(6, 87600), 2), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(AngeboteneBalkeneinheiten(block(1440, 365), 3), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(NiedrigsteBalkeneinheit(10080), 3);
  EXPECT_EQ(NiedrigsteBalkeneinheit(43200), 0);
}

TEST(Zeitachsenwahl, LimitsAndChoosingAView) {
  TZeitachsensatz z = block(60, 8760);
  z.Art = 4;
  z.Zeiteinheit = 5;
  z.Fensteranfang = 0;
  z.Fensterbreite = 525600;
  z.Zeichenschritt = 43200;
  const TZeitAchsenGrenzen g = ZeitAchsenGrenzen(z);
  EXPECT_DOUBLE_EQ(g.Breite.Max, 1.005);
  EXPECT_DOUBLE_EQ(g.Breite.Min, 60.0 / 525600);
  EXPECT_DOUBLE_EQ(g.Balken.Max, 1.0);

  // Months: the bar unit comes down to weeks; a window past the end moves back
  // to the midnight before, keeping the time of day the date does not show.
  z.Fensteranfang = 520000 + 90;
  WaehleAnsicht(z, 3, 44640, 1440, 90);
  EXPECT_EQ(z.Art, 3);
  EXPECT_EQ(z.Zeiteinheit, 3);
  EXPECT_DOUBLE_EQ(z.Fensterbreite, 44640);
  EXPECT_DOUBLE_EQ(z.Fensteranfang, 480960);  // 525600 - 44640 + 90, back to midnight
  EXPECT_DOUBLE_EQ(z.Zeichenschritt, 43200);  // a month's bar fits the window

  // Two days: a month's bar would not fit, the view's own bar comes instead.
  TZeitachsensatz tage = z;
  WaehleAnsicht(tage, 1, 2880, 60, 0);
  EXPECT_DOUBLE_EQ(tage.Zeichenschritt, 60);
  EXPECT_EQ(tage.Zeiteinheit, 1);

  const TXAchsenGrenzen x = XAchsenGrenzen(z, 60);
  EXPECT_DOUBLE_EQ(x.Anfang.Max, 8760);
  EXPECT_DOUBLE_EQ(x.Breite.Max, (525600 - 480960) / 60.0);
  EXPECT_DOUBLE_EQ(x.Schritte.Min, 1);
  EXPECT_DOUBLE_EQ(x.Schritte.Max, 744);
}

}  // namespace
