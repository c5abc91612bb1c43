/*
 * Puts Tnumedit, TDateEdit and TJahresUhr to work under the German number format, which the
 * fixture sets before each test. The two edits hold their value as text: setting writes it in the
 * user's format, getting reads that text again, so what is not shown is lost. The year clock
 * changes the array of 365 day values it was given. Recorded messages and beeps tell the checks
 * that speak to the user from the silent queries.
 */
#include "foundation/ui/numedit.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "foundation/kern/simzeit.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/tests/uitest.h"

namespace {

// German separators: '.' for thousands, ',' for decimals, day before month.
class DeutscheEditsTest : public UiTest {
 protected:
  // Sets the format after the base class has run, so that nothing done there replaces it.
  void SetUp() override {
    UiTest::SetUp();
    SetzeZahlenformat(TZahlenformat::Deutsch());
  }
};

TEST_F(DeutscheEditsTest, NumeditWritesAndReadsTheUsersFormat) {
  Tnumedit edit;
  edit.SetaGesamt(10);
  edit.SetaNachkomma(2);
  edit.setWert(1234567.891);
  EXPECT_EQ(edit.text().toStdString(), "1.234.567,89");
  EXPECT_DOUBLE_EQ(edit.getWert(), 1234567.89);
  edit.setText("1.5");  // the point groups thousands here
  EXPECT_DOUBLE_EQ(edit.getWert(), 15.0);
  // getWert gives 0 for a text that is no number, just as for a real 0; PruefeNumedit is what
  // reports the difference.
  edit.setText("12a");
  EXPECT_DOUBLE_EQ(edit.getWert(), 0.0);
}

TEST_F(DeutscheEditsTest, NumeditChecksFormatAndInclusiveLimits) {
  Tnumedit edit;
  // Unlike in TAdvNEdit, where two limits of 0 mean no limit, here they admit nothing but 0.
  edit.setText("0");
  EXPECT_TRUE(edit.PruefeNumedit());  // both limits 0: only 0
  edit.setText("1");
  EXPECT_FALSE(edit.PruefeNumedit());
  edit.SetaMin("1.5");
  edit.SetaMax("10");
  EXPECT_EQ(edit.aMin(), "1.5");
  for (const char* gut : {"1,5", "10", "7"}) {
    edit.setText(gut);
    EXPECT_TRUE(edit.PruefeNumedit()) << gut;
  }
  edit.setText("11");
  EXPECT_FALSE(edit.PruefeNumedit());
  EXPECT_EQ(letzteMeldung(), "Der eingegebene Wert 11  liegt ausserhalb des zulaEssigen Bereichs von 2 bis 10.");
  EXPECT_EQ(meldungen.Meldungen.back().Art, mtError);
  edit.setText("x");
  EXPECT_FALSE(edit.PruefeNumedit());
  EXPECT_EQ(letzteMeldung(), "Falsches Eingabeformat.");
  EXPECT_EQ(meldungen.Meldungen.back().Art, mtWarning);
  EXPECT_EQ(piepser.Anzahl, 3);
  // setMaxWert changes the limit in force but not its text, so 11 passes now and aMax() still
  // gives 10.
  edit.setMaxWert(20);
  edit.setText("11");
  EXPECT_TRUE(edit.PruefeNumedit());
  EXPECT_EQ(edit.aMax(), "10");
}

TEST_F(DeutscheEditsTest, DateEditShowsAndReadsADayOfTheYear) {
  TDateEdit edit;
  // 515190 = 357 * 1440 + 1110: day 357 counted from 0, and 18:30 in minutes. The text has no time
  // of day, so reading gives 357 * 1440 = 514080.
  edit.setZeit(515190);  // 24 December 18:30
  EXPECT_EQ(edit.text().toStdString(), "24.12.");
  EXPECT_EQ(edit.getZeit(), 514080);  // 24 December 00:00
  EXPECT_TRUE(edit.PruefeDatum());
  edit.setText("31.2.");
  EXPECT_EQ(edit.getZeit(), 0);
  EXPECT_FALSE(edit.PruefeDatum());
  EXPECT_EQ(letzteMeldung(), "UnguEltiges Datum");
  // 31.2. can be read but is no day of the year, x cannot be read at all; the two get different
  // messages.
  edit.setText("x");
  EXPECT_FALSE(edit.istGueltig());
  EXPECT_EQ(letzteMeldung(), "Umwandlungsfehler, das Eingabeformat ist:  DD.MM.");
  EXPECT_EQ(piepser.Anzahl, 2);
}

// The silent query: 1 January is a date although getZeit gives 0 for it as
// for no date; nothing is said or beeped.
TEST_F(DeutscheEditsTest, DateEditTellsSilentlyWhetherItHoldsADate) {
  TDateEdit edit;
  const struct {
    const char* text;
    bool gueltig;
  } faelle[] = {{" 1.1.", true}, {"31.12.", true}, {"31.2.", false}, {"x", false}, {"", false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    edit.setText(f.text);
    EXPECT_EQ(edit.DatumGueltig(), f.gueltig);
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(piepser.Anzahl, 0);
}

TEST_F(DeutscheEditsTest, YearClockSwitchesWholeMonths) {
  std::array<uint8_t, 365> werte{};
  QLabel betrieb;
  TJahresUhr uhr;
  uhr.resize(uhr.sizeHint());
  uhr.Set_LBetrieb(&betrieb);
  uhr.SetWerte(werte.data());
  int aenderungen = 0;
  QObject::connect(&uhr, &TJahresUhr::OnChange, [&] { ++aenderungen; });
  // 59 + 14 = 73: the strip has one pixel for each day, so x is the index of the day.
  const QPoint maerz15(Monatsanfaenge[2] + 14, 10);  // day 74 at x = 73
  QTest::mouseClick(&uhr, Qt::LeftButton, {}, maerz15);
  EXPECT_EQ(std::count(werte.begin(), werte.end(), 1), 31);
  EXPECT_TRUE(std::all_of(werte.begin() + 59, werte.begin() + 90, [](uint8_t w) { return w == 1; }));
  EXPECT_EQ(betrieb.text().toStdString(), "31 Tage");
  QTest::mouseClick(&uhr, Qt::LeftButton, {}, maerz15);
  EXPECT_EQ(std::count(werte.begin(), werte.end(), 0), 365);
  // Below the strip, on the month names, and with the right button: nothing.
  QTest::mouseClick(&uhr, Qt::LeftButton, {}, QPoint(73, TJahresUhr::Streifenhoehe + 2));
  QTest::mouseClick(&uhr, Qt::RightButton, {}, maerz15);
  EXPECT_EQ(std::count(werte.begin(), werte.end(), 0), 365);
  EXPECT_EQ(aenderungen, 2);
  EXPECT_EQ(uhr.Summe(), 0);
}

TEST_F(DeutscheEditsTest, YearClockPaintsDaysAndReportsMissingValuesOnce) {
  std::array<uint8_t, 365> werte{};
  std::fill(werte.begin(), werte.begin() + 31, 1);  // January on
  TJahresUhr uhr;
  uhr.resize(uhr.sizeHint());
  uhr.SetWerte(werte.data());
  QImage bild = uhr.grab().toImage();
  // Pixel 10 is 11 January and on, pixel 40 is 10 February and off.
  EXPECT_EQ(bild.pixelColor(10, 5), QColor(0, 128, 0));
  EXPECT_EQ(bild.pixelColor(40, 5), QColor(Qt::white));
  EXPECT_EQ(bild.pixelColor(Monatsanfaenge[1], 5), QColor(Qt::black));  // the line at 1 February
  uhr.setEnabled(false);
  bild = uhr.grab().toImage();
  EXPECT_EQ(bild.pixelColor(10, 5), QColor(128, 128, 128));

  TJahresUhr ohneWerte;
  ohneWerte.resize(ohneWerte.sizeHint());
  ohneWerte.grab();
  ohneWerte.grab();
  QTest::mouseClick(&ohneWerte, Qt::LeftButton, {}, QPoint(10, 10));
  // Gives a message that was put off until after painting the chance to arrive before the lists
  // are compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Werte-Pointer Jahrzeiten = nil!"});
}

}  // namespace
