// From the measured file to hourly values: placing a dataset in the year
// table, reading its series and converting them per hour.
#include <gtest/gtest.h>

#include <string>

#include "app/messdaten/messdatei.h"
#include "app/messdaten/messdatenbeschreibung.h"
#include "app/messdaten/platzierung.h"
#include "app/messdaten/stundenwerte.h"
#include "foundation/tests/testordner.h"

namespace {

// The helpers follow the program's own path: a description, a file placed into the year table, the
// series read from it, and the hourly values. tabelleMit skips the file and fills the cells
// directly, for tests that concern only reading and converting.
class Umrechnung : public TestMitOrdner {
 protected:
  // A description of one dataset in column `spalte` of a ';'-separated file
  // with one header line, starting on the date at the interval's index.
  static TMessdatenbeschreibung beschreibung(double beginn, int32_t intervall = 0, int32_t spalte = 1) {
    TMessdatenbeschreibung b = NeueMessdatenbeschreibung();
    b.Trennzeichen = ';';
    b.Dezimaltrenner = '.';
    b.Messbeginn = beginn;
    // This is an index into the list of intervals, not minutes: in these tests 0 gives one row per
    // hour, 3 four rows and 6 ten rows.
    b.Messintervall = intervall;
    b.AnzahlDatensaetze = 1;
    b.Datensaetze[0].Name = "Aussentemperatur";
    b.Datensaetze[0].Spalte = spalte;
    b.Datensaetze[0].Einheiten = Einheitensatz(2);
    return b;
  }
  // The year table of the description with the dataset placed from the text.
  TJahrestabelle platziert(const TMessdatenbeschreibung& b, const std::string& inhalt) {
    // The table's size follows from the description, so year and interval must be set before this
    // point; changing them in the description afterwards would no longer match the rows.
    TJahrestabelle tabelle(Messjahr(b), IntervallMinuten(b), b.AnzahlDatensaetze);
    const TMessdatei datei(schreibe("messung.txt", inhalt));
    for (int32_t d = 0; d < b.AnzahlDatensaetze; ++d) EXPECT_TRUE(PlatziereDatensatz(tabelle, d, datei, b));
    return tabelle;
  }
  // The hourly values of the table's datasets.
  static TMessreihen stundenwerte(const TJahrestabelle& tabelle, const TMessdatenbeschreibung& b) {
    TMessreihen reihen;
    EXPECT_TRUE(LiesMessreihen(tabelle, b, reihen));
    return BerechneStundenwerte(reihen, b);
  }
  // The table of the description with the texts from its first row on.
  static TJahrestabelle tabelleMit(const TMessdatenbeschreibung& b, std::initializer_list<const char*> texte) {
    TJahrestabelle tabelle(Messjahr(b), IntervallMinuten(b), 1);
    int32_t zeile = 0;
    // Row 0 is the first interval of 1 January, and rows beyond the given texts stay empty, which
    // later counts as errors.
    for (const char* text : texte) tabelle.Setze(zeile++, 0, text);
    return tabelle;
  }
};

const double Jahr2003 = Jahresanfang(2003);
// Dates count in days, so 31 + 28 + 14 = 73 whole days lie before 15 March in a common year.
const double Maerz15 = Jahr2003 + 31 + 28 + 14;  // 15 March 2003 00:00

// The unit set of the code with the named unit selected.
TMesswertEinheiten einheit(int32_t code, const char* name) {
  TMesswertEinheiten satz = Einheitensatz(code);
  for (int32_t i = 0; i < MaxMesswertEinheiten; ++i)
    if (satz.Namen[i].str() == name) satz.Einheitenindex = i;
  return satz;
}

}  // namespace

TEST_F(Umrechnung, AStartOnFifteenthOfMarchPlacesTheFirstValueAtMidnight) {
  // The time of day of the start does not count.
  TMessdatenbeschreibung b = beschreibung(Maerz15 + 0.5, 0, 2);
  b.Datensaetze[0].Offset = 5.0;
  const TJahrestabelle tabelle = platziert(b, "Zeit;T\r\n12:00;1.5\r\n13:00;2.5\r\n");
  // With hourly rows the first value belongs in row 73 * 24 = 1752; the header line takes no row.
  const int32_t erste = (31 + 28 + 14) * 24;
  EXPECT_EQ(tabelle.Text(erste - 1, 0), "");
  EXPECT_EQ(tabelle.Text(erste, 0), "1.5");
  EXPECT_EQ(tabelle.Text(erste + 1, 0), "2.5");
  EXPECT_EQ(tabelle.Text(erste + 2, 0), "");

  // The empty hours before are errors, or the offset alone when errors count as zero.
  const struct {
    TFehlerbehandlung behandlung;
    double vorher;
  } faelle[] = {{FehlerNullsetzen, 5.0}, {FehlerGanzeStunde, MesswertFehlt}, {FehlerAusRestDerStunde, MesswertFehlt}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.behandlung);
    b.Fehlerbehandlung = f.behandlung;
    const TMessreihen stunden = stundenwerte(tabelle, b);
    ASSERT_EQ(stunden.at(0).size(), 8760u);
    EXPECT_EQ(stunden[0][0], f.vorher);
    EXPECT_EQ(stunden[0][static_cast<size_t>(erste - 1)], f.vorher);
    // A valid hour is the same under all three ways of handling errors: 1.5 plus the offset 5.0
    // gives 6.5.
    EXPECT_DOUBLE_EQ(stunden[0][static_cast<size_t>(erste)], 6.5);
  }
}

