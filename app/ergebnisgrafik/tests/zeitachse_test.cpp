// The calendar axes and paging: hour labels of the day view, weekdays and
// holidays of the week view, month windows of calendar length (never past
// the year's end), month names of the year view, paging at the ends, the
// span of an interval and the dates that name it in the interface language.
#include "app/ergebnisgrafik/zeitachse.h"

#include <gtest/gtest.h>

#include "app/ergebnisgrafik/tests/modellumgebung.h"
#include "app/ergebnisgrafik/zeitachsenwahl.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr double Tag = 1440;

// The labels of the scale drawn at the axis (not the text under the plot).
std::vector<TPixelflaeche::TText> beschriftungen(const TPixelflaeche& c, const TGrafikModell& m) {
  std::vector<TPixelflaeche::TText> texte;
  const int32_t y = m.PlotY(m.Zeitachse->Hoehe) + (m.PlotY(0) - m.PlotY(0.05));
  for (const auto& t : c.Texte)
    if (t.Y == y) texte.push_back(t);
  return texte;
}

std::vector<std::string> nurText(const std::vector<TPixelflaeche::TText>& texte) {
  std::vector<std::string> liste;
  for (const auto& t : texte) liste.push_back(t.Text);
  return liste;
}

// The number format of what the program shows, for the life of the object.
class Zahlenform {
 public:
  explicit Zahlenform(const TZahlenformat& format) : m_vorher(Zahlenformat()) { SetzeZahlenformat(format); }
  ~Zahlenform() { SetzeZahlenformat(m_vorher); }

 private:
  TZahlenformat m_vorher;
};

class ZeitachseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modell = BaueModell(&fenster, {{Konstant(8760, 1.0f)}}, 4);
  }
  TPixelflaeche zeichne(int32_t breite = 2400) {
    TPixelflaeche c(breite, 600);
    modell->ZeichneGrafik(c, {0, 0, breite, 600});
    return c;
  }
  TFalschesFenster fenster;
  std::unique_ptr<TGrafikModell> modell;
};

TEST_F(ZeitachseTest, AWholeDayIsLabelledByItsHoursButNotAtItsStart) {
  modell->ZeigeTag();
  ASSERT_EQ(modell->Zeitachse, modell->Tagesachse.get());
  EXPECT_EQ(modell->Zeitachse->Z.Fensterbreite, Tag);
  const TPixelflaeche c = zeichne();
  std::vector<std::string> erwartet;
  for (int h = 1; h <= 24; ++h) erwartet.push_back(std::to_string(h % 24));
  const auto texte = beschriftungen(c, *modell);
  EXPECT_EQ(nurText(texte), erwartet);
  EXPECT_GT(texte.front().X, modell->PlotX(0));
  bool datum = false;
  for (const auto& t : c.Texte) datum = datum || t.Text == "Datum : 1/1/1998";
  EXPECT_TRUE(datum);

  // In a narrow drawing the labels that would overlap are left out.
  const TPixelflaeche eng = zeichne(300);
  const auto wenige = beschriftungen(eng, *modell);
  EXPECT_LT(wenige.size(), 24u);
  for (size_t i = 1; i < wenige.size(); ++i) EXPECT_GT(wenige[i].X, wenige[i - 1].X + 6);
}

TEST_F(ZeitachseTest, TheWeekShowsWeekdaysAndHolidaysInRed) {
  modell->ZeigeWoche();
  ASSERT_EQ(modell->Zeitachse, modell->Wochenachse.get());
  auto texte = beschriftungen(zeichne(), *modell);
  EXPECT_EQ(nurText(texte), (std::vector<std::string>{"Fr", "Sa", "So", "Mo", "Di", "Mi", "Do"}));
  EXPECT_EQ(texte[0].Farbe, RGBFarbe(255, 0, 0));  // New Year
  EXPECT_EQ(texte[1].Farbe, 0u);

  // 24 December on: Christmas Eve (a Friday) counts as a Saturday and
  // Christmas Day (a Saturday) as a Sunday, both red; Boxing Day falls on a
  // Sunday and stays black.
  modell->Zeitachse->Z.Fensteranfang = 357 * Tag;
  texte = beschriftungen(zeichne(), *modell);
  ASSERT_EQ(nurText(texte), (std::vector<std::string>{"Fr", "Sa", "So", "Mo", "Di", "Mi", "Do"}));
  EXPECT_EQ(texte[0].Farbe, RGBFarbe(255, 0, 0));
  EXPECT_EQ(texte[1].Farbe, RGBFarbe(255, 0, 0));
  EXPECT_EQ(texte[2].Farbe, 0u);
  EXPECT_EQ(texte[3].Farbe, 0u);
}

