// The result-file reader on small handmade result files: the head, the
// choice of columns, values and ratio fields, the period and its time-axis
// template, unit lists, the 3-D conversion into the user's units, the
// translation of column names, and files written under another locale.
#include "app/ergebnisgrafik/ergebnisleser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app/ergebnisgrafik/einheitensaetze.h"
#include "app/ergebnisgrafik/ergebniszeilen.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/simzeit.h"
#include "foundation/tests/testordner.h"

namespace {

// One column of a handmade file: names, unit and a value text per row.
struct TSpalte {
  // Both texts end up in the head. kopf also derives the long name from kurz by appending " lang",
  // so a column "E" is headed "E lang" in the first name line and "E" in the second.
  std::string kurz, einheit;
  // Called with the zero-based data row and returns the finished field text rather than a number,
  // so a case can also write "", "nan" or "=3/4" into a row.
  std::function<std::string(int)> wert;
};

// Runs the reader against a recording target: SetUp puts ziel in the place of the current graph
// target, zeige writes a file and lets the reader show it, and the tests then look at what arrived
// in ziel. The previous target goes back in TearDown because ziel ends with the fixture.
class ErgebnisleserTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_vorher = SetzeErgebnisgrafikZiel(&ziel);
  }
  void TearDown() override {
    SetzeErgebnisgrafikZiel(m_vorher);
    // einheitentabelle points this path at the test's own folder. Without the reset a later test
    // would look for its units there.
    Pfade().Einheitenpfad.clear();
    TestMitOrdner::TearDown();
  }

  // Builds the four-line structure block and then three tab-separated lines: long names, short
  // names, units. The two time columns have a long name but empty fields below it, so for "E" in
  // "W" the lines are "Datum\tUhrzeit\tE lang", "\t\tE" and "\t\tW".
  static std::string kopf(const std::vector<TSpalte>& spalten) {
    std::string lang = "Datum\tUhrzeit", kurz = "\t", einheiten = "\t";
    // One pass extends all three lines, which keeps them at the same number of fields.
    for (const TSpalte& s : spalten) lang += "\t" + s.kurz + " lang", kurz += "\t" + s.kurz, einheiten += "\t" + s.einheit;
    return "Struktur Anfang\r\n\"Testanlage\"\r\n:x\r\nStruktur Ende\r\n" + lang + "\r\n" + kurz + "\r\n" + einheiten +
           "\r\n";
  }
  // Hourly rows from 1 January 1998 01:00, dates in the given pattern
  // (d: day, m: month, y: four-digit year), values with the separator.
  static std::string datei(const std::vector<TSpalte>& spalten, int zeilen, const std::string& muster = "m/d/y",
                           int schrittMinuten = 60, char dezimal = '.') {
    std::string text = kopf(spalten);
    for (int r = 0; r < zeilen; ++r) {
      // Times are counted in days, hence the division by the 1440 minutes of a day. Row 0 lies one
      // step after midnight; with hourly steps row 23 gives exactly 1.0 and so falls on 2 January
      // 00:00.
      const double t = KalenderZuDatum(1998, 1, 1) + (r + 1) * schrittMinuten / 1440.0;
      const TSimZeit z = DatumZuZeit(t);
      // Rounded, not cut off: a fraction such as 1/24 has no exact binary form, and cutting could
      // turn 60 minutes into 59.
      const int jahr = z.Jahr, minute = static_cast<int>(std::lround((t - std::floor(t)) * 1440));
      std::string d;
      for (char c : muster) {
        // Day and month are written without leading zeros, "1/1/1998". The search texts in the
        // test of unreadable dates rely on this form.
        if (c == 'd') d += std::to_string(z.Tag);
        else if (c == 'm') d += std::to_string(z.Monat);
        else if (c == 'y') d += std::to_string(jahr);
        else d += c;
      }
      char zeit[32];
      std::snprintf(zeit, sizeof zeit, "%02d:%02d:00", minute / 60, minute % 60);
      text += d + "\t" + zeit;
      for (const TSpalte& s : spalten) {
        std::string w = s.wert(r);
        // The separator is exchanged in the value fields alone; a date written as "d.m.y" keeps
        // its dots even when the values use a comma.
        if (dezimal != '.') std::replace(w.begin(), w.end(), '.', dezimal);
        text += "\t" + w;
      }
      text += "\r\n";
    }
    return text;
  }
  // A rising series: row r holds faktor * (r + 1), so a factor of 3 gives 3, 6, 9. faktor is
  // captured by value because the function object lives on after this call.
  static TSpalte spalte(const std::string& kurz, const std::string& einheit, double faktor = 1.0) {
    return {kurz, einheit, [faktor](int r) { return std::to_string(faktor * (r + 1)); }};
  }

  // Writes the content under a fixed name and shows it with a fresh reader. The name matters: the
  // translation test places its summary beside it as Variante.xml, and the error texts are
  // compared with this path.
  bool zeige(const std::string& inhalt, const std::vector<std::string>& namen, uint8_t dreiD = 0) {
    const std::string datei = schreibe("Variante.erg", inhalt);
    TDatei_inBaum leser(auswahl);
    leser.DreiD = dreiD;
    return zeige(leser, datei, namen);
  }
  bool zeige(TDatei_inBaum& leser, const std::string& datei, const std::vector<std::string>& namen) {
    // The target is emptied before reading. A refused file therefore leaves Record null, which the
    // tests check, and cannot pass with the graph of the call before.
    ziel.Record.reset();
    ziel.Werte = {};
    ziel.Bericht = false;
    return leser.ZeigeErgebnisgrafik(datei, nullptr, &namen);
  }
  // Writes a unit table in which the temperature unit is the caller's and the energy unit is fixed
  // at kWh, then makes the test folder the unit path. It has to run before the file is shown.
  void einheitentabelle(const std::string& temperatur) {
    schreibe("einheiten.txt", "G\tTest\r\nF\tT\tTemperatur\t6\t0\r\nx\t" + temperatur +
                                  "\t1\t0\r\nF\tEth\tEnergie\t4\t0\r\nx\tkWh\t3600000\t0\r\n");
    Pfade().Einheitenpfad = ordner.string() + "/";
  }

  // Receives the record, the value arrays, the window title and the report flag of the graph shown
  // last.
  TGrafikablage ziel;
  // Handed to the reader's constructor; the tests put nothing in it and choose their columns
  // through the name list instead.
  std::vector<std::string> auswahl;

 private:
  TErgebnisgrafikZiel* m_vorher = nullptr;
};

