#include "foundation/kern/meldungen.h"

#include <gtest/gtest.h>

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

}  // namespace
