/*
 * Builds screens through the Bildschirm functions on the loaded example and checks visible pages,
 * texts and values, without going through the modal opener.
 */
#include "plugins/basis/dlg/bildschirme.h"

#include <QLineEdit>
#include <QTabWidget>
#include <cstring>

#include <gtest/gtest.h>

#include "foundation/ui/jahrdetail.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/dlg/stdanlagedlg.h"
#include "plugins/basis/dlg/stdkompdlg.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/presetlib/warmwasserverbraucher.h"

namespace {

class BildschirmeTest : public BeispielUmgebung {};

// The screens of the bundled example build, each page its mode shows.
TEST_F(BildschirmeTest, TheExamplesDialogsBuildOnEveryPage) {
  {
    // The second argument comes back as the current tab index.
    auto dialog = BildschirmStdkompdlg(unter("WWspbiv"), 1);
    EXPECT_EQ(SichtbareSeiten(*dialog), (std::vector<int>{0, 1}));
    EXPECT_EQ(dialog->PageControl1->currentIndex(), 1);
    EXPECT_EQ(dialog->Edit1->text().toStdString(), "WWspbiv");
  }
  auto dialog = BildschirmStdanlageDlg(*anlage, 2);
  EXPECT_EQ(SichtbareSeiten(*dialog), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(dialog->PageControl1->currentIndex(), 2);
  EXPECT_EQ(dialog->Edit1->text().toStdString(), anlage->getKennungPtr()->Name.str());
  dialog->BtnAbbruch->click();
}

TEST_F(BildschirmeTest, TheConsumersOperatingDaysAndCirculationHours) {
  auto* verbraucher = dynamic_cast<TUrKomp*>(&unter("Warmwasserverbraucher"));
  ASSERT_NE(verbraucher, nullptr);
  // The raw parameter bytes are read through this type, which holds only because the component
  // found is the hot-water consumer.
  const auto& p = *reinterpret_cast<const TWWVerbraucherParameter*>(verbraucher->Parameterbytes().data());
  auto tage = BildschirmJahrdetail(p.Betriebstage);
  // Days count from 1, the array from 0: day 365 is Betriebstage[364].
  for (int tag = 1; tag <= 365; ++tag) ASSERT_EQ(tage->Gitter->An(tag), p.Betriebstage[tag - 1] != 0) << tag;

  TTagesUhr::TWochenzeiten zeiten;
  // The clock works on this very array, as the address check below shows, so zeiten has to outlive
  // uhr.
  std::memcpy(zeiten, p.ZirkZeiten, sizeof zeiten);
  auto uhr = BildschirmTagesuhr(zeiten);
  EXPECT_EQ(uhr->ZeitenArray(), &zeiten);
  EXPECT_EQ(uhr->Wochentag(), 0);

  // 15 * 60 = 900 minutes after midnight.
  EXPECT_EQ(BildschirmZeitEdit(15 * 60)->text().toStdString(), "15:00");
}

}  // namespace
