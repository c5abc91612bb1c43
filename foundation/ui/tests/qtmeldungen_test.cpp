/*
 * Drives the message box from inside its own modal loop and checks the code it returns, its text,
 * its focus, its Escape key and its button captions. The tests go through zeigeUndBediene, which
 * queues the user's action before the blocking call, and mostly press a button with klicke. The
 * installed message output and Qt's translation outlast a single call, so both are put back after
 * use.
 */
#include "foundation/ui/qtmeldungen.h"

#include "foundation/ui/qtuebersetzung.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Shows the message through the installed box and, once it is open, does
// `bedienen` with it; returns the code the box gave back.
int zeigeUndBediene(TMeldung meldung, std::function<void(QWidget&)> bedienen) {
  // Lives on the stack, so the former output must be installed again before this function returns.
  TQtMeldungen ausgabe;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&ausgabe);
  // MeldungsDialog blocks until the box closes, so the action has to be queued first; the zero
  // timer fires once the event loop runs with the box open.
  QTimer::singleShot(0, [bedienen] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    bedienen(*box);
  });
  const int code = MeldungsDialog(meldung.Text, meldung.Art, meldung.Knoepfe, 0, meldung.Vorgabe);
  SetzeMeldungsAusgabe(vorher);
  return code;
}

// Finds the button by object name, not by caption, which keeps the tests independent of the
// language loaded.
void klicke(QWidget& box, const char* knopf) {
  auto* k = box.findChild<QPushButton*>(knopf);
  ASSERT_NE(k, nullptr) << knopf;
  k->click();
}

TEST(QtMeldungen, EachButtonGivesItsCode) {
  struct Fall {
    TMsgDlgBtn knopf;
    const char* name;
    int code;
  };
  const Fall faelle[] = {
      {mbOK, "OK", 1},           {mbCancel, "Cancel", 2},
      {mbAbort, "Abort", 3},     {mbRetry, "Retry", 4},
      {mbIgnore, "Ignore", 5},   {mbYes, "Yes", 6},
      {mbNo, "No", 7},           {mbAll, "All", 8},
      {mbNoToAll, "NoToAll", 9}, {mbYesToAll, "YesToAll", 10},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TMeldung meldung{"Frage", mtConfirmation, Knoepfe({f.knopf, mbHelp}), 0, f.knopf};
    EXPECT_EQ(zeigeUndBediene(meldung, [&](QWidget& box) { klicke(box, f.name); }), f.code);
  }
}

TEST(QtMeldungen, ShowsTextWithLineBreaksAndFocusesTheDefault) {
  // A lone \r counts as one line break and \n\r as a single one, so \r\r leaves an empty line.
  const TMeldung meldung{"Zeile 1\r\rZeile 3\n\rZeile 4", mtWarning, mbYesNoCancel, 0, mbNo};
  QString text;
  QString fokus;
  EXPECT_EQ(zeigeUndBediene(meldung,
                            [&](QWidget& box) {
                              text = box.findChild<QLabel*>("Message")->text();
                              fokus = box.focusWidget() ? box.focusWidget()->objectName() : "";
                              // Yes is clicked although No is the default, so mrYes shows that the
                              // click decides, not the focus.
                              klicke(box, "Yes");
                            }),
            mrYes);
  EXPECT_EQ(text.toStdString(), "Zeile 1\n\nZeile 3\nZeile 4");
  EXPECT_EQ(fokus.toStdString(), "No");
}

TEST(QtMeldungen, EscapePressesCancelElseNoElseOK) {
  struct Fall {
    const char* name;
    TMsgDlgButtons knoepfe;
    int code;
  };
  const Fall faelle[] = {
      {"yes, no, cancel", mbYesNoCancel, mrCancel},
      {"yes, no", mbYesNo, mrNo},
      {"OK", mbOKOnly, mrOk},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The default mbOK is absent from the first two boxes, so Escape can't be taking its answer
    // from the default there.
    EXPECT_EQ(zeigeUndBediene({"?", mtConfirmation, f.knoepfe, 0, mbOK},
                              [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
              f.code);
  }
  // Help closes nothing; a box of Abort and Retry stays open on Escape.
  EXPECT_EQ(zeigeUndBediene({"?", mtError, Knoepfe({mbAbort, mbRetry, mbHelp}), 0, mbRetry},
                            [](QWidget& box) {
                              klicke(box, "Help");
                              QTest::keyClick(&box, Qt::Key_Escape);
                              EXPECT_TRUE(box.isVisible());
                              // A button that closes the box must come last, or MeldungsDialog
                              // would not return.
                              klicke(box, "Retry");
                            }),
            mrRetry);
}

// The standard buttons are Qt's; their texts follow the language through
// Qt's catalogues, back to English for a language Qt has none of.
TEST(QtMeldungen, StandardButtonsSpeakTheProgramsLanguage) {
  struct Fall {
    const char* sprache;
    const char* ja;
    const char* nein;
    const char* abbrechen;
  };
  const Fall faelle[] = {
      {"deu", "&Ja", "&Nein", "Abbrechen"},
      {"fra", "&Oui", "&Non", "Annuler"},
      {"en_us", "&Yes", "&No", "Cancel"},
      {"xyz", "&Yes", "&No", "Cancel"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.sprache);
    LadeQtUebersetzung(f.sprache);
    QStringList texte;
    zeigeUndBediene({"?", mtConfirmation, mbYesNoCancel, 0, mbNo}, [&](QWidget& box) {
      for (const char* name : {"Yes", "No", "Cancel"}) texte << box.findChild<QPushButton*>(name)->text();
      klicke(box, "No");
    });
    EXPECT_EQ(texte, QStringList({f.ja, f.nein, f.abbrechen}));
  }
  // The loaded catalogue outlives the test, so English is put back for the tests that follow.
  LadeQtUebersetzung("en_us");
}

}  // namespace
