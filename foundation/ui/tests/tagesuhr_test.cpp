#include "foundation/ui/tagesuhr.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <cstring>
#include <numbers>

#include <gtest/gtest.h>

#include "foundation/ui/tests/uitest.h"

namespace {

// The clock of 150 x 150 pixels: centre 75, ring from radius 33 to 50.
class TagesuhrTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    uhr.resize(150, 150);
    uhr.SetZeitenArray(&woche);
    QObject::connect(&uhr, &TTagesUhr::OnChange, [this] { ++geaendert; });
  }
  // A left click at `grad` degrees clockwise from the top, `radius` from the centre.
  void klicke(double grad, double radius) {
    const double w = grad * std::numbers::pi / 180.0;
    klicke(QPoint(static_cast<int>(std::lround(75 + radius * std::sin(w))),
                  static_cast<int>(std::lround(75 - radius * std::cos(w)))));
  }
  void klicke(QPoint punkt) {
    QMouseEvent druck(QEvent::MouseButtonPress, punkt, uhr.mapToGlobal(punkt), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&uhr, &druck);
  }
  int anzahlAn(int tag) const {
    int n = 0;
    for (uint8_t h : woche[tag]) n += h != 0;
    return n;
  }

  TTagesUhr::TWochenzeiten woche{};
  TTagesUhr uhr;
  int geaendert = 0;
};

TEST_F(TagesuhrTest, AClickInTheRingTogglesItsHourOnEveryDay) {
  klicke(22.5, 42);  // the middle of the sector from 15 to 30 degrees
  for (int tag = 0; tag < 7; ++tag) {
    EXPECT_EQ(woche[tag][1], 1) << tag;
    EXPECT_EQ(anzahlAn(tag), 1) << tag;
  }
  EXPECT_EQ(geaendert, 1);
  klicke(180.0, 42);  // straight below the centre
  EXPECT_EQ(woche[3][12], 1);
  klicke(22.5, 42);
  EXPECT_EQ(woche[6][1], 0);  // switched off again
  // Right of the centre, just above and below the horizontal line.
  EXPECT_EQ(uhr.StundeAn(QPoint(117, 74)), 5);
  EXPECT_EQ(uhr.StundeAn(QPoint(117, 76)), 6);
}

TEST_F(TagesuhrTest, AClickOffTheRingTogglesNoHourButStillWritesTheRow) {
  woche[2][5] = 1;         // a stray hour of Wednesday, shown on Monday's clock
  klicke(QPoint(75, 80));  // inner disc
  EXPECT_EQ(geaendert, 1);
  for (int tag = 0; tag < 7; ++tag) EXPECT_EQ(anzahlAn(tag), 0) << tag;  // Monday's row written to all days
  klicke(QPoint(148, 2));                                                // outside the ring
  EXPECT_EQ(geaendert, 2);
  // On the horizontal line through the centre nothing at all happens.
  woche[2][5] = 1;
  klicke(QPoint(117, 75));
  EXPECT_EQ(geaendert, 2);
  EXPECT_EQ(woche[2][5], 1);
}

TEST_F(TagesuhrTest, WithDaysOfTheirOwnOnlyTheCurrentDayChanges) {
  uhr.Set_allegleich(false);
  uhr.SetWochentag(4);
  klicke(22.5, 42);
  EXPECT_EQ(woche[4][1], 1);
  EXPECT_EQ(anzahlAn(0) + anzahlAn(6), 0);
  // Switching all days equal on copies Friday to the week and shows Monday.
  uhr.Set_allegleich(true);
  EXPECT_EQ(uhr.Wochentag(), 0);
  for (int tag = 0; tag < 7; ++tag) EXPECT_EQ(woche[tag][1], 1) << tag;
  EXPECT_EQ(geaendert, 2);
  uhr.Set_allegleich(true);  // on again: nothing
  EXPECT_EQ(geaendert, 2);
}

TEST_F(TagesuhrTest, ASingleRowOrNoTable) {
  uint8_t zeile[24] = {};
  uhr.Set_TageVar(false);
  uhr.SetZeiten(zeile);
  klicke(22.5, 42);
  EXPECT_EQ(zeile[1], 1);
  EXPECT_EQ(anzahlAn(0), 0);

  uhr.Set_TageVar(true);
  uhr.SetZeitenArray(nullptr);
  klicke(22.5, 42);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Werte-Pointer ZeitenArray = nil!");
  EXPECT_EQ(geaendert, 1);
  // Painting says so once, after the paint.
  uhr.grab();
  uhr.grab();
  QApplication::processEvents();
  EXPECT_EQ(meldungen.Nachrichten.size(), 2u);
}

// The picture: hour 1 on in green, 0 off in white, the inner disc in the
// button face; the top shows 0.
TEST_F(TagesuhrTest, PaintsTheHoursInTheirColours) {
  klicke(22.5, 42);
  const QImage bild = uhr.grab().toImage();
  const auto farbe = [&](double grad, double radius) {
    const double w = grad * std::numbers::pi / 180.0;
    return bild.pixelColor(static_cast<int>(std::lround(75 + radius * std::sin(w))),
                           static_cast<int>(std::lround(75 - radius * std::cos(w))));
  };
  EXPECT_EQ(farbe(22.5, 42), QColor(0, 0x80, 0));
  EXPECT_EQ(farbe(67.5, 42), QColor(Qt::white));
  EXPECT_EQ(farbe(100, 10), QColor(0xF0, 0xF0, 0xF0));
}

}  // namespace
