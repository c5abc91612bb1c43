/*
 * Checks the free functions that plug-ins share: text pieces, calendar and row stamps, system ids,
 * result records, error records, units and the code page. Many tests run a table of cases and name
 * the failing row through a trace. Number formats, paths and the translation language are settings
 * shared by the whole program, so tests that change them save the old values first and put them
 * back at the end. The unit and code page tests write their own input files into the fixture's
 * folder.
 */
#include "plugins/basis/pluginfunktionen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/testordner.h"

namespace {

TEST(Textfelder, JoinLists) {
  // The separator follows each element, the last one too, so an empty list gives an empty text.
  EXPECT_EQ(VerbindeListe({"a", "b"}, '|'), "a|b|");
  EXPECT_EQ(VerbindeListe({}, '|'), "");
}

TEST(Textfelder, ReadANumberFromAPieceOfText) {
  struct Fall {
    const char* text;
    int32_t von, anzahl;
    bool ok;
    double zahl;  // 99 = left untouched
  };
  // Positions count from 1: four characters from 3 in "ab12.5cd" are "12.5". A piece that does not
  // lie within the text, or has no length, leaves the number untouched; a piece that is there but
  // is no number sets it to 0. Both return false.
  const Fall faelle[] = {
      {"123.5", 1, 5, true, 123.5},   {"123.5", 1, 6, false, 99},  // text too short
      {"ab12.5cd", 3, 4, true, 12.5}, {"x  7 y", 2, 4, true, 7},   // blanks around the number
      {"12,5", 1, 4, false, 0},                                    // a comma is no decimal separator here
      {"", 1, 1, false, 99},          {"123", 0, 2, false, 99},   {"123", 1, 0, false, 99},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.text) + " " + std::to_string(f.von) + "/" + std::to_string(f.anzahl));
    double zahl = 99;
    EXPECT_EQ(ZahlAusTextstueck(f.text, f.von, f.anzahl, zahl), f.ok);
    EXPECT_EQ(zahl, f.zahl);
  }
}

TEST(Kalender, NamesWeekdaysModuloSeven) {
  std::string text;
  getWochentagKurz(0, text);
  EXPECT_EQ(text, "Mo");
  getWochentagKurz(13, text);
  EXPECT_EQ(text, "So");
  // In C++ -1 % 7 is -1, so a bare remainder is not enough: the index has to wrap round to 6, as
  // 13 does.
  getWochentagKurz(-1, text);
  EXPECT_EQ(text, "So");
}

TEST(Kalender, SummerRunsFromSixteenthOfAprilToFifteenthOfOctober) {
  struct Fall {
    int32_t tag, monat, stunde, minute;
    bool sommer;
  };
  // The start is exclusive: midnight at the beginning of 16 April is still outside, one minute
  // later is inside.
  const Fall faelle[] = {
      {16, 4, 0, 0, false}, {16, 4, 0, 1, true}, {15, 10, 23, 59, true}, {16, 10, 0, 0, false}, {1, 1, 0, 0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.tag) + "." + std::to_string(f.monat) + ". " + std::to_string(f.stunde) + ":" +
                 std::to_string(f.minute));
    TSimZeit zeit;
    SetzeZeit(f.tag, f.monat, f.stunde, f.minute, 6, zeit);
    // The counter handed over is the one in the record after SetzeZeit, so that call has to come
    // first.
    SetzeMinute(zeit.Zaehler, zeit);
    EXPECT_EQ(IstSommerzeitraum(zeit), f.sommer);
  }
}

