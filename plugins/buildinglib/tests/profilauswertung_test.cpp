// The use profile of the dynamic building: its value in a step and its
// largest value, the week types of days, weeks and months, its name, and its
// two files.
#include "plugins/buildinglib/profilauswertung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/tests/testordner.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"
#include "plugins/buildinglib/tests/fehlertext.h"

namespace fs = std::filesystem;

namespace {

// A profile of the kind with every value `wert` and every day without use.
TNutzungsprofil testprofil(TProfilart art, double wert = 0.0) {
  // Zeroing the whole record also clears the calendar, so each day starts with week type 0, and it
  // leaves no byte undefined for the byte-by-byte comparison in the file round trip.
  TNutzungsprofil p;
  std::memset(&p, 0, sizeof p);
  p.Art = static_cast<uint8_t>(art);
  for (int32_t woche = 0; woche < ProfilWochentypen; ++woche)
    for (int32_t tag = 0; tag < ProfilWochentage; ++tag)
      for (int32_t h = 0; h < ProfilStunden; ++h) setzeStundenwert(p, woche, tag, h, wert);
  return p;
}

// Takes a day counted from 1 and turns it into minutes since the start of the year. Day 5 at 9:00
// becomes 4 full days plus 540 minutes, so day 1 at hour 0 is minute 0.
TSimZeit profilzeit(int32_t tagDesJahres, int32_t stunde) {
  TSimZeit z;
  SetzeMinute((tagDesJahres - 1) * MinutenProTag + stunde * 60, z);
  return z;
}

// Days 1..365 of the calendar whose week type differs from `typ`.
std::string tageAusser(const TNutzungsprofil& p, int32_t erster, int32_t letzter, uint8_t typ) {
  // Outside the range the expected entry is 0, so one call checks that the range was switched and
  // that no other day was touched. An empty result means agreement, otherwise the text lists the
  // offending days. A range of 1 to 0 holds no day and so demands a calendar without any use.
  std::string abweichend;
  for (int32_t tag = 1; tag <= KalenderTage; ++tag) {
    const bool drin = tag >= erster && tag <= letzter;
    if (Kalendereintrag(p, tag) != (drin ? typ : 0)) abweichend += std::to_string(tag) + " ";
  }
  return abweichend;
}

// 1 January is a Friday: day 5 is a Tuesday, day 8 a Friday (8 mod 7 = 1).
constexpr int32_t TagDienstag = 5, TagMitRestEins = 8;
// Weekdays count from Monday as 0 in the table of hourly values, which makes Friday 4.
constexpr int32_t WochentagDienstag = 1;

// A set-temperature profile with one day of week A whose Tuesday is 21 °C.
TNutzungsprofil einTagWocheA(int32_t tag) {
  // Every other slot stays 0, so a reading of 21 proves that week type 1 and the Tuesday row were
  // chosen. Switching the day once takes its entry from 0 to 1, which is week A.
  TNutzungsprofil p = testprofil(TProfilart::Solltemperatur);
  for (int32_t h = 0; h < ProfilStunden; ++h) setzeStundenwert(p, 1, WochentagDienstag, h, 21.0);
  schalteTag(p, tag);
  return p;
}

// Each case builds its own profile, so the cases do not depend on their order. The trace puts the
// case's description in front of a failure.
TEST(Profilauswertung, ValuesMaximaAndSwitchedWeekTypes) {
  struct Fall {
    const char* was;
    std::function<void()> pruefe;
  };
  const Fall faelle[] = {
      {"a day without use has 5 °C for a set temperature and 0 for the other kinds at every hour",
       [] {
         for (const auto& [art, erwartet] : {std::pair{TProfilart::Solltemperatur, 5.0},
                                             {TProfilart::Waermequellen, 0.0}, {TProfilart::Lueftung, 0.0}}) {
           // The 99 fills the table for each week type, so a lookup that read the table on a day
           // without use would show up at once.
           const TNutzungsprofil p = testprofil(art, 99.0);
           for (int32_t h = 0; h < 24; ++h) EXPECT_EQ(Profilwert(p, profilzeit(100, h)), erwartet) << h;
         }
       }},
      {"a calendar without use has the no-use value as its maximum",
       [] {
         // The stored 30 must not count, because no day of the calendar uses a week type. The
         // maximum runs over what the calendar can reach, not over the whole table.
         EXPECT_EQ(Profilmaximum(testprofil(TProfilart::Solltemperatur, 30.0)), 5.0);
         EXPECT_EQ(Profilmaximum(testprofil(TProfilart::Lueftung, 3.0)), 0.0);
       }},
      {"a used day takes the week type's values of its weekday and hour",
       [] {
         TNutzungsprofil p = testprofil(TProfilart::Waermequellen);
         setzeStundenwert(p, 2, 4, 13, 7.5);  // week B, Friday, 13:00
         // Two switches take day 1 from 0 over 1 to 2, which is week B. Day 1 is a Friday, so the
         // value set above for weekday 4 at hour 13 applies, and hour 12 beside it still gives 0.
         schalteTag(p, 1);
         schalteTag(p, 1);
         EXPECT_EQ(Profilwert(p, profilzeit(1, 13)), 7.5);
         EXPECT_EQ(Profilwert(p, profilzeit(1, 12)), 0.0);
         EXPECT_EQ(Profilmaximum(p), 7.5);
       }},
      {"the Tuesday of week A counts on a Tuesday by the clock's day kind",
       [] {
         const TNutzungsprofil dienstag = einTagWocheA(TagDienstag);
         EXPECT_EQ(Profilwert(dienstag, profilzeit(TagDienstag, 9)), 21.0);
         EXPECT_EQ(Profilmaximum(dienstag), 21.0);
         // Day 8 leaves the remainder 1 when divided by 7, the same number as the Tuesday row, yet
         // it is a Friday. A weekday taken from that remainder would find 21 here instead of the 0
         // of the Friday row. The maximum is then 5, from the days without use, which exceeds that
         // 0.
         const TNutzungsprofil freitag = einTagWocheA(TagMitRestEins);
         EXPECT_EQ(Profilwert(freitag, profilzeit(TagMitRestEins, 9)), 0.0);
         EXPECT_EQ(Profilmaximum(freitag), 5.0);
       }},
      {"a calendar byte that names no week type counts as a day without use",
       [] {
         TNutzungsprofil p = testprofil(TProfilart::Solltemperatur, 30.0);
         // The calendar array counts from 0 while the functions take days from 1, so index 9 is
         // day 10. Switching such a day leads back to 0, not to 201.
         p.Kalender[9] = 200;
         EXPECT_EQ(Profilwert(p, profilzeit(10, 8)), 5.0);
         EXPECT_EQ(Profilmaximum(p), 5.0);
         EXPECT_EQ(schalteTag(p, 10), 0);
       }},
      {"week 52 switches days 358 to 365",
       [] {
         TNutzungsprofil p = testprofil(TProfilart::Solltemperatur);
         // Week 52 starts at 51 x 7 + 1 = 358. Seven days would end at 364, so the last week takes
         // day 365 as well, which otherwise no week would reach. The return value is the new week
         // type.
         EXPECT_EQ(schalteWoche(p, 52), 1);
         EXPECT_EQ(tageAusser(p, 358, 365, 1), "");
       }},
      {"February switches days 32 to 59",
       [] {
         TNutzungsprofil p = testprofil(TProfilart::Solltemperatur);
         // January's 31 days put the start at 32, and 28 days of February end at 59; the calendar
         // has no leap day.
         EXPECT_EQ(schalteMonat(p, 2), 1);
         EXPECT_EQ(tageAusser(p, 32, 59, 1), "");
       }},
      {"week C moves on to no use",
       [] {
         TNutzungsprofil p = testprofil(TProfilart::Solltemperatur);
         // The switch runs in a ring of 0, 1, 2, 3 and back to 0, so three switches from no use
         // reach week C and the fourth leaves the calendar as it began.
         for (int i = 0; i < 3; ++i) schalteTag(p, 200);
         EXPECT_EQ(Kalendereintrag(p, 200), 3);
         EXPECT_EQ(schalteTag(p, 200), 0);
         EXPECT_EQ(tageAusser(p, 1, 0, 0), "");
       }},
      {"a week of mixed types takes the successor of its first day's type",
       [] {
         TNutzungsprofil p = testprofil(TProfilart::Solltemperatur);
         const uint8_t typen[7] = {2, 0, 3, 1, 1, 0, 2};  // days 8 to 14
         // Week 2 begins on day 8, which is index 7. Its first day has type 2, so all seven days
         // must become 3, whatever the others held before.
         std::memcpy(&p.Kalender[7], typen, 7);
         EXPECT_EQ(schalteWoche(p, 2), 3);
         EXPECT_EQ(tageAusser(p, 8, 14, 3), "");
       }},
      {"a name of 300 characters is stored as its first 262",
       [] {
         TNutzungsprofil p = testprofil(TProfilart::Solltemperatur);
         std::string name;
         // In this text "x" takes one byte and "ä" two, so a pair is 3 bytes but 2 characters. The
         // limit of 262 characters is therefore 131 pairs or 393 bytes of the text, while the
         // record needs one byte per character.
         for (int i = 0; i < 300; ++i) name += i % 2 ? "ä" : "x";
         setzeProfilname(p, name);
         EXPECT_EQ(Profilname(p), name.substr(0, 131 * 3));  // 131 pairs of "x" and "ä"
         // The terminator must survive the cut, or reading the name would run on into the fields
         // behind it.
         EXPECT_EQ(p.Name[ProfilNamenslaenge], '\0');
         EXPECT_EQ(static_cast<uint8_t>(p.Name[1]), 0xE4);  // Windows-1252 in the record
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    f.pruefe();
  }
}

TEST(Profilauswertung, TheStandardNamesOfTheBuildingUses) {
  // Entry 0 is the empty name, so a building use with number n has its profile name at n + 1. The
  // sums below keep that shift visible.
  EXPECT_EQ(StandardProfilnamen[0], "");
  EXPECT_EQ(StandardProfilnamen[0 + 1], "QUEL_House");   // dwelling
  EXPECT_EQ(StandardProfilnamen[6 + 1], "QUEL_Inst");    // school
  EXPECT_EQ(StandardProfilnamen[7 + 1], "QUEL_Const");   // constant values
  EXPECT_EQ(StandardProfilnamen[9], "QUEL_Prod");
}

using Profildateien = TestMitOrdner;

TEST_F(Profildateien, AProfileAndACalendarSaveAsExactlyOneRecordAndComeBackAsTheyWere) {
  const std::string ordner = this->ordner.string() + "/";
  TNutzungsprofil p = testprofil(TProfilart::Waermequellen, 3.25);
  setzeProfilname(p, "Büro neu");
  // Gives the calendar some entries other than 0, so that the comparison of the bytes also covers
  // it.
  schalteMonat(p, 3);
  // The ending follows from the kind of profile, here .uph for heat sources, and the folder must
  // already end in a slash because the parts are simply joined.
  const std::string datei = Profildatei(Profilname(p), TProfilart::Waermequellen, ordner);
  EXPECT_EQ(datei, ordner + "Büro neu.uph");
  SchreibeProfildatei(datei, p);
  // The file is the bare record without a header, so its size is fixed and reading can use it as a
  // check.
  EXPECT_EQ(fs::file_size(datei), 6008u);
  const std::optional<TNutzungsprofil> gelesen = LeseProfildatei(datei);
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(std::memcmp(&*gelesen, &p, sizeof p), 0);

  TJahreskalender kalender{};
  // Marks the very last day, so a calendar cut short by one byte on writing or reading would not
  // compare equal.
  kalender.back() = 3;
  const std::string upa = Jahresnutzungsdatei("Wohnhaus", ordner);
  EXPECT_EQ(upa, ordner + "Wohnhaus.upa");
  SchreibeJahresnutzung(upa, kalender);
  EXPECT_EQ(fs::file_size(upa), 365u);
  EXPECT_EQ(LeseJahresnutzung(upa), kalender);
}

TEST_F(Profildateien, MissingAndEmptyFilesGiveNothingAndAnyOtherSizeIsAnError) {
  EXPECT_FALSE(LeseProfildatei(pfad("fehlt.upt")));
  EXPECT_FALSE(LeseJahresnutzung(pfad("fehlt.upa")));
  EXPECT_FALSE(LeseProfildatei(schreibe("leer.upt", "")));
  EXPECT_FALSE(LeseJahresnutzung(schreibe("leer.upa", "")));
  EXPECT_FALSE(LeseProfildatei(""));  // a name that gave no file
  EXPECT_FALSE(LeseJahresnutzung(""));
  // Two whole records in one file are refused as well, so the size has to match exactly and not
  // just be a multiple.
  for (const size_t groesse : {size_t{6007}, size_t{6009}, size_t{2 * 6008}}) {
    const std::string datei = schreibe("kurz.upt", std::string(groesse, '\0'));
    EXPECT_NE(Fehlertext<QuelException>([&] { LeseProfildatei(datei); }).find(datei), std::string::npos) << groesse;
  }
  for (const size_t groesse : {size_t{364}, size_t{366}}) {
    // The bytes are all 1, a valid week type, so that the size alone can be the reason for the
    // error.
    const std::string datei = schreibe("kurz.upa", std::string(groesse, '\1'));
    EXPECT_NE(Fehlertext<QuelException>([&] { LeseJahresnutzung(datei); }).find(datei), std::string::npos) << groesse;
  }
  TNutzungsprofil fremd = testprofil(TProfilart::Lueftung);
  // The kinds are numbered 0 to 2, so 3 names none. Writing does not check this; the error comes
  // on reading, although the size is right.
  fremd.Art = 3;
  const std::string datei = pfad("fremd.upl");
  SchreibeProfildatei(datei, fremd);
  EXPECT_NE(Fehlertext<QuelException>([&] { LeseProfildatei(datei); }).find("Profilart 3"), std::string::npos);
}

// Names come from stored records: one that could reach outside the profile
// folder names no file.
TEST(Profildateiname, ANameThatCouldLeaveTheFolderNamesNoFile) {
  // Blanks at both ends are cut off and those inside are kept. Separators, the parent folder and
  // control characters turn the whole name into an empty one instead of being removed from it.
  const struct {
    const char* name;
    const char* datei;
  } faelle[] = {
      {"QUEL_House", "QUEL_House"}, {"  Konstante Werte ", "Konstante Werte"}, {"Bürogebäude", "Bürogebäude"},
      {"../x", ""}, {"..", ""}, {"a/b", ""}, {"/etc/passwd", ""}, {"a\\b", ""}, {"x\ty", ""},
      {"x\x7Fy", ""}, {"", ""}, {"   ", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(ProfilDateiname(f.name), f.datei) << f.name;
  // With the four characters of an ending such as .upl, 251 gives a file name of 255, the usual
  // limit of file systems. A longer name is refused, not shortened, so two long names cannot fall
  // together.
  EXPECT_EQ(ProfilDateiname(std::string(251, 'a')).size(), 251u);
  EXPECT_EQ(ProfilDateiname(std::string(252, 'a')), "");
  // A refused name gives an empty path and not the bare folder, and reading an empty path gives
  // nothing, so the refusal carries through to the caller.
  EXPECT_EQ(Profildatei("../x", TProfilart::Solltemperatur, "/p/"), "");
  EXPECT_EQ(Profildatei("QUEL_Work", TProfilart::Lueftung, "/p/"), "/p/QUEL_Work.upl");
}

// The profiles the build's program folder ships for the building uses.
TEST(MitgelieferteProfile, TheUsesProfilesAndCalendarsHoldTheirPlanningValues) {
  const std::string ordner = std::string(QUEL_PROGRAMMORDNER) + "/Database/Components/Building/";
  for (const std::string_view name : StandardProfilnamen) {
    if (name.empty()) continue;
    for (const TProfilart art : {TProfilart::Solltemperatur, TProfilart::Waermequellen, TProfilart::Lueftung}) {
      const std::optional<TNutzungsprofil> p = LeseProfildatei(Profildatei(name, art, ordner));
      // The check has to stop the test here, since the lines below read through the optional.
      ASSERT_TRUE(p) << name;
      EXPECT_EQ(Profilname(*p), name);
      EXPECT_EQ(p->Art, static_cast<uint8_t>(art));
      EXPECT_EQ(p->Beschreibbar, 0);  // write-protected
      const TProfilartDaten& daten = Profilarten[static_cast<size_t>(art)];
      for (int32_t woche = 0; woche < ProfilWochentypen; ++woche)
        for (int32_t tag = 0; tag < ProfilWochentage; ++tag)
          for (const double wert : holeTageswerte(*p, woche, tag)) {
            EXPECT_GE(wert, daten.Minimum) << name;
            EXPECT_LE(wert, daten.Maximum) << name;
          }
    }
  }
  // Day 1 is a Friday and a holiday, day 2 a Saturday, 3 a Sunday, 4 a Monday.
  const struct {
    const char* profil;
    TProfilart art;
    // Indexes the calendar names directly, without the shift by one of the profile names. Two uses
    // can share a profile and differ in their calendar alone, as 5 and 6 do with QUEL_Inst.
    size_t nutzung;  // whose calendar
    int32_t tag, stunde;
    double wert;
  } faelle[] = {
      {"QUEL_House", TProfilart::Solltemperatur, 0, 4, 3, 17.0},
      {"QUEL_House", TProfilart::Solltemperatur, 0, 4, 12, 20.0},
      {"QUEL_House", TProfilart::Waermequellen, 0, 4, 19, 6.0},
      {"QUEL_Holiday", TProfilart::Solltemperatur, 1, 50, 12, 5.0},  // no stay in February
      {"QUEL_Holiday", TProfilart::Solltemperatur, 1, 200, 12, 21.0},
      {"QUEL_Work", TProfilart::Solltemperatur, 2, 4, 10, 21.0},
      {"QUEL_Work", TProfilart::Solltemperatur, 2, 2, 10, 16.0},
      {"QUEL_Work", TProfilart::Solltemperatur, 2, 1, 10, 16.0},  // New Year: week B
      {"QUEL_Work", TProfilart::Waermequellen, 2, 4, 10, 12.0},
      {"QUEL_Const", TProfilart::Lueftung, 3, 100, 0, 0.5},
      {"QUEL_Comm", TProfilart::Lueftung, 4, 2, 10, 1.5},
      {"QUEL_Comm", TProfilart::Lueftung, 4, 3, 10, 0.2},
      {"QUEL_Inst", TProfilart::Solltemperatur, 5, 3, 9, 18.0},  // the church's Sunday
      {"QUEL_Inst", TProfilart::Solltemperatur, 5, 4, 9, 10.0},
      {"QUEL_Inst", TProfilart::Solltemperatur, 6, 11, 9, 20.0},  // a Monday at school
      {"QUEL_Inst", TProfilart::Solltemperatur, 6, 4, 9, 14.0},  // Christmas holidays: week C
      {"QUEL_Inst", TProfilart::Solltemperatur, 6, 200, 9, 14.0},  // summer holidays
      {"QUEL_Const", TProfilart::Solltemperatur, 7, 365, 23, 21.0},
      {"QUEL_Prod", TProfilart::Waermequellen, 8, 4, 6, 20.0},
      {"QUEL_Prod", TProfilart::Waermequellen, 8, 360, 10, 2.0},  // closed over Christmas
  };
  for (const auto& f : faelle) {
    const std::optional<TNutzungsprofil> p = LeseProfildatei(Profildatei(f.profil, f.art, ordner));
    const std::optional<TJahreskalender> k =
        LeseJahresnutzung(Jahresnutzungsdatei(Jahresnutzungsnamen[f.nutzung], ordner));
    ASSERT_TRUE(p && k) << f.profil << " " << Jahresnutzungsnamen[f.nutzung];
    TNutzungsprofil mitKalender = *p;
    // Replaces the profile's own calendar by that of the building use and leaves the hourly values
    // alone. This pairing decides the result: QUEL_Work on day 1 at 10:00 gives 16, because the
    // calendar puts that Friday into week B.
    std::memcpy(mitKalender.Kalender, k->data(), k->size());
    EXPECT_EQ(Profilwert(mitKalender, profilzeit(f.tag, f.stunde)), f.wert)
        << f.profil << " " << Jahresnutzungsnamen[f.nutzung] << " day " << f.tag << " " << f.stunde << ":00";
  }
}

}  // namespace