TEST_F(ZeitachseTest, MonthWindowsTakeTheLengthsOfCalendarMonths) {
  modell->Zeitachse->Z.Fensteranfang = 31 * Tag;  // 1 February
  modell->ZeigeMonat();
  TZeitachsensatz& z = modell->Zeitachse->Z;
  EXPECT_EQ(z.Fensterbreite, 28 * Tag);
  modell->SeiteVor();
  EXPECT_EQ(z.Fensteranfang, 59 * Tag);
  EXPECT_EQ(z.Fensterbreite, 31 * Tag);
  modell->SeiteZurueck();
  EXPECT_EQ(z.Fensteranfang, 31 * Tag);
  EXPECT_EQ(z.Fensterbreite, 28 * Tag);

  // Two months from 1 December end at the year's end.
  z.Fensteranfang = 334 * Tag;
  z.Fensterbreite = 86400;
  zeichne();
  EXPECT_EQ(z.Fensterbreite, 31 * Tag);
  EXPECT_EQ(Monatsbreite(334 * Tag, 2), 31 * Tag);
  EXPECT_EQ(Monatsbreite(0, 3), 90 * Tag);
}

TEST_F(ZeitachseTest, MonthTicksAndTheDaysOfAWindowLongerThanAWeekCarryTheirDates) {
  modell->ZeigeMonat();  // January: a tick every seven days, all on a Friday
  EXPECT_EQ(nurText(beschriftungen(zeichne(), *modell)),
            (std::vector<std::string>{"Fr 1/1", "Fr 1/8", "Fr 1/15", "Fr 1/22", "Fr 1/29"}));

  // A week stays plain; a fortnight (as a zoom leaves it) names its days.
  modell->ZeigeWoche();
  EXPECT_EQ(nurText(beschriftungen(zeichne(), *modell)).front(), "Fr");
  modell->Zeitachse->Z.Fensterbreite = 14 * Tag;
  const auto texte = nurText(beschriftungen(zeichne(), *modell));
  ASSERT_EQ(texte.size(), 14u);
  EXPECT_EQ(texte.front(), "Fr 1/1");
  EXPECT_EQ(texte.back(), "Do 1/14");
}

TEST_F(ZeitachseTest, PagingStaysWithinTheResultsAndEndsOnTheLastFullWindow) {
  modell->ZeigeWoche();
  TZeitachsensatz& z = modell->Zeitachse->Z;
  for (int i = 0; i < 60; ++i) modell->SeiteVor();
  EXPECT_EQ(z.Fensteranfang, 358 * Tag);  // 525,600 - 10,080 moved back to midnight
  EXPECT_LE(z.Fensteranfang + z.Fensterbreite, z.Endzeit);
  modell->SeiteAnfang();
  EXPECT_EQ(z.Fensteranfang, 0);
  modell->SeiteZurueck();
  EXPECT_EQ(z.Fensteranfang, 0);
  modell->SeiteEnde();
  EXPECT_EQ(z.Fensteranfang, 358 * Tag);
  const int vorher = fenster.neuzeichnen;
  modell->SeiteVor();
  EXPECT_EQ(z.Fensteranfang, 358 * Tag);
  EXPECT_EQ(fenster.neuzeichnen, vorher + 1);

  // A window that starts mid-day is moved back to midnight.
  z.Fensteranfang = 10 * Tag + 300;
  modell->SeiteVor();
  EXPECT_EQ(z.Fensteranfang, 17 * Tag);

  // A window of half a day (a zoom) pages by half a day, not back to its midnight.
  modell->ZeigeTag();
  TZeitachsensatz& tag = modell->Zeitachse->Z;
  tag.Fensteranfang = 360;
  tag.Fensterbreite = 720;
  modell->SeiteVor();
  EXPECT_EQ(tag.Fensteranfang, 1080);
  modell->SeiteZurueck();
  EXPECT_EQ(tag.Fensteranfang, 360);
  modell->SeiteEnde();
  EXPECT_EQ(tag.Fensteranfang, tag.Endzeit - 720);
}

