// Loading by extension with its messages, the columns of a file, the
// catalogue lines of text files, and where solar noon falls for each format.
#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "plugins/wetterdateien/tests/wettertestdaten.h"

namespace {

using Wetterladen = WetterTest;

const char* const Schluss = "\r\nOEffnen Sie andere \r\nDatei uEber den  MenuEpunkt Klimadaten.";

TEST_F(Wetterladen, TellsWhyALoadFailed) {
  schreibe("wetter.txt", "irgendwas");
  TWbvKopf fremd = kopf();
  fremd.Ersteller = "Sonderversion";
  schreibeWbv("fremd.wbv", fremd);
  schreibe("GROSS.WET", "Ort\n49.8\n-9.95;-1\nm\n1\n1\nT;G\n1\t2\n");
  schreibe("kopf.try", "DWDTRY-FORMAT V1\nOrt: Hamburg Nord\n");
  struct Fall {
    const char* datei;
    int32_t ergebnis;
    const char* text;
  };
  const Fall faelle[] = {
      {"wetter.txt", 20, "Fehler in den Klimadaten"},
      {"fremd.wbv", 3,
       "Die ausgewaEhlten Klimadaten koEnnen in der vorhandenen\r\n Programmversion nicht geladen werden!"},
      {"GROSS.WET", 0, nullptr},
      {"fehlt.wet", 1, "Klimadaten nicht gefunden!"},
      {"fehlt.dat", 1, "Klimadaten nicht gefunden!"},
      {"fehlt.try", 2, "Die ausgewaEhlten klimatischen Daten enthalten nicht\r\nalle benoEtigten Informationen!"},
      {"kopf.try", 25, "Fehler in den Kopfzeilen der Meteonormdatei!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    meldungen.Meldungen.clear();
    TWetterKomp2 speicher;
    speicher.AnzahlSpalten = 1;
    speicher.Daten = {1, 2, 3};  // an earlier load is freed first
    EXPECT_EQ(speicher.LeseWetterdatei(pfad(f.datei), "T;G"), f.ergebnis);
    if (f.text == nullptr) {
      EXPECT_TRUE(meldungen.Meldungen.empty());
      EXPECT_EQ(speicher.Daten, (std::vector<float>{1, 2}));
      continue;
    }
    EXPECT_TRUE(speicher.Daten.empty());
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, f.text + ("\r\n" + pfad(f.datei)) + Schluss);
    EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
    EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, mbOKOnly);
  }
  // A binary file that cannot be read is told as code 20, and the error passes on.
  meldungen.Meldungen.clear();
  TWetterKomp2 speicher;
  EXPECT_THROW(speicher.LeseWetterdatei(pfad("fehlt.wbv"), "T"), QuelException);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Fehler in den Klimadaten\r\n" + pfad("fehlt.wbv") + Schluss);
}

