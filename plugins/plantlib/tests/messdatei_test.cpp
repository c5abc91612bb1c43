// The test-rig measurement file on small files written by the tests: the
// pairing of samples into minutes, the refused resolutions, short lines and
// bad fields, the copies of the layouts, the sensor file and the records
// outside the sequence.
#include "plugins/plantlib/messdatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/kern/fehler.h"
#include "foundation/tests/testordner.h"
#include "plugins/plantlib/tests/messzeilen.h"

namespace {

// The message list `meldungen` grows across all loads within one test, so a test that loads
// repeatedly either clears it between cases or counts the total at the end.
class MessdateiTest : public TestMitOrdner {
 protected:
  // Returns the texts in the order they were reported, so that a test can compare sequence and
  // number in one expectation.
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const TMeldung& m : meldungen.Meldungen) t.push_back(m.Text);
    return t;
  }
};

// A type-0 line: every field 0 but time, ambient, the collector's
// temperatures and flow and the drinking-water flow; cut to `laenge`.
std::string typ0(double zeit, double umgebung, double vTw = 0.0, size_t laenge = 150) {
  // The given fields are written after the zero fields and overwrite them. The last field covers
  // columns 140 to 150, so any `laenge` below 150 cuts the drinking-water flow first.
  return VolleMesszeile(78,
                        {{1, 7, zeit}, {8, 7, umgebung}, {15, 7, 60.0}, {22, 7, 40.0}, {129, 11, 0.5}, {140, 11, vTw}})
      .substr(0, laenge);
}

TEST_F(MessdateiTest, TwoSamplesBecomeThreeMinutesAndAnOddLastLineIsDropped) {
  const std::string datei =
      schreibe("a.dat", Zeilenfolge({typ0(0.0, 10), typ0(0.025, 20), typ0(0.05, 30), typ0(0.075, 40), typ0(0.1, 50)}));
  TMessdatei m;
  m.lade(datei, 0, false);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  ASSERT_EQ(m.Anzahl, 6);
  ASSERT_EQ(m.Saetze.size(), 6u);
  // Each pair gives its first sample, the mean and its second sample: times 0 and 0.025 put 0.0125
  // between them, ambient 10 and 20 put 15. No mean is formed across pairs, so 0.025 is followed
  // directly by 0.05.
  const double zeit[] = {0.0, 0.0125, 0.025, 0.05, 0.0625, 0.075};
  const double umgebung[] = {10, 15, 20, 30, 35, 40};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(m.Saetze[i].Zeit, zeit[i]);
    EXPECT_DOUBLE_EQ(m.Saetze[i].TUmgebung, umgebung[i]);
    EXPECT_DOUBLE_EQ(m.Saetze[i].vKoll, 0.5);
  }
}

TEST_F(MessdateiTest, RefusesASequenceNotInOneAndAHalfMinuteSteps) {
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
  };
  // Each case breaks one condition: the first has the right spacing but does not start at 0, the
  // second starts at 0 but is spaced 0.05 h instead of 0.025 h.
  const Fall faelle[] = {
      {"starts at 0.5 h", {typ0(0.5, 10), typ0(0.525, 10), typ0(0.55, 10), typ0(0.575, 10)}},
      {"samples 3 minutes apart", {typ0(0.0, 10), typ0(0.05, 10)}},
      {"one line only", {typ0(0.0, 10)}},
      {"empty", {}},
      {"no time in the first line", {"abc", typ0(0.025, 10)}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    const std::string datei = schreibe("b.dat", Zeilenfolge(f.zeilen));
    TMessdatei m;
    // The records are filled beforehand so that the checks below prove a refusal empties them,
    // rather than finding a fresh object still empty.
    m.Saetze.resize(3);
    m.Anzahl = 3;
    m.lade(datei, 0, false);
    EXPECT_EQ(m.Anzahl, 0);
    EXPECT_TRUE(m.Saetze.empty());
    // Exactly one message is expected, even for the line "abc": the refusal is not accompanied by
    // complaints about short lines or bad fields.
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, datei + ": nicht in 1,5 Minuten AufloEsung");
    EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  }
}