// Placing rewrites the file's decimal point to the comma of the German format, as plain character
// replacement: "x.y" becomes "x,y" although it is no number. Blanks around a field go, and a line
// without the wanted field leaves its cell empty.
TEST_F(Umrechnung, PlacingTakesTheFieldOrTheCharactersAndTheUsersDecimalSeparator) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  TMessdatenbeschreibung b = beschreibung(Jahr2003, 0, 2);
  b.MitFehlercode = 1;
  // The code differs from the file's "-99.9e0" in letter case, and the cell must still be
  // recognised and keep its point; with a comma it would no longer match the code when the series
  // is read.
  b.Fehlercode = "-99.9E0";
  const TJahrestabelle getrennt = platziert(b, "kopf\r\n1; 1.5 \r\n2;-99.9e0\r\n3\r\n4;x.y\r\n");
  const char* erwartet[] = {"1,5", "-99.9e0", "", "x,y"};  // the error code stays as it is
  for (int32_t z = 0; z < 4; ++z) EXPECT_EQ(getrennt.Text(z, 0), erwartet[z]) << z;

  b.MitTrennzeichen = 0;
  b.Trennzeichen = 0;
  // Character positions count from 1: in "001 12.5abc" the fifth character is the '1' of 12.5, and
  // four characters stop before "abc". The line "002" ends before position 5 and gives an empty
  // cell.
  b.Datensaetze[0].VonZeichen = 5;
  b.Datensaetze[0].AnzahlZeichen = 4;
  const TJahrestabelle fest = platziert(b, "kopf\r\n001 12.5abc\r\n002\r\n003 7.25\r\n");
  EXPECT_EQ(fest.Text(0, 0), "12,5");
  EXPECT_EQ(fest.Text(1, 0), "");
  EXPECT_EQ(fest.Text(2, 0), "7,25");
}

TEST_F(Umrechnung, LinesAfterTheThirtyFirstOfDecemberAreNotUsed) {
  // Thirty hourly values start on the last day, but only 24 rows remain, 8736 to 8759; values 25
  // to 30 must neither wrap round to January nor make placing fail.
  const TMessdatenbeschreibung b = beschreibung(Jahresanfang(2004) - 1.0);  // 31 December 2003
  std::string inhalt = "T\r\n";
  for (int i = 1; i <= 30; ++i) inhalt += std::to_string(i) + "\r\n";
  const TJahrestabelle tabelle = platziert(b, inhalt);
  EXPECT_EQ(tabelle.Zeilen(), 8760);
  EXPECT_EQ(tabelle.Text(8760 - 24, 0), "1");
  EXPECT_EQ(tabelle.Text(8759, 0), "24");
  // The computed end isn't cut at the turn of the year: 30 hours are 1.25 days, so it falls on 1
  // January at 06:00.
  EXPECT_EQ(BerechneMessende(b, 30), Jahresanfang(2004) + 0.25);
}

// The nine valid values add up to 45. Averaging gives 45 / 9 = 5 when the error is left out and 45
// / 10 = 4.5 when it counts as zero; summing gives 5 * 10 = 50, because the missing value is made
// up from the mean, or plainly 45.
TEST_F(Umrechnung, ErrorsWithinAnHourFollowTheHandling) {
  // Six-minute values: ten per hour, nine valid (1 to 9, mean 5) and one text.
  TMessdatenbeschreibung b = beschreibung(Jahr2003, 6);
  const TJahrestabelle tabelle = tabelleMit(b, {"1", "2", "3", "4", "Fehler", "5", "6", "7", "8", "9"});
  const struct {
    const char* name;
    TFehlerbehandlung behandlung;
    const char* einheit;
    double stunde;
  } faelle[] = {
      {"averaged, from the rest of the hour: the mean of the nine", FehlerAusRestDerStunde, "W", 5.0},
      {"summed, from the rest of the hour: ten times that mean", FehlerAusRestDerStunde, "Wh", 50.0},
      {"summed, set to zero: the sum of the nine", FehlerNullsetzen, "Wh", 45.0},
      {"averaged, set to zero: the nine over ten values", FehlerNullsetzen, "W", 4.5},
      {"whole hour an error", FehlerGanzeStunde, "W", MesswertFehlt},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    b.Fehlerbehandlung = f.behandlung;
    b.Datensaetze[0].Einheiten = einheit(5, f.einheit);
    const TMessreihen stunden = stundenwerte(tabelle, b);
    EXPECT_DOUBLE_EQ(stunden.at(0).at(0), f.stunde);
    // The second hour's ten cells are empty, so there is no rest to take a mean from; such an hour
    // is missing unless errors are set to zero.
    EXPECT_EQ(stunden[0][1], f.behandlung == FehlerNullsetzen ? 0.0 : MesswertFehlt);  // an hour of errors only
  }
}

