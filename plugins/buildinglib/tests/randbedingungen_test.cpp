/*
 * Resizes the boundary record up and down and then creates it afresh, checking that the arrays
 * follow the room count, that surviving entries keep their values and that new ones start at 0.
 * The outer radiation holds six entries per room, so three rooms need 18.
 */
#include "plugins/buildinglib/randbedingungen.h"

#include <gtest/gtest.h>

TEST(Randbedingungen, SetRoomCountSizesEveryRoomArrayAndKeepsValues) {
  TConditions c;
  c.Create();
  const std::vector<std::vector<double>*> jeRaum = {
      &c.roomTemperatures,       &c.gains,      &c.windowConductance, &c.freeAirConductance,
      &c.ventilationConductance, &c.solarGains, &c.maxHeatingPower,   &c.maxCoolingPower};
  c.SetRoomCount(3);
  for (const auto* feld : jeRaum) EXPECT_EQ(feld->size(), 3u);
  EXPECT_EQ(c.outerRadiation.size(), 18u);

  c.roomTemperatures = {21.0, 22.0, 23.0};
  // Index 11 is surface 5 of room 1, the last entry that two rooms still have.
  c.outerRadiation[11] = 7.0;
  c.SetRoomCount(2);
  EXPECT_EQ(c.roomTemperatures, (std::vector<double>{21.0, 22.0}));
  ASSERT_EQ(c.outerRadiation.size(), 12u);
  EXPECT_EQ(c.outerRadiation[11], 7.0);
  c.SetRoomCount(4);
  EXPECT_EQ(c.roomTemperatures, (std::vector<double>{21.0, 22.0, 0.0, 0.0}));

  c.TOutside = -5.0;
  c.panelCoolingLatch = 1;
  c.incidentFirstRoom[5] = 300.0;
  c.Create();
  for (const auto* feld : jeRaum) EXPECT_TRUE(feld->empty());
  EXPECT_TRUE(c.outerRadiation.empty());
  EXPECT_EQ(c.TOutside, 0.0);
  EXPECT_EQ(c.panelCoolingLatch, 0);
  EXPECT_EQ(c.incidentFirstRoom[5], 0.0);
}
