#include "foundation/kern/simzeit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

// Sets the number format and the date order for one scope and puts the
// previous ones back, so that no test leaves its format to the next.
class Datumsformat {
 public:
  Datumsformat(const TZahlenformat& format, bool tagZuerst) : m_format(Zahlenformat()), m_tagZuerst(DatumTagZuerst) {
    SetzeZahlenformat(format);
    DatumTagZuerst = tagZuerst;
  }
  ~Datumsformat() {
    SetzeZahlenformat(m_format);
    DatumTagZuerst = m_tagZuerst;
  }

 private:
  TZahlenformat m_format;
  bool m_tagZuerst;
};

TSimZeit beiMinute(int32_t zaehler) {
  TSimZeit zeit{};
  SetzeMinute(zaehler, zeit);
  return zeit;
}

TSimZeit gesetzt(int32_t tag, int32_t monat, int32_t stunde = 0, int32_t minute = 0) {
  TSimZeit zeit{};
  SetzeZeit(tag, monat, stunde, minute, 6, zeit);
  return zeit;
}

// A whole day of the clock's year, with every field derived.
TSimZeit amTag(int32_t tag, int32_t monat) { return beiMinute(gesetzt(tag, monat).Zaehler); }

// The counter and every field SetzeMinute derives, in a form a failed check can show.
std::string kalender(const TSimZeit& z) {
  char text[96];
  std::snprintf(text, sizeof text, "%02u.%02u. %02u:%02u Z=%d TdJ=%d MdJ=%d MdT=%d", unsigned{z.Tag}, unsigned{z.Monat},
                unsigned{z.Stunde}, unsigned{z.Minute}, z.Zaehler, z.TagDesJahres, z.MinuteDesJahres, z.MinuteDesTages);
  return text;
}

std::string gelesen(const char* text) {
  int32_t tag = -1, monat = -1, status = -1;
  LiesDatum(text, tag, monat, status);
  return std::to_string(tag) + " " + std::to_string(monat) + " status " + std::to_string(status);
}

TFeiertagstabelle gesetzlicheFeiertage() {
  TFeiertagstabelle tabelle;
  InitFeiertage(tabelle);
  return tabelle;
}

// Minutes of the clock's year.
constexpr int32_t Jahr = 525600;

}  // namespace

