// The texts of day tables and hour tables that the load and tank reports
// print.
#include "plugins/basis/tagestexte.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "foundation/einstellungen/pfade.h"

namespace {

using Tage = std::array<uint8_t, 365>;
using Stunden = std::array<uint8_t, 24>;

// Days in operation except the given ranges (days from 1, both included).
Tage tageOhne(std::initializer_list<std::pair<int, int>> pausen) {
  // The array starts without defined values, so it must be filled before the pauses are cut out.
  // Day d sits at index d - 1.
  Tage t;
  t.fill(1);
  for (auto [von, bis] : pausen)
    for (int d = von; d <= bis; ++d) t[static_cast<size_t>(d - 1)] = 0;
  return t;
}

// Eight pauses of one day each, every tenth day from day 10.
Tage achtPausen(int anzahl) {
  // Clears the first anzahl tenth days, day 10 being index 9. At most 36 fit, since day 370 would
  // lie outside the array.
  Tage t;
  t.fill(1);
  for (int i = 1; i <= anzahl; ++i) t[static_cast<size_t>(i * 10 - 1)] = 0;
  return t;
}

TEST(Tagestexte, ListThePeriodsWithoutOperation) {
  struct Fall {
    const char* name;
    Tage tage;
    std::vector<std::string> erwartet;
  };
  Tage keiner{};
  // Days 10 to 70 in a year with 28 days in February: day 40 is 9.2, day 60 is 1.3. A pause of one
  // day still prints both ends.
  const std::vector<std::string> sieben = {"10.1   -   10.1", "20.1   -   20.1", "30.1   -   30.1",
                                           "9.2   -   9.2",   "19.2   -   19.2", "1.3   -   1.3",
                                           "11.3   -   11.3"};
  // The eighth pause is not printed; the mark takes its place.
  std::vector<std::string> mitMehr = sieben;
  mitMehr.push_back("[...]");
  // Day 335 is 1.12, as 334 days precede December. A pause still open on day 365 must be closed
  // there, although no operating day follows it.
  const Fall faelle[] = {
      {"every day in operation", tageOhne({}), {"-keine EinschraEnkung-"}},
      {"no day in operation", keiner, {"1.1   -   31.12"}},
      {"only New Year off", tageOhne({{1, 1}}), {"1.1   -   1.1"}},
      {"a pause reaching the end of the year", tageOhne({{5, 6}, {335, 365}}), {"5.1   -   6.1", "1.12   -   31.12"}},
      {"seven pauses", achtPausen(7), sieben},
      {"eight pauses: seven lines and the mark", achtPausen(8), mitMehr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Betriebstagetext(f.tage), f.erwartet);
  }
}

TEST(Tagestexte, NorthAmericaPutsTheMonthFirst) {
  Pfade().Lokalisierung = lokNordamerika;
  const Tage keiner{};
  EXPECT_EQ(Betriebstagetext(keiner), std::vector<std::string>{"1/1   -   12/31"});
  // The setting is global, so it is put back for the tests that expect the day first.
  Pfade().Lokalisierung = lokNichtDefiniert;
}

TEST(Tagestexte, ListTheSwitchedHours) {
  Stunden an, aus{}, morgensAus, spaetAus;
  an.fill(1);
  morgensAus.fill(1);
  for (int h = 0; h < 6; ++h) morgensAus[static_cast<size_t>(h)] = 0;
  spaetAus.fill(1);
  spaetAus[22] = spaetAus[23] = 0;
  struct Fall {
    const char* name;
    int32_t modus;
    Stunden stunden;
    std::vector<std::string> erwartet;
  };
  // Mode 1 lists the hours holding 0, mode 0 those holding 1. The end is the first hour after the
  // period, so hours 22 and 23 print as 22 to 24. With nothing to list, mode 1 gives a text but
  // mode 0 an empty list.
  const Fall faelle[] = {
      {"off periods, all on", 1, an, {"-keine-"}},
      {"off periods, all off", 1, aus, {"  0 : 00   -   24 : 00"}},
      {"off until six", 1, morgensAus, {"  0 : 00   -     6 : 00"}},
      {"off at the end of the day", 1, spaetAus, {"22 : 00   -   24 : 00"}},
      {"on periods, all off", 0, aus, {}},
      {"on periods, all on", 0, an, {"24Stunden"}},
      {"on periods of a day off late", 0, spaetAus, {"  0 : 00   -   22 : 00"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Stundenbereichetext(f.modus, f.stunden), f.erwartet);
  }
  EXPECT_EQ(Tagesuhrtext(morgensAus), Stundenbereichetext(1, morgensAus));
  EXPECT_EQ(Stundentext(6), "  6 : 00");
  EXPECT_EQ(Stundentext(22), "22 : 00");
}

TEST(Tagestexte, DescribeTheSetbackHoursOfAWeek) {
  std::array<uint8_t, 7 * 24> woche{};
  EXPECT_TRUE(Absenkzeitentext(true, woche).empty());  // the report shows "keine"
  for (int tag = 0; tag < 7; ++tag)
    for (int h : {0, 1, 2, 3, 4, 5, 23}) woche[static_cast<size_t>(tag * 24 + h)] = 1;
  // Makes the week uneven: the summary below still prints a single pattern ending at six, and only
  // the list by day shows the longer Sunday.
  woche[6 * 24 + 6] = 1;  // Sunday lowered one hour longer
  EXPECT_EQ(Absenkzeitentext(true, woche),
            (std::vector<std::string>{"  0 : 00   -     6 : 00", "23 : 00   -   24 : 00"}));
  const std::vector<std::string> einzeln = Absenkzeitentext(false, woche);
  ASSERT_EQ(einzeln.size(), 7u);
  // Hours 0 to 5 and hour 23 make seven; Sunday adds hour 6.
  EXPECT_EQ(einzeln.front(), "Mo: 7 Stunden");
  EXPECT_EQ(einzeln.back(), "So: 8 Stunden");
}

TEST(Tagestexte, DescribeEachDayOfADayClocksWeek) {
  std::array<uint8_t, 7 * 24> woche;
  woche.fill(1);
  // Clearing hours 7 to 18 leaves two covered periods, which are joined by a comma in one line.
  for (int h = 7; h < 19; ++h) woche[static_cast<size_t>(h)] = 0;  // Monday open by day
  for (int h = 0; h < 24; ++h) woche[static_cast<size_t>(24 + h)] = 0;  // Tuesday never covered
  const std::vector<std::string> zeilen = Wochenuhrtext(woche);
  ASSERT_EQ(zeilen.size(), 7u);
  EXPECT_EQ(zeilen[0], "Mo:   0 : 00   -     7 : 00, 19 : 00   -   24 : 00");
  // A day without any covered hour keeps its line, so the result has seven entries in every case
  // here.
  EXPECT_EQ(zeilen[1], "Di: -");
  EXPECT_EQ(zeilen[6], "So: 24Stunden");
  // Minute 134 · 1440 begins day 135; 120 days lie before May, which gives the 15th.
  EXPECT_EQ(DatumstextAnMinute(134 * 1440), "15.5");
}

}  // namespace
