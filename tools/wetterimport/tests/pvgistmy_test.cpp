// The conversion of PVGIS years: the UTC hours turned into the site's
// standard time, the header fields, and CSV files that are not as expected.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/tests/testordner.h"
#include "plugins/wetterdateien/wetterkomp2.h"
#include "tools/wetterimport/pvgistmy.h"

namespace {

// A year in PVGIS's form: line i (from 0) is UTC hour i with T2m = i,
// G(h) = 500 at noon UTC, RH = 50 and WS10m = 1; January comes from 2018,
// every other month from 2006 + month.
std::string pvgisCsv(const std::function<void(int, std::string&)>& aendere = [](int, std::string&) {}) {
  std::string text = "time(UTC),T2m,RH,G(h),Gb(n),Gd(h),IR(h),WS10m,WD10m,SP\n";
  for (int i = 0; i < 8760; ++i) {
    TSimZeit zeit;
    SetzeMinute(i * 60, zeit);
    const int jahr = zeit.Monat == 1 ? 2018 : 2006 + zeit.Monat;
    char stempel[32];
    std::snprintf(stempel, sizeof stempel, "%04d%02d%02d:%02d00", jahr, zeit.Monat, zeit.Tag, zeit.Stunde);
    std::string zeile = std::string(stempel) + "," + std::to_string(i) + ",50.0," +
                        (zeit.Stunde == 12 ? "500.0" : "0.0") + ",-0.0,0.0,283.58,1.0,257.0,99870.0";
    aendere(i, zeile);
    text += zeile + (i < 8759 ? "\n" : "");
  }
  return text;
}

using PvgisTmy = TestMitOrdner;

TEST_F(PvgisTmy, WritesTheYearInStandardTimeWithEveryHeaderField) {
  const std::string csv = schreibe("tmy.csv", pvgisCsv());
  TWetterOrt ort{"Testort", 45.0, 8.0, 1, 0, "ITA", "PVGIS TMY, EC JRC"};
  SchreibePvgisWbv(LiesPvgisTmy(csv), ort, pfad("tmy.wbv"));

  TWetterKomp2 speicher;
  ASSERT_EQ(speicher.LeseWetterdatei(pfad("tmy.wbv"), "T;G;WGS;F"), WetterGelesen);
  // 00:00 to 01:00 CET is 23:00 to 24:00 UTC of the day before.
  EXPECT_EQ(std::vector<float>(speicher.GibStunde(1), speicher.GibStunde(1) + 4), (std::vector<float>{8759, 0, 1, 50}));
  EXPECT_EQ(speicher.GibStunde(2)[0], 0);
  EXPECT_EQ(speicher.GibStunde(14)[1], 500);  // 13:00 CET is noon UTC
  EXPECT_EQ(speicher.GibStunde(8760)[0], 8758);
  EXPECT_EQ(speicher.Zeitzone, -1);
  EXPECT_EQ(speicher.Zeitbezug, 1);
  EXPECT_EQ(speicher.Laenge, -8);
  EXPECT_EQ(speicher.Breite, 45);
  EXPECT_DOUBLE_EQ(speicher.Zeitverschiebung, -1 + 8.0 / 15);

  // Fields of the packed header are compared as copies (+), since they
  // may not be bound to references.
  const TWbvKopf& kopf = speicher.Kopfkopie;
  EXPECT_EQ(+kopf.Zeitzone, -1);
  EXPECT_EQ(+kopf.Einstrahlung, 365 * 500.0);
  EXPECT_EQ(+kopf.Mitteltemperatur, 4379.5);
  EXPECT_EQ(+kopf.Mittelwind, 1);
  EXPECT_EQ(+kopf.Beginn, 39448);  // 1 January 2008, the year of February
  EXPECT_EQ(+kopf.Ende, 43465);    // 31 December 2018
  EXPECT_EQ(+kopf.Hoehe, 0);
  EXPECT_EQ(ZerlegeString(speicher.KatalogZeile(pfad("tmy.wbv")), '\t')[12], "2008-2018");
  EXPECT_EQ(kopf.Landeszeichen.str(), "ITA");
  EXPECT_EQ(kopf.Quelle.str(), "PVGIS TMY, EC JRC");
}

TEST_F(PvgisTmy, RefusesFilesThatAreNotAsExpected) {
  struct Fall {
    const char* name;
    std::function<void(int, std::string&)> aendere;
  };
  const Fall faelle[] = {
      {"a stamp out of order",
       [](int i, std::string& z) {
         if (i == 5) z.replace(9, 2, "06");
       }},
      {"a stamp of another form",
       [](int i, std::string& z) {
         if (i == 0) z.replace(8, 1, "T");
       }},
      {"a value that is no number",
       [](int i, std::string& z) {
         if (i == 7) z.replace(z.find(',') + 1, 1, "x");
       }},
      {"a field missing",
       [](int i, std::string& z) {
         if (i == 9) z.erase(z.rfind(','));
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_THROW(LiesPvgisTmy(schreibe("falsch.csv", pvgisCsv(f.aendere))), std::runtime_error);
  }
  std::string ohneZeile = pvgisCsv();
  ohneZeile.erase(ohneZeile.rfind('\n'));
  EXPECT_THROW(LiesPvgisTmy(schreibe("kurz.csv", ohneZeile)), std::runtime_error);
  std::string ohneSpalte = pvgisCsv();
  ohneSpalte.replace(ohneSpalte.find("G(h)"), 4, "G(i)");
  EXPECT_THROW(LiesPvgisTmy(schreibe("spalte.csv", ohneSpalte)), std::runtime_error);
}

}  // namespace
