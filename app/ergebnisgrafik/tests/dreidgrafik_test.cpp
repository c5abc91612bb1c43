// The report charts on handmade records: the day, week and month values of
// rows of several step lengths, ratio and mean curves, the series each chart
// kind builds, and saving through the drawing backend.
#include "app/ergebnisgrafik/dreidgrafik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "app/ergebnisgrafik/einheitensaetze.h"
#include "app/ergebnisgrafik/tests/textbild.h"
#include "foundation/kern/simzeit.h"
#include "foundation/tests/testordner.h"

namespace {

// The minutes of a year of 365 days: 365 * 24 * 60.
constexpr int32_t Jahr = 525600;

// One curve of a record: short name, unit text, ratio flag and the value
// (or numerator and denominator) at a minute of the year.
struct TTestkurve {
  std::string Name, Einheit;
  std::function<float(int32_t)> Wert;
  // Left empty for an ordinary curve; when set, grafik marks the curve as a ratio and fills its
  // second series.
  std::function<float(int32_t)> Nenner = nullptr;
};

struct TTestgrafik {
  std::unique_ptr<Tgr_Grafikrecord> Record;
  Kurvenwerte Werte;
};

// A year of rows every `schritt` minutes from minute 0.
TTestgrafik grafik(const std::vector<TTestkurve>& kurven, int32_t schritt, int32_t zeilen = -1) {
  TTestgrafik g{NeuerGrafikrecord(0), {}};
  // A negative row count stands for the whole year: a step of 60 gives 8760 rows, and a step of 7
  // gives 75085, with the remainder dropped.
  if (zeilen < 0) zeilen = Jahr / schritt;
  g.Record->Zeitachse.Erstzeit = 0;
  g.Record->Zeitachse.Datenschritt = schritt;
  g.Record->Zeitachse.Anzahl = zeilen;
  g.Record->AnzahlKurven = static_cast<int32_t>(kurven.size());
  g.Record->Titel = "Testanlage";
  for (size_t i = 0; i < kurven.size(); ++i) {
    g.Record->Kurven[i].Bezeichnung = kurven[i].Name;
    g.Record->Kurven[i].Verhaeltnis = kurven[i].Nenner ? 1 : 0;
    g.Record->Einheiten[i] = SucheEinheitensatz(kurven[i].Einheit).Satz;
    // Runs up to and including `zeilen`, so a series has one value more than there are rows, as
    // the result-file reader delivers it.
    for (int32_t r = 0; r <= zeilen; ++r) {
      g.Werte[i].Reihe1.push_back(kurven[i].Wert(r * schritt));
      if (kurven[i].Nenner) g.Werte[i].Reihe2.push_back(kurven[i].Nenner(r * schritt));
    }
  }
  return g;
}

std::unique_ptr<TDreiDGrafikform> form(const std::vector<TTestkurve>& kurven, int32_t schritt, uint8_t art,
                                       uint8_t balken = 1, const std::string& achsentitel = {}) {
  TTestgrafik g = grafik(kurven, schritt);
  auto f = std::make_unique<TDreiDGrafikform>();
  // The form takes over record and values. `art` picks the chart: 0 fills Chart3 by month, 1 and 4
  // Chart1 by week, 2 Chart2 by day and 5 the ventilation chart; 3 and 6 draw nothing. The tests
  // of the day, week and month values therefore use 3 and call the calculation themselves.
  f->ZeigeDiagramm(std::move(g.Record), std::move(g.Werte), {"", art, balken, achsentitel});
  return f;
}

// Returns the minute itself, so a result shows which row it came from. A float holds whole numbers
// of this size exactly.
float minute(int32_t m) { return static_cast<float>(m); }
float eins(int32_t) { return 1.0f; }

using DreiDGrafik = TestMitOrdner;

TEST_F(DreiDGrafik, EachDayTakesTheStepThatEndsItForEveryStepLengthDividingADay) {
  for (int32_t schritt : {1440, 60, 15, 6}) {
    SCOPED_TRACE(schritt);
    auto f = form({{"T-Koll Max", "GGGC", minute}}, schritt, 3);
    f->Tageswerte(0);
    // The day's value is that of its last row, not a mean: day 1 at a step of 60 gives 1440 - 60 =
    // 1380, and day 100 at 15 gives 143985.
    for (int32_t tag : {1, 100, 365})
      EXPECT_EQ(f->Tage[0][static_cast<size_t>(tag - 1)], tag * 1440 - schritt) << "day " << tag;
  }
  EXPECT_TRUE(meldungen.Nachrichten.empty());

  // A step that does not divide a day is reported and gives no daily values.
  auto f = form({{"T-Koll Max", "GGGC", minute}}, 7, 3);
  // 1440 is not a multiple of 7, so no row ends a day exactly. One message is expected, and both
  // the first day and the slot after the 365 days stay 0.
  f->Tageswerte(0);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Fehler in Werteberechnen365");
  EXPECT_EQ(f->Tage[0][0], 0.0);
  EXPECT_EQ(f->Tage[0][365], 0.0);
}

TEST_F(DreiDGrafik, TheLastTwoDaysOfTheYearFallIntoWeekOne) {
  // One row of value 1 per day makes each weekly sum a count of its days.
  auto f = form({{"E Solar WW", "kWh", eins}}, 1440, 3);
  f->Wochenwerte(0);
  // Week one has only six days at the start of the year, so the second week begins on day 7. The
  // two days left over at the end join week one: 8 + 51 * 7 = 365, which is the total in slot 52.
  EXPECT_EQ(f->Wochen[0][0], 8.0);  // days 1..6, 364 and 365
  EXPECT_EQ(f->Wochen[0][1], 7.0);
  EXPECT_EQ(f->Wochen[0][51], 7.0);
  EXPECT_EQ(f->Wochen[0][52], 365.0);
}

TEST_F(DreiDGrafik, RatioCurvesShowTheQuotientOfTheirSums) {
  // January 1 over 2 each hour; February 0 over 0; March -1 over 0; the rest 3 over 4.
  const auto zaehler = [](int32_t m) {
    // The month is worked out from the minute of the year, so each row gets the value of its
    // calendar month.
    TSimZeit z{};
    SetzeMinute(m, z);
    return z.Monat == 1 ? 1.0f : z.Monat == 2 ? 0.0f : z.Monat == 3 ? -1.0f : 3.0f;
  };
  const auto nenner = [](int32_t m) {
    TSimZeit z{};
    SetzeMinute(m, z);
    return z.Monat == 1 ? 2.0f : z.Monat <= 3 ? 0.0f : 4.0f;
  };
  auto f = form({{"Deckung WW", "/", zaehler, nenner}}, 60, 3);
  f->Monatswerte(0);
  // January is 744 over 1488. A zero denominator has two outcomes: 0 over 0 gives 0, and a
  // negative sum over 0 gives -1, as in March.
  EXPECT_NEAR(f->Monate[0][0], 0.5, 1e-9);
  EXPECT_EQ(f->Monate[0][1], 0.0);
  EXPECT_EQ(f->Monate[0][2], -1.0);
  EXPECT_NEAR(f->Monate[0][3], 0.75, 1e-9);
  f->Wochenwerte(0);
  EXPECT_DOUBLE_EQ(f->Wochen[0][1], 0.5);  // the week of days 7..13
  f->Tageswerte(0);
  EXPECT_DOUBLE_EQ(f->Tage[0][0], 0.5);
  // Days are indexed from 0: 10 February is day 31 + 10 = 41, and 12 March is day 59 + 12 = 71.
  EXPECT_EQ(f->Tage[0][40], 0.0);   // 10 February
  EXPECT_EQ(f->Tage[0][70], -1.0);  // 12 March
  // The year: the total of the numerators over the total of the denominators.
  const double jahr = f->Monate[0][12];
  EXPECT_GT(jahr, 0.5);
  EXPECT_LT(jahr, 0.75);
}

TEST_F(DreiDGrafik, MonthlyMeansDivideByTheStepsWhateverTheirLength) {
  // The same temperature each hour, from hourly and from 6-minute rows.
  const auto temperatur = [](int32_t m) { return static_cast<float>(20 + (m / 60) % 24); };
  auto stuendlich = form({{"T-SP", "GGGC", temperatur}}, 60, 3);
  auto fein = form({{"T-SP", "GGGC", temperatur}}, 6, 3);
  stuendlich->Monatswerte(0);
  fein->Monatswerte(0);
  for (size_t m = 0; m <= 12; ++m) {
    EXPECT_NEAR(fein->Monate[0][m], stuendlich->Monate[0][m], 1e-9) << m;
    EXPECT_NEAR(stuendlich->Monate[0][m], 31.5 / 1000, 1e-9) << m;  // in thousands
  }
  // A summing unit adds the steps up.
  auto energie = form({{"E-ZusatzHzg", "kWh", eins}}, 60, 3);
  energie->Monatswerte(0);
  // January has 31 * 24 = 744 hourly rows of 1. The unit decides between the two: kWh is added up,
  // GGGC averaged. Slot 12 holds the year.
  EXPECT_NEAR(energie->Monate[0][0], 744.0 / 1000, 1e-12);
  EXPECT_NEAR(energie->Monate[0][12], 8760.0 / 1000, 1e-12);
}

TEST_F(DreiDGrafik, MonthlyBarsShowSumsInTheirUnitAndFractionsInPercent) {
  auto f = form(
      {{"Deckung WW", "/", [](int32_t) { return 1.0f; }, [](int32_t) { return 4.0f; }}, {"E-ZusatzHzg", "kWh", eins}},
      60, 0, 1, "[%]");
  ASSERT_EQ(f->Chart3.Reihen.size(), 2u);
  const TDiagrammreihe& deckung = f->Chart3.Reihen[0];
  EXPECT_EQ(deckung.Art, TReihenart::Balken);
  EXPECT_EQ(deckung.Farbe, TDreiDGrafikform::Farbpalette[0]);
  ASSERT_EQ(deckung.Punkte.size(), 12u);
  // 1 over 4 shown as a percentage; the same figure for the year goes into the series title.
  EXPECT_NEAR(deckung.Punkte[5].Y, 25.0, 1e-9);
  EXPECT_EQ(deckung.Titel, "Deckung WW 25 PrCent");
  // The chart shows 744 in the curve's unit, while Monate holds the same month in thousands as
  // 0.744.
  EXPECT_NEAR(f->Chart3.Reihen[1].Punkte[0].Y, 744.0, 1e-9);
  EXPECT_EQ(f->Chart3.Reihen[1].Farbe, TDreiDGrafikform::Farbpalette[1]);
  EXPECT_EQ(f->Chart3.Links.Titel, "[%]");
  EXPECT_EQ(f->Chart3.Titel, "Testanlage");
  // Each chart kind fills its own chart and leaves the other three empty.
  EXPECT_TRUE(f->Chart1.Leer() && f->Chart2.Leer() && f->CHART_Ventilation.Leer());

  // Without the bar option a line curve stays a line; without an axis title
  // the unit names the axis and the title is hidden.
  auto linie = form({{"E-ZusatzHzg", "kWh", eins}}, 60, 0, 2);
  EXPECT_EQ(linie->Chart3.Reihen[0].Art, TReihenart::Linie);
  EXPECT_EQ(linie->Chart3.Links.Titel, "[ kWh ]");
  EXPECT_FALSE(linie->Chart3.TitelSichtbar);
}

TEST_F(DreiDGrafik, WeeklyAreasStackTheAuxiliaryEnergyOnTheSolarEnergies) {
  const auto zwei = [](int32_t) { return 2.0f; };
  auto f = form({{"E Solar WW", "kWh", eins}, {"E Solar Hzg", "kWh", eins}, {"E-ZusatzHzg", "kWh", zwei}}, 1440, 1);
  ASSERT_EQ(f->Chart1.Reihen.size(), 2u);
  const TDiagrammreihe &solar = f->Chart1.Reihen[0], &gesamt = f->Chart1.Reihen[1];
  EXPECT_EQ(solar.Art, TReihenart::Flaeche);
  EXPECT_EQ(solar.Farbe, TDreiDGrafikform::Farbpalette[1]);
  EXPECT_EQ(solar.Titel, "Energie Solarsystem 730 kWh");
  // Two solar curves of 1 per day add up to 2 * 7 = 14 in a full week and 2 * 365 = 730 in the
  // year.
  EXPECT_EQ(solar.Punkte[1].Y, 14.0);
  EXPECT_EQ(solar.Punkte[1].X, 14.0);  // week 2 at the end of day 14
  EXPECT_EQ(gesamt.Farbe, TDreiDGrafikform::Farbpalette[0]);
  EXPECT_EQ(gesamt.Titel, "Gesamtenergieverbrauch 1,460 kWh");
  // The series holds only the auxiliary energy, 2 * 7 = 14, because stacking puts it on top of the
  // solar area. Its title gives the total of both, 730 + 730 = 1460.
  EXPECT_EQ(gesamt.Punkte[1].Y, 14.0);
  EXPECT_TRUE(f->Chart1.FlaechenGestapelt);
  EXPECT_EQ(f->Chart1.Links.Titel, "[ kWh ]  je Woche");

  // Without the auxiliary energy only the solar area; one curve alone in P0.
  auto ohne = form({{"E Solar WW", "kWh", eins}, {"E Solar Hzg", "kWh", eins}}, 1440, 1);
  ASSERT_EQ(ohne->Chart1.Reihen.size(), 1u);
  EXPECT_EQ(ohne->Chart1.Reihen[0].Farbe, TDreiDGrafikform::Farbpalette[1]);
  auto allein = form({{"E-Solar", "kWh", eins}}, 1440, 1);
  ASSERT_EQ(allein->Chart1.Reihen.size(), 1u);
  EXPECT_EQ(allein->Chart1.Reihen[0].Farbe, TDreiDGrafikform::Farbpalette[0]);
}

TEST_F(DreiDGrafik, DailyAndWeeklyLinesAndTheKindThatDrawsNothing) {
  auto tage = form({{"T-Koll Max", "GGGC", minute}}, 60, 2);
  ASSERT_EQ(tage->Chart2.Reihen.size(), 1u);
  const TDiagrammreihe& linie = tage->Chart2.Reihen[0];
  EXPECT_EQ(linie.Art, TReihenart::Linie);
  EXPECT_EQ(linie.Farbe, TDreiDGrafikform::Farbpalette[0]);
  // The 365 days only, without a further point for a yearly value.
  ASSERT_EQ(linie.Punkte.size(), 365u);
  EXPECT_EQ(linie.Punkte.back().X, 365.0);  // day 365 closes the year
  // The last hourly row of the year starts at minute 525600 - 60 = 525540.
  EXPECT_EQ(linie.Punkte.back().Y, 525540.0);
  EXPECT_EQ(tage->Chart2.Links.Titel, "[ GGGC ]");
  EXPECT_FALSE(tage->Chart2.TitelSichtbar);

  // Kind 4 draws three separate weekly lines where kind 1 stacks areas, so each title gives the
  // yearly sum of its own curve.
  auto wochen =
      form({{"E-SK", "kWh", eins}, {"Gesamtnutzenergie", "kWh", eins}, {"E-ZusatzHzg", "kWh", eins}}, 1440, 4);
  ASSERT_EQ(wochen->Chart1.Reihen.size(), 3u);
  EXPECT_EQ(wochen->Chart1.Reihen[0].Titel, "Energie Solarsystem  365 kWh");
  EXPECT_EQ(wochen->Chart1.Reihen[1].Titel, "Nutzenergie  365 kWh");
  EXPECT_EQ(wochen->Chart1.Reihen[2].Titel, "Energielieferung Kesselanlage  365 kWh");
  EXPECT_EQ(wochen->Chart1.Reihen[1].Farbe, TDreiDGrafikform::Farbpalette[5]);
  EXPECT_EQ(wochen->Chart1.Reihen[2].Linienbreite, 2);

  // These kinds are accepted but must leave all four charts empty.
  for (uint8_t art : {3, 6}) {
    auto nichts = form({{"E-SK", "kWh", eins}}, 60, art);
    for (const TDiagramm* d : {&nichts->Chart1, &nichts->Chart2, &nichts->Chart3, &nichts->CHART_Ventilation})
      EXPECT_TRUE(d->Leer()) << int(art);
  }
}

TEST_F(DreiDGrafik, VentilationWithoutHeatRecoveryAlignsItsZeroLines) {
  // The total ventilation energy is negative in winter (months 1..3).
  const auto lueftung = [](int32_t m) {
    TSimZeit z{};
    SetzeMinute(m, z);
    return z.Monat <= 3 ? -3.0f : 0.5f;
  };
  const auto null = [](int32_t) { return 0.0f; };
  auto f = form({{"LW Luko", "1/h", [](int32_t) { return 0.5f; }},
                 {"LW Lftg", "1/h", eins},
                 {"E-Luko", "kWh", eins},
                 {"E-WRG", "kWh", null},
                 {"E-Lftg", "kWh", lueftung}},
                60, 5);
  const TDiagramm& d = f->CHART_Ventilation;
  std::vector<std::string> titel;
  for (const TDiagrammreihe& r : d.Reihen) titel.push_back(r.Titel);
  EXPECT_EQ(titel, (std::vector<std::string>{
                       "Luftwechsel durch Luftkollektoren", "Luftwechsel durch gesamte erzwungene LuEftung",
                       "solare LuftheizwaErme zum GebaEude", "Energie durch gesamte erzwungene LuEftung"}));
  // Air changes go to the right axis and energies to the left, as their sizes differ too much for
  // one scale.
  EXPECT_TRUE(d.Reihen[0].RechteAchse);
  EXPECT_FALSE(d.Reihen[2].RechteAchse);
  EXPECT_NEAR(d.Reihen[2].Punkte[0].Y, 744.0, 1e-9);
  EXPECT_EQ(d.Links.Titel, "[ kWh ]");
  EXPECT_EQ(d.Rechts.Titel, "[ Luftwechsel ]");
  const TAchsenbereich links = d.BereichLinks(), rechts = d.BereichRechts();
  // The largest monthly energy is 744 and the smallest -3 * 744 = -2232; each limit gets 10 % more
  // room, giving 818.4 and -2455.2.
  EXPECT_NEAR(links.Maximum, 1.1 * 744, 1e-6);
  EXPECT_NEAR(links.Minimum, 1.1 * -3 * 744, 1e-6);
  EXPECT_NEAR(rechts.Maximum, 1.1, 1e-9);  // air changes are means
  // The zero lines meet when both axes have the same ratio of minimum to maximum, here -3. The
  // right axis therefore reaches down to -3.3, although no air change is negative.
  EXPECT_NEAR(rechts.Minimum / rechts.Maximum, links.Minimum / links.Maximum, 1e-12);

  // With heat recovery its series stands beside the solar heat.
  auto mit = form({{"E-Luko", "kWh", eins}, {"E-WRG", "kWh", eins}}, 60, 5);
  ASSERT_EQ(mit->CHART_Ventilation.Reihen.size(), 2u);
  // The second series holds the sum of solar heat and recovered heat, 744 + 744, not the recovered
  // heat alone.
  EXPECT_NEAR(mit->CHART_Ventilation.Reihen[1].Punkte[0].Y, 2 * 744.0, 1e-9);
}

TEST_F(DreiDGrafik, ChartsAreSavedAsSvgAndPngWithLegendOrTitle) {
  auto f = form({{"E Solar WW", "kWh", eins}, {"E-ZusatzHzg", "kWh", eins}}, 60, 1);
  EXPECT_FALSE(f->SpeichereChart1(pfad("Energien.svg")));  // no backend, no picture
  {
    // Saving needs a backend, and this one lives only to the end of the block. It writes its
    // pictures as text, which lets the test search them below.
    TTextBackend backend;
    EXPECT_TRUE(f->SpeichereChart1(pfad("Energien.svg")));
    // The folder does not exist, so saving must report failure.
    EXPECT_FALSE(f->SpeichereChart1(pfad("fehlt/Energien.svg")));
  }
  // One call with the .svg name also wrote the .png beside it.
  for (const char* datei : {"Energien.svg", "Energien.png"}) {
    std::ifstream ein(pfad(datei));
    const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Energie Solarsystem 8,760 kWh"), std::string::npos) << datei;
    // Hourly rows of 1 give 8760 per curve in the year; the total of both is 17520, written with a
    // thousands separator.
    EXPECT_NE(text.find("Gesamtenergieverbrauch 17,520 kWh"), std::string::npos) << datei;
    EXPECT_NE(text.find("Jan"), std::string::npos) << datei;
  }
}

}  // namespace