// The name and unit lines have 5, 4 and 5 fields. Less the two time columns that is 3, 2 and 3, so
// two columns remain and C is dropped. The markers are mixed in case and followed by further text
// after a tab.
TEST_F(ErgebnisleserTest, TheHeadIsFoundInAnyCaseAndGivesAsManyColumnsAsTheShortestLine) {
  const std::string text =
      "vorher\r\nstruktur ANFANG\tmehr\r\n\"Anlage\"\r\nSTRUKTUR ende\tx\r\nDatum\tUhrzeit\tA\tB\tC\r\n\t\ta\tb\r\n\t\tW\tW\tW\r\n";
  TDatei_inBaum leser(auswahl);
  leser.Dateiname = schreibe("kopf.erg", text);
  ASSERT_TRUE(leser.LeseDateikopf());
  // Line numbers count from zero, and the line "vorher" ahead of the block is number 0.
  EXPECT_EQ(leser.StrukturAnfang, 1);
  EXPECT_EQ(leser.StrukturEnde, 3);
  EXPECT_EQ(leser.Anlagenbezeichnung, "Anlage");
  ASSERT_EQ(leser.Spalten.size(), 2u);
  EXPECT_EQ(leser.Spalten[1].Langname, "B");
  EXPECT_EQ(leser.Spalten[1].Kurzname, "b");
  EXPECT_EQ(leser.Spalten[1].Einheit, "W");
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // Four heads that cannot be used: without a start marker, without an end marker, without any
  // name lines after the block, and an empty file. Each has to give exactly one message.
  struct Fall {
    const char* inhalt;
  } const ungueltig[] = {{"Datum\tUhrzeit\r\n"},
                         {"Struktur Anfang\r\n\"A\"\r\n"},
                         {"Struktur Anfang\r\nStruktur Ende\r\n"},
                         {""}};
  for (const Fall& f : ungueltig) {
    SCOPED_TRACE(f.inhalt);
    meldungen.Meldungen.clear();
    // The reader that has just read a good head is used again, so a result left over from the
    // earlier file must not make this one pass.
    leser.Dateiname = schreibe("kaputt.erg", f.inhalt);
    EXPECT_FALSE(leser.LeseDateikopf());
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Dateiheader unguEltig");
  }
  meldungen.Meldungen.clear();
  // A missing file also fails, but without a message, unlike the empty file above.
  leser.Dateiname = pfad("fehlt.erg");
  EXPECT_FALSE(leser.LeseDateikopf());
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(ErgebnisleserTest, ANameListChoosesAtMostEightColumnsInFileOrderWhateverTheCase) {
  std::vector<TSpalte> spalten;
  // Column Ki holds multiples of i + 1, which makes the columns distinguishable by their values:
  // K2 is 3, 6, 9.
  for (int i = 0; i < 10; ++i) spalten.push_back(spalte("K" + std::to_string(i), "W", i + 1));
  const std::string text = datei(spalten, 3);
  // The list names k2 first, yet K0 becomes the first curve, since the order is that of the file.
  // A name found nowhere is passed over as long as another one matches.
  ASSERT_TRUE(zeige(text, {"k2", "K0", "unbekannt"}));
  ASSERT_EQ(ziel.Record->AnzahlKurven, 2);
  EXPECT_EQ(ziel.Record->Kurven[0].Bezeichnung, "K0");
  EXPECT_EQ(ziel.Record->Kurven[1].Bezeichnung, "K2");
  // The array has one element more than there are rows, and the extra one at the end is 0. Reihe2
  // stays empty for a column that is no ratio.
  EXPECT_EQ(ziel.Werte[1].Reihe1, (std::vector<float>{3, 6, 9, 0}));
  EXPECT_TRUE(ziel.Werte[1].Reihe2.empty());
  EXPECT_EQ(ziel.Record->Titel, "Testanlage");
  EXPECT_EQ(ziel.Fenstertitel, "Diagramm zu Testanlage");
  EXPECT_EQ(ziel.Record->TitelSichtbar, 1);

  ASSERT_TRUE(zeige(text, {"K9", "K8", "K7", "K6", "K5", "K4", "K3", "K2", "K1", "K0"}));
  ASSERT_EQ(ziel.Record->AnzahlKurven, 8);
  // Ten names are given in reverse. Counting in file order, the limit of eight is reached at K7,
  // so K8 and K9 fall away although they head the list.
  EXPECT_EQ(ziel.Record->Kurven[7].Bezeichnung, "K7");
  EXPECT_FALSE(zeige(text, {"nichts"}));
  EXPECT_EQ(ziel.Record, nullptr);
}

TEST_F(ErgebnisleserTest, RatioFieldsSplitAtTheSlashAndFieldsThatAreNoNumbersAreRefused) {
  // A ratio field carries a leading "=", and either side may have a sign, a decimal point or an
  // exponent: "=-1.5/2E1" becomes -1.5 and 20. The empty field in the middle is accepted here and
  // becomes 0 and 0.
  const std::vector<std::string> bruch = {"=3/4", "", "=-1.5/2E1"};
  TSpalte verhaeltnis{"SF", "/", [&](int r) { return bruch[static_cast<size_t>(r)]; }};
  ASSERT_TRUE(zeige(datei({spalte("E", "W"), verhaeltnis}, 3), {"SF"}));
  ASSERT_EQ(ziel.Record->AnzahlKurven, 1);
  EXPECT_EQ(ziel.Werte[0].Reihe1, (std::vector<float>{3, 0, -1.5f, 0}));
  EXPECT_EQ(ziel.Werte[0].Reihe2, (std::vector<float>{4, 0, 20, 0}));
  const TGr_Kurvenart& k = ziel.Record->Kurven[0];
  EXPECT_EQ(k.Verhaeltnis, 1);
  EXPECT_EQ(k.Darstellung, 1);  // "/" is drawn as bars
  EXPECT_EQ(k.Wertart, 1);
  EXPECT_EQ(ziel.Record->Einheiten[0].Namen[1], "PrCent");

  // gemeldet is the text the message has to quote. For a ratio it comes without the "=", so "=3/"
  // is reported as "3/". An empty field, allowed in a ratio column, is refused in a plain one.
  struct Fall {
    const char* einheit;
    const char* feld;
    const char* gemeldet;
  } const schlecht[] = {{"W", "", ""}, {"W", "inf", "inf"}, {"W", "nan", "nan"}, {"W", "1.5x", "1.5x"},
                        {"W", "1,000.5", "1,000.5"}, {"/", "=3/", "3/"}, {"/", "=a/2", "a/2"}};
  for (const Fall& f : schlecht) {
    SCOPED_TRACE(f.feld);
    meldungen.Meldungen.clear();
    const std::string feld = f.feld;
    // Just the middle row carries the bad field; its neighbours are valid for their unit. One such
    // field is enough to refuse the whole file.
    const TSpalte s{"X", f.einheit, [&](int r) { return r == 1 ? feld : std::string(f.einheit[0] == '/' ? "=1/1" : "1"); }};
    EXPECT_FALSE(zeige(datei({s}, 3), {"X"}));
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Fehler in der Datei " + pfad("Variante.erg") + "!\r\nDer Wert " +
                                               f.gemeldet + " kann nicht in eine Zahl umgewandelt werden.");
  }
}