// The rows are files: the user's file format, whatever the screens show.
TEST(Kalender, StampsResultRowsInTheUsersFormat) {
  // Both formats are kept for the end of the test. The screen format is set to the opposite of the
  // file format, so a stamp made with the wrong one would show.
  const TZahlenformat vorher = Dateizahlenformat(), gezeigt = Zahlenformat();
  SetzeDateizahlenformat(TZahlenformat::Deutsch());
  SetzeZahlenformat(TZahlenformat::Englisch());
  struct Fall {
    const char* name;
    int32_t tag, monat, stunde, minute, schritt, intervall, k;
    const char* erwartet;
  };
  // The stamp is the record's time plus one step plus (k - 1) intervals. The second row gives 0:00
  // + 6 + 1 · 60 minutes = 01:06, and k = 0 with equal step and interval gives the record's own
  // time.
  const Fall faelle[] = {
      {"first row of the year", 1, 1, 0, 0, 6, 6, 0, "01.01.1998\t00:00:00"},
      {"second hourly row of a 6-minute step", 1, 1, 0, 0, 6, 60, 2, "01.01.1998\t01:06:00"},
      {"a step in summer", 15, 7, 13, 54, 6, 6, 1, "15.07.1998\t14:00:00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSimZeit zeit;
    SetzeZeit(f.tag, f.monat, f.stunde, f.minute, f.schritt, zeit);
    SetzeMinute(zeit.Zaehler, zeit);
    EXPECT_EQ(ZeilenZeitText(zeit, f.intervall, f.k), f.erwartet);
  }
  // The two formats change places: the file format now puts the month first and drops the leading
  // zeros.
  SetzeDateizahlenformat(TZahlenformat::Englisch());
  SetzeZahlenformat(TZahlenformat::Deutsch());
  TSimZeit zeit;
  SetzeZeit(2, 3, 7, 0, 6, zeit);
  EXPECT_EQ(ZeilenZeitText(zeit, 6, 1), "3/2/1998\t7:06:00");
  SetzeDateizahlenformat(vorher);
  SetzeZahlenformat(gezeigt);
}

// The kept texts of a run's stamps are those of ZeitstempelText: a stamp
// before the record's day, across midnight, and a time of day met again
// on another day.
TEST(Kalender, KeptRowStampsAreTheStampsOfTheRecord) {
  const TZahlenformat vorher = Dateizahlenformat();
  SetzeDateizahlenformat(TZahlenformat::Deutsch());
  struct Fall {
    int32_t tag, monat, stunde, minute, minuten;
  };
  // Negative offsets reach back over midnight: 13:54 less 1434 minutes (23 h 54 min) is 14:00 on
  // the day before. The last row of December runs into the next year.
  const Fall faelle[] = {{1, 1, 0, 6, -6}, {1, 1, 0, 6, 0},     {2, 1, 0, 0, -60},      {1, 1, 23, 54, 6},
                         {2, 1, 0, 54, 6}, {31, 12, 23, 54, 6}, {15, 7, 13, 54, -1434}, {15, 7, 0, 6, 0}};
  // One object serves all the rows, so a text kept from an earlier row would show up if it were
  // reused for the wrong day or time.
  TZeitstempel stempel;
  for (const Fall& f : faelle) {
    TSimZeit zeit;
    SetzeZeit(f.tag, f.monat, f.stunde, f.minute, 6, zeit);
    SetzeMinute(zeit.Zaehler, zeit);
    // The x shows that the stamp is appended and the line's earlier content kept.
    std::string zeile = "x";
    stempel.HaengeAn(zeile, zeit, f.minuten);
    EXPECT_EQ(zeile, "x" + ZeitstempelText(zeit, f.minuten))
        << f.tag << "." << f.monat << " " << f.stunde << ":" << f.minute << " + " << f.minuten;
  }
  SetzeDateizahlenformat(vorher);
}

TEST(Anlagentypen, KnowsTheIdsOfTheTableExactly) {
  EXPECT_TRUE(IstAnlagentypKennung("A1.1"));
  EXPECT_FALSE(IstAnlagentypKennung("a1.1"));
  EXPECT_FALSE(IstAnlagentypKennung("BRA A7 a"));  // an alternative id, no row
  EXPECT_FALSE(IstAnlagentypKennung(""));
}

TEST(Ergebnisse, ChecksTheKindOfAResult) {
  struct Fall {
    int32_t art;
    int erwartet;  // 1 true, 0 false, -1 exception
  };
  // Unknown kinds lie inside the range as well as outside it: 4 or 24 throws just like 36 or -1,
  // so a check of the bounds alone would not do.
  const Fall faelle[] = {{2, 1},   {9, 1},   {34, 1},  {7, 0},   {0, 0},   {35, 0},  {23, 0},   {4, -1},
                         {11, -1}, {18, -1}, {21, -1}, {24, -1}, {33, -1}, {36, -1}, {255, -1}, {-1, -1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art);
    if (f.erwartet < 0) {
      // Caught by hand because the message, with the number of the kind, is checked too.
      try {
        PruefeErgebnisart(f.art);
        ADD_FAILURE() << "no exception";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unbekannter Ergebnistyp: " + std::to_string(f.art));
      }
    } else {
      EXPECT_EQ(PruefeErgebnisart(f.art), f.erwartet == 1);
    }
  }
}

TEST(Ergebnisse, AppendsAClearedRecordAndGivesItsIndex) {
  TErgrecListe liste;
  // A record is already there, so the expected index 1 can be told from a constant 0.
  liste.push_back(std::make_unique<Ergrec>());
  EXPECT_EQ(fuegeErgebnisHinzu(liste, 2, ErgrecImmerAusgeben, "Energie Kollektorkreis", "E-KK", 7), 1);
  ASSERT_EQ(liste.size(), 2u);
  const Ergrec& e = *liste[1];
  EXPECT_EQ(e.Langname.str(), "Energie Kollektorkreis");
  EXPECT_EQ(e.Kurzname.str(), "E-KK");
  EXPECT_TRUE(e.Text.leer());
  EXPECT_EQ(e.Einheit, 2);
  EXPECT_EQ(e.Bilanzkategorie, 7);
  EXPECT_EQ(e.Ausgabe, ErgrecImmerAusgeben);
  EXPECT_EQ(e.Wert, 0.0);
  EXPECT_EQ(e.Monat[11], 0.0);
  EXPECT_EQ(e.Jahr2, 0.0);
  EXPECT_EQ(e.Woche2[52], 0.0);

  EXPECT_THROW(fuegeErgebnisHinzu(liste, 11, ErgrecAusgeben, "Masse", "m", 0), std::runtime_error);
  // The kind is refused before anything is appended, so the list keeps its two records.
  EXPECT_EQ(liste.size(), 2u);
}

TEST(Ergebnisse, NamesFuelSavingsAsCompositeTexts) {
  std::string lang, kurz;
  getEinsparungNamen("HeizoEl", lang, kurz);
  EXPECT_EQ(lang, "Einsparung | |HeizoEl");
  EXPECT_EQ(kurz, "Einsp. | |HeizoEl");
  // The limit of 255 holds for the whole composite text, prefix included, not for the fuel's name
  // alone.
  getEinsparungNamen(std::string(300, 'x'), lang, kurz);
  EXPECT_EQ(lang.size(), 255u);
  EXPECT_EQ(kurz.size(), 255u);
}

TEST(Fehlersatz, IsClearedToNoError) {
  TErrorRec fehler{42, "Meldung", "a", "b", 7};
  leereFehlersatz(fehler);
  EXPECT_EQ(fehler.Nummer, 0);
  EXPECT_TRUE(fehler.Meldung.empty() && fehler.Name1.empty() && fehler.Name2.empty());
  EXPECT_EQ(fehler.Wert, -1);
}

// The units table of the user, written by the test: temperatures show in
// degrees Fahrenheit, energy in kWh.
class ErgebnisartEinheitTest : public TestMitOrdner {
 protected:
  // The base class goes first, because the new path is built from its folder.
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_einheitenpfad = Pfade().Einheitenpfad;
    Pfade().Einheitenpfad = ordner.string() + "/";
    // In each group the tests expect the unit of the row marked x. The Fahrenheit row holds 5/9
    // and -32 · 5/9: 212 · 0.5556 - 17.78 = 100.
    schreibe("einheiten.txt",
             "G\tEnergie\n"
             "F\tEth\tEnergie\t4\t0\n"
             "x\tkWh\t3600000\t0\n"
             "F\tT\tTemperatur\t6\t0\n"
             "e\tGGGC\t1\t0\nx\tGGGF\t0.5555555555555556\t-17.77777777777778\n"
             "F\tLiter\tVolumen\t4\t0\n"
             "x\tl\t0.001\t0\ne\tmQUUU\t1\t0\n");
  }
  void TearDown() override {
    Pfade().Einheitenpfad = m_einheitenpfad;
    TestMitOrdner::TearDown();
  }

 private:
  std::string m_einheitenpfad;
};

