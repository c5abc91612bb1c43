// weatherwriter.so as an outside caller uses it. What it writes is read
// back with the program's own weather-file reader, and what getHeader gives
// is parsed by an independent JSON parser.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/tests/testordner.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterkomp2.h"
#include "tools/weatherwriter/tests/weatherwritermodul.h"

namespace {

// A ".dat" file: the site, line 2, an unused line, the titles, then `stunden`
// lines of as many fields as there are titles; field c of hour h is
// (h mod 1000) + c / 10. `aendere` may change the line of an hour.
std::string datText(const std::string& zeile2, const std::string& titel = "Ta\tGh\tFF", int stunden = 8760,
                    const std::function<void(int, std::string&)>& aendere = {}) {
  std::string text = "W\xFCrzburg\n" + zeile2 + "\nMeteo\n" + titel + "\n";
  const int felder = AnzahlFelder(titel, '\t');
  for (int h = 1; h <= stunden; ++h) {
    std::string zeile;
    for (int c = 0; c < felder; ++c) zeile += (c ? "\t" : "") + std::to_string(h % 1000) + "." + std::to_string(c);
    if (aendere) aendere(h, zeile);
    text += zeile + "\r\n";
  }
  return text;
}
const std::string Zeile2 = "49.47,9.58,275,1,-30";

class WeatherWriter : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    // Scratch files of the library go to a folder of the test's, so that
    // each test sees that none are left behind.
    if (const char* tmp = std::getenv("TMPDIR")) m_tmpdir = tmp;
    std::filesystem::create_directory(ordner / "tmp");
    setenv("TMPDIR", (ordner / "tmp").c_str(), 1);

    ASSERT_TRUE(modul.Offen()) << dlerror();
  }
  void TearDown() override {
    if (m_tmpdir)
      setenv("TMPDIR", m_tmpdir->c_str(), 1);
    else
      unsetenv("TMPDIR");
    TestMitOrdner::TearDown();
  }

  int32_t wandle(const std::string& datei, const Angaben& a = {}) const { return modul.Wandle(datei, a); }
  std::optional<std::string> kopfJson(const std::string& datei) const { return modul.KopfJson(datei); }
  // A binary file with the header given and the records it claims.
  std::string schreibeWbv(const std::string& name, const TWbvKopf& kopf) const {
    std::string inhalt(reinterpret_cast<const char*>(&kopf), sizeof kopf);
    inhalt.resize(WbvKopfGroesse + 3 * 4 * size_t(kopf.LetzteStunde - kopf.ErsteStunde + 1), '\0');
    return schreibe(name, inhalt);
  }
  bool scratchLeer() const { return std::filesystem::is_empty(ordner / "tmp"); }
  static std::string inhalt(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
  }

  TWeatherWriterModul modul;

 private:
  std::optional<std::string> m_tmpdir;
};

// The weather component puts the sun of hour n (from 0) at the clock time
// n mod 24, plus half an hour when Zeitbezug is 0, and its hour angle at
// 15° x (t + Zeitkorrektur + e - 12), e being the equation of time (Duffie &
// Beckman's series, [min]). Weighted with the irradiance, a year's mean hour
// angle lies close to 0 at the right solar time; half an hour off misses it
// by about 7.5°.
double mittlererStundenwinkel(const TWetterKomp2& wetter, int spalteG) {
  double summe = 0, gewichtet = 0;
  for (int32_t n = 0; n < 8760; ++n) {
    const double j = 2 * std::numbers::pi * (n / 24 + 1) / 365;
    const double grad = std::numbers::pi / 180;
    const double e = (0.0066 + 7.3525 * std::cos(j + 85.9 * grad) + 9.9359 * std::cos(2 * j + 108.9 * grad) +
                      0.3387 * std::cos(3 * j + 105.2 * grad)) /
                     60;
    const double t = n % 24 + (wetter.Zeitbezug == 0 ? 0.5 : 0.0);
    const double g = wetter.GibStunde(n + 1)[spalteG];
    gewichtet += g * 15 * (t + wetter.Zeitkorrektur() + e - 12);
    summe += g;
  }
  return gewichtet / summe;
}