// A row longer than any a system writes is no row: the file is refused
// rather than shown up to it; in the head it makes the head invalid.
TEST_F(ErgebnisleserTest, ARowBeyondTheLongestLineRefusesTheFile) {
  const std::string zeilen = datei({spalte("E", "W")}, 3);
  // This text alone has the length of the limit, so a row with a date and time in front of it lies
  // above it.
  const std::string lang(MaxErgebniszeile, '1');
  // Three good rows come first, and still no graph may appear. The message has no value to quote,
  // which is why two blanks stand side by side in the expected text.
  EXPECT_FALSE(zeige(zeilen + "1/1/1998\t04:00:00\t" + lang + "\r\n", {"E"}));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Fehler in der Datei " + pfad("Variante.erg") + "!\r\nDer Wert  kann nicht in eine Zahl umgewandelt werden.");
  EXPECT_EQ(ziel.Record, nullptr);

  meldungen.Meldungen.clear();
  // Here the overlong line stands where the long names belong, so reading fails in the head and
  // gives the head's message instead.
  EXPECT_FALSE(zeige("Struktur Anfang\r\n\"Testanlage\"\r\nStruktur Ende\r\n" + lang + "\r\n", {"E"}));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Dateiheader unguEltig");
}

// The period runs from the first row to the last, that is (rows - 1) * step. 169 hourly rows span
// 168 hours, exactly 7 days, and still get the week; 745 rows span 744 hours, exactly 31 days, and
// still get the month. One row more moves on to the next template. The widths are minutes: 10080
// is 7 days, 43200 is 30 and 525600 is 365.
TEST_F(ErgebnisleserTest, ThePeriodChoosesTheTimeAxisTemplate) {
  struct Fall {
    int zeilen, schritt;
    uint8_t art;
    double breite;
  } const faelle[] = {
      {169, 60, 2, 10080},   // 1 January 01:00 to 8 January 01:00: exactly 7 days
      {170, 60, 3, 43200},   // 7 days and one hour
      {22, 60, 1, 1440},     // 01:00 to 22:00 of one day
      {745, 60, 3, 43200},   // 31 days
      {746, 60, 4, 525600},  // more than 31 days
      {20, 6, 1, 1440},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeilen);
    ASSERT_TRUE(zeige(datei({spalte("E", "W")}, f.zeilen, "m/d/y", f.schritt), {"E"}));
    const TGr_Zeitachse& z = ziel.Record->Zeitachse;
    EXPECT_EQ(z.Art, f.art);
    EXPECT_EQ(z.Fensterbreite, f.breite);
    EXPECT_EQ(z.Anzahl, f.zeilen);
    EXPECT_EQ(z.Datenschritt, f.schritt);
    EXPECT_EQ(z.Zeichenschritt, f.schritt);
    // datei places its first row one step after midnight on 1 January, so the first time in
    // minutes equals the step.
    EXPECT_EQ(z.Erstzeit, f.schritt);
    EXPECT_EQ(z.Fensteranfang, f.schritt);
    EXPECT_EQ(z.Zeiteinheit, 1);
    EXPECT_EQ(z.Namen[1], "Stunden");
    EXPECT_EQ(ziel.Werte[0].Reihe1.size(), static_cast<size_t>(f.zeilen) + 1);
  }
  // One data row: nothing to show and nothing said; empty lines at the end are no rows.
  EXPECT_FALSE(zeige(datei({spalte("E", "W")}, 1) + "\r\n", {"E"}));
  EXPECT_TRUE(meldungen.Meldungen.empty());
  // Two rows are the fewest that give a graph, as a step needs two times.
  ASSERT_TRUE(zeige(datei({spalte("E", "W")}, 2), {"E"}));
  EXPECT_EQ(ziel.Record->Zeitachse.Anzahl, 2);
}

