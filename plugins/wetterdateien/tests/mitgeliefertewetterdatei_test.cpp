// The weather file the program ships: it loads, its annual figures are those
// of its source, its catalogue line shows every header field, and its hours
// lie in the site's standard time with the sun where it belongs.
//
// The expected figures come from the source, PVGIS's typical year for
// 45.000° N, 8.000° E (pvgis_tmy_45.000N_8.000E.csv, see the README beside
// the file): the sum of G(h) is 1,435,861 Wh/m², the mean of T2m 13.5641 °C,
// the mean of WS10m 1.20945 m/s. The file stores 4-byte floats, hence the
// tolerances.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/wetterdateien/wetterkomp2.h"

namespace {

const std::string Datei = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv";

class MitgelieferteWetterdatei : public ::testing::Test {
 protected:
  void SetUp() override {
    m_vorher = SetzeMeldungsAusgabe(&meldungen);
    spalten = speicher.SpaltenDerDatei(Datei);
    ASSERT_EQ(speicher.LeseWetterdatei(Datei, spalten), WetterGelesen);
    ASSERT_EQ(speicher.AnzahlDatensaetze(), 8760);
  }
  void TearDown() override { SetzeMeldungsAusgabe(m_vorher); }

  TAufzeichnendeMeldungen meldungen;
  TWetterKomp2 speicher;
  std::string spalten;

 private:
  TMeldungsAusgabe* m_vorher = nullptr;
};

TEST_F(MitgelieferteWetterdatei, LoadsWithTheAnnualFiguresOfItsSource) {
  EXPECT_EQ(spalten, "T;G;WGS;F");
  double summeT = 0, summeG = 0, summeWind = 0;
  for (int32_t h = 1; h <= 8760; ++h) {
    summeT += speicher.GibStunde(h)[0];
    summeG += speicher.GibStunde(h)[1];
    summeWind += speicher.GibStunde(h)[2];
  }
  EXPECT_NEAR(summeG / 1000.0, 1435.861, 0.005);  // [kWh/m²]
  EXPECT_NEAR(summeT / 8760, 13.5641, 0.0005);
  EXPECT_NEAR(summeWind / 8760, 1.20945, 0.0005);
  EXPECT_NEAR(speicher.Kopfkopie.Einstrahlung, 1435861, 1);
  EXPECT_NEAR(speicher.Kopfkopie.Mitteltemperatur, 13.5641, 0.0001);
  EXPECT_NEAR(speicher.Kopfkopie.Mittelwind, 1.20945, 0.0001);

  // Hour 1, 00:00 to 01:00 Central European Time, is the source's last line
  // (31 December 23:00 UTC); hour 2 its first (1 January 00:00 UTC).
  EXPECT_EQ(std::vector<float>(speicher.GibStunde(1), speicher.GibStunde(1) + 4),
            (std::vector<float>{2.1f, 0, 0.72f, 93.32f}));
  EXPECT_EQ(speicher.GibStunde(2)[0], 2.04f);
  EXPECT_EQ(speicher.GibStunde(2)[3], 94.38f);

  EXPECT_EQ(speicher.Breite, 45.0);
  EXPECT_EQ(speicher.Laenge, -8.0);
  EXPECT_EQ(speicher.Zeitzone, -1.0);
  EXPECT_EQ(speicher.Zeitbezug, 1);
  EXPECT_DOUBLE_EQ(speicher.Zeitkorrektur(), -1.0 + 8.0 / 15.0);
  EXPECT_EQ(+speicher.Kopfkopie.Hoehe, 0.0);  // the source gives none (+: a copy of the packed field)
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(MitgelieferteWetterdatei, CatalogueLineShowsEveryHeaderField) {
  const std::vector<std::string> felder = ZerlegeString(speicher.KatalogZeile(Datei), '\t');
  ASSERT_EQ(felder.size(), 17u);
  const std::vector<std::string> erwartet = {"Norditalien 45.000N 8.000E",
                                             "-",
                                             "ITA",
                                             "",
                                             "",
                                             " 1435.86",
                                             "   13.56",
                                             "    1.21",
                                             "    0.00",
                                             " -8.00",
                                             " 45.00",
                                             "     0",
                                             "2006-2020",
                                             "PVGIS TMY, EC JRC"};
  EXPECT_EQ(std::vector<std::string>(felder.begin(), felder.begin() + 14), erwartet);
  EXPECT_EQ(felder[16], "PVGIS_TMY_45N_8E.wbv");
}

// The weather component puts the sun of hour n (from 0) at the clock time
// t = n mod 24, plus half an hour when Zeitbezug is 0, and its hour angle at
// 15° x (t + Zeitkorrektur + e - 12), e being the equation of time. Weighted
// with the irradiance, the year's mean hour angle of a site's own data lies
// close to 0; hours shifted by half an hour would miss it by about 7.5°.
TEST_F(MitgelieferteWetterdatei, TheSunStandsSouthWhereTheIrradianceIsCentred) {
  double summe = 0, gewichtet = 0;
  for (int32_t n = 0; n < 8760; ++n) {
    const double tag = n / 24 + 1;
    const double j = 2 * std::numbers::pi * tag / 365;
    const double grad = std::numbers::pi / 180;
    const double e = (0.0066 + 7.3525 * std::cos(j + 85.9 * grad) + 9.9359 * std::cos(2 * j + 108.9 * grad) +
                      0.3387 * std::cos(3 * j + 105.2 * grad)) /
                     60;  // [h]
    const double t = n % 24 + (speicher.Zeitbezug == 0 ? 0.5 : 0.0);
    const double g = speicher.GibStunde(n + 1)[1];
    gewichtet += g * 15 * (t + speicher.Zeitkorrektur() + e - 12);
    summe += g;
  }
  EXPECT_NEAR(gewichtet / summe, 0.0, 3.0);  // [°]
}

}  // namespace

TEST_F(MitgelieferteWetterdatei, ItsSiteNameIsReadFromTheHeader) {
  EXPECT_EQ(speicher.LiesOrtsname(Datei), "Norditalien 45.000N 8.000E");
}