TEST_F(Umrechnung, ValuesAreConvertedToTheBaseUnitThenCorrected) {
  const struct {
    const char* name;
    int32_t intervall;  // index
    const char* einheit;
    double faktor, offset;
    std::initializer_list<const char*> texte;
    double stunde;
  } faelle[] = {
      {"kW written in W", 0, "kW", 1, 0, {"2.5"}, 2500},
      {"kWh summed per hour into Wh", 3, "kWh", 1, 0, {"0.25", "0.5", "0.125", "0.125"}, 1000},
      {"kW averaged per hour into W", 3, "kW", 1, 0, {"1", "2", "3", "4"}, 2500},
      {"correction factor, then offset", 0, "W", 2, 10, {"3"}, 16},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TMessdatenbeschreibung b = beschreibung(Jahr2003, f.intervall);
    b.Datensaetze[0].Einheiten = einheit(5, f.einheit);
    b.Datensaetze[0].Korrekturfaktor = f.faktor;
    b.Datensaetze[0].Offset = f.offset;
    EXPECT_DOUBLE_EQ(stundenwerte(tabelleMit(b, f.texte), b).at(0).at(0), f.stunde);
  }
}

TEST_F(Umrechnung, TextsEmptyCellsAndTheErrorCodeInAnyCaseAreErrors) {
  TMessdatenbeschreibung b = beschreibung(Jahr2003);
  b.MitFehlercode = 1;
  b.Fehlercode = "1E30";
  // The texts probe the edge of what counts as a number: an exponent and a missing leading zero
  // are accepted, "nan" and the comma are not, and "1e-400", too small for a double, becomes 0
  // instead of an error.
  const TJahrestabelle tabelle = tabelleMit(b, {"1e30", "1E30", "abc", "", "1.5", "2e3", "-.5", "1,5", "nan", "1e-400"});
  TMessreihen reihen;
  ASSERT_TRUE(LiesMessreihen(tabelle, b, reihen));
  const double erwartet[] = {MesswertFehlt, MesswertFehlt, MesswertFehlt, MesswertFehlt, 1.5, 2000,
                             -0.5,          MesswertFehlt, MesswertFehlt, 0.0};
  for (size_t z = 0; z < std::size(erwartet); ++z) EXPECT_EQ(reihen.at(0).at(z), erwartet[z]) << z;

  // Without the code in use, the same text is a number.
  b.MitFehlercode = 0;
  // Reading again into the same object replaces the earlier series; row 0 would otherwise still
  // hold the missing value.
  ASSERT_TRUE(LiesMessreihen(tabelle, b, reihen));
  EXPECT_EQ(reihen[0][0], 1e30);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// Too large a number is treated more strictly than unreadable text: the text is one missing value,
// while this ends the reading. The series is left empty even though row 0 held a good "1", and the
// message counts rows from 1.
TEST_F(Umrechnung, ANumberBeyondTheRangeOfValuesFailsWithTheErrorBox) {
  TMessdatenbeschreibung b = beschreibung(Jahr2003);
  const TJahrestabelle tabelle = tabelleMit(b, {"1", "-2e999"});
  TMessreihen reihen;
  EXPECT_FALSE(LiesMessreihen(tabelle, b, reihen));
  EXPECT_TRUE(reihen.at(0).empty());
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Fehler in Messreihe \"Aussentemperatur\".\r\nDer Wert\r\n\"-2e999\"\r\nin Zeile 2 kann nicht\r\n"
            "in eine Zahl umgewandelt werden.\r\nBitte uEberpruEfen Sie Ihre Eingaben.");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
}

// Each hour holds its own index, so the cut is visible in the values: hours 1416 to 1439 vanish
// and the value 1440 moves up to position 1416. The start date lies 40 days into the year, so it
// serves to tell the year, not where to cut.
TEST_F(Umrechnung, ALeapYearLosesTwentyNinthOfFebruary) {
  TMessreihen stunden(2, std::vector<double>(366 * 24));
  for (size_t h = 0; h < stunden[0].size(); ++h) stunden[0][h] = stunden[1][h] = static_cast<double>(h);
  EntferneSchalttag(stunden, Jahresanfang(2004) + 40);
  for (const std::vector<double>& reihe : stunden) {
    ASSERT_EQ(reihe.size(), 8760u);
    EXPECT_EQ(reihe[59 * 24 - 1], 59 * 24 - 1);  // 28 February 23:00
    EXPECT_EQ(reihe[59 * 24], 60 * 24);          // 1 March 00:00
  }
  // In a common year nothing may be removed, or the series would fall below 8760 hours.
  TMessreihen gemeinjahr(1, std::vector<double>(8760));
  EntferneSchalttag(gemeinjahr, Jahr2003);
  EXPECT_EQ(gemeinjahr[0].size(), 8760u);
}
