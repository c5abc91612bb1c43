// Text weather files: numbers with either decimal point, the ".wet" and
// ".dat" headers, and the hour lines.
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/wetterdateien/tests/wettertestdaten.h"

namespace {

using TextWetter = WetterTest;

// A ".wet" file: the header lines given, then one line per hour whose
// fields are the hour number, the hour number + 0.5 and the hour number x 2.
std::string wetDatei(const std::string& laenge, const std::string& marke, int erste, int letzte) {
  std::string text = "W\xFCrzburg\n49.8\n" + laenge + "\n" + marke + "\n" + std::to_string(erste) + "\n" +
                     std::to_string(letzte) + "\nT;G;WGS\n";
  for (int h = erste; h <= letzte; ++h)
    text += std::to_string(h) + "\t" + std::to_string(h) + ".5\t" + std::to_string(2 * h) + "\r\n";
  return text;
}

TEST(ZahlAusText, ReadsEitherDecimalPoint) {
  struct Fall {
    const char* text;
    double wert;
    int32_t fehler;
  };
  const Fall faelle[] = {
      {"12,5", 12.5, 0},  {"12.5", 12.5, 0}, {"5,", 5, 0},   {"-3e2", -300, 0}, {"  7", 7, 0},
      {"1,234.5", 0, 20}, {"abc", 0, 20},    {"   ", 0, 20}, {"12.5 ", 0, 20},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    int32_t fehler = -1;
    EXPECT_EQ(ZahlAusText(f.text, fehler), f.wert);
    EXPECT_EQ(fehler, f.fehler);
  }
  int32_t fehler = 0;
  EXPECT_THROW(ZahlAusText("", fehler), std::invalid_argument);
}

TEST_F(TextWetter, WetHeaderTakesLongitudeTimeZoneAndSolarTimeMarker) {
  struct Fall {
    const char* name;
    const char* zeile3;
    const char* zeile4;
    int32_t ergebnis;
    double laenge, zeitzone;
    uint8_t sonnenzeit;
    double zeitverschiebung;
  };
  const Fall faelle[] = {
      {"solar time", "9.95;-1", "a", 0, 9.95, -1, 1, 25},
      {"standard time, blanks and quotes cleaned", " \"-9,95\" ; -1", "m", 0, -9.95, -1, 0, -1 + 9.95 / 15},
      {"time zone followed by more", "9.95;-1;a", "a", 20, 9.95, 0, 0, 0},
      {"time zone missing", "9.95;", "a", 20, 9.95, 0, 0, 0},
      {"longitude no number", "x;-1", "a", 20, 0, 0, 0, 0},
      {"no longitude text yet", "9.95", "a", 1, 0, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = schreibe("kopf.wet", wetDatei(f.zeile3, f.zeile4, 1, 2));
    TWetterKomp2 speicher;
    std::string titel;
    ASSERT_EQ(speicher.LeseWetKopf(datei, titel), f.ergebnis);
    EXPECT_EQ(speicher.Breite, 49.8);
    if (f.ergebnis != 0) continue;
    EXPECT_EQ(speicher.Laenge, f.laenge);
    EXPECT_EQ(speicher.Zeitzone, f.zeitzone);
    EXPECT_EQ(speicher.Sonnenzeit, f.sonnenzeit);
    EXPECT_DOUBLE_EQ(speicher.Zeitverschiebung, f.zeitverschiebung);
    EXPECT_EQ(titel, "T;G;WGS");
    EXPECT_EQ(speicher.Standort.str(), "Würzburg");
  }
}

TEST_F(TextWetter, WetReadsOneRecordPerHourFromLineEight) {
  const std::string datei = schreibe("jahr.wet", wetDatei("-9.95;-1", "m", 1, 8760));
  TWetterKomp2 speicher;
  ASSERT_EQ(speicher.LeseTextWetterdatei(datei, "wgs;T", false, false), WetterGelesen);
  ASSERT_EQ(speicher.AnzahlDatensaetze(), 8760);
  EXPECT_EQ(speicher.GibStunde(1)[0], 2);
  EXPECT_EQ(speicher.GibStunde(1)[1], 1);
  EXPECT_EQ(speicher.GibStunde(8760)[0], 17520);
  EXPECT_EQ(speicher.GibStunde(8760)[1], 8760);
}

TEST_F(TextWetter, HourLinesAreReadOrRefusedAsTheirFieldsAre) {
  struct Fall {
    const char* name;
    std::string stunden;  // the hour lines of hours 1 and 2
    int32_t ergebnis;
    std::vector<float> daten;
  };
  const Fall faelle[] = {
      {"comma and point alike", "1\t12,5\n2\t12.5\n", 0, {12.5f, 12.5f}},
      {"blanks removed", "1\t 1 2.5\n2\t-3\n", 0, {12.5f, -3}},
      {"letters", "1\t12.5\n2\tabc\n", 20, {12.5f, 0}},
      {"a field missing", "1\t12.5\n2\n", 1, {12.5f, 0}},
      {"the file ends early", "1\t12.5\n", 1, {12.5f, 0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = schreibe("zwei.wet", "Ort\n49.8\n-9.95;-1\nm\n1\n2\nNr;T\n" + f.stunden);
    TWetterKomp2 speicher;
    EXPECT_EQ(speicher.LeseTextWetterdatei(datei, "T", false, false), f.ergebnis);
    EXPECT_EQ(speicher.Daten, f.daten);  // what was read before a failure stays
  }
  // A header claiming more hours than a leap year has is refused before
  // anything is read; a missing title gives 2.
  TWetterKomp2 speicher;
  EXPECT_EQ(speicher.LeseTextWetterdatei(schreibe("lang.wet", wetDatei("-9.95;-1", "m", 1, 8785)), "T", false, false),
            WetterFehlerhaft);
  EXPECT_EQ(speicher.LeseTextWetterdatei(schreibe("kurz.wet", wetDatei("-9.95;-1", "m", 1, 2)), "F", false, false),
            WetterSpalteFehlt);
  EXPECT_EQ(speicher.LeseTextWetterdatei(pfad("fehlt.wet"), "T", false, false), WetterNichtLesbar);
}

// Latitude and longitude as degrees.minutes, longitude east positive and the
// time zone as UTC offset in the file; west positive and negated in the store.
TEST_F(TextWetter, DatHeaderConvertsPositionAndTimeZone) {
  struct Fall {
    const char* zeile2;
    int32_t ergebnis;
    double zeitzone;
  };
  const Fall faelle[] = {
      {"49.48,9.57,275,1,0", 0, -0.5},  // minute offset 0: the hours move by half an hour
      {"49.48,9.57,275,1,-30", 0, -1},  // the offset the weather-file writer asks for
      {"49.48,9.57,275,1,", 0, -1},     // none given counts as -30
      {"\"49.48\", 9.57, 275, 1, -30", 0, -1},
      {"49.48,9.57,275,1,x", 20, 0},
      {"49.48,9.57,275,,0", 20, 0},  // an empty time zone
      {"49.48,abc,275,1,0", 20, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile2);
    const std::string datei = schreibe("kopf.dat", "Wuerzburg\n" + std::string(f.zeile2) + "\nx\nTa\tGh\n");
    TWetterKomp2 speicher;
    std::string titel;
    ASSERT_EQ(speicher.LeseDatKopf(datei, titel), f.ergebnis);
    if (f.ergebnis != 0) continue;
    EXPECT_NEAR(speicher.Breite, 49.8, 1e-12);
    EXPECT_NEAR(speicher.Laenge, -9.95, 1e-12);
    EXPECT_DOUBLE_EQ(speicher.Zeitzone, f.zeitzone);
    EXPECT_NEAR(speicher.Zeitverschiebung, -1 + 9.95 / 15, 1e-12);  // with the whole-hour zone
    EXPECT_EQ(speicher.ErsteStunde, 1);
    EXPECT_EQ(speicher.LetzteStunde, 8760);
    EXPECT_EQ(titel, "T\tG");
  }
}

TEST_F(TextWetter, DatTitlesBecomeTheSystemsColumns) {
  const std::string datei = schreibe("jahr.dat", DatDatei("49.48,9.57,275,1,-30", "m\tRH\tH_Gh\t\"Ta\"\tFF"));
  TWetterKomp2 speicher;
  ASSERT_EQ(speicher.LeseTextWetterdatei(datei, "T;G;WGS;F", false, true), WetterGelesen);
  ASSERT_EQ(speicher.AnzahlDatensaetze(), 8760);
  EXPECT_EQ(std::vector<float>(speicher.GibStunde(1), speicher.GibStunde(1) + 4),
            (std::vector<float>{1.75f, 1.5f, 1.100f, 1.25f}));

  TWetterKomp2 nil;
  ASSERT_EQ(nil.LeseTextWetterdatei(datei, "nil", false, true), WetterGelesen);
  EXPECT_EQ(nil.AnzahlSpalten, 3);
  EXPECT_EQ(nil.GibStunde(8760)[0], 8760.75f);
}

}  // namespace