// Each case spoils one field of an otherwise good file. 31/31 fits neither day first nor month
// first. In the last case "01:00" is replaced inside "01:00:00", which leaves "1h:00" as the time
// to be reported.
TEST_F(ErgebnisleserTest, DatesAndTimesThatNoFormReadsAreReported) {
  const std::string gut = datei({spalte("E", "W")}, 3);
  struct Fall {
    const char* alt;
    const char* neu;
    const char* meldung;
  } const faelle[] = {{"1/1/1998\t01:00", "31/31/1998\t01:00", "Der Wert 31/31/1998 kann nicht in ein Datum"},
                      {"1/1/1998\t02:00", "1/x/1998\t02:00", "Der Wert 1/x/1998 kann nicht in ein Datum"},
                      {"1/1/1998\t01:00", "1/1/1998\t1h", "Der Wert 1h:00 kann nicht in eine Zeit"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.neu);
    meldungen.Meldungen.clear();
    std::string text = gut;
    // If the old text were not found, replace would throw on the position npos, so a case that no
    // longer matches the output of datei cannot go unnoticed.
    text.replace(text.find(f.alt), std::string(f.alt).size(), f.neu);
    EXPECT_FALSE(zeige(text, {"E"}));
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find(f.meldung), std::string::npos) << meldungen.Meldungen[0].Text;
  }
}

