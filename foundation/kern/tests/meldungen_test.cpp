#include "foundation/kern/meldungen.h"

#include <gtest/gtest.h>

#include <thread>

#include "foundation/kern/threadmeldungen.h"

namespace {

TEST(MeldungsDialog, GoesToTheInstalledOutput) {
  TAufzeichnendeMeldungen aufzeichnung;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&aufzeichnung);
  aufzeichnung.Antworten.push_back(mrNo);
  EXPECT_EQ(MeldungsDialog("Speichern?", mtConfirmation, mbYesNoCancel, 0, mbYes), mrNo);
  EXPECT_EQ(MeldungsDialog("Weiter?", mtConfirmation, mbYesNo, 0, mbYes), mrYes);  // queue empty: default
  ZeigeNachricht("Hallo");
  NochNichtImplementiert("Export");
  SetzeMeldungsAusgabe(vorher);

  ASSERT_EQ(aufzeichnung.Meldungen.size(), 3u);
  EXPECT_EQ(aufzeichnung.Meldungen[0].Text, "Speichern?");
  EXPECT_EQ(aufzeichnung.Meldungen[0].Knoepfe, Knoepfe({mbYes, mbNo, mbCancel}));
  EXPECT_EQ(aufzeichnung.Meldungen[2].Text, "Export:\rNoch nicht implementiert!");
  EXPECT_EQ(aufzeichnung.Meldungen[2].Art, mtInformation);
  EXPECT_EQ(aufzeichnung.Nachrichten, std::vector<std::string>{"Hallo"});
}

TEST(MeldungsDialog, ConsoleAnswersWithTheDefaultButton) {
  TKonsolenMeldungen konsole;
  EXPECT_EQ(konsole.Zeige({"Frage", mtConfirmation, mbYesNo, 0, mbNo}), mrNo);
  EXPECT_EQ(konsole.Zeige({"Info", mtInformation, mbOKOnly, 0, mbOK}), mrOk);
  EXPECT_EQ(ErgebnisVonKnopf(mbYesToAll), 10);
  EXPECT_EQ(ErgebnisVonKnopf(mbHelp), mrNone);
}

// A worker's messages go to its own output, or to the console; never to the
// main thread's boxes.
TEST(MeldungsDialog, AnotherThreadUsesItsOwnOutputOrTheConsole) {
  TAufzeichnendeMeldungen haupt, eigene;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&haupt);
  std::thread([&] {
    EXPECT_EQ(MeldungsDialog("ohne", mtConfirmation, mbYesNo, 0, mbNo), mrNo);
    TMeldungsAusgabe* keine = SetzeThreadMeldungsAusgabe(&eigene);
    MeldungsDialog("mit", mtInformation, mbOKOnly, 0, mbOK);
    ZeigeNachricht("Nachricht");
    EXPECT_EQ(SetzeThreadMeldungsAusgabe(keine), &eigene);
  }).join();
  MeldungsDialog("haupt", mtInformation, mbOKOnly, 0, mbOK);
  SetzeMeldungsAusgabe(vorher);
  ASSERT_EQ(haupt.Meldungen.size(), 1u);
  EXPECT_EQ(haupt.Meldungen[0].Text, "haupt");
  ASSERT_EQ(eigene.Meldungen.size(), 1u);
  EXPECT_EQ(eigene.Meldungen[0].Text, "mit");
  EXPECT_EQ(eigene.Nachrichten, std::vector<std::string>{"Nachricht"});
}

}  // namespace
