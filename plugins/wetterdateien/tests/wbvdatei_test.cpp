// Binary weather files: writing and reading back, the creator stamp, the
// columns, the time fields, headers that claim what the file cannot hold,
// the catalogue line and the changing of the design temperature.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "plugins/wetterdateien/tests/wettertestdaten.h"

namespace {

std::vector<uint8_t> bytesVon(const std::string& datei) { return LeseDateiBytes(datei, MaxWbvGroesse + 100); }

using WbvDatei = WetterTest;

TEST_F(WbvDatei, AFullYearWrittenReadsBackEqual) {
  TWetterKomp2 speicher;
  speicher.Standort = "Würzburg";
  speicher.ErsteStunde = 1;
  speicher.LetzteStunde = 8760;
  speicher.Zeitzone = -1;
  speicher.Breite = 49.8;
  speicher.Laenge = -9.95;
  speicher.Zeitverschiebung = speicher.Zeitkorrektur();
  speicher.Auslegungstemperatur = -12;
  speicher.AnzahlSpalten = 3;
  for (size_t i = 0; i < 8760; ++i)
    for (size_t c = 0; c < 3; ++c) speicher.Daten.push_back(wert(i, c));
  // A name ending in ".dat" is written ending in ".wbv", in the same folder.
  speicher.SchreibeWbv(pfad("wuerzburg.dat"), "T;G;WGS", WbvStempel);

  const std::string datei = pfad("wuerzburg.wbv");
  const std::vector<uint8_t> bytes = bytesVon(datei);
  ASSERT_EQ(bytes.size(), 107637u);  // 2,517 + 8,760 x 3 x 4
  const std::vector<uint8_t> stempel = {11, 'B', 0xFC, 'r', 'o', ' ', 'M', 'o', 'r', 'v', 'e', 'k'};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 256, bytes.begin() + 268), stempel);

  TWetterKomp2 gelesen;
  ASSERT_EQ(gelesen.LeseWbv(datei, "T;G;WGS"), WetterGelesen);
  EXPECT_EQ(gelesen.Daten, speicher.Daten);
  EXPECT_EQ(gelesen.Standort.str(), "Würzburg");
  EXPECT_EQ(gelesen.ErsteStunde, 1);
  EXPECT_EQ(gelesen.LetzteStunde, 8760);
  EXPECT_EQ(gelesen.Zeitzone, -1);  // from ZeitzoneGenau
  EXPECT_EQ(gelesen.Laenge, -9.95);
  EXPECT_EQ(gelesen.Auslegungstemperatur, -12);
  EXPECT_EQ(gelesen.Zeitverschiebung, speicher.Zeitverschiebung);
  EXPECT_EQ(+gelesen.Kopfkopie.Zeitzone, 0);  // not written (+: a copy of the packed field)
  EXPECT_EQ(gelesen.GibStunde(8760)[2], wert(8759, 2));
  EXPECT_THROW(gelesen.GibStunde(8761), std::out_of_range);
  EXPECT_THROW(gelesen.GibStunde(0), std::out_of_range);
}

TEST_F(WbvDatei, WritingRefusesColumnsThatDoNotDescribeTheRecords) {
  TWetterKomp2 speicher;
  speicher.ErsteStunde = 1;
  speicher.LetzteStunde = 2;
  speicher.AnzahlSpalten = 2;
  speicher.Daten = {1, 2, 3, 4};
  EXPECT_THROW(speicher.SchreibeWbv(pfad("a.wbv"), "T;G;WGS", WbvStempel), std::invalid_argument);
  speicher.LetzteStunde = 3;
  EXPECT_THROW(speicher.SchreibeWbv(pfad("a.wbv"), "T;G", WbvStempel), std::invalid_argument);
  EXPECT_FALSE(std::filesystem::exists(pfad("a.wbv")));
}

