// The hot-water tanks as the built storagelib.so creates them for the
// module manager.
#include <gtest/gtest.h>

#include "plugins/basis/tests/pluginmodul.h"

namespace {

class WWSpeicherKlassenTest : public TPluginModulTest {
 protected:
  WWSpeicherKlassenTest() : TPluginModulTest(QUEL_STORAGELIB) {}
};

// Each row pairs a requested spelling with the identity the tank must report: "TWWSPMON" has to
// yield class TWWspmon, so letter case plays no part in the search.
TEST_F(WWSpeicherKlassenTest, CreatesTheThreeTanksByTheirRegisteredNames) {
  struct Fall {
    const char* gesucht;  // as a system asks, in any case
    const char* gruppe;
    const char* klasse;
    // Compared with Klassenindex. The values 1, 2 and 4 have a gap, so they are not positions in
    // this table.
    int32_t zeile;
    const char* name;
  };
  const Fall faelle[] = {
      {"twwspbiv", "WWspbiv", "TWWspbiv", 1, "Bivalenter WW-Speicher"},
      {"ThzgPuffersp", "hzgPufferspeicher", "ThzgPuffersp", 2, "Heizungspufferspeicher"},
      {"TWWSPMON", "WWspmon", "TWWspmon", 4, "Monovalenter WW-Bereitschaftsspeicher"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gesucht);
    TAbstractKomp* k = nullptr;
    getmorvekobj("", f.gesucht, &k);
    // Ends the test on a failed lookup, before init would be called through a null pointer.
    ASSERT_NE(k, nullptr);
    k->init(true, "Speicher", nullptr, nullptr, 0, 0);
    const TKomponentenKennung& kennung = *k->getKennungPtr();
    EXPECT_EQ(kennung.Klassengruppe.str(), f.gruppe);
    EXPECT_EQ(kennung.Klassenname.str(), f.klasse);
    EXPECT_EQ(kennung.Klassenindex, f.zeile);
    EXPECT_EQ(kennung.Name.str(), f.name);
    EXPECT_EQ(kennung.Parametergroesse, 4816);
    EXPECT_EQ(k->getErgrecListe().size(), 14u);
    // The EXPECTs above do not abort, so the tank is released even when a comparison fails.
    GibKomponenteFrei(k);
  }
}

}  // namespace
