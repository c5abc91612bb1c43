// The dialogs after a run and of the variant choice: the choices and their
// results, the duration, hidden rows, the commands of the choices (with
// fakes), and the check list with its refusal of an empty choice.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "app/dialoge/dlgfragekurzfassung.h"
#include "app/dialoge/fragekurzberichtedlg.h"
#include "app/dialoge/tests/dialogumgebung.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"
#include "foundation/ui/tests/uitest.h"

namespace {

// Replaces the signal tone with a counting one for each test, so a refusal can be checked by its
// number of tones. The previous tone is kept in m_ton and put back in TearDown, while the counting
// one still exists.
class AbschlussdialogeTest : public DialogUmgebung {
 protected:
  void SetUp() override {
    DialogUmgebung::SetUp();
    m_ton = SetzeSignalton(&ton);
  }
  void TearDown() override {
    SetzeSignalton(m_ton);
    DialogUmgebung::TearDown();
  }
  TZaehlenderSignalton ton;

 private:
  TSignalton* m_ton = nullptr;
};

TEST_F(AbschlussdialogeTest, EachButtonGivesItsChoiceAndResult) {
  const struct {
    const char* knopf;
    int auswahl, ergebnis;
  } faelle[] = {{"AdvGlowButton3", awWirtschaftlichkeit, QDialog::Accepted},
                {"AdvGlowButton1", awPraesentation, QDialog::Accepted},
                {"AdvGlowButton2", awDiagramme, QDialog::Accepted},
                {"BtnCancel", awSchliessen, QDialog::Rejected},
                {"AdvGlowButton4", awEnergiebilanz, QDialog::Accepted},
                {"AdvGlowButton5", awDokumentation, QDialog::Accepted}};
  for (const auto& f : faelle) {
    // A new dialog for each button keeps the choice and result of one case out of the next.
    TDlgFrageKurzfassung dialog;
    dialog.show();
    dialog.findChild<QPushButton*>(f.knopf)->click();
    EXPECT_EQ(dialog.Auswahl, f.auswahl) << f.knopf;
    EXPECT_EQ(dialog.result(), f.ergebnis) << f.knopf;
    EXPECT_FALSE(dialog.isVisible()) << f.knopf;
  }
  // Closed by its frame: Cancel, the choice as it was.
  TDlgFrageKurzfassung dialog;
  dialog.show();
  dialog.close();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.Auswahl, 0);
}

TEST_F(AbschlussdialogeTest, TheDurationShowsHoursOnlyFromOneHourOn) {
  // Simzeittext takes days, hence the division by 86400. 3907 seconds are 1 hour, 5 minutes and 7
  // seconds. 3599.6 must lose its fraction, since rounding up would reach a full hour; whole
  // seconds must survive although the division is not exact in binary.
  const struct {
    double sekunden;
    const char* text;
  } faelle[] = {{3907, "1:05:07"}, {307, "05:07"}, {0, "00:00"}, {3599.6, "59:59"}, {36000, "10:00:00"}};
  for (const auto& f : faelle) EXPECT_EQ(Simzeittext(f.sekunden / 86400.0), f.text) << f.sekunden;
}

TEST_F(AbschlussdialogeTest, AHiddenRowLeavesNoGapAndTheDocumentationCanBeDisabled) {
  TDlgFrageKurzfassung dialog;
  dialog.show();
  // Lets the layout place the rows before the position of Panel2 is read.
  QApplication::processEvents();
  const int oben = dialog.findChild<QWidget*>("Panel2")->y();
  dialog.ZeigeWirtschaftlichkeit(false);
  // Recomputes the layout at once; otherwise Panel3 could still report its old position.
  dialog.layout()->activate();
  EXPECT_FALSE(dialog.findChild<QWidget*>("Panel2")->isVisible());
  EXPECT_EQ(dialog.findChild<QWidget*>("Panel3")->y(), oben);
  dialog.SetzeDokumentationAktiv(false);
  EXPECT_FALSE(dialog.findChild<QPushButton*>("AdvGlowButton5")->isEnabled());
  EXPECT_NE(dialog.findChild<QLabel*>("Label1")->text().indexOf("\"Ergebnisse -> Diagramme\""), -1);
}

