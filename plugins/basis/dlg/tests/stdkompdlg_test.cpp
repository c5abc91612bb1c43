#include "plugins/basis/dlg/stdkompdlg.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"

namespace {

class StdkompdlgTest : public BeispielUmgebung {};

// The example's bivalent store and its boiler open their own dialogs once
// the dialog libraries are loaded; without them (a run without windows)
// nothing opens and the dialog counts as cancelled. Confirming or
// cancelling an untouched dialog leaves the identity as it was.
TEST_F(StdkompdlgTest, TheExamplesStoreAndBoilerOpenTheirDialogsOnlyWithTheLibraries) {
  std::vector<std::string> gezeigt;
  const char* knopf = "BtnOK";
  const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog& dialog) {
    dialog.show();
    gezeigt.push_back(dialog.objectName().toStdString() + ": " +
                      dialog.findChild<QLineEdit*>("Edit1")->text().toStdString());
    dialog.findChild<QPushButton*>(knopf)->click();
    return dialog.result();
  });
  int32_t code = -10;
  unter("WWspbiv").showdialog(code, nullptr);
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(gezeigt.empty());

  ladeDialogbibliotheken();
  for (auto [gruppe, dialogname] : {std::pair{"WWspbiv", "TStdWWSpeicherDlg"}, std::pair{"Kessel", "TDlgBrenner_mod"}}) {
    TAbstractKomp& k = unter(gruppe);
    const TKomponentenKennung kennung = *k.getKennungPtr();
    for (auto [name, erwartet] : {std::pair{"BtnOK", 1}, std::pair{"BtnAbbruch", 2}}) {
      SCOPED_TRACE(std::string(gruppe) + " " + name);
      knopf = name;
      code = -10;
      k.showdialog(code, nullptr);
      EXPECT_EQ(code, erwartet);
      ASSERT_FALSE(gezeigt.empty());
      EXPECT_EQ(gezeigt.back().substr(0, gezeigt.back().find(':')), dialogname);
      EXPECT_EQ(std::memcmp(k.getKennungPtr(), &kennung, sizeof kennung), 0);
    }
  }
  SetzeDialogOeffner(vorher);
}

}  // namespace
