// The wait window: how it looks and how the windowed program's wait display
// shows it while the program is busy and puts it aside for a message.
#include "app/fenster/hauptfenster/messagetranslatedlg.h"

#include <QApplication>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/warteanzeige.h"

namespace {

std::vector<TMessageTranslateDlg*> sichtbareWartefenster() {
  std::vector<TMessageTranslateDlg*> fenster;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dlg = dynamic_cast<TMessageTranslateDlg*>(w); dlg != nullptr && dlg->isVisible()) fenster.push_back(dlg);
  return fenster;
}

TEST(MessageTranslateDlg, StaysOnTopWithoutBorderIconsCentredAndRunsItsGlobeUntilClosed) {
  QWidget besitzer;
  besitzer.setGeometry(100, 100, 800, 600);
  TMessageTranslateDlg dlg(&besitzer);
  const Qt::WindowFlags f = dlg.windowFlags();
  EXPECT_TRUE(f.testFlag(Qt::Tool));
  EXPECT_TRUE(f.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMinMaxButtonsHint));
  EXPECT_FALSE(dlg.isModal());
  EXPECT_LE((dlg.geometry().center() - besitzer.frameGeometry().center()).manhattanLength(), 2);

  const auto* memo = dlg.findChild<QTextEdit*>("Memo1");
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_TRUE(memo->font().bold());
  EXPECT_EQ(memo->toPlainText().toStdString(), "\nBitte Warten!\nDie Bibliotheken werden uEbersetzt.");
  ASSERT_EQ(dlg.findChild<TWeltAnimation*>("Animate2"), dlg.Animate2());
  EXPECT_EQ(dlg.Animate2()->toolTip().toStdString(), "Simulation laEuft");
  EXPECT_TRUE(dlg.Animate2()->Laeuft());
  dlg.show();
  dlg.close();
  EXPECT_FALSE(dlg.Animate2()->Laeuft());
}

// The message box's output looks at the screen when it is asked.
class TSehendeMeldungen : public TAufzeichnendeMeldungen {
 public:
  int Zeige(const TMeldung& meldung) override {
    WartefensterBeiFrage = sichtbareWartefenster().size();
    return TAufzeichnendeMeldungen::Zeige(meldung);
  }
  size_t WartefensterBeiFrage = 99;
};

TEST(QtWarteanzeige, ShowsOneWindowWhileBusyPutsItAsideForAMessageAndFreesItAfterwards) {
  TQtWarteanzeige anzeige;
  TWarteanzeige* vorherAnzeige = SetzeWarteanzeige(&anzeige);
  TSehendeMeldungen meldungen;
  TMeldungsAusgabe* vorherMeldungen = SetzeMeldungsAusgabe(&meldungen);
  {
    const TWarten warten;
    EXPECT_EQ(sichtbareWartefenster().size(), 1u);
    MeldungsDialog("Weiter?", mtConfirmation, mbYesNo, 0, mbYes);
    EXPECT_EQ(meldungen.WartefensterBeiFrage, 0u);
    ASSERT_EQ(sichtbareWartefenster().size(), 1u);
    EXPECT_TRUE(sichtbareWartefenster().front()->Animate2()->Laeuft());
  }
  EXPECT_TRUE(sichtbareWartefenster().empty());
  SetzeMeldungsAusgabe(vorherMeldungen);
  SetzeWarteanzeige(vorherAnzeige);
}

}  // namespace