TEST_F(MessdateiTest, AShortLineKeepsTheFieldsItLacksAndABadFieldBecomesZero) {
  std::string falsch = typ0(0.075, 40, 4.5);
  // Index 14 is column 15. The replacement is also 7 characters wide, so the columns behind it
  // stay in place and `vTw` still reads 4.5.
  falsch.replace(14, 7, "    abc");  // the collector inlet
  const std::string datei =
      schreibe("c.dat", Zeilenfolge({typ0(0.0, 10, 1.5), typ0(0.025, 20, 2.5), typ0(0.05, 30, 3.5, 140), falsch}));
  TMessdatei m;
  m.lade(datei, 0, false);
  ASSERT_EQ(m.Anzahl, 6);
  // Line 3 ends at column 140: the drinking-water flow of line 1 stays.
  EXPECT_DOUBLE_EQ(m.Saetze[3].vTw, 1.5);
  EXPECT_DOUBLE_EQ(m.Saetze[3].vKoll, 0.5) << "a field ending at column 139 is read";
  EXPECT_DOUBLE_EQ(m.Saetze[3].TUmgebung, 30.0);
  EXPECT_DOUBLE_EQ(m.Saetze[5].TKollEin, 0.0);
  EXPECT_DOUBLE_EQ(m.Saetze[5].vTw, 4.5);
  EXPECT_DOUBLE_EQ(m.Saetze[4].TKollEin, 30.0) << "the mean of 60 and 0";
  const std::vector<std::string> erwartet = {"Zu wenig Zeichen", "Fehler beim datenauslesen!",
                                             "Fehler beim datenauslesen!"};
  EXPECT_EQ(texte(), erwartet);
}