TEST_F(WeatherWriter, ConvertsAYearOfMeasuredDataThatReadsBackUnchanged) {
  std::vector<float> erwartet;  // T, G, WGS per hour
  const std::string dat = GreensboroDat(erwartet);
  ASSERT_FALSE(dat.empty()) << "weather data missing in " << QUEL_WETTERDATEN;
  const std::string datei = schreibe("greensboro.dat", dat);

  ASSERT_EQ(wandle(datei), 0);
  TWetterKomp2 wetter;
  ASSERT_EQ(wetter.LeseWetterdatei(pfad("greensboro.wbv"), "T;G;WGS"), WetterGelesen);
  EXPECT_EQ(wetter.Daten, erwartet);

  // The binary convention: west positive, the time zone negated.
  EXPECT_EQ(wetter.Standort.str(), "GREENSBORO PIEDMONT TRIAD INT");
  EXPECT_NEAR(wetter.Breite, 36.1, 1e-12);
  EXPECT_NEAR(wetter.Laenge, 79.95, 1e-12);
  EXPECT_EQ(wetter.Zeitzone, 5);
  EXPECT_EQ(wetter.Kopfkopie.Zeitzone, 5);
  EXPECT_EQ(wetter.Zeitbezug, 0);
  EXPECT_NEAR(wetter.Zeitkorrektur(), 5 - 79.95 / 15, 1e-12);
  EXPECT_NEAR(mittlererStundenwinkel(wetter, 1), 0.0, 3.0);  // [°]

  const TWbvKopf& k = wetter.Kopfkopie;
  EXPECT_EQ(k.Ersteller.str(), "Büro Morvek");
  EXPECT_EQ(k.Spalten.str(), "T;G;WGS");
  EXPECT_EQ(k.PLZ.str(), "27410");
  EXPECT_EQ(k.Bundesland.str(), "NC");
  EXPECT_EQ(k.Landeszeichen.str(), "USA");
  EXPECT_EQ(k.Quelle.str(), "NSRDB TMY3");
  EXPECT_EQ(+k.Beginn, 33239);  // 1 January 1991
  EXPECT_EQ(+k.Ende, 38717);    // 31 December 2005
  EXPECT_EQ(+k.Einstrahlung, 1566203);
  EXPECT_EQ(+k.Mitteltemperatur, 14.42);
  EXPECT_EQ(+k.Hoehe, 0);
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  EXPECT_TRUE(scratchLeer());

  // Its header as JSON, parsed independently: keys in order, east positive.
  const std::optional<std::string> json = kopfJson(pfad("greensboro.wbv"));
  ASSERT_TRUE(json);
  const auto kopf = nlohmann::ordered_json::parse(*json);
  std::vector<std::string> schluessel;
  for (const auto& [name, wert] : kopf.items()) schluessel.push_back(name);
  EXPECT_EQ(schluessel, (std::vector<std::string>{"Name", "Country", "State", "Lat", "Lon", "Alt", "PCode", "DSource",
                                                   "TStart", "TEnd", "GStart", "GEnd", "Gm", "Tm"}));
  EXPECT_EQ(kopf["Name"], "GREENSBORO PIEDMONT TRIAD INT");
  EXPECT_EQ(kopf["Country"], "USA");
  EXPECT_EQ(kopf["State"], "NC");
  EXPECT_EQ(kopf["Lat"], 36.1);
  EXPECT_EQ(kopf["Lon"], -79.95);
  EXPECT_EQ(kopf["Alt"], 0);
  EXPECT_EQ(kopf["PCode"], "27410");
  EXPECT_EQ(kopf["DSource"], "NSRDB TMY3");
  EXPECT_EQ(kopf["TStart"], 1991);
  EXPECT_EQ(kopf["TEnd"], 2005);
  EXPECT_EQ(kopf["GStart"], 1991);
  EXPECT_EQ(kopf["GEnd"], 2005);
  EXPECT_EQ(kopf["Gm"], 1566203);
  EXPECT_EQ(kopf["Tm"], 14.42);
}