TEST(Zeitachsenspanne, AnIntervalSpansWhatItSaysAndIsNamedByItsFirstAndLastDay) {
  const Zahlenform deutsch(TZahlenformat::Deutsch());
  struct Fall {
    const char* name;
    uint8_t art;
    double anzahl, anfang, breite;
    const char* text;
  } const faelle[] = {
      {"ein Tag", 1, 1, 0, Tag, "Datum : 01.01.1998"},
      {"ein halber Tag", 1, 0.5, 0, Tag / 2, "Datum : 01.01.1998"},
      {"zwei Tage", 1, 2, 0, 2 * Tag, "Zeitraum 01.01.1998 - 02.01.1998"},
      {"eine Woche", 2, 1, 151 * Tag, 7 * Tag, "Zeitraum 01.06.1998 - 07.06.1998"},
      {"zwei Wochen", 2, 2, 151 * Tag, 14 * Tag, "Zeitraum 01.06.1998 - 14.06.1998"},
      {"ein Monat", 3, 1, 31 * Tag, 28 * Tag, "Zeitraum 01.02.1998 - 28.02.1998"},
      {"ein Monat ab der Mitte", 3, 1, 14 * Tag, 30 * Tag, "Zeitraum 15.01.1998 - 13.02.1998"},
      {"ueber das Monatsende", 1, 2, 30 * Tag, 2 * Tag, "Zeitraum 31.01.1998 - 01.02.1998"},
      {"ueber das Jahresende", 2, 1, 362 * Tag, 7 * Tag, "Zeitraum 29.12.1998 - 04.01.1999"},
      {"ein Jahr", 4, 1, 0, 365 * Tag, "Zeitraum 01.01.1998 - 31.12.1998"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TZeitachsensatz z;
    z.Art = f.art;
    z.Datenschritt = 60;
    z.Jahr = 1998;
    z.Fensteranfang = f.anfang;
    z.Fensterbreite = Ansichtsbreite(f.art, f.anzahl, f.anfang);
    EXPECT_EQ(z.Fensterbreite, f.breite);
    EXPECT_EQ(Zeitraumtext(z), f.text);
  }
}

TEST(Zeitachsenspanne, DatesFollowTheShownNumberFormatAndCountTheYears) {
  TZahlenformat iso = TZahlenformat::Englisch();
  iso.KurzesDatumsformat = "yyyy-MM-dd";
  iso.Datumstrenner = '-';
  struct Fall {
    TZahlenformat format;
    double minute;
    int32_t jahr;
    const char* datum;
  } const faelle[] = {
      {TZahlenformat::Deutsch(), 4 * Tag + 600, 2021, "05.01.2021"},
      {TZahlenformat::Englisch(), 4 * Tag, 2021, "1/5/2021"},
      {iso, 4 * Tag, 2021, "2021-01-05"},
      {TZahlenformat::Deutsch(), 0, 0, "01.01.1998"},                     // the year of the clock's dates
      {TZahlenformat::Deutsch(), 525600 + 58 * Tag, 2021, "28.02.2022"},  // a year further on
      {TZahlenformat::Deutsch(), -Tag, 2021, "31.12.2020"},               // a pre-run
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datum);
    const Zahlenform form(f.format);
    EXPECT_EQ(Grafikdatum(f.minute, f.jahr), f.datum);
  }
}

TEST_F(ZeitachseTest, ADayFromNoonIsLabelledByTheHoursOfTheDay) {
  modell->ZeigeTag();
  modell->Zeitachse->Z.Fensteranfang = 12 * 60;
  modell->Zeitachse->Z.Fensterbreite = 6 * 60;
  EXPECT_EQ(nurText(beschriftungen(zeichne(), *modell)),
            (std::vector<std::string>{"13", "14", "15", "16", "17", "18"}));
}

TEST_F(ZeitachseTest, TheYearIsLabelledByItsMonthsAtTheirMiddles) {
  const auto texte = beschriftungen(zeichne(), *modell);
  ASSERT_EQ(texte.size(), 12u);
  EXPECT_EQ(texte.front().Text, "Jan");
  EXPECT_EQ(texte.back().Text, "Dez");
  double anfang = 0;
  for (size_t m = 0; m < 12; ++m) {
    const double mitte = anfang + Monatslaengen[m] * Tag / 2;
    EXPECT_EQ(texte[m].X + 6 * static_cast<int32_t>(texte[m].Text.size()) / 2, modell->Kurven[0]->ZeitZuPixelX(mitte));
    anfang += Monatslaengen[m] * Tag;
  }
}

TEST_F(ZeitachseTest, TheCalendarViewsStartFromTheirDefaults) {
  struct Fall {
    TXAchse* achse;
    double breite, zeichenschritt;
    uint8_t art;
    double haupt, neben;
    int32_t einheit;
  } const faelle[] = {{modell->Tagesachse.get(), 1440, 60, 1, 60, 60, 1},
                      {modell->Wochenachse.get(), 10080, 60, 2, 1440, 1440, 1},
                      {modell->Monatsachse.get(), 43200, 1440, 3, 10080, 1440, 2},
                      {modell->Jahresachse.get(), 525600, 43200, 4, 43200, 10080, 4}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.art));
    EXPECT_EQ(f.achse->Z.Fensterbreite, f.breite);
    EXPECT_EQ(f.achse->Z.Zeichenschritt, f.zeichenschritt);
    EXPECT_EQ(f.achse->Z.Art, f.art);
    EXPECT_EQ(f.achse->Z.Hauptintervall, f.haupt);
    EXPECT_EQ(f.achse->Z.Nebenintervall, f.neben);
    EXPECT_EQ(f.achse->Z.Zeiteinheit, f.einheit);
  }
  EXPECT_EQ(modell->Tagesachse->Wertbezeichnung, "Tageswert");
  EXPECT_EQ(modell->Jahresachse->Wertbezeichnung, "Jahreswert :");
}

}  // namespace
