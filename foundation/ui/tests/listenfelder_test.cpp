// The result check list and the wide drop-down: a click anywhere on a line
// ticks or unticks it, a grey line stays grey; the drop-down is as wide as
// the widest entry, never narrower than its box.
#include <QComboBox>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include "foundation/ui/dropdownbreite.h"
#include "foundation/ui/ergchecklistbox.h"

namespace {

TEST(ErgCheckListBox, AClickOnALineTicksOrUnticksItAndAGreyLineStaysGrey) {
  TErgCheckListBox liste;
  liste.resize(300, 200);
  QListWidgetItem* an = liste.FuegeHinzu("T-KK", Qt::Checked);
  QListWidgetItem* aus = liste.FuegeHinzu("E-KK", Qt::Unchecked);
  QListWidgetItem* grau = liste.FuegeHinzu("T-SP", Qt::PartiallyChecked);
  liste.show();
  const auto klicke = [&](QListWidgetItem* zeile, int x) {
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, QPoint(x, liste.visualItemRect(zeile).center().y()));
  };
  // On the text, far from the box, and on the box itself.
  klicke(an, 200);
  klicke(aus, 200);
  klicke(grau, 200);
  klicke(grau, 8);
  EXPECT_EQ(an->checkState(), Qt::Unchecked);
  EXPECT_EQ(aus->checkState(), Qt::Checked);
  EXPECT_EQ(grau->checkState(), Qt::PartiallyChecked);
  klicke(an, 8);
  EXPECT_EQ(an->checkState(), Qt::Checked);
  // The right button and the space bar on a grey line change nothing.
  QTest::mouseClick(liste.viewport(), Qt::RightButton, {}, liste.visualItemRect(aus).center());
  EXPECT_EQ(aus->checkState(), Qt::Checked);
  liste.setCurrentItem(grau);
  QTest::keyClick(&liste, Qt::Key_Space);
  EXPECT_EQ(grau->checkState(), Qt::PartiallyChecked);
  liste.setCurrentItem(aus);
  QTest::keyClick(&liste, Qt::Key_Space);
  EXPECT_EQ(aus->checkState(), Qt::Unchecked);
}

TEST(Dropdownbreite, TheListTakesTheWidestEntryButNeverLessThanTheBox) {
  QComboBox box;
  box.resize(80, 24);
  box.addItem("kurz");
  passeDropdownBreiteAn(box);
  EXPECT_EQ(box.view()->minimumWidth(), 80 + 20);
  const QString lang = "Speichertemperaturen der Sommerwoche im Juni";
  box.addItem(lang);
  passeDropdownBreiteAn(box);
  const int breite = box.fontMetrics().horizontalAdvance(lang);
  ASSERT_GT(breite, 80);
  EXPECT_EQ(box.view()->minimumWidth(), breite + 20);
}

}  // namespace
