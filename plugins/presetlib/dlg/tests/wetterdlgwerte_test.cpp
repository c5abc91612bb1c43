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

// Longitudes count positive towards the west (a file of 8° east holds -8°);
// _() gives its msgids here, so the degree sign reads "GGG".
TEST(WetterDlgWerte, TheLongitudeNamesItsSideTheLatitudeKeepsItsSign) {
  constexpr double rad = 3.14159265358979323846 / 180.0;
  struct Fall {
    double grad;
    const char* laenge;
    const char* breite;
  };
  for (const Fall& f : {Fall{-8.0, "8.0 GGG Ost", "-8.0 GGG"}, Fall{12.46, "12.5 GGG West", "12.5 GGG"},
                        Fall{-0.04, "0.0 GGG", nullptr}, Fall{0.0, "0.0 GGG", "0.0 GGG"},
                        Fall{-179.96, "180.0 GGG Ost", "-180.0 GGG"}}) {
    SCOPED_TRACE(f.grad);
    EXPECT_EQ(Laengengradtext(f.grad * rad), f.laenge);
    if (f.breite != nullptr) EXPECT_EQ(Breitengradtext(f.grad * rad), f.breite);
  }
}

}  // namespace