// Position in degrees.minutes and the UTC offset become decimal degrees west
// positive and the negated zone; the expected values are hand calculations
// (49°47' = 49.7833°, 9°58' = 9.9667°, -1 + 9.9667 / 15 = -0.3356 h).
TEST_F(WeatherWriter, TakesSiteAndColumnsAsTheDatFileNamesThem) {
  struct Fall {
    const char* name;
    std::string zeile2, titel;
    double breite, laenge, zeitzone;
    std::vector<float> stunde1;  // T, G, WGS of hour 1
  };
  const Fall faelle[] = {
      {"Wuerzburg", Zeile2, "Ta\tGh\tFF", 49.78333333, -9.96666667, -1, {1.0f, 1.1f, 1.2f}},
      {"southern and western", "-33.52,-70.40,520,-4,-30", "Ta\tH_Gh\tFF", -33.86666667, 70.66666667, 4,
       {1.0f, 1.1f, 1.2f}},
      {"blanks and quotes in line 2", "\"49.47\", \"9.58\", 275, 1, -30", "Ta\t<G_Gh>\tFF", 49.78333333, -9.96666667,
       -1, {1.0f, 1.1f, 1.2f}},
      {"titles quoted, in lower case, in another order", Zeile2, "m\t\"FF\"\tt\tRH\t\"Gh\"", 49.78333333, -9.96666667, -1,
       {1.2f, 1.4f, 1.1f}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_EQ(wandle(schreibe("ort.dat", datText(f.zeile2, f.titel))), 0);
    TWetterKomp2 wetter;
    ASSERT_EQ(wetter.LeseWbv(pfad("ort.wbv"), "T;G;WGS"), WetterGelesen);
    EXPECT_NEAR(wetter.Breite, f.breite, 1e-8);
    EXPECT_NEAR(wetter.Laenge, f.laenge, 1e-8);
    EXPECT_EQ(wetter.Zeitzone, f.zeitzone);
    EXPECT_NEAR(wetter.Zeitkorrektur(), f.zeitzone - f.laenge / 15, 1e-8);
    EXPECT_EQ(std::vector<float>(wetter.GibStunde(1), wetter.GibStunde(1) + 3), f.stunde1);
    EXPECT_EQ(wetter.Standort.str(), "Würzburg");  // from line 1, not the argument
  }
  TWetterKomp2 wuerzburg;
  ASSERT_EQ(wuerzburg.LeseWbv(pfad("ort.wbv"), "T"), WetterGelesen);
  EXPECT_NEAR(wuerzburg.Zeitkorrektur(), -0.3356, 0.0001);
}

// A line of 255 characters (not counting its CR LF) is still whole.
TEST_F(WeatherWriter, ReadsValuesWithEitherDecimalMark) {
  const std::string datei = schreibe("komma.dat", datText(Zeile2, "Ta\tGh\tFF", 8760, [](int h, std::string& zeile) {
                                       if (h == 1) zeile = "12,5\t 12.5\t1e1";
                                       if (h == 2) zeile = "1\t2\t3" + std::string(250, ' ');  // 255 characters
                                     }));
  ASSERT_EQ(wandle(datei), 0);
  TWetterKomp2 wetter;
  ASSERT_EQ(wetter.LeseWbv(pfad("komma.wbv"), "T;G;WGS"), WetterGelesen);
  EXPECT_EQ(std::vector<float>(wetter.GibStunde(1), wetter.GibStunde(1) + 3), (std::vector<float>{12.5f, 12.5f, 10}));
}

TEST_F(WeatherWriter, NamesTheBinaryFileAfterTheTextFile) {
  struct Fall {
    const char* text;
    const char* binaer;
  };
  const Fall faelle[] = {{"klima.dat", "klima.wbv"}, {"KLIMA.DAT", "KLIMA.wbv"}, {"klima", "klima.wbv"},
                         {"wetter.2020.txt", "wetter.2020.wbv"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    ASSERT_EQ(wandle(schreibe(f.text, datText(Zeile2))), 0);
    TWetterKomp2 wetter;
    EXPECT_EQ(wetter.LeseWbv(pfad(f.binaer), "T"), WetterGelesen);
  }
  // A text file named ".wbv" would be overwritten by its own conversion.
  const std::string datei = schreibe("roh.wbv", datText(Zeile2));
  EXPECT_EQ(wandle(datei), WetterFehlerhaft);
  EXPECT_EQ(inhalt(datei), datText(Zeile2));
}

TEST_F(WeatherWriter, StoresTheCallersTextsCutToTheirFields) {
  Angaben a;
  a.plz = "12345678901234567890";
  a.bundesland = "Th\xFCringen und noch viel mehr Text dahinter";
  a.land = "DEUTSCHLAND";
  a.quelle = "Deutscher Wetterdienst, Offenbach am Main";
  ASSERT_EQ(wandle(schreibe("ort.dat", datText(Zeile2)), a), 0);
  TWetterKomp2 wetter;
  ASSERT_EQ(wetter.LeseWbv(pfad("ort.wbv"), "T"), WetterGelesen);
  EXPECT_EQ(wetter.Kopfkopie.PLZ.str(), "123456789012345");
  EXPECT_EQ(wetter.Kopfkopie.Bundesland.str(), "Thüringen und noch viel mehr T");
  EXPECT_EQ(wetter.Kopfkopie.Landeszeichen.str(), "DEUTS");
  EXPECT_EQ(wetter.Kopfkopie.Quelle.str(), "Deutscher Wetterdienst, Offen");
}

// Every damaged text file and every bad argument is refused: a code, no
// binary file (an older one stays as it was), no scratch file left.
TEST_F(WeatherWriter, RefusesDamagedInputAndWritesNothing) {
  const auto zeile = [](int stunde, std::string neu) {
    return [stunde, neu](int h, std::string& z) {
      if (h == stunde) z = neu;
    };
  };
  struct Fall {
    const char* name;
    std::string dat;
    int32_t ergebnis;
  };
  const Fall faelle[] = {
      {"the file ends early", datText(Zeile2, "Ta\tGh\tFF", 8759), WetterNichtLesbar},
      {"the header ends early", "W\n" + Zeile2 + "\n", WetterNichtLesbar},
      {"a field too few", datText(Zeile2, "Ta\tGh\tFF", 8760, zeile(5, "1\t2")), WetterFehlerhaft},
      {"a field too many", datText(Zeile2, "Ta\tGh\tFF", 8760, zeile(5, "1\t2\t3\t4")), WetterFehlerhaft},
      {"a value no number", datText(Zeile2, "Ta\tGh\tFF", 8760, zeile(8760, "1\tx\t3")), WetterFehlerhaft},
      {"12,5 followed by a letter", datText(Zeile2, "Ta\tGh\tFF", 8760, zeile(7, "12,5a\t2\t3")), WetterFehlerhaft},
      {"an empty value", datText(Zeile2, "Ta\tGh\tFF", 8760, zeile(7, "1\t\t3")), WetterFehlerhaft},
      {"a value beyond a float", datText(Zeile2, "Ta\tGh\tFF", 8760, zeile(7, "1\t1e39\t3")), WetterFehlerhaft},
      {"a data line of 256 characters",
       datText(Zeile2, "Ta\tGh\tFF", 8760, zeile(9, "1\t2\t3" + std::string(251, ' '))), WetterFehlerhaft},
      {"a site line of 256 characters", std::string(256, 'W') + datText(Zeile2).substr(9), WetterFehlerhaft},
      {"16 columns", datText(Zeile2, "Ta\tGh\tFF" + std::string(13, '\t')), WetterFehlerhaft},
      {"no wind column", datText(Zeile2, "Ta\tGh\tRH"), WetterSpalteFehlt},
      {"no time zone", datText("49.47,9.58,275,-30"), WetterFehlerhaft},
      {"a time zone no whole number", datText("49.47,9.58,275,1.5,-30"), WetterFehlerhaft},
      {"a latitude no number", datText("49.4x,9.58,275,1,-30"), WetterFehlerhaft},
      {"a latitude off the globe", datText("95.00,9.58,275,1,-30"), WetterFehlerhaft},
      {"check field -60", datText("49.47,9.58,275,1,-60"), WetterKopfFehlerhaft},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Nachrichten.clear();
    const std::string alt = schreibe("klima.wbv", "alt");
    EXPECT_EQ(wandle(schreibe("klima.dat", f.dat)), f.ergebnis);
    EXPECT_EQ(inhalt(alt), "alt");
    EXPECT_TRUE(scratchLeer());
    const std::vector<std::string> erwartet =
        f.ergebnis == WetterKopfFehlerhaft ? std::vector<std::string>{"weather: IZMR <> -30"} : std::vector<std::string>{};
    EXPECT_EQ(meldungen.Nachrichten, erwartet);
  }
  EXPECT_EQ(wandle(pfad("fehlt.dat")), WetterNichtLesbar);

  const std::string datei = schreibe("gut.dat", datText(Zeile2));
  struct Argumentfall {
    const char* name;
    std::function<void(Angaben&)> aendere;
  };
  const Argumentfall argumente[] = {
      {"start year no number", [](Angaben& a) { a.start = "19x1"; }},
      {"end year 0", [](Angaben& a) { a.ende = "0"; }},
      {"end year 10000", [](Angaben& a) { a.ende = "10000"; }},
      {"Gm no number", [](Angaben& a) { a.gm = "viel"; }},
      {"Tm empty", [](Angaben& a) { a.tm = ""; }},
      {"Tm beyond a double", [](Angaben& a) { a.tm = "1e999"; }},
  };
  for (const Argumentfall& f : argumente) {
    SCOPED_TRACE(f.name);
    Angaben a;
    f.aendere(a);
    EXPECT_EQ(wandle(datei, a), WetterFehlerhaft);
    EXPECT_FALSE(std::filesystem::exists(pfad("gut.wbv")));
  }
  EXPECT_EQ(modul.WriteWbv()(datei.c_str(), nullptr, "", "", "", "1991", "2005", "", "0", "0"), WetterFehlerhaft);
  EXPECT_FALSE(std::filesystem::exists(pfad("gut.wbv")));
}

// The exact text: texts in UTF-8 and escaped, the site without its quotes,
// Lat/Lon to hundredths with Lon east positive, no period stored gives 0.
TEST_F(WeatherWriter, HeaderTextIsCompactValidJson) {
  TWbvKopf kopf;
  kopf.Standort = "Bad \"Kissingen\" Süd";
  kopf.Ersteller = WbvStempel;
  kopf.Spalten = "T;G;WGS";
  kopf.ErsteStunde = 1;
  kopf.LetzteStunde = 24;
  kopf.Breite = 49.7849;
  kopf.Laenge = -9.9667;
  kopf.Hoehe = 201.5;
  kopf.Landeszeichen = "DEU";
  kopf.Bundesland = "Thüringen";
  kopf.PLZ = "97688/1";
  kopf.Quelle = "a\\b\tc\x01";
  kopf.Einstrahlung = 1e20;
  kopf.Mitteltemperatur = 0.000015;
  const std::optional<std::string> json = kopfJson(schreibeWbv("kopf.wbv", kopf));
  ASSERT_TRUE(json);
  EXPECT_EQ(*json,
            "{\"Name\":\"Bad Kissingen Süd\",\"Country\":\"DEU\",\"State\":\"Thüringen\",\"Lat\":49.78,\"Lon\":9.97,"
            "\"Alt\":201.5,\"PCode\":\"97688\\/1\",\"DSource\":\"a\\\\b\\tc\\u0001\",\"TStart\":0,\"TEnd\":0,"
            "\"GStart\":0,\"GEnd\":0,\"Gm\":1E20,\"Tm\":0.000015}");
  EXPECT_EQ(nlohmann::json::parse(*json)["DSource"], "a\\b\tc\x01");
}

TEST_F(WeatherWriter, HeaderNumbersKeepTheGeneralFormAndNeverANonFiniteValue) {
  struct Fall {
    double wert;
    const char* text;
  };
  const Fall faelle[] = {
      {0, "0"},
      {177, "177"},
      {-3.25, "-3.25"},
      {0.00001, "0.00001"},
      {-0.000012345, "-0.000012345"},
      {0.000001, "1E-6"},
      {123456789012345, "123456789012345"},
      {1234567890123456, "1.23456789012346E15"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    TWbvKopf kopf;
    kopf.Ersteller = WbvStempel;
    kopf.Spalten = "T";
    kopf.ErsteStunde = kopf.LetzteStunde = 1;
    kopf.Mitteltemperatur = f.wert;
    kopf.Hoehe = f.wert;
    const std::string datei = pfad("zahl.wbv");
    std::string inhalt(reinterpret_cast<const char*>(&kopf), sizeof kopf);
    schreibe("zahl.wbv", inhalt + std::string(4, '\0'));
    const std::optional<std::string> json = kopfJson(datei);
    ASSERT_TRUE(json);
    EXPECT_TRUE(json->ends_with(std::string("\"Tm\":") + f.text + "}")) << *json;
    EXPECT_TRUE(nlohmann::json::accept(*json));
  }
}

TEST_F(WeatherWriter, HeaderOfTheBundledFileAndNoneOfADamagedOne) {
  // The bundled file is part of the read-only program folder.
  const std::string mitgeliefert = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv";
  const std::optional<std::string> json = kopfJson(mitgeliefert);
  ASSERT_TRUE(json);
  const auto kopf = nlohmann::json::parse(*json);
  EXPECT_EQ(kopf["Lat"], 45);
  EXPECT_EQ(kopf["Lon"], 8);
  EXPECT_EQ(kopf["Country"], "ITA");
  EXPECT_EQ(kopf["TStart"], 2006);
  EXPECT_EQ(kopf["TEnd"], 2020);

  TWbvKopf gut;
  gut.Ersteller = WbvStempel;
  gut.Spalten = "T;G;WGS";
  gut.ErsteStunde = 1;
  gut.LetzteStunde = 24;
  const std::string ganz = schreibeWbv("ganz.wbv", gut);
  ASSERT_TRUE(kopfJson(ganz));
  const std::string daten = inhalt(ganz);
  EXPECT_FALSE(kopfJson(pfad("fehlt.wbv")));
  EXPECT_FALSE(kopfJson(schreibe("kurz.wbv", daten.substr(0, 2516))));
  EXPECT_FALSE(kopfJson(schreibe("gekuerzt.wbv", daten.substr(0, daten.size() - 4))));
  EXPECT_FALSE(kopfJson(schreibe("fremd.wbs", daten)));  // a ".wbs" file carries another stamp
  EXPECT_FALSE(modul.KopfJson(nullptr));
}

}  // namespace
