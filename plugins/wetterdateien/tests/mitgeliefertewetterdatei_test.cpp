// The weather files the program ships: each loads, its annual figures are
// those of its source, its catalogue line shows every header field, and its
// hours lie in the site's standard time with the sun where it belongs.
//
// The expected figures come from the sources, PVGIS's typical years (see the
// README beside each file), summed independently of the converter:
// - pvgis_tmy_45.000N_8.000E.csv: the sum of G(h) is 1,435,861 Wh/m², the
//   mean of T2m 13.5641 °C, the mean of WS10m 1.20945 m/s;
// - tmy_52.496_13.414_2005_2020.csv (Berlin, standing in for the regulation's
//   Potsdam): 1,180,439 Wh/m², 11.2084 °C, 3.00889 m/s.
// The files store 4-byte floats, hence the tolerances.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/wetterdateien/wetterkomp2.h"

namespace {

struct TMitgelieferteDatei {
  const char* Name;
  const char* Pfad;  // in the program folder
  double Einstrahlung, Mitteltemperatur, Mittelwind;
  // Hour 1, 00:00 to 01:00 Central European Time, is the source's last line
  // (31 December 23:00 UTC); hour 2 its first (1 January 00:00 UTC).
  std::array<float, 4> Stunde1;
  float TStunde2, FStunde2;
  double Breite, Laenge;
  std::array<const char*, 14> Katalog;  // the first fields of the catalogue line
};

const TMitgelieferteDatei Dateien[] = {
    {"Norditalien",
     "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv",
     1435861,
     13.5641,
     1.20945,
     {2.1f, 0, 0.72f, 93.32f},
     2.04f,
     94.38f,
     45.0,
     -8.0,
     {"Norditalien 45.000N 8.000E", "-", "ITA", "", "", " 1435.86", "   13.56", "    1.21", "    0.00", " -8.00",
      " 45.00", "     0", "2006-2020", "PVGIS TMY, EC JRC"}},
    {"EnEVReferenzklima",
     "/bin/EnEV_Klimadatensatz.wbv",
     1180439,
     11.2084,
     3.00889,
     {4.9f, 0, 3.51f, 85.77f},
     4.19f,
     87.73f,
     52.496,
     -13.414,
     {"EnEV Referenzklima (PVGIS TMY Berlin 52.496N 13.414E)", "-", "DEU", "", "", " 1180.44", "   11.21",
      "    3.01", "    0.00", "-13.41", " 52.50", "     0", "2006-2020", "PVGIS TMY, EC JRC"}},
};

void PrintTo(const TMitgelieferteDatei& d, std::ostream* os) { *os << d.Pfad; }

class MitgelieferteWetterdatei : public ::testing::TestWithParam<TMitgelieferteDatei> {
 protected:
  void SetUp() override {
    m_vorher = SetzeMeldungsAusgabe(&meldungen);
    spalten = speicher.SpaltenDerDatei(datei);
    ASSERT_EQ(speicher.LeseWetterdatei(datei, spalten), WetterGelesen);
    ASSERT_EQ(speicher.AnzahlDatensaetze(), 8760);
  }
  void TearDown() override { SetzeMeldungsAusgabe(m_vorher); }

  const TMitgelieferteDatei& erwartet = GetParam();
  const std::string datei = std::string(QUEL_PROGRAMM_DIR) + erwartet.Pfad;
  TAufzeichnendeMeldungen meldungen;
  TWetterKomp2 speicher;
  std::string spalten;

 private:
  TMeldungsAusgabe* m_vorher = nullptr;
};

TEST_P(MitgelieferteWetterdatei, LoadsWithTheAnnualFiguresOfItsSource) {
  EXPECT_EQ(spalten, "T;G;WGS;F");
  double summeT = 0, summeG = 0, summeWind = 0;
  for (int32_t h = 1; h <= 8760; ++h) {
    summeT += speicher.GibStunde(h)[0];
    summeG += speicher.GibStunde(h)[1];
    summeWind += speicher.GibStunde(h)[2];
  }
  EXPECT_NEAR(summeG, erwartet.Einstrahlung, 5);  // [Wh/m²]
  EXPECT_NEAR(summeT / 8760, erwartet.Mitteltemperatur, 0.0005);
  EXPECT_NEAR(summeWind / 8760, erwartet.Mittelwind, 0.0005);
  EXPECT_NEAR(speicher.Kopfkopie.Einstrahlung, erwartet.Einstrahlung, 1);
  EXPECT_NEAR(speicher.Kopfkopie.Mitteltemperatur, erwartet.Mitteltemperatur, 0.0001);
  EXPECT_NEAR(speicher.Kopfkopie.Mittelwind, erwartet.Mittelwind, 0.0001);

  EXPECT_EQ(std::vector<float>(speicher.GibStunde(1), speicher.GibStunde(1) + 4),
            std::vector<float>(erwartet.Stunde1.begin(), erwartet.Stunde1.end()));
  EXPECT_EQ(speicher.GibStunde(2)[0], erwartet.TStunde2);
  EXPECT_EQ(speicher.GibStunde(2)[3], erwartet.FStunde2);

  EXPECT_EQ(speicher.Breite, erwartet.Breite);
  EXPECT_EQ(speicher.Laenge, erwartet.Laenge);
  EXPECT_EQ(speicher.Zeitzone, -1.0);
  EXPECT_EQ(speicher.Zeitbezug, 1);
  EXPECT_DOUBLE_EQ(speicher.Zeitkorrektur(), -1.0 - erwartet.Laenge / 15.0);
  EXPECT_EQ(+speicher.Kopfkopie.Hoehe, 0.0);  // the converter takes none (+: a copy of the packed field)
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_P(MitgelieferteWetterdatei, CatalogueLineShowsEveryHeaderField) {
  const std::vector<std::string> felder = ZerlegeString(speicher.KatalogZeile(datei), '\t');
  ASSERT_EQ(felder.size(), 17u);
  EXPECT_EQ(std::vector<std::string>(felder.begin(), felder.begin() + 14),
            std::vector<std::string>(erwartet.Katalog.begin(), erwartet.Katalog.end()));
  EXPECT_EQ(felder[16], datei.substr(datei.rfind('/') + 1));
}

// The weather component puts the sun of hour n (from 0) at the clock time
// t = n mod 24, plus half an hour when Zeitbezug is 0, and its hour angle at
// 15° x (t + Zeitkorrektur + e - 12), e being the equation of time. Weighted
// with the irradiance, the year's mean hour angle of a site's own data lies
// within a few degrees of 0 (a little before noon, as PVGIS takes each hour's
// sun some minutes after its stamp: -1.9° at 45° N, -3.1° at Berlin); hours
// shifted by half an hour would move it by 7.5°, so it must lie within half
// of that.
TEST_P(MitgelieferteWetterdatei, TheSunStandsSouthWhereTheIrradianceIsCentred) {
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
  EXPECT_NEAR(gewichtet / summe, 0.0, 3.75);  // [°]
}

TEST_P(MitgelieferteWetterdatei, ItsSiteNameIsReadFromTheHeader) {
  EXPECT_EQ(speicher.LiesOrtsname(datei), erwartet.Katalog[0]);
}

INSTANTIATE_TEST_SUITE_P(Programmordner, MitgelieferteWetterdatei, ::testing::ValuesIn(Dateien),
                         [](const ::testing::TestParamInfo<TMitgelieferteDatei>& info) { return info.param.Name; });

}  // namespace
