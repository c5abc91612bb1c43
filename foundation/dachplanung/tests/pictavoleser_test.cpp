#include "foundation/dachplanung/pictavoleser.h"

#include <gtest/gtest.h>

TEST(PictavoDateien, AllFilesOfARoofAreaLieInTheProjectFolder) {
  EXPECT_EQ(PictavoDateipfad("/p/Haus", TPictavoDatei::Ergebnis, 1), "/p/Haus/DachflaEche1.xml");
}
