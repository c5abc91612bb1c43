// What the weather dialog checks and derives: wind speeds, the project's
// site, data-set names as sites, files that take a design temperature.
#include "plugins/presetlib/dlg/wetterdlgwerte.h"

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"

namespace {

TEST(WetterDlgWerte, WindSpeedsFrom0To50AreAccepted) {
  struct Fall {
    const char* text;
    double wert;     // when accepted
    const char* meldung;  // start of the message when refused
  };
  for (const Fall& f : {Fall{"50", 50.0, ""}, Fall{"0", 0.0, ""}, Fall{" 3.5 ", 3.5, ""},
                        Fall{"50.1", 0, "Der eingegebene Wert 50.1 liegt ausswerhalb der zulaEssigen Werte von 0.00 bis 50.00"},
                        Fall{"-1", 0, "Der eingegebene Wert -1 liegt"},
                        Fall{"abc", 0, "'abc' ist kein guEltiger Gleitkommawert"}, Fall{"", 0, "'' ist kein"}}) {
    SCOPED_TRACE(f.text);
    double wert = -7.0;
    const std::string meldung = PruefeWindgeschwindigkeit(f.text, wert);
    if (*f.meldung == '\0') {
      EXPECT_EQ(meldung, "");
      EXPECT_EQ(wert, f.wert);
    } else {
      EXPECT_EQ(meldung.rfind(f.meldung, 0), 0u) << meldung;
      EXPECT_EQ(wert, -7.0);
    }
  }
}

class ProjektStandortTest : public TestMitOrdner {};

TEST_F(ProjektStandortTest, TheSiteIsKeyE018OfTheProjectData) {
  EXPECT_EQ(ProjektStandort(pfad("")), "");  // no file
  schreibe("projectdata.prj", "[Projekt]\r\ne017=39100\r\ne018= Bozen \r\ne019=x\r\n");
  EXPECT_EQ(ProjektStandort(ordner.string()), "Bozen");
  schreibe("projectdata.prj", "e018=\r\n");
  EXPECT_EQ(ProjektStandort(ordner.string()), "");
}

TEST(WetterDlgWerte, DataSetNamesAndFileKinds) {
  EXPECT_EQ(StandortAusDatensatz(" \"Würzburg\" "), "Würzburg");
  EXPECT_EQ(StandortAusDatensatz("Wien"), "Wien");
  EXPECT_EQ(StandortAusDatensatz("\"a\" \"b\""), "a\" \"b");
  EXPECT_TRUE(AuslegungstemperaturSpeicherbar("/w/Ort.WBV"));
  EXPECT_FALSE(AuslegungstemperaturSpeicherbar("/w/Ort.dat"));
  EXPECT_FALSE(AuslegungstemperaturSpeicherbar("/w/Ort.wbs"));
}

}  // namespace
