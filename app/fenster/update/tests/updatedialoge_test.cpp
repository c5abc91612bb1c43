// The windows of the update check on their own: the offer's sizes, the list
// of changes with its copy, and the waiting on a worker thread.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "app/fenster/update/dlgupdatedialog.h"
#include "app/fenster/update/dlgupdateshowdbchanges.h"
#include "app/fenster/update/dlgwaitforupdatedb.h"
#include "app/fenster/update/qtupdateoberflaeche.h"
#include "app/projekte/tests/testablage.h"
#include "foundation/kern/fehler.h"
#include "foundation/ui/zwischenablage.h"

namespace {

struct FesteListe : INubDataBase {
  double LetzteProduktaktualisierung() override { return 0.0; }
  std::vector<std::unique_ptr<TUpdateObj>> GeaenderteProdukte(double) override {
    std::vector<std::unique_ptr<TUpdateObj>> liste;
    for (const auto& [name, hersteller, typ] : produkte) liste.push_back(std::make_unique<TUpdateObj>(name, hersteller, typ));
    return liste;
  }
  bool AktualisiereDatenbank(const std::string&, TRohfehler&) override { return true; }
  std::vector<std::tuple<std::string, std::string, std::string>> produkte;
};

TEST(UpdateDialog, HidesThePanelAndShrinksWithoutAddressOrMessage) {
  struct Fall {
    const char* name;
    std::string adresse, nachricht;
    bool panel;
    int breite, hoehe;
  };
  const Fall faelle[] = {
      {"address and message", "https://www.quelvo.example/neu", "Neu!", true, 800, 640},
      {"message only", "", "Neu!", false, 800, 190},
      {"neither", "", "", false, 300, 190},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TDlgUpdateDialog dialog;
    dialog.SetzeInhalt(f.adresse, f.nachricht, "Frage?");
    EXPECT_EQ(!dialog.findChild<QFrame*>("PNL_WebPanel")->isHidden(), f.panel);
    EXPECT_EQ(dialog.width(), f.breite);
    EXPECT_EQ(dialog.height(), f.hoehe);
    const QString nachricht = dialog.findChild<QLabel*>("TXT_UserMessage")->text();
    EXPECT_EQ(nachricht, f.nachricht.empty() ? QString() : "<FONT color=\"#6060FF\">Neu!</FONT>");
  }
  TDlgUpdateDialog dialog;
  dialog.SetzeInhalt("https://www.quelvo.example/neu?a=1&b=2", "", "Frage?");
  EXPECT_TRUE(dialog.findChild<QLabel*>("WEB_Window")->text().contains("href=\"https://www.quelvo.example/neu?a=1&amp;b=2\""));
}

TEST(UpdateShowDBChanges, ListsTheProductsOrSaysThereAreNone) {
  FesteListe liste;
  liste.produkte = {{"HF 2.3 Classic Plus", "Helioform GmbH", "Flachkollektor"}, {"HF 3.0 Neo", "Helioform GmbH", "Flachkollektor"}};
  TDlgUpdateShowDBChanges dialog;
  dialog.showDBDate(&liste, 0.0);
  auto* grid = dialog.findChild<QTableWidget*>("GRD_DBentries");
  ASSERT_EQ(grid->rowCount(), 2);
  TTestAblage ablage;
  TZwischenablage* vorher = SetzeZwischenablage(&ablage);
  dialog.KopierenClick();
  SetzeZwischenablage(vorher);
  EXPECT_EQ(ablage.Text(),
            "Produkt\tHersteller\tTyp\nHF 2.3 Classic Plus\tHelioform GmbH\tFlachkollektor\n"
            "HF 3.0 Neo\tHelioform GmbH\tFlachkollektor");

  liste.produkte.clear();
  dialog.showDBDate(&liste, 0.0);
  ASSERT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(grid->item(0, 2)->text(), "Keine neuen EintraEge vorhanden.");
  EXPECT_EQ(grid->item(0, 0), nullptr);
  EXPECT_THROW(dialog.showDBDate(nullptr, 0.0), QuelException);
}

TEST(QtUpdateOberflaeche, WaitsForTheWorkerWithTheMainWindowDisabled) {
  QWidget hauptfenster;
  hauptfenster.show();
  TQtUpdateOberflaeche oberflaeche(&hauptfenster);
  std::thread::id faden;
  bool gesperrt = false, wartefenster = false;
  // Looked at from the GUI thread while the worker still runs.
  std::atomic<bool> gesehen{false};
  QTimer::singleShot(0, [&] {
    gesperrt = !hauptfenster.isEnabled();
    // Modal to the whole program: no other window starts a second check.
    for (QWidget* w : QApplication::topLevelWidgets())
      wartefenster |= dynamic_cast<TDlgWaitForUpdateDB*>(w) != nullptr && w->isVisible() &&
                      w->windowModality() == Qt::ApplicationModal;
    gesehen = true;
  });
  oberflaeche.Warte(TWarteart::Datenbank, [&] {
    faden = std::this_thread::get_id();
    while (!gesehen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }, nullptr);
  EXPECT_NE(faden, std::this_thread::get_id());
  EXPECT_TRUE(gesperrt);
  EXPECT_TRUE(wartefenster);
  EXPECT_TRUE(hauptfenster.isEnabled());
  EXPECT_THROW(oberflaeche.Warte(TWarteart::Anfrage, [] { throw std::runtime_error("weg"); }, nullptr),
               std::runtime_error);
  EXPECT_TRUE(hauptfenster.isEnabled());
}

TEST(QtUpdateOberflaeche, CancelOfTheProgressEndsTheDownload) {
  TQtUpdateOberflaeche oberflaeche(nullptr);
  TLadestand fortschritt;
  bool modal = false;
  QTimer::singleShot(0, [&modal] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* anzeige = dynamic_cast<QProgressDialog*>(w)) {
        modal = anzeige->windowModality() == Qt::ApplicationModal;
        anzeige->findChild<QPushButton*>()->click();
      }
  });
  oberflaeche.Warte(TWarteart::Download, [&] {
    while (!fortschritt.Abbrechen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }, &fortschritt);
  EXPECT_TRUE(fortschritt.Abbrechen);
  EXPECT_TRUE(modal);
}

}  // namespace