TEST_F(ErgebnisartEinheitTest, TakesTheUsersUnitOrTheKindsOwnSymbol) {
  struct Fall {
    const char* name;
    const char* groesse;
    int32_t art;
    const char* erwartet;
  };
  // A named quantity is looked up before the kind: "Eth" gives kWh although kind 0 alone means a
  // temperature. Kinds outside the table give an empty text here, where PruefeErgebnisart throws.
  const Fall faelle[] = {
      {"a key wins over the kind", "Eth", 0, "kWh"},
      {"temperature kind in the user's unit", "", 0, "GGGF"},
      {"ratio of temperatures keeps its kind's quantity", "", 17, "GGGF"},
      {"pseudo quantity: the kind's symbol", "", 8, "mQUUU/s"},
      {"litres in the user's volume unit", "", 7, "l"},
      {"a gas saving in its own cubic metres, as the report shows it", "", 9, "mQUUU"},
      {"pseudo in lower case too", "", 18, "Dummy"},
      {"percent", "", 12, "PrCent"},
      {"ratio kind 5", "", 5, "/"},
      {"blanks of the symbol stay", "", 35, " - "},
      {"kind without quantity", "", 19, ""},
      {"kind beyond the table", "", 36, ""},
      {"negative kind", "", -1, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(ErgebnisartEinheit(f.groesse, f.art), f.erwartet);
  }
}

TEST_F(ErgebnisartEinheitTest, ReadsTheCodePageOfTheLanguage) {
  const std::string programmpfad = Pfade().Programmpfad;
  const std::string sprache = Uebersetzungssprache();
  Pfade().Programmpfad = ordner.string() + "/";
  SetzeUebersetzungssprache("deu");
  EXPECT_EQ(LeseZeichensatz(), 1);  // no file
  schreibe("langCodepage.ini", "[deu]\nmy_Charset=238\n[eng]\n");
  EXPECT_EQ(LeseZeichensatz(), 238);
  // The section for this language is empty, so the result is the default 1 and not the 238 of the
  // section above it.
  SetzeUebersetzungssprache("eng");
  EXPECT_EQ(LeseZeichensatz(), 1);  // no key
  SetzeUebersetzungssprache(sprache);
  Pfade().Programmpfad = programmpfad;
}

}  // namespace