TEST_F(ErgebnisleserTest, AFileOfAnotherLocaleReadsToTheSameArrays) {
  const std::vector<TSpalte> spalten = {spalte("E", "W", 0.25), spalte("T", "GGGC", 1.5)};
  // Forty days of hourly rows run from 1 January to 10 February, so the file contains days above
  // 12, which cannot be months.
  const int zeilen = 24 * 40;
  SetzeZahlenformat(TZahlenformat::Englisch());
  ASSERT_TRUE(zeige(datei(spalten, zeilen, "m/d/y"), {"E", "T"}));
  // Moved out before the next call, because zeige clears ziel.Werte.
  const Kurvenwerte englisch = std::move(ziel.Werte);
  const TGr_Zeitachse zeitachse = ziel.Record->Zeitachse;
  // Day first with '.', ISO dates, month first, day first with '-', all with
  // a decimal comma: all read under the English format, and the German one.
  for (const TZahlenformat& format : {TZahlenformat::Englisch(), TZahlenformat::Deutsch()}) {
    SetzeZahlenformat(format);
    for (const char* muster : {"d.m.y", "y-m-d", "m/d/y", "d-m-y"}) {
      SCOPED_TRACE(std::string(muster) + " " + format.KurzesDatumsformat);
      ASSERT_TRUE(zeige(datei(spalten, zeilen, muster, 60, ','), {"E", "T"}));
      // Compared for exact equality: the files differ in date pattern and decimal sign, not in
      // their digits.
      EXPECT_EQ(ziel.Werte[0].Reihe1, englisch[0].Reihe1);
      EXPECT_EQ(ziel.Werte[1].Reihe1, englisch[1].Reihe1);
      EXPECT_EQ(ziel.Record->Zeitachse.Erstzeit, zeitachse.Erstzeit);
      EXPECT_EQ(ziel.Record->Zeitachse.Art, zeitachse.Art);
    }
  }
  // The number format is set outside the reader and does not go away with it, so the test puts
  // English back before it ends.
  SetzeZahlenformat(TZahlenformat::Englisch());
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(ErgebnisleserTest, AnAmbiguousDateTakesTheFormUnderWhichTheLastRowFits) {
  // Daily rows from 2 January: "1/2/1998" is 2 January or 1 February; only
  // day first puts the last row (rows - 1) days after the first.
  std::string text = kopf({spalte("E", "W")});
  // The first row reads "2/1/1998". Taken month first it would be 1 February, and the last,
  // "20/1/1998", would have no reading at all.
  for (int tag = 2; tag <= 20; ++tag) text += std::to_string(tag) + "/1/1998\t00:00:00\t1\r\n";
  for (const TZahlenformat& format : {TZahlenformat::Englisch(), TZahlenformat::Deutsch()}) {
    SetzeZahlenformat(format);
    ASSERT_TRUE(zeige(text, {"E"}));
    // 1440 minutes is 2 January 00:00, one day after the start of the year. Read month first, the
    // value would be 31 * 1440 = 44640.
    EXPECT_EQ(ziel.Record->Zeitachse.Erstzeit, 1440);
    EXPECT_EQ(ziel.Record->Zeitachse.Datenschritt, 1440);
  }
  SetzeZahlenformat(TZahlenformat::Englisch());
}

// name0 is the first name of the list found, index the place of the unit chosen in it, and linie
// tells a line from bars. "kwh" finds its list despite the case, whereas " GGGC " is not trimmed
// and gets a list of its own, as "Furlong" does.
TEST_F(ErgebnisleserTest, UnitTextsFindTheirListOrAListOfTheirOwn) {
  struct Fall {
    const char* einheit;
    const char* name0;
    int32_t index;
    bool linie;
  } const faelle[] = {{"/", "-", 1, false},  {"kwh", "Wh", 1, true},   {"GGGF", "GGGC", 0, true},
                      {" GGGC ", " GGGC ", 0, true}, {"DM", "DM", 0, false}, {"Furlong", "Furlong", 0, true},
                      {"ft/s", "m/s", 0, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.einheit);
    const TGefundenerEinheitensatz s = SucheEinheitensatz(f.einheit);
    EXPECT_EQ(s.Satz.Namen[0], f.name0);
    EXPECT_EQ(s.Satz.Einheitenindex, f.index);
    EXPECT_EQ(s.Linie, f.linie);
  }
  const TGefundenerEinheitensatz fremd = SucheEinheitensatz("Furlong");
  // A list made for an unknown unit has the text itself as its first name, an empty second name
  // and a first factor of 1, so the values stay as they are.
  EXPECT_EQ(fremd.Satz.Namen[1], "");
  EXPECT_EQ(fremd.Satz.Faktoren[0], 1.0);
  EXPECT_EQ(fremd.Satz.Mittelwert[0], 1);
  // 0.3048f widened to double is not the double 0.3048, so the expected value has to take the same
  // way through float.
  EXPECT_EQ(SucheEinheitensatz("ft/s").Satz.Faktoren[2], static_cast<double>(0.3048f));
}

// The same file is read under two unit tables. With GGGF, 100 becomes 100 / 0.5555 + 32 = 212.018,
// not 212, since 0.5555 is a shortened 5/9. The energy goes from 2762.9 Wh to 2.7629 kWh under
// both tables.
TEST_F(ErgebnisleserTest, TheThreeDFlagConvertsIntoTheUsersUnits) {
  const std::vector<TSpalte> spalten = {{"T", "GGGC", [](int) { return std::string("100"); }},
                                        {"E", "Wh", [](int) { return std::string("2762.9"); }}};
  for (const char* temperatur : {"GGGF", "GGGC"}) {
    SCOPED_TRACE(temperatur);
    einheitentabelle(temperatur);
    ASSERT_TRUE(zeige(datei(spalten, 3), {"T", "E"}, 1));
    EXPECT_TRUE(ziel.Bericht);
    const bool fahrenheit = std::string(temperatur) == "GGGF";
    EXPECT_EQ(ziel.Record->Einheiten[0].Einheitenindex, fahrenheit ? 1 : 0);
    EXPECT_FLOAT_EQ(ziel.Werte[0].Reihe1[0], fahrenheit ? static_cast<float>(100 / 0.5555 + 32) : 100.0f);
    // Checks the number itself, apart from the formula in the line before.
    EXPECT_NEAR(ziel.Werte[0].Reihe1[0], fahrenheit ? 212.018 : 100.0, 1e-3);
    EXPECT_FLOAT_EQ(ziel.Werte[1].Reihe1[2], 2.7629f);
  }
  // Without the flag the values stay as written.
  ASSERT_TRUE(zeige(datei(spalten, 3), {"T", "E"}));
  EXPECT_FALSE(ziel.Bericht);
  EXPECT_EQ(ziel.Werte[0].Reihe1[0], 100.0f);
  EXPECT_FLOAT_EQ(ziel.Werte[1].Reihe1[0], 2762.9f);
}

TEST_F(ErgebnisleserTest, ColumnNamesAreTranslatedThroughTheSummaryWhoseFirstEntryWins) {
  // The entries vary on purpose: an original with and without " (" and ")", another element name,
  // and a second entry that differs from the first in case alone.
  schreibe("Variante.xml",
           "<?xml version=\"1.0\"?>\n<ErgKuerzel>\n"
           "  <Eintrag ORIGINAL=\"Speicher 2\" TRANSLATION=\"(Tank 2)\" />\n"
           "  <Eintrag ORIGINAL=\"speicher 2\" TRANSLATION=\"(zweiter)\" />\n"
           "  <Anders ORIGINAL=\" (Kollektor)\" TRANSLATION=\"(Collector)\" />\n"
           "</ErgKuerzel>\n");
  const TUebersetzeErgRec mit(pfad("Variante.xml"));
  EXPECT_FALSE(mit.OhneUebersetzung());
  EXPECT_EQ(mit.Uebersetze("T-SP (Speicher 2)"), "T-SP (Tank 2)");
  EXPECT_EQ(mit.Uebersetze("E-KK (Kollektor)"), "E-KK (Collector)");
  EXPECT_EQ(mit.Uebersetze("E-KK (anderes)"), "E-KK (anderes)");
  EXPECT_EQ(mit.Uebersetze("A|B"), "AB");  // no " (": piece by piece
  // A summary that does not exist is no error: names come back unchanged, and OhneUebersetzung
  // reports it.
  const TUebersetzeErgRec ohne(pfad("fehlt.xml"));
  EXPECT_TRUE(ohne.OhneUebersetzung());
  EXPECT_EQ(ohne.Uebersetze("T-SP (Speicher 2)"), "T-SP (Speicher 2)");

  // The reader picks up the Variante.xml written above, which lies beside the result file. The
  // column is chosen by its original name, in any case, while the curve bears the translated one.
  ASSERT_TRUE(zeige(datei({spalte("T-SP (Speicher 2)", "GGGC")}, 3), {"t-sp (speicher 2)"}));
  EXPECT_EQ(ziel.Record->Kurven[0].Bezeichnung, "T-SP (Tank 2)");
}

TEST(Ergebniszeilen, LinesEndInAnyLineBreakAndEmptyTextAtTheEndIsNoLine) {
  const std::string datei = (std::filesystem::temp_directory_path() / "quel_zeilenleser.txt").string();
  // A lone "\r" separates lines just as "\n" and "\r\n" do. In "a\r\n\r\n" the second break ends
  // an empty line, which counts; after it comes no further one. The last case has a line of 3 MiB,
  // to be returned in one piece.
  struct Fall {
    std::string inhalt;
    std::vector<std::string> zeilen;
  } const faelle[] = {{"a\r\nb\r\n", {"a", "b"}},  {"a\nb", {"a", "b"}}, {"a\r\n\r\n", {"a", ""}},
                      {"a\rb\r\n", {"a", "b"}},    {"", {}},             {std::string(3 << 20, 'x') + "\r\ny", {std::string(3 << 20, 'x'), "y"}}};
  for (const Fall& f : faelle) {
    // The temporary stream is closed at the end of this statement, so the content is written out
    // before the reader opens the file. Binary mode keeps the line breaks as given.
    std::ofstream(datei, std::ios::binary) << f.inhalt;
    TErgebniszeilenleser leser(datei);
    std::vector<std::string> gelesen;
    std::string_view zeile;
    while (leser.Naechste(zeile)) gelesen.emplace_back(zeile);
    EXPECT_EQ(gelesen, f.zeilen);
  }
  std::filesystem::remove(datei);
}

// Only a regular file is read, and a FIFO in its place (also behind a link)
// is refused at once rather than waited on; a line of the limit's length or
// more ends the reading.
TEST(Ergebniszeilen, OnlyARegularFileIsReadAndAnOverlongLineEndsIt) {
  // The process number keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path ordner = std::filesystem::temp_directory_path() / ("quel_zeilenleser_" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const std::string fifo = (ordner / "fifo").string(), link = (ordner / "link.erg").string();
  // Nobody writes to this FIFO, so a plain blocking open for reading would wait forever and the
  // test would hang instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink(fifo, link);
  EXPECT_FALSE(TErgebniszeilenleser(fifo).Offen());
  EXPECT_FALSE(TErgebniszeilenleser(link).Offen());
  EXPECT_FALSE(TErgebniszeilenleser((ordner / "fehlt").string()).Offen());

  const std::string datei = (ordner / "lang.txt").string();
  // With a limit of 64, a line of 63 characters is the longest still read and one of 64 the first
  // refused.
  for (const size_t laenge : {size_t{63}, size_t{64}, size_t{5000}}) {
    SCOPED_TRACE(laenge);
    std::ofstream(datei, std::ios::binary) << "abc\r\n" << std::string(laenge, 'x') << "\r\ny\r\n";
    TErgebniszeilenleser leser(datei, 64);
    std::vector<std::string> gelesen;
    std::string_view zeile;
    while (leser.Naechste(zeile)) gelesen.emplace_back(zeile);
    const bool zuLang = laenge >= 64;
    EXPECT_EQ(leser.ZuLang(), zuLang);
    // The line ahead of the overlong one is still delivered, the "y" after it no longer. Naechste
    // ends the loop as it does at the end of a file, so a caller has to ask ZuLang to tell the two
    // apart.
    const std::vector<std::string> erwartet =
        zuLang ? std::vector<std::string>{"abc"} : std::vector<std::string>{"abc", std::string(laenge, 'x'), "y"};
    EXPECT_EQ(gelesen, erwartet);
  }
  std::filesystem::remove_all(ordner);
}

}  // namespace
