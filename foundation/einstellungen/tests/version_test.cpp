#include "foundation/einstellungen/version.h"

#include <gtest/gtest.h>

namespace {

TEST(Dateiversion, CompiledIntoEachLibrary) {
  const TDateiVersion v = DateiVersion("/irgendwo/libfoundation.so");
  EXPECT_FALSE(v.FileVersion.empty());
  EXPECT_EQ(v.FileVersion, v.Major + "." + v.Minor + "." + v.Release + "." + v.Build);
  EXPECT_EQ(DateiVersionText("unbekannt.so"), "");
}

}  // namespace