// In quality mode the row shows even at level 2 with type Standard. Without it the row needs both
// level 3 and type A1.2: the cases with only one of them expect false.
TEST_F(AbschlussdialogeTest, TheEnergyBalanceRowFollowsTheModeAndTheUserLevel) {
  const struct {
    bool qualitaet;
    int ebene;
    const char* typ;
    bool zeigen;
  } faelle[] = {{false, 2, "A1.2", false}, {true, 2, "Standard", true}, {false, 3, "A1.2", true},
                {false, 3, "Standard", false}};
  for (const auto& f : faelle)
    EXPECT_EQ(EnergiebilanzNachLauf(f.qualitaet, f.ebene, f.typ), f.zeigen) << f.qualitaet << f.ebene << f.typ;
}

TEST_F(AbschlussdialogeTest, AnOkRunsTheCommandOfItsChoiceOnly) {
  std::vector<std::string> gerufen;
  // The name is captured by value because the parameter is gone once merke has returned; the list
  // is captured by reference so that all commands write to the same one.
  const auto merke = [&](const char* name) { return [&gerufen, name] { gerufen.push_back(name); }; };
  const TAbschlussBefehle befehle{merke("Wirtschaftlichkeit"), merke("Praesentation"), merke("Diagramme"),
                                  merke("Energiebilanz"), merke("Dokumentation")};
  // Six choices against five expected names: exactly one of the values must run nothing, and the
  // others run their command once, in this order.
  for (int auswahl : {0, 1, 2, 3, 4, 5}) FuehreAbschlussAus(QDialog::Accepted, auswahl, befehle);
  EXPECT_EQ(gerufen, (std::vector<std::string>{"Wirtschaftlichkeit", "Praesentation", "Diagramme", "Energiebilanz",
                                                "Dokumentation"}));
  gerufen.clear();
  FuehreAbschlussAus(QDialog::Rejected, awDokumentation, befehle);
  // An accepted choice whose command is empty must pass without a call.
  FuehreAbschlussAus(QDialog::Accepted, awPraesentation, TAbschlussBefehle{});
  EXPECT_TRUE(gerufen.empty());
}

TEST_F(AbschlussdialogeTest, TheVariantListOpensTickedAndRefusesAnEmptyChoice) {
  TFrageKurzberichteDlg dialog;
  // Only the addresses matter: Objekt must hand back the pointer given with the entry.
  QObject a, b;
  dialog.Initialisiere("Welche?", "Variantenvergleich",
                       {{Varianteneintrag("<b>A & B", false), &a}, {Varianteneintrag("Sued", true), &b}});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Variantenvergleich");
  EXPECT_EQ(dialog.LFragetext->text(), "Welche?");
  ASSERT_EQ(dialog.Anzahl(), 2);
  EXPECT_TRUE(dialog.Angehakt(0) && dialog.Angehakt(1));
  EXPECT_EQ(dialog.Objekt(1), &b);
  // The name as written, in red while its results are not valid.
  QTextDocument text;
  // Reading the label back as HTML shows that the name was escaped: an unescaped <b> would be
  // taken as a tag and vanish from the plain text.
  text.setHtml(dialog.CheckListBox1->item(0)->text());
  EXPECT_EQ(text.toPlainText(), "<b>A & B");
  EXPECT_EQ(dialog.CheckListBox1->item(0)->text(), "<FONT color=\"#FF0000\">&lt;b&gt;A &amp; B</Font>");
  EXPECT_EQ(dialog.CheckListBox1->item(1)->text(), "Sued");

  for (int i = 0; i < 2; ++i) dialog.CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
  dialog.findChild<QPushButton*>("HTMLButton3")->click();
  EXPECT_EQ(ton.Anzahl, 1);
  // Stops the test here if there is no message, since the next lines read the first element.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Es muSZ mindestens 1 Variante ausgewaEhlt werden! ");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_TRUE(dialog.isVisible());
  // QDialog::Rejected is 0 too, so it is the visibility check above that shows the dialog is still
  // open.
  EXPECT_EQ(dialog.result(), 0);
  // One ticked variant is enough for OK, and the ticks can still be read after the dialog has
  // closed.
  dialog.CheckListBox1->item(1)->setCheckState(Qt::Checked);
  dialog.findChild<QPushButton*>("HTMLButton3")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.Angehakt(0));
}

// Shown without Initialisiere, the dialog reports the missing call as a plain message and leaves
// the question empty.
TEST_F(AbschlussdialogeTest, TheVariantListWithoutInitialisationSaysSo) {
  TFrageKurzberichteDlg dialog;
  dialog.show();
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Erst init aufrufen"});
  EXPECT_TRUE(dialog.LFragetext->text().isEmpty());
}

}  // namespace