// Only the letters A to Z are compared without regard to case; the stamp
// expected follows the extension.
TEST_F(WbvDatei, RefusesFilesWhoseStampDoesNotFitTheExtension) {
  struct Fall {
    const char* name;
    std::string stempel;  // Windows-1252 bytes
    bool nullbytes;       // length byte 255, the rest zero
    int32_t lesen;
    const char* kopf;
    bool katalog;
  };
  const Fall faelle[] = {
      {"klein.wbv", "b\xFCro morvek", false, WetterGelesen, "T;G;WGS", true},
      {"gross.WBV", "B\xDCRO MORVEK", false, WetterFalscherStempel, "nil", false},
      {"null.wbv", "B\xFCro Morvek", true, WetterGelesen, "nil", true},
      {"sonder.wbs", "Sonderversion", false, WetterGelesen, "T;G;WGS", true},
      {"sonder.wbv", "Sonderversion", false, WetterFalscherStempel, "nil", false},
      {"anders.dat", "B\xFCro Morvek", false, WetterFalscherStempel, "nil", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWbvKopf k = kopf();
    std::memset(k.Ersteller.Zeichen, 0, sizeof k.Ersteller.Zeichen);
    std::memcpy(k.Ersteller.Zeichen, f.stempel.data(), f.stempel.size());
    k.Ersteller.Laenge = static_cast<uint8_t>(f.nullbytes ? 255 : f.stempel.size());
    const std::string datei = schreibeWbv(f.name, k);
    TWetterKomp2 speicher;
    EXPECT_EQ(speicher.LeseWbv(datei, "T;G;WGS"), f.lesen);
    EXPECT_EQ(speicher.LeseWbvKopf(datei), f.kopf);
    EXPECT_EQ(speicher.KatalogZeile(datei).empty(), !f.katalog);
    if (f.lesen != WetterGelesen) {  // the header is taken over, no record
      EXPECT_EQ(speicher.Standort.str(), "Würzburg");
      EXPECT_TRUE(speicher.Daten.empty());
    }
  }
}

TEST_F(WbvDatei, ReadsTheRequestedColumnsInTheRequestedOrder) {
  const std::string datei = schreibeWbv("drei.wbv", kopf("T;G;WGS"));
  TWetterKomp2 speicher;
  ASSERT_EQ(speicher.LeseWbv(datei, "g;t"), WetterGelesen);
  EXPECT_EQ(speicher.AnzahlSpalten, 2);
  EXPECT_EQ(speicher.Daten,
            (std::vector<float>{wert(0, 1), wert(0, 0), wert(1, 1), wert(1, 0), wert(2, 1), wert(2, 0)}));

  TWetterKomp2 ohneWind;
  EXPECT_EQ(ohneWind.LeseWbv(schreibeWbv("zwei.wbv", kopf("T;G")), "T;G;WGS"), WetterSpalteFehlt);
  EXPECT_EQ(ohneWind.ErsteStunde, 1);  // the header values stay
  EXPECT_TRUE(ohneWind.Daten.empty());
}

TEST_F(WbvDatei, TakesTheTimeZoneByTheRuleOfTheTimeFields) {
  struct Fall {
    const char* name;
    int32_t zeitbezug;
    uint8_t genauGueltig;
    uint8_t sonnenzeit;
    double zeitzone, korrektur;
  };
  // Zeitzone -2 in whole hours, ZeitzoneGenau -1.5, Laenge -9.95.
  const Fall faelle[] = {
      {"start of the hour takes the whole hours", 1, 1, 0, -2, -2 + 9.95 / 15},
      {"exact field valid", 0, 1, 0, -1.5, -1.5 + 9.95 / 15},
      {"exact field not valid", 0, 0, 0, -2, -2 + 9.95 / 15},
      {"solar time", 0, 1, 1, -1.5, 25},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWbvKopf k = kopf();
    k.Zeitzone = -2;
    k.ZeitzoneGenau = -1.5;
    k.Zeitbezug = f.zeitbezug;
    k.ZeitzoneGenauGueltig = f.genauGueltig;
    k.Sonnenzeit = f.sonnenzeit;
    TWetterKomp2 speicher;
    ASSERT_EQ(speicher.LeseWbv(schreibeWbv("zeit.wbv", k), "T"), WetterGelesen);
    EXPECT_EQ(speicher.Zeitzone, f.zeitzone);
    EXPECT_DOUBLE_EQ(speicher.Zeitkorrektur(), f.korrektur);
    EXPECT_EQ(speicher.Zeitbezug, f.zeitbezug);
  }
}

// What a header claims is checked before anything is allocated or copied.
TEST_F(WbvDatei, RefusesHeadersThatClaimWhatTheFileCannotHold) {
  struct Fall {
    const char* name;
    TWbvKopf kopf;
    std::optional<size_t> bytes;
    std::string spalten;  // requested
  };
  const std::string sechzehn = "A;B;C;D;E;F;G;H;I;J;K;L;M;N;O;P";
  TWbvKopf gross = kopf("T", 1, 8785);
  const Fall faelle[] = {
      {"16 columns", kopf(sechzehn), {}, "A"},
      {"last hour before the first", kopf("T;G;WGS", 5, 4), {}, "T"},
      {"more hours than a leap year", gross, {}, "T"},
      {"hour range overflowing", kopf("T", INT32_MIN, INT32_MAX), WbvKopfGroesse + 12, "T"},
      {"no column list", kopf(""), WbvKopfGroesse + 12, "T"},
      {"one record short", kopf(), WbvKopfGroesse + 24, "T"},
      {"one byte too many", kopf(), WbvKopfGroesse + 37, "T"},
      {"16 columns asked for", kopf(), {}, sechzehn},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = schreibeWbv("kopf.wbv", f.kopf, f.bytes);
    TWetterKomp2 speicher;
    EXPECT_EQ(speicher.LeseWbv(datei, f.spalten), WetterFehlerhaft);
    EXPECT_TRUE(speicher.Daten.empty());
    if (std::string(f.name) != "16 columns asked for") {
      EXPECT_EQ(speicher.KatalogZeile(datei), "");
    }
  }
  // Shorter than its header, or missing: the system's error.
  TWetterKomp2 speicher;
  EXPECT_THROW(speicher.LeseWbv(schreibeWbv("kurz.wbv", kopf(), 2516), "T"), QuelException);
  EXPECT_THROW(speicher.LeseWbvKopf(pfad("fehlt.wbv")), QuelException);
  EXPECT_EQ(speicher.KatalogZeile(pfad("fehlt.wbv")), "");
}

// The site name alone: an empty first field gives an empty name; a file one
// byte shorter than the header, or none at all, raises.
TEST_F(WbvDatei, TheSiteNameIsTheHeadersFirstFieldAndAShortFileRaises) {
  TWbvKopf leer = kopf("T;G;WGS", 1, 4);
  leer.Standort = "";
  TWetterKomp2 speicher;
  EXPECT_EQ(speicher.LiesOrtsname(schreibeWbv("leer.wbv", leer)), "");
  const std::string kurz = schreibe("kurz.wbv", std::string(WbvKopfGroesse - 1, '\0'));
  EXPECT_THROW(speicher.LiesOrtsname(kurz), QuelException);
  EXPECT_THROW(speicher.LiesOrtsname(pfad("fehlt.wbv")), QuelException);
}

// Random damage to the header (and the length) of a valid file: the readers
// answer with a code or the system's error, never anything else.
TEST_F(WbvDatei, DamagedHeadersNeverBreakTheReaders) {
  TWbvKopf gut = kopf("T;G;WGS", 1, 4);
  gut.Sonnenzeit = 1;
  const std::string vorlage = schreibeWbv("vorlage.wbv", gut);
  const std::vector<uint8_t> original = bytesVon(vorlage);
  std::mt19937 zufall(20240611);
  for (int runde = 0; runde < 400; ++runde) {
    std::vector<uint8_t> bytes = original;
    const int aenderungen = 1 + static_cast<int>(zufall() % 8);
    for (int i = 0; i < aenderungen; ++i) {
      // Mostly the length bytes and numbers of the first 960 bytes.
      const size_t stelle = zufall() % 4 ? zufall() % 960 : zufall() % bytes.size();
      bytes[stelle] = static_cast<uint8_t>(zufall());
    }
    if (zufall() % 5 == 0) bytes.resize(zufall() % bytes.size());
    const std::string datei =
        schreibe(runde % 2 ? "zufall.wbv" : "zufall.wbs", std::string(bytes.begin(), bytes.end()));
    TWetterKomp2 speicher;
    try {
      const int32_t code = speicher.LeseWbv(datei, "T;G;WGS");
      EXPECT_TRUE(code == 0 || code == 2 || code == 3 || code == 20) << code;
      if (code == 0) {
        EXPECT_EQ(speicher.AnzahlDatensaetze(), speicher.LetzteStunde - speicher.ErsteStunde + 1);
      }
      speicher.LeseWbvKopf(datei);
    } catch (const QuelException&) {
      EXPECT_LT(bytes.size(), WbvKopfGroesse);
    }
    speicher.KatalogZeile(datei);
  }
}

TEST_F(WbvDatei, CatalogueLineShowsTheHeaderInFixedColumns) {
  TWbvKopf k = kopf();
  k.Standort = "W\"ürz\tburg";
  k.PLZ = "97070";
  k.Landeszeichen = "DEU";
  k.Bundesland = "Bayern";
  k.Einstrahlung = 1123456;
  k.Mitteltemperatur = 9.126;
  k.Mittelwind = 3.5;
  k.Auslegungstemperatur = -12;
  k.Hoehe = 177.4;
  k.Beginn = 33239;  // 1 January 1991
  k.Ende = 37986;    // 31 December 2003
  k.Quelle = "DWD";
  const std::string datei = schreibeWbv("voll.wbv", k);
  setzeDateialter(datei);
  TWetterKomp2 speicher;
  EXPECT_EQ(speicher.KatalogZeile(datei),
            "Würzburg\t97070\tDEU\t\tBayern\t 1123.46\t    9.13\t    3.50\t  -12.00\t -9.95\t 49.80\t   177\t"
            "1991-2003\tDWD\t1355768924\t" +
                ordner.string() + "\tvoll.wbv");

  // Without postal code, source, irradiation and wind; the period in one year.
  k = kopf();
  k.Beginn = 33239;
  k.Ende = 33600;
  const std::string karg = schreibeWbv("karg.wbv", k);
  setzeDateialter(karg);
  EXPECT_EQ(speicher.KatalogZeile(karg),
            "Würzburg\t-\t\t\t\t-\t    0.00\t-\t    0.00\t -9.95\t 49.80\t     0\t"
            "1991\t-\t1355768924\t" +
                ordner.string() + "\tkarg.wbv");
  // A file no longer than its header has no line.
  EXPECT_EQ(speicher.KatalogZeile(schreibeWbv("leer.wbv", kopf(), WbvKopfGroesse)), "");
}

TEST_F(WbvDatei, TheDesignTemperatureIsPatchedAloneAndReadOnlyFilesAreReported) {
  TWbvKopf k = kopf();
  k.Zeitbezug = 1;
  k.Zeitzone = -1;
  k.Quelle = "PVGIS";
  k.Hoehe = 300;
  const std::string datei = schreibeWbv("patch.wbv", k);
  const std::vector<uint8_t> vorher = bytesVon(datei);

  SchreibeWbvAuslegungstemperatur(datei, -14.5);
  std::vector<uint8_t> nachher = bytesVon(datei);
  ASSERT_EQ(nachher.size(), vorher.size());
  double temperatur = 0;
  std::memcpy(&temperatur, nachher.data() + 805, 8);
  EXPECT_EQ(temperatur, -14.5);
  std::memset(nachher.data() + 805, 0, 8);
  EXPECT_EQ(nachher, vorher);  // every other byte, the time convention included

  ::chmod(datei.c_str(), 0444);
  try {
    SchreibeWbvAuslegungstemperatur(datei, 3);
    ADD_FAILURE() << "a read-only file was changed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("schreibgeschuEtzt"), std::string::npos) << e.what();
  }
  std::memcpy(&temperatur, bytesVon(datei).data() + 805, 8);
  EXPECT_EQ(temperatur, -14.5);

  // A damaged file or a foreign stamp is left alone.
  EXPECT_THROW(SchreibeWbvAuslegungstemperatur(schreibeWbv("kaputt.wbv", kopf(), WbvKopfGroesse + 5), 3),
               QuelException);
  EXPECT_THROW(SchreibeWbvAuslegungstemperatur(schreibeWbv("fremd.wbs", kopf()), 3), QuelException);
  EXPECT_THROW(SchreibeWbvAuslegungstemperatur(pfad("fehlt.wbv"), 3), QuelException);
}

}  // namespace