// The cases the rest of the system relies on first: calendar and counter,
// the pre-run and the turn of the year, day kinds, week numbers, date input.
TEST(SimZeit, GrundfaelleDerUhr) {
  const Datumsformat deutsch(TZahlenformat::Deutsch(), true);
  const TFeiertagstabelle keine{};
  const TFeiertagstabelle feiertage = gesetzlicheFeiertage();
  TSimZeit schritt = beiMinute(525594);
  schritt.Schritt = 6;
  NaechsterSchritt(schritt);

  struct Fall {
    const char* name;
    std::string ist, soll;
  };
  const Fall faelle[] = {
      {"24 Dec 18:30 is minute 357*1440 + 18*60 + 30", std::to_string(gesetzt(24, 12, 18, 30).Zaehler), "515190"},
      {"pre-run minute -1440 is 31 Dec 00:00, counter kept", kalender(beiMinute(-1440)),
       "31.12. 00:00 Z=-1440 TdJ=365 MdJ=524160 MdT=0"},
      {"ten years of pre-run land on 1 Jan 00:00", kalender(beiMinute(-10 * Jahr)),
       "01.01. 00:00 Z=-5256000 TdJ=1 MdJ=0 MdT=0"},
      {"a step past the year's end is 1 Jan again", kalender(schritt), "01.01. 00:00 Z=525600 TdJ=1 MdJ=0 MdT=0"},
      {"1 Jan is a Friday without holidays", std::to_string(Tagesart(amTag(1, 1), keine)), "4"},
      {"1 Jan is a Sunday-like holiday", std::to_string(Tagesart(amTag(1, 1), feiertage)), "6"},
      {"day 364 starts week 1 again", std::to_string(TagZuWoche(364)), "1"},
      {"day 365 is in week 1", std::to_string(TagZuWoche(365)), "1"},
      {"a full date", gelesen("24.12."), "24 12 status 0"},
      {"without the closing separator", gelesen("24.12"), "24 12 status 0"},
      {"a day February does not have", gelesen("31.02."), "31 2 status 1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.ist, f.soll);
  }
}

TEST(SimZeit, SetzeMinuteFaltetDenZaehlerAufEinJahr) {
  struct Fall {
    const char* name;
    int32_t zaehler;
    const char* soll;
  };
  const Fall faelle[] = {
      {"start of the year", 0, "01.01. 00:00 Z=0 TdJ=1 MdJ=0 MdT=0"},
      {"last minute of January", 31 * 1440 - 1, "31.01. 23:59 Z=44639 TdJ=31 MdJ=44639 MdT=1439"},
      {"February has 28 days", 59 * 1440 - 1, "28.02. 23:59 Z=84959 TdJ=59 MdJ=84959 MdT=1439"},
      {"1 March follows 28 Feb", 59 * 1440, "01.03. 00:00 Z=84960 TdJ=60 MdJ=84960 MdT=0"},
      {"1 December", 334 * 1440 + 61, "01.12. 01:01 Z=481021 TdJ=335 MdJ=481021 MdT=61"},
      {"last minute of the year", Jahr - 1, "31.12. 23:59 Z=525599 TdJ=365 MdJ=525599 MdT=1439"},
      {"the next year repeats the calendar", 2 * Jahr + 61, "01.01. 01:01 Z=1051261 TdJ=1 MdJ=61 MdT=61"},
      {"minute before the start", -1, "31.12. 23:59 Z=-1 TdJ=365 MdJ=525599 MdT=1439"},
      {"one year of pre-run", -Jahr, "01.01. 00:00 Z=-525600 TdJ=1 MdJ=0 MdT=0"},
      {"longest pre-run plus a minute", -10 * Jahr + 1, "01.01. 00:01 Z=-5255999 TdJ=1 MdJ=1 MdT=1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(kalender(beiMinute(f.zaehler)), f.soll);
  }
}

// SetzeZeit sums month lengths, SetzeMinute searches the months: for every
// minute of the year each must undo the other, and a counter of the pre-run
// must show the calendar of the same minute of the year.
TEST(SimZeit, SetzeZeitUndSetzeMinuteKehrenSichUm) {
  for (int32_t m = 0; m < Jahr; ++m) {
    const TSimZeit z = beiMinute(m);
    ASSERT_TRUE(ZeitGueltig(z.Tag, z.Monat, z.Stunde, z.Minute)) << kalender(z);
    ASSERT_EQ(gesetzt(z.Tag, z.Monat, z.Stunde, z.Minute).Zaehler, m) << kalender(z);
    const TSimZeit vorlauf = beiMinute(m - 3 * Jahr);
    const bool gleich = vorlauf.Tag == z.Tag && vorlauf.Monat == z.Monat && vorlauf.Stunde == z.Stunde &&
                        vorlauf.Minute == z.Minute && vorlauf.MinuteDesTages == z.MinuteDesTages &&
                        vorlauf.TagDesJahres == z.TagDesJahres && vorlauf.MinuteDesJahres == m;
    ASSERT_TRUE(gleich) << kalender(vorlauf) << " vs " << kalender(z);
  }
}

TEST(SimZeit, UhrLaesstFelderDesAufrufersStehen) {
  TSimZeit zeit{};
  zeit.Vorlauf = 1;
  zeit.Jahr = 2012;
  SetzeMinute(1000, zeit);

  SetzeZeit(24, 12, 18, 30, 15, zeit);
  EXPECT_EQ(zeit.Zaehler, 515190);
  EXPECT_EQ(zeit.Schritt, 15);
  EXPECT_EQ(zeit.MinuteDesJahres, 1000) << "SetzeZeit leaves the derived fields to SetzeMinute";
  EXPECT_EQ(zeit.TagDesJahres, 1);

  zeit.Schritt = 6;
  SetzeMinute(0, zeit);
  VorherigerSchritt(zeit);
  EXPECT_EQ(kalender(zeit), "31.12. 23:54 Z=-6 TdJ=365 MdJ=525594 MdT=1434");
  NaechsterSchritt(zeit);
  NaechsterSchritt(zeit);
  EXPECT_EQ(kalender(zeit), "01.01. 00:06 Z=6 TdJ=1 MdJ=6 MdT=6");
  EXPECT_EQ(zeit.Vorlauf, 1);
  EXPECT_EQ(zeit.Jahr, 2012);
  EXPECT_EQ(zeit.Schritt, 6);
}

TEST(SimZeit, ZeitGueltigPrueftDieMonatslaengen) {
  struct Fall {
    const char* name;
    int32_t tag, monat, stunde, minute;
    bool soll;
  };
  const Fall faelle[] = {
      {"29 Feb does not exist", 29, 2, 0, 0, false},
      {"28 Feb", 28, 2, 0, 0, true},
      {"31 April does not exist", 31, 4, 0, 0, false},
      {"31 December", 31, 12, 23, 59, true},
      {"24:60 marks the end of a day", 1, 1, 24, 60, true},
      {"hour 25", 1, 1, 25, 0, false},
      {"minute 61", 1, 1, 0, 61, false},
      {"day 0", 0, 1, 0, 0, false},
      {"month 0", 1, 0, 0, 0, false},
      {"month 13", 1, 13, 0, 0, false},
      {"negative hour", 1, 1, -1, 0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(ZeitGueltig(f.tag, f.monat, f.stunde, f.minute), f.soll);
  }
}

// The clock's year is 1993: 1 Jan a Friday, Easter on 11 April, so Good
// Friday 9 April, Ascension 20 May, Whit Monday 31 May.
TEST(SimZeit, TagesartKenntWochentageUndFeiertage) {
  const TFeiertagstabelle keine{};
  const TFeiertagstabelle feiertage = gesetzlicheFeiertage();
  struct Fall {
    const char* name;
    TSimZeit zeit;
    const TFeiertagstabelle& tabelle;
    int32_t soll;
  };
  const Fall faelle[] = {
      {"2 Jan is a Saturday", amTag(2, 1), keine, 5},
      {"3 Jan is a Sunday", amTag(3, 1), keine, 6},
      {"4 Jan is a Monday", amTag(4, 1), keine, 0},
      {"24 Dec is a Friday", amTag(24, 12), keine, 4},
      {"the day kind holds all day", beiMinute(1439), keine, 4},
      {"2 Jan is no holiday", amTag(2, 1), feiertage, 5},
      {"4 Jan is no holiday", amTag(4, 1), feiertage, 0},
      {"Good Friday", amTag(9, 4), feiertage, 6},
      {"Easter Sunday", amTag(11, 4), feiertage, 6},
      {"Easter Monday", amTag(12, 4), feiertage, 6},
      {"the Tuesday after Easter", amTag(13, 4), feiertage, 1},
      {"1 May", amTag(1, 5), feiertage, 6},
      {"Ascension Day", amTag(20, 5), feiertage, 6},
      {"Whit Monday", amTag(31, 5), feiertage, 6},
      {"3 October", amTag(3, 10), feiertage, 6},
      {"24 Dec counts as a Saturday", amTag(24, 12), feiertage, 5},
      {"25 Dec", amTag(25, 12), feiertage, 6},
      {"26 Dec", amTag(26, 12), feiertage, 6},
      {"31 Dec counts as a Saturday", amTag(31, 12), feiertage, 5},
      {"the pre-run's last day is 31 Dec", beiMinute(-1440), feiertage, 5},
      {"the next year's 1 Jan", beiMinute(Jahr), feiertage, 6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Tagesart(f.zeit, f.tabelle), f.soll);
  }
}

TEST(SimZeit, FeiertagstabelleGiltBisZumErstenLeereintrag) {
  TFeiertagstabelle tabelle = gesetzlicheFeiertage();
  InitFeiertage(tabelle);
  EXPECT_NE(tabelle.Eintraege[10].TagDesJahres, 0);
  EXPECT_EQ(tabelle.Eintraege[11].TagDesJahres, 0) << "a second call refills, it does not append";

  const TSimZeit tag10 = amTag(10, 1);  // a Sunday
  TFeiertagstabelle eigene{};
  eigene.Eintraege[0] = {9, 5};
  eigene.Eintraege[2] = {10, 1};  // behind the end marker
  EXPECT_EQ(Tagesart(tag10, eigene), 6);
  eigene.Eintraege[1] = {10, 5};
  eigene.Eintraege[3] = {10, 0x102};  // the last match wins, its low byte counts
  EXPECT_EQ(Tagesart(tag10, eigene), 2);

  TFeiertagstabelle voll{};
  for (int32_t tag = 1; tag <= 21; ++tag) TrageFeiertagEin(voll, 5, tag, 2);
  EXPECT_EQ(voll.Eintraege.back().TagDesJahres, 31 + 20);
  EXPECT_EQ(Tagesart(amTag(20, 2), voll), 5) << "the 20th entry counts";
  EXPECT_EQ(Tagesart(amTag(21, 2), voll), 6) << "a 21st entry has no room";
}

TEST(SimZeit, WochenZaehlen) {
  struct Fall {
    int32_t tag, index, woche;
  };
  const Fall faelle[] = {
      {1, 0, 1},  {6, 0, 1},     {7, 0, 2},     {8, 1, 2},    {13, 1, 2},
      {14, 1, 3}, {357, 50, 52}, {363, 51, 52}, {364, 51, 1}, {365, 52, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE("day " + std::to_string(f.tag));
    EXPECT_EQ(WochenIndex(f.tag), f.index);
    EXPECT_EQ(TagZuWoche(f.tag), f.woche);
  }
}

// A sequence of steps as a run gives them: the answer for each start minute.
TEST(SimZeit, TageswechselErkenntDenErstenSchrittJedesTages) {
  struct Schritt {
    int32_t minute;
    bool neu;
  };
  const Schritt folge[] = {
      {-2880, true}, {-1442, false},  // a pre-run: both in the day before the last
      {-1435, true}, {-7, false},     // the last day before the year
      {0, true},     {1435, false},   // the main run after its pre-run, 7-minute steps
      {1442, true},                   // the first step of day 2 starts at 0:02
      {1442, false},                  // the same minute computed again
      {1443, false}, {2880, true},    // one-minute passes; minute 0 of day 3
      {0, true},                      // a new run
  };
  TTageswechsel wechsel;
  for (const Schritt& s : folge) {
    SCOPED_TRACE(s.minute);
    TSimZeit zeit;
    SetzeMinute(s.minute, zeit);
    EXPECT_EQ(wechsel.NeuerTag(zeit), s.neu);
  }
}

TEST(SimZeit, TagZuWocheWeistTageAusserhalbDesJahresAb) {
  SetzeUebersetzer([](std::string_view text) { return "[" + std::string(text) + "]"; });
  for (int32_t tag : {0, 366, -1}) {
    SCOPED_TRACE("day " + std::to_string(tag));
    try {
      TagZuWoche(tag);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "[Tag des Jahres muss zwischen 1 und 365 liegen!]");
    }
  }
  SetzeUebersetzer({});
}

// Published Easter dates; 2008 (23 March) and 2038 (25 April) are the
// earliest and the latest of these years.
TEST(SimZeit, OstertabelleFolgtDemGregorianischenKalender) {
  struct Fall {
    int32_t jahr, tageNach21Maerz;
  };
  const Fall faelle[] = {{1980, 16}, {1993, 21}, {1998, 22}, {2000, 33}, {2008, 2}, {2038, 35}, {2059, 9}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    EXPECT_EQ(Ostertabelle[static_cast<size_t>(f.jahr - OstertabelleErstesJahr)], f.tageNach21Maerz);
  }
  for (uint8_t eintrag : Ostertabelle) {  // Easter lies between 22 March and 25 April
    EXPECT_GE(eintrag, 1);
    EXPECT_LE(eintrag, 35);
  }
}

TEST(SimZeitText, DatumUndUhrzeitFolgenDemFormat) {
  TZahlenformat punktUhr = TZahlenformat::Deutsch();
  punktUhr.Zeittrenner = '.';
  TZahlenformat monatZuerst = TZahlenformat::Deutsch();
  monatZuerst.KurzesDatumsformat = "MM.dd.yyyy";
  TZahlenformat iso = TZahlenformat::Englisch();
  iso.KurzesDatumsformat = "yyyy-MM-dd";
  iso.Datumstrenner = '-';
  struct Fall {
    const char* name;
    TZahlenformat format;
    bool tagZuerst;
    int32_t tag, monat, stunde, minute;
    const char* datum;
    const char* uhrzeit;
  };
  const Fall faelle[] = {
      // The day and month of the short-date pattern: the German end with their dot.
      {"German, one-digit day and hour", TZahlenformat::Deutsch(), true, 5, 12, 8, 5, "05.12.", " 8:05"},
      {"German, two digits each", TZahlenformat::Deutsch(), true, 24, 12, 18, 30, "24.12.", "18:30"},
      {"month first", monatZuerst, false, 5, 12, 0, 0, "12.05.", " 0:00"},
      {"US, no separator after the day", TZahlenformat::Englisch(), false, 15, 5, 23, 59, "5/15", "23:59"},
      {"year first", iso, false, 15, 5, 0, 0, "05-15", " 0:00"},
      {"own time separator", punktUhr, true, 31, 1, 7, 0, "31.01.", " 7.00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Datumsformat format(f.format, f.tagZuerst);
    const TSimZeit zeit = gesetzt(f.tag, f.monat, f.stunde, f.minute);
    EXPECT_EQ(DatumText(zeit), f.datum);
    EXPECT_EQ(UhrzeitText(zeit), f.uhrzeit);
  }
}

TEST(SimZeitText, LiesDatumMeldetWasFehlt) {
  struct Fall {
    const char* name;
    TZahlenformat format;
    bool tagZuerst;
    const char* text;
    const char* soll;
  };
  const TZahlenformat de = TZahlenformat::Deutsch(), us = TZahlenformat::Englisch();
  const Fall faelle[] = {
      {"as DatumText writes it", de, true, "05.03.", "5 3 status 0"},
      {"blanks before the numbers", de, true, " 5. 3.", "5 3 status 0"},
      {"US without a closing separator", us, false, "12/24", "24 12 status 0"},
      {"a year after the date is ignored", de, true, "24.12.1998", "24 12 status 0"},
      {"only one separator", de, true, "2412.", "0 0 status 2"},
      {"no separator", de, true, "2412", "0 0 status 2"},
      {"empty text", de, true, "", "0 0 status 2"},
      {"empty day", de, true, ".12.", "0 0 status 2"},
      {"blank after the number", de, true, "24 .12.", "0 0 status 2"},
      {"letters", de, true, "x.12.", "0 0 status 2"},
      {"day 0", de, true, "0.1.", "0 1 status 1"},
      {"month 13", de, true, "1.13.", "1 13 status 1"},
      {"month first", de, false, "12.24.", "24 12 status 0"},
      {"US date", us, false, "12/24/", "24 12 status 0"},
      {"US order read as day first fails", us, false, "24/12/", "12 24 status 1"},
      {"another locale's separator", us, false, "12.24.", "0 0 status 2"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Datumsformat format(f.format, f.tagZuerst);
    EXPECT_EQ(gelesen(f.text), f.soll);
  }
}

// LiesDatum reads what DatumText writes, for every day and both orders.
TEST(SimZeitText, LiesDatumLiestDatumText) {
  for (bool tagZuerst : {true, false}) {
    const Datumsformat format(tagZuerst ? TZahlenformat::Deutsch() : TZahlenformat::Englisch(), tagZuerst);
    for (int32_t tag = 1; tag <= 365; ++tag) {
      const TSimZeit zeit = beiMinute((tag - 1) * 1440);
      const std::string text = DatumText(zeit);
      int32_t gTag = 0, gMonat = 0, status = -1;
      LiesDatum(text, gTag, gMonat, status);
      ASSERT_EQ(status, 0) << text;
      ASSERT_EQ(gTag, zeit.Tag) << text;
      ASSERT_EQ(gMonat, zeit.Monat) << text;
    }
  }
}

// Date-time values count days from 30 December 1899: 1 January 2000 is day
// 36,526, so 1 January 1998 is 35,796 and 1 January 2012 is 40,909.
TEST(SimZeit, ZeitZuDatumLiegtIm1998) {
  struct Fall {
    const char* name;
    TSimZeit zeit;
    double soll;
  };
  const Fall faelle[] = {
      {"1 Jan 00:00", gesetzt(1, 1), 35796.0},
      {"24 Dec 18:30", gesetzt(24, 12, 18, 30), 36153.0 + 1110.0 / 1440.0},
      {"31 Dec 23:59", beiMinute(Jahr - 1), 36160.0 + 1439.0 / 1440.0},
      {"the pre-run's calendar", beiMinute(-1440), 36160.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_DOUBLE_EQ(ZeitZuDatum(f.zeit), f.soll);
  }
}

TEST(SimZeit, DatumZuZeitZaehltAbNeujahrDesDatums) {
  constexpr double Neujahr2012 = 40909.0;
  constexpr double Heiligabend1998 = 36153.0;
  struct Fall {
    const char* name;
    double datum;
    const char* soll;
    uint16_t jahr;
  };
  const Fall faelle[] = {
      {"28 Feb of a leap year", Neujahr2012 + 58, "28.02. 00:00 Z=83520 TdJ=59 MdJ=83520 MdT=0", 2012},
      {"1 Mar of a leap year lands on 2 Mar", Neujahr2012 + 60, "02.03. 00:00 Z=86400 TdJ=61 MdJ=86400 MdT=0", 2012},
      {"31 Dec of a leap year lands on 1 Jan", Neujahr2012 + 365.5, "01.01. 12:00 Z=526320 TdJ=1 MdJ=720 MdT=720",
       2012},
      {"20 s round down", Heiligabend1998 + (18 * 3600 + 30 * 60 + 20) / 86400.0,
       "24.12. 18:30 Z=515190 TdJ=358 MdJ=515190 MdT=1110", 1998},
      {"40 s round up", Heiligabend1998 + (18 * 3600 + 30 * 60 + 40) / 86400.0,
       "24.12. 18:31 Z=515191 TdJ=358 MdJ=515191 MdT=1111", 1998},
      {"not a date", std::numeric_limits<double>::quiet_NaN(), "00.00. 00:00 Z=0 TdJ=0 MdJ=0 MdT=0", 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TSimZeit zeit = DatumZuZeit(f.datum);
    EXPECT_EQ(kalender(zeit), f.soll);
    EXPECT_EQ(zeit.Jahr, f.jahr);
    EXPECT_EQ(zeit.Vorlauf, 0);
    EXPECT_EQ(zeit.Schritt, 0);
  }
}

// In 1998, a year without 29 February, the two conversions undo each other
// for every minute.
TEST(SimZeit, DatumZuZeitKehrtZeitZuDatumUm) {
  for (int32_t m = 0; m < Jahr; ++m) {
    const TSimZeit zeit = DatumZuZeit(ZeitZuDatum(beiMinute(m)));
    ASSERT_EQ(zeit.Zaehler, m);
    ASSERT_EQ(zeit.Jahr, 1998);
  }
}

namespace {

std::string uhrzeitGelesen(const char* text) {
  int32_t stunde = -1, minute = -1, status = -1;
  LiesUhrzeit(text, stunde, minute, status);
  return std::to_string(stunde) + ":" + std::to_string(minute) + " status " + std::to_string(status);
}

TEST(SimZeitText, LiesUhrzeitLiestStundeUndMinute) {
  const Datumsformat format(TZahlenformat::Deutsch(), true);
  struct Fall {
    const char* text;
    const char* soll;
  };
  const Fall faelle[] = {
      {"7:5", "7:5 status 0"},       {" 8:05", "8:5 status 0"},    {"8", "8:0 status 0"},
      {"24:00", "24:0 status 0"},    {"25:00", "25:0 status 1"},   {"12:61", "12:61 status 1"},
      {"ab:10", "0:0 status 2"},     {"7:x", "7:0 status 2"},      {":30", "0:0 status 2"},
      {"", "0:0 status 2"},          {"7: 30", "7:30 status 0"},   {"7 :30", "0:0 status 2"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(uhrzeitGelesen(f.text), f.soll);
  }
  // The separator is the number format's: "7.30" is no time with ':'.
  EXPECT_EQ(uhrzeitGelesen("7.30"), "0:0 status 2");
}

// Day n of the day picker is 0:00 of day n of the clock's year, whichever
// year the date value lies in (day 1 is 31 December 1899).
TEST(SimZeit, ZeitAusDatumIstTagNDesJahres) {
  for (int32_t tag = 1; tag <= 365; ++tag) {
    const TSimZeit zeit = ZeitAusDatum(tag);
    ASSERT_EQ(zeit.TagDesJahres, tag);
    ASSERT_EQ(zeit.MinuteDesTages, 0);
    ASSERT_EQ(zeit.MinuteDesJahres, (tag - 1) * MinutenProTag);
  }
  EXPECT_EQ(ZeitAusDatum(1).Jahr, 1899);
  EXPECT_EQ(kalender(ZeitAusDatum(69)), "10.03. 00:00 Z=97920 TdJ=69 MdJ=97920 MdT=0");
}

}  // namespace