TEST_F(MessdateiTest, TheLayoutsCopyAndClearFieldsAfterTheLineIsRead) {
  struct Fall {
    int typ;
    int letzteSiebener;  // the last 7-character field; 11-character fields follow
    double TKollEin, THkAus, TBelEin, TBelAus, TEntEin, TEntAus, vEnt, TNhEin;
  };
  // Expected from the rig's column layouts of the makes.
  const Fall faelle[] = {
      {0, 78, 15, 78, 50, 43, 43, 50, 0.107, 57}, {1, 71, 64, 50, 71, 57, 57, 71, 0.089, 15},
      {3, 64, 15, 50, 43, 64, 0, 0, 0.0, 43},     {4, 78, 29, 64, 15, 22, 22, 15, 0.107, 43},
      {6, 64, 15, 50, 57, 43, 0, 0, 0.0, 57},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    // Every field holds its own first column, so that a copy shows where it
    // came from (the 11-character ones in thousandths).
    std::vector<TMessfeld> felder;
    for (int spalte = 8; spalte <= f.letzteSiebener; spalte += 7) felder.push_back({spalte, 7, double(spalte)});
    // The wide fields start right after the last narrow one: for 78 they begin at 85, 96, 107,
    // 118, 129 and 140, the last ending exactly at column 150.
    for (int spalte = f.letzteSiebener + 7; spalte + 10 <= 150; spalte += 11)
      felder.push_back({spalte, 11, spalte / 1000.0});
    std::vector<TMessfeld> zweite = felder;
    // `VolleMesszeile` puts time 0 into both lines; this later entry overwrites it in the second,
    // giving the 1.5-minute step without which the file would be refused.
    zweite.push_back({1, 7, 0.025});
    const std::string datei = schreibe(
        "d.dat", Zeilenfolge({VolleMesszeile(f.letzteSiebener, felder), VolleMesszeile(f.letzteSiebener, zweite)}));
    TMessdatei m;
    m.lade(datei, f.typ, false);
    ASSERT_EQ(m.Anzahl, 3);
    const TMesssatz& s = m.Saetze[0];
    EXPECT_DOUBLE_EQ(s.TKollEin, f.TKollEin);
    EXPECT_DOUBLE_EQ(s.THkAus, f.THkAus);
    EXPECT_DOUBLE_EQ(s.TBelEin, f.TBelEin);
    EXPECT_DOUBLE_EQ(s.TBelAus, f.TBelAus);
    EXPECT_DOUBLE_EQ(s.TEntEin, f.TEntEin);
    EXPECT_DOUBLE_EQ(s.TEntAus, f.TEntAus);
    EXPECT_DOUBLE_EQ(s.vEnt, f.vEnt);
    EXPECT_DOUBLE_EQ(s.TNhEin, f.TNhEin);
  }
  // Checked once after the loop, because the list is never cleared in it: no layout may have
  // reported anything.
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(MessdateiTest, TypeOneStartsEveryLineFromAnEmptyRecord) {
  // The auxiliary flow (133/11) lies beyond the second pair's lines.
  const auto zeile = [](double zeit, size_t laenge) {
    // The auxiliary flow occupies columns 133 to 143. Cut at 140, the line still holds the digits
    // "0.25000", yet the field has to count as absent.
    return Messzeile({{1, 7, zeit}, {8, 7, 20.0}, {133, 11, 0.25}}, 150).substr(0, laenge);
  };
  const std::string datei =
      schreibe("e.dat", Zeilenfolge({zeile(0.0, 150), zeile(0.025, 150), zeile(0.05, 140), zeile(0.075, 140)}));
  TMessdatei m;
  m.lade(datei, 1, false);
  ASSERT_EQ(m.Anzahl, 6);
  EXPECT_DOUBLE_EQ(m.Saetze[0].vNh, 0.25);
  EXPECT_DOUBLE_EQ(m.Saetze[3].vNh, 0.0);
  const std::vector<std::string> gesagt = texte();
  EXPECT_EQ(std::count(gesagt.begin(), gesagt.end(), "Zu wenig Zeichen"), 0) << "type 1 has no minimum length";
}

TEST_F(MessdateiTest, TheSensorFileReadsOnlyTheSensorsAndTheFourthWhereTheMakeHasOne) {
  const auto zeile = [](double zeit) {
    return Messzeile({{1, 7, zeit}, {8, 7, 51.0}, {15, 7, 52.0}, {22, 7, 53.0}, {29, 7, 54.0}}, 40);
  };
  const std::string datei = schreibe("f.stm", Zeilenfolge({zeile(0.0), zeile(0.025)}));
  // The same file is loaded with both types: type 1 takes the fourth sensor from column 29, type 0
  // leaves it at 0 although the column is filled.
  for (const auto& [typ, vierter] : {std::pair{1, 54.0}, std::pair{0, 0.0}}) {
    SCOPED_TRACE(typ);
    TMessdatei m;
    m.lade(datei, typ, true);
    ASSERT_EQ(m.Anzahl, 3);
    const TMesssatz& s = m.Saetze[2];
    EXPECT_DOUBLE_EQ(s.TFuehler1, 51.0);
    EXPECT_DOUBLE_EQ(s.TFuehler3, 53.0);
    EXPECT_DOUBLE_EQ(s.TFuehler4, vierter);
    // Column 8 holds the first sensor here, not the ambient temperature. Time stays 0 too, even
    // though this record's line carries 0.025.
    EXPECT_DOUBLE_EQ(s.TUmgebung, 0.0);
    EXPECT_DOUBLE_EQ(s.Zeit, 0.0);
  }
  // Cut after column 30, the second line keeps only two characters of the fourth sensor's field,
  // which type 1 needs. The single message also shows that the two loads above reported none.
  const std::string kurz = schreibe("g.stm", Zeilenfolge({zeile(0.0), zeile(0.025).substr(0, 30)}));
  TMessdatei m;
  m.lade(kurz, 1, true);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Fehler beim fuEhlerdatenauslesen!");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
}

TEST_F(MessdateiTest, OutsideTheRecordsARecordOfZerosAtTwentyDegrees) {
  const std::string datei = schreibe("h.dat", Zeilenfolge({typ0(0.0, 10), typ0(0.025, 20)}));
  TMessdatei m;
  m.lade(datei, 0, false);
  ASSERT_EQ(m.Anzahl, 3);
  // The indices lie just below, just above and far beyond the valid range 0 to 2.
  for (int32_t index : {-1, m.Anzahl, 1000000}) {
    SCOPED_TRACE(index);
    TMesssatz s;
    // A value set beforehand shows that `gibSatz` overwrites the whole record and not just the
    // ambient temperature.
    s.vKoll = 7.0;
    m.gibSatz(index, s);
    EXPECT_DOUBLE_EQ(s.TUmgebung, 20.0);
    EXPECT_DOUBLE_EQ(s.vKoll, 0.0);
    EXPECT_DOUBLE_EQ(s.Zeit, 0.0);
    EXPECT_DOUBLE_EQ(s.TFuehler4, 0.0);
  }
  TMesssatz s;
  // The last valid index. Its ambient temperature is 20 as in the substitute record, so only the
  // flow of 0.5 tells the two apart.
  m.gibSatz(2, s);
  EXPECT_DOUBLE_EQ(s.TUmgebung, 20.0);
  EXPECT_DOUBLE_EQ(s.vKoll, 0.5);
}

TEST_F(MessdateiTest, AMissingFileOrAnUnknownLayoutRaisesAndKeepsTheRecords) {
  const std::string datei = schreibe("i.dat", Zeilenfolge({typ0(0.0, 10), typ0(0.025, 20)}));
  TMessdatei m;
  m.lade(datei, 0, false);
  // Unlike a wrong resolution, which empties the records, these two failures must leave the
  // earlier load intact, including `Typ`, which must not have become 7.
  EXPECT_THROW(m.lade(pfad("fehlt.dat"), 0, false), QuelException);
  EXPECT_THROW(m.lade(datei, 7, false), QuelException);
  EXPECT_EQ(m.Anzahl, 3);
  EXPECT_EQ(m.Typ, 0);
}

}  // namespace