TEST_F(Wetterladen, NamesTheColumnsOfAFile) {
  schreibe("titel.dat", "Ort\n49.48,9.57,275,1,-30\nx\nTa\tH_Gh\tFF\tRH  \n");
  schreibe("marke.wet", "Ort\n49.8\n-9.95;-1\na\n1\n8760\nT; G\n");
  schreibe("alt.wet", "Ort\n49.8\n-9.95;-1\n1\n8760\nT;\"G\"\n");
  schreibeWbv("binaer.wbv", kopf("T;G;F"));
  struct Fall {
    const char* datei;
    const char* spalten;
  };
  const Fall faelle[] = {
      {"titel.dat", "T;H_G;WGS;F"},                           // only "Gh" is replaced, "H_" stays
      {"marke.wet", "T;G"},                                   // line 7 after the marker line
      {"alt.wet", "T;G"},                                     // line 6 in the six-line layout
      {"binaer.wbv", "T;G;F"},      {"ohne.try", "T;G;WGS"},  // without opening the file
      {"fremd.xyz", "NIL"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    TWetterKomp2 speicher;
    EXPECT_EQ(speicher.SpaltenDerDatei(pfad(f.datei)), f.spalten);
  }
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  TWetterKomp2 speicher;
  EXPECT_EQ(speicher.SpaltenDerDatei(pfad("fehlt.wet")), "NIL");
  EXPECT_EQ(meldungen.Nachrichten, (std::vector<std::string>{"Datei nicht gefunden!"}));
}

TEST_F(Wetterladen, CatalogueLinesOfTextFilesShowSiteAndPosition) {
  const std::string wet = schreibe("wuerzburg.wet", "W\xFCrzburg\n49.8\n-9.95;-1\nm\n1\n8760\nT;G\n");
  const std::string alt = schreibe("alt.wet", "Alt\n49.8\n-9.95;-1\n1\n8760\nT;G\n");
  const std::string dat = schreibe("wuerzburg.dat", "W\xFCrz\tburg\n49.48,9.57,275,1,-30\nx\nTa\tGh\n");
  TryDatei tryDatei;
  tryDatei.stunden = 0;
  const std::string trj = schreibe("hamburg.try", tryDatei.text());
  const std::string kaputt = schreibe("kaputt.wet", "Kaputt\nnord\n-9.95;-1\nm\n1\n8760\nT;G\n");
  for (const std::string& datei : {wet, alt, dat, trj, kaputt}) setzeDateialter(datei);
  const std::string rest = "\t-\t-\t1355768924\t" + ordner.string() + "\t";
  TWetterKomp2 katalog;  // one store for every line, as the catalogue uses it
  EXPECT_EQ(katalog.KatalogZeileWetterdatei(wet),
            "Würzburg\t-\t-\t\t-\t-\t-\t-\t-\t -9.95\t 49.80\t     0" + rest + "wuerzburg.wet");
  EXPECT_EQ(katalog.KatalogZeileWetterdatei(kaputt), "");  // also right after a readable file
  EXPECT_EQ(katalog.KatalogZeileWetterdatei(alt),
            "Alt\t-\t-\t\t-\t-\t-\t-\t-\t -9.95\t 49.80\t     0" + rest + "alt.wet");
  EXPECT_EQ(katalog.KatalogZeileWetterdatei(dat),
            "Würzburg\t-\t-\t\t-\t-\t-\t-\t-\t -9.95\t 49.80\t     0" + rest + "wuerzburg.dat");
  EXPECT_EQ(katalog.KatalogZeileWetterdatei(trj),
            "Hamburg Fuhlsbuettel\t-\t-\t\t-\t-\t-\t-\t-\t -9.99\t-53.63\t     0" + rest + "hamburg.try");
  EXPECT_EQ(katalog.KatalogZeileWetterdatei(pfad("wetter.txt")), "");
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

// Every reader leaves longitude and time zone in the binary format's
// convention, so that Zeitkorrektur turns clock time into solar time alike
// for all formats: with the hour angle 15° x (t + Zeitkorrektur - 12) (the
// equation of time left out), the sun of a site at 9.95° E stands south at
// 12 + 1 - 9.95 / 15 = 12.337 h, 12:20 Central European Time. A ".dat" file
// whose minute offset is 0 instead of -30 places its hours half an hour
// later, so its solar noon falls on the clock at 11:50.
TEST_F(Wetterladen, SolarNoonFallsAtItsTrueTimeForEveryFormat) {
  TWetterKomp2 binaer;
  binaer.ErsteStunde = 1;
  binaer.LetzteStunde = 1;
  binaer.Zeitzone = -1;
  binaer.Breite = 49.8;
  binaer.Laenge = -9.95;
  binaer.AnzahlSpalten = 1;
  binaer.Daten = {0};
  binaer.SchreibeWbv(pfad("ort.wbv"), "T", WbvStempel);
  schreibe("ort.wet", "Ort\n49.8\n-9.95;-1\nm\n1\n1\nT\n0\n");
  schreibe("ort30.dat", DatDatei("49.48,9.57,275,1,-30", "Ta"));
  schreibe("ort0.dat", DatDatei("49.48,9.57,275,1,0", "Ta"));
  TryDatei tryDatei;
  tryDatei.kopf.replace(tryDatei.kopf.find("53.63 Grad Sued"), 15, "49.80 Grad Nord");
  tryDatei.kopf.replace(tryDatei.kopf.find("9.99"), 4, "9.95");
  schreibe("ort.try", tryDatei.text());

  const double mittagMez = 12.0 + 1.0 - 9.95 / 15.0;
  struct Fall {
    const char* datei;
    double mittag;  // clock time of solar noon [h]
  };
  const Fall faelle[] = {
      {"ort.wbv", mittagMez},        {"ort.wet", mittagMez}, {"ort30.dat", mittagMez},
      {"ort0.dat", mittagMez - 0.5}, {"ort.try", mittagMez},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    TWetterKomp2 speicher;
    ASSERT_EQ(speicher.LeseWetterdatei(pfad(f.datei), "T"), WetterGelesen);
    const double stundenwinkel = 15.0 * (f.mittag + speicher.Zeitkorrektur() - 12.0);  // [°]
    EXPECT_NEAR(stundenwinkel, 0.0, 1e-9);
    EXPECT_NEAR(speicher.Breite, 49.8, 1e-9);
  }
}

}  // namespace
