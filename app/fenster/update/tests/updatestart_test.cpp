// The update check of the windowed program: silent at start, interactive
// from "Internet Update" and from the options' "Jetzt pruEfen...", here
// asking the test server that "debug.ini" of the working folder names.
#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/fenster/tests/fensterumgebung.h"
#include "app/update/tests/testserver.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"

namespace {

constexpr const char* AktuellerStand = "Die installierte Version von";

class UpdateStart : public FensterUmgebung {
 protected:
  void SetUp() override {
    FensterUmgebung::SetUp();
    updatepruefung = true;
    server.Setze("/status.php", {200, "<?xml version=\"1.0\"?><update><newrelease>0</newrelease></update>"});
    // The working folder the start-up makes: the user's cache folder of the
    // installation and program.
    ErzeugeOrdnerPrivat(pfad("cache/Quelvo/quelpro"));
    IniSchreibeString(pfad("cache/Quelvo/quelpro/debug.ini"), "Debug", "StatusURL", server.Adresse("/status.php"));
    antworten["ProjektStartAktionDlg"] = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
  }
  TestServer server;
};

TEST_F(UpdateStart, ChecksSilentlyAtStartAndOnDemand) {
  starte([&](TMainForm& fenster) {
    EXPECT_EQ(server.Anfragen().size(), 3u);
    EXPECT_EQ(gesagt(AktuellerStand), 0u);

    aktion(fenster, "BT_StartInternetupdate")->trigger();
    EXPECT_EQ(server.Anfragen().size(), 6u);
    EXPECT_EQ(gesagt(AktuellerStand), 1u);

    antworten["TOptionenDlg"] = [](QDialog& dialog) {
      dialog.findChild<QPushButton*>("BT_UpdateNow")->click();
      return static_cast<int>(QDialog::Rejected);
    };
    aktion(fenster, "Voreinstellungen")->trigger();
    EXPECT_EQ(server.Anfragen().size(), 9u);
    EXPECT_EQ(gesagt(AktuellerStand), 2u);
  });
  EXPECT_TRUE(gestartet);
  EXPECT_EQ(gesagt("keine Verbindung"), 0u);
}

}  // namespace
