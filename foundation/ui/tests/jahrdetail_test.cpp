#include "foundation/ui/jahrdetail.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/tests/uitest.h"

namespace {

constexpr int Maerz2 = 61, Maerz10 = 69;

// German dates: "02.03." is 2 March.
class JahrdetailTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetzeZahlenformat(TZahlenformat::Deutsch());
    m_tagZuerst = std::exchange(DatumTagZuerst, true);
  }
  void TearDown() override {
    DatumTagZuerst = m_tagZuerst;
    UiTest::TearDown();
  }
  void maus(QEvent::Type art, int tag, Qt::MouseButtons knoepfe) {
    TJahrdetailGitter& gitter = *form.Gitter;
    const QPoint punkt = gitter.Zelle(tag).center();
    QMouseEvent ereignis(art, punkt, gitter.mapToGlobal(punkt),
                         art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(&gitter, &ereignis);
  }
  // Drags from the first day over the others, releasing on the last.
  void ziehe(std::initializer_list<int> tage) {
    maus(QEvent::MouseButtonPress, *tage.begin(), Qt::LeftButton);
    for (int tag : tage) maus(QEvent::MouseMove, tag, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, *(tage.end() - 1), Qt::NoButton);
  }

  TJahrdetail2 form;

 private:
  bool m_tagZuerst = true;
};

TEST_F(JahrdetailTest, TheCellsFollowTheMonths) {
  EXPECT_EQ(form.Gitter->TagAn(form.Gitter->Zelle(1).center()), 1);
  EXPECT_EQ(form.Gitter->TagAn(form.Gitter->Zelle(Maerz10).center()), Maerz10);
  EXPECT_EQ(form.Gitter->TagAn(form.Gitter->Zelle(365).center()), 365);
  // February ends after its 28th day: no cell beside it.
  const QRect feb28 = form.Gitter->Zelle(59);
  EXPECT_EQ(form.Gitter->TagAn(feb28.center() + QPoint(TJahrdetailGitter::Zellenbreite, 0)), 0);
  EXPECT_EQ(form.Gitter->Zelle(Maerz2).top(), TJahrdetailGitter::Oben + 2 * TJahrdetailGitter::Zeilenabstand);
}

TEST_F(JahrdetailTest, DraggingBackwardsSetsTheRangeToTheOppositeOfItsFirstDay) {
  std::array<uint8_t, 365> tage{};
  tage[Maerz10 - 1] = 1;  // 10 March in operation, 2..9 March not, 5 March on too
  tage[64 - 1] = 1;
  form.SetzeWerte(tage.data());
  ziehe({Maerz10, 66, 63, Maerz2});
  form.HoleWerte(tage.data());
  for (int tag = Maerz2; tag <= Maerz10; ++tag) EXPECT_EQ(tage[tag - 1], 0) << tag;
  EXPECT_EQ(form.LStatus->text().toStdString(), "Ausschalten  vom:  02.03.  bis 10.03.");

  ziehe({Maerz2, Maerz10});  // now off: the range goes on
  form.HoleWerte(tage.data());
  for (int tag = Maerz2; tag <= Maerz10; ++tag) EXPECT_EQ(tage[tag - 1], 1) << tag;
  EXPECT_EQ(tage[Maerz2 - 2], 0);
  EXPECT_EQ(tage[Maerz10], 0);
}

TEST_F(JahrdetailTest, TheDragPreviewStoresNothing) {
  maus(QEvent::MouseButtonPress, Maerz2, Qt::LeftButton);
  EXPECT_TRUE(form.LHinweis->isHidden());
  maus(QEvent::MouseMove, Maerz10, Qt::LeftButton);
  for (int tag = Maerz2; tag <= Maerz10; ++tag) EXPECT_FALSE(form.Gitter->An(tag)) << tag;
  // The preview shows the range green.
  const QImage bild = form.Gitter->grab().toImage();
  EXPECT_EQ(bild.pixelColor(form.Gitter->Zelle(66).center()), QColor(0, 0x80, 0));
  maus(QEvent::MouseButtonRelease, Maerz10, Qt::NoButton);
  EXPECT_FALSE(form.LHinweis->isHidden());
  EXPECT_TRUE(form.Gitter->An(66));
  // A single click toggles its day; moving without a button names the date.
  maus(QEvent::MouseButtonPress, 66, Qt::LeftButton);
  EXPECT_EQ(form.LStatus->text().toStdString(), "Ausschalten  am:  07.03.");
  maus(QEvent::MouseButtonRelease, 66, Qt::NoButton);
  EXPECT_FALSE(form.Gitter->An(66));
  maus(QEvent::MouseMove, 1, Qt::NoButton);
  EXPECT_EQ(form.LStatus->text().toStdString(), "Datum :  01.01.");
}

// The year clock opens the picker on a copy: Cancel changes nothing, OK
// takes the days over and tells so.
TEST_F(JahrdetailTest, TheYearClockTakesTheDaysOverOnlyOnOk) {
  std::array<uint8_t, 365> tage{};
  TJahresUhr uhr;
  uhr.SetWerte(tage.data());
  int geaendert = 0;
  QObject::connect(&uhr, &TJahresUhr::OnChange, [&] { ++geaendert; });
  int antwort = QDialog::Rejected;
  const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog& dialog) {
    auto& picker = dynamic_cast<TJahrdetail2&>(dialog);
    picker.Gitter->SetzeAn(Maerz2, true);
    return antwort;
  });
  uhr.zeigeJahrdetail();
  EXPECT_EQ(tage[Maerz2 - 1], 0);
  EXPECT_EQ(geaendert, 0);
  antwort = QDialog::Accepted;
  uhr.zeigeJahrdetail();
  EXPECT_EQ(tage[Maerz2 - 1], 1);
  EXPECT_EQ(uhr.Summe(), 1);
  EXPECT_EQ(geaendert, 1);
  SetzeDialogOeffner(vorher);
}

}  // namespace
