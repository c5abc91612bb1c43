// The conversion of EPW years: the hours taken as they stand (local standard
// time, hour means), the site from the header, and files that are damaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "foundation/kern/simzeit.h"
#include "foundation/tests/testordner.h"
#include "plugins/wetterdateien/wetterkomp2.h"
#include "tools/wetterimport/epw.h"

namespace {

// A year in the EPW's form with the Denver header: data line i (from 0) has
// T = i / 1000, RH 40, G 600 and diffuse 100 at the hour ending 13:00, wind
// 3; the months come from 1990 + month (January 1991). `aendere` gets each line: -1 to -8
// the header lines, 0 to 8759 the data lines.
std::string epwText(const std::function<void(int, std::string&)>& aendere = [](int, std::string&) {}) {
  std::vector<std::string> zeilen = {
      "LOCATION,DENVER INTL AP,CO,USA,TMY3,725650,39.83,-104.65,-7.0,1650.0",
      "DESIGN CONDITIONS,0",
      "TYPICAL/EXTREME PERIODS,0",
      "GROUND TEMPERATURES,0",
      "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0",
      "COMMENTS 1,test",
      "COMMENTS 2,test",
      "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31",
  };
  std::string text;
  for (int k = 0; k < 8; ++k) {
    aendere(-1 - k, zeilen[static_cast<size_t>(k)]);
    text += zeilen[static_cast<size_t>(k)] + "\n";
  }
  for (int i = 0; i < 8760; ++i) {
    TSimZeit zeit;
    SetzeMinute(i * 60, zeit);
    const bool mittag = zeit.Stunde + 1 == 13;
    char zeile[400];
    std::snprintf(zeile, sizeof zeile,
                  "%d,%d,%d,%d,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9*9?9?9?9*9*9?9*9*9,%.3f,-19.7,40,83700,0,0,181,%s,"
                  "0,%s,0,0,0,0,180,3.0,2,2,777.7,20306,9,999999999,30,0.0440,0,88,0.220,999.0,99.0",
                  1990 + zeit.Monat, zeit.Monat, zeit.Tag, zeit.Stunde + 1, i / 1000.0, mittag ? "600" : "0",
                  mittag ? "100" : "0");
    std::string z = zeile;
    aendere(i, z);
    text += z + "\n";
  }
  return text;
}

// Field k (from 0) of a line replaced.
void setzeFeld(std::string& zeile, size_t k, const std::string& wert) {
  size_t anfang = 0;
  for (size_t i = 0; i < k; ++i) anfang = zeile.find(',', anfang) + 1;
  const size_t ende = zeile.find(',', anfang);
  zeile.replace(anfang, ende == std::string::npos ? std::string::npos : ende - anfang, wert);
}

using Epw = TestMitOrdner;

TEST_F(Epw, WritesTheHoursAsTheyStandWithTheSiteOfItsHeader) {
  const TEpwJahr epw = LiesEpw(schreibe("denver.epw", epwText()));
  SchreibeWetterjahr(epw.Jahr, epw.Ort, pfad("denver.wbv"));

  TWetterKomp2 speicher;
  ASSERT_EQ(speicher.LeseWetterdatei(pfad("denver.wbv"), "T;G;WGS;F;GDiff"), WetterGelesen);
  // Hour 1 is 00:00 to 01:00 of local standard time, the EPW's hour 1.
  EXPECT_EQ(std::vector<float>(speicher.GibStunde(1), speicher.GibStunde(1) + 5),
            (std::vector<float>{0, 0, 3, 40, 0}));
  EXPECT_FLOAT_EQ(speicher.GibStunde(8760)[0], 8.759f);
  // The hour ending 13:00 is hour 13 of the day.
  EXPECT_EQ(speicher.GibStunde(13)[1], 600);
  EXPECT_EQ(speicher.GibStunde(13)[4], 100);
  EXPECT_EQ(speicher.GibStunde(14)[1], 0);
  EXPECT_EQ(speicher.Zeitbezug, 0);  // hour means: the middle of the hour
  EXPECT_EQ(speicher.Zeitzone, 7);
  EXPECT_DOUBLE_EQ(speicher.Laenge, 104.65);
  EXPECT_DOUBLE_EQ(speicher.Breite, 39.83);
  EXPECT_DOUBLE_EQ(speicher.Zeitkorrektur(), 7 - 104.65 / 15);

  const TWbvKopf& kopf = speicher.Kopfkopie;
  EXPECT_EQ(speicher.Standort.str(), "DENVER INTL AP, CO");
  EXPECT_EQ(kopf.Landeszeichen.str(), "USA");
  EXPECT_EQ(kopf.Quelle.str(), "TMY3 725650");
  EXPECT_EQ(+kopf.Hoehe, 1650);
  EXPECT_EQ(+kopf.Zeitzone, 7);
  EXPECT_EQ(+kopf.Einstrahlung, 365 * 600.0);
  EXPECT_EQ(+kopf.Mittelwind, 3);
  EXPECT_EQ(+kopf.Beginn, 33239);  // 1 January 1991, the year of January
  EXPECT_EQ(+kopf.Ende, 37621);    // 31 December 2002, the year of December
}

TEST_F(Epw, RefusesDamagedFiles) {
  struct Fall {
    const char* name;
    std::function<void(int, std::string&)> aendere;
  };
  const Fall faelle[] = {
      {"a stamp out of order", [](int i, std::string& z) { if (i == 30) setzeFeld(z, 3, "8"); }},
      {"hours counted from 0", [](int i, std::string& z) { if (i >= 0) setzeFeld(z, 3, std::to_string(i % 24)); }},
      {"a missing temperature", [](int i, std::string& z) { if (i == 100) setzeFeld(z, 6, "99.9"); }},
      {"a missing global irradiance", [](int i, std::string& z) { if (i == 12) setzeFeld(z, 13, "9999"); }},
      {"a missing diffuse irradiance", [](int i, std::string& z) { if (i == 12) setzeFeld(z, 15, "9999"); }},
      {"a missing humidity", [](int i, std::string& z) { if (i == 7) setzeFeld(z, 8, "999"); }},
      {"a missing wind speed", [](int i, std::string& z) { if (i == 8) setzeFeld(z, 21, "999"); }},
      {"a value that is no number", [](int i, std::string& z) { if (i == 9) setzeFeld(z, 6, "x"); }},
      {"a line cut short", [](int i, std::string& z) { if (i == 9) z.erase(z.find(",180,")); }},
      {"no LOCATION line", [](int i, std::string& z) { if (i == -1) z.replace(0, 8, "LOCALITY"); }},
      {"a latitude beyond the pole", [](int i, std::string& z) { if (i == -1) setzeFeld(z, 6, "139.83"); }},
      {"two records per hour", [](int i, std::string& z) { if (i == -8) setzeFeld(z, 2, "2"); }},
      {"a period short of the year", [](int i, std::string& z) { if (i == -8) setzeFeld(z, 6, "12/30"); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_THROW(LiesEpw(schreibe("falsch.epw", epwText(f.aendere))), std::runtime_error);
  }
  std::string ohneZeile = epwText();
  ohneZeile.erase(ohneZeile.rfind('\n', ohneZeile.size() - 2) + 1);
  EXPECT_THROW(LiesEpw(schreibe("kurz.epw", ohneZeile)), std::runtime_error);
  // A leap year's extra day.
  std::string schaltjahr = epwText();
  for (int i = 0; i < 24; ++i) schaltjahr += schaltjahr.substr(schaltjahr.rfind('\n', schaltjahr.size() - 2) + 1);
  EXPECT_THROW(LiesEpw(schreibe("schalt.epw", schaltjahr)), std::runtime_error);
  EXPECT_THROW(LiesEpw(pfad("fehlt.epw")), std::runtime_error);
}

}  // namespace
