/*
 * Runs the numeric edits TNEdit and TAdvNEdit, and the field tables of TNFelder, through display,
 * checks, stepping and writing back. A value is set in base units, shown in its display unit and
 * read back from the text. The hard rules for format, sign and zero refuse with an error, while
 * the soft limits ask the user. Messages, answers and beeps go through recorders of the UiTest
 * fixture, so the tests need nobody at the screen.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/nfelder.h"
#include "foundation/ui/tests/uitest.h"

namespace {

using W = TWertebereichArt;

bool endetMit(const std::string& text, const std::string& ende) { return text.ends_with(ende); }

// Holds one edit of each kind, so that both can be put through the same case. The pair exists only
// after richteEin, and a further call replaces it, so a loop over cases begins each with fresh
// edits.
class NEditTest : public UiTest {
 protected:
  // A plain and a panel edit of lengths in m (factor 1), with the range and
  // limits given, showing 5.
  void richteEin(TWertebereich bereich, const char* minimum, const char* maximum) {
    nedit = std::make_unique<TNEdit>();
    nedit->SetAEinheiten(&einheiten);
    nedit->SetAFormelZeichen(TFormelstring::Laenge);
    nedit->SetAWerteB(bereich);
    nedit->SetAMinimum(minimum);
    nedit->SetAMaximum(maximum);
    nedit->SetWert(5.0);
    panel = std::make_unique<TAdvNEdit>();
    panel->SetAAEinheiten(&einheiten);
    panel->SetAAFormelZeichen(TFormelstring::Laenge);
    panel->SetAAWerteB(bereich);
    panel->SetAAMinimum(minimum);
    panel->SetAAMaximum(maximum);
    panel->SetWert(5.0);
  }

  std::unique_ptr<TNEdit> nedit;
  std::unique_ptr<TAdvNEdit> panel;
};

// The hard checks of both edits; they differ only in the blanks around the
// sign messages' "0".
TEST_F(NEditTest, HardChecksRefuseFormatRangeZeroAndSign) {
  struct Fall {
    const char* name;
    TWertebereich bereich;
    const char* minimum;
    const char* maximum;
    const char* text;
    const char* grundEinfach;  // nullptr: accepted
    const char* grundPanel;
  };
  // With strengePruefung the limits 1 and 20 become hard: 30 is refused at once, while the last
  // case takes the same 30 against the same limits without a word.
  const TWertebereich streng{W::positiv, W::zero, W::strengePruefung};
  const Fall faelle[] = {
      {"default range takes 0", StandardWertebereich, "0", "0", "0", nullptr, nullptr},
      {"an empty text counts as 0", StandardWertebereich, "0", "0", "", nullptr, nullptr},
      {"negative refused", StandardWertebereich, "0", "0", "-1", "Eingegebener Wert < 0", "Eingegebener Wert < 0 "},
      {"zero refused without zero",
       {W::positiv},
       "0",
       "0",
       "0",
       "0 ist als Eingabe nicht zulaEssig!",
       "0 ist als Eingabe nicht zulaEssig!"},
      {"positive refused without positiv",
       {W::negativ, W::zero},
       "0",
       "0",
       "5",
       "Eingegebener Wert >  0",
       "Eingegebener Wert > 0 "},
      {"no number", StandardWertebereich, "0", "0", "1x", "Falsches Eingabeformat!", "Falsches Eingabeformat!"},
      {"strict maximum", streng, "1", "20", "30", "Eingegebener Wert > 20", "Eingegebener Wert > 20"},
      {"strict minimum", streng, "1", "20", "0.5", "Eingegebener Wert < 1.0", "Eingegebener Wert < 1.0"},
      {"soft limits do not refuse", StandardWertebereich, "1", "20", "30", nullptr, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    richteEin(f.bereich, f.minimum, f.maximum);
    nedit->setText(f.text);
    panel->Edit().setText(f.text);
    meldungen.Meldungen.clear();
    // The argument false leaves out the question about the soft limits, so only the hard rules can
    // refuse here.
    EXPECT_EQ(PruefeNEdit(*nedit, false), f.grundEinfach == nullptr);
    if (f.grundEinfach) {
      EXPECT_PRED2(endetMit, letzteMeldung(), std::string("\r\r") + f.grundEinfach);
    }
    meldungen.Meldungen.clear();
    EXPECT_EQ(panel->PruefeEingabe(false), f.grundPanel == nullptr);
    if (f.grundPanel) {
      EXPECT_PRED2(endetMit, letzteMeldung(), std::string("\r\r") + f.grundPanel);
    }
  }
}

TEST_F(NEditTest, MessageBeginsWithCaptionTextAndUnit) {
  richteEin(StandardWertebereich, "0", "0");
  panel->SetAACaptionlabeltext("Laenge:");
  panel->Edit().setText("-2");
  EXPECT_FALSE(panel->PruefeEingabe(false));
  EXPECT_EQ(letzteMeldung(), "Laenge: -2 m\r\rEingegebener Wert < 0 ");
  EXPECT_EQ(meldungen.Meldungen.back().Art, mtError);
  // The plain edit without labels puts a blank in their place.
  nedit->setText("-2");
  EXPECT_FALSE(PruefeNEdit(*nedit, false));
  EXPECT_EQ(letzteMeldung(), "  -2  \r\rEingegebener Wert < 0");
}

TEST_F(NEditTest, HiddenDisabledOrReadOnlyEditsPass) {
  richteEin(StandardWertebereich, "0", "0");
  nedit->setText("-1");
  panel->Edit().setText("-1");
  nedit->setReadOnly(true);
  panel->setEnabled(false);
  EXPECT_TRUE(PruefeNEdit(*nedit, true));
  EXPECT_TRUE(panel->PruefeEingabe(true));
  // Enabled again first, so that being hidden is the only reason left. The explicit hide() counts,
  // not merely being off the screen: the hard checks above refuse in edits that were never shown.
  panel->setEnabled(true);
  panel->hide();
  EXPECT_TRUE(panel->PruefeEingabe(true));
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// 12,345 Wh shown in kWh (factor 1000) is 12.345, rounded to two significant
// digits: 12 kWh, so the limit in force is 12,000 Wh.
TEST_F(NEditTest, LimitsFallOnRoundNumbersOfTheUnitShown) {
  TAdvNEdit panel;
  panel.SetAAEinheiten(&einheiten);
  panel.SetAAFormelZeichen(TFormelstring::Energie_thermisch);
  panel.SetAAMaximum("12345");
  // 5000 Wh is shown as 5 kWh, and from then on the text is read in kWh, so the 13 typed below
  // means 13,000 Wh and exceeds the 12,000.
  panel.SetWert(5000.0);
  EXPECT_EQ(panel.Edit().text().toStdString(), "5");
  EXPECT_EQ(panel.AAEinheitenlabeltext(), "kWh");
  EXPECT_DOUBLE_EQ(panel.Maximum(), 12000.0);
  panel.Edit().setText("13");
  EXPECT_FALSE(panel.PruefeGrenzen(true));
  EXPECT_EQ(letzteMeldung(), "  13  kWh\r\rEingegebener Wert > 12\r\rWollen Sie den Wert uEberpruEfen ?");

  TNEdit nedit;
  nedit.SetAEinheiten(&einheiten);
  nedit.SetAFormelZeichen(TFormelstring::Energie_thermisch);
  nedit.SetAMaximum("12345");
  nedit.SetWert(5000.0);
  EXPECT_DOUBLE_EQ(nedit.Maximum(), 12000.0);
  // Shown again, the limit is rounded anew from its text, not from 12,000.
  nedit.SetWert(7000.0);
  EXPECT_DOUBLE_EQ(nedit.Maximum(), 12000.0);
  EXPECT_EQ(nedit.AMaximum(), "12345");
}

TEST_F(NEditTest, SoftLimitsAskAndNoAcceptsTheValue) {
  richteEin(StandardWertebereich, "1", "10");
  // Above the maximum by less than 1e-11: the panel lets it pass, the plain
  // edit asks (and the default answer Yes keeps the dialog on the edit).
  nedit->setText("10.000000000001");
  panel->Edit().setText("10.000000000001");
  EXPECT_TRUE(panel->PruefeEingabe(true));
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_FALSE(PruefeNEdit(*nedit, true));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtConfirmation);

  panel->Edit().setText("0.5");
  // The question is whether to check the value again: No keeps 0.5 and lets the edit pass, Yes
  // returns to it and the check fails.
  meldungen.Antworten = {mrNo};
  EXPECT_TRUE(panel->PruefeEingabe(true));
  meldungen.Antworten = {mrYes};
  EXPECT_FALSE(panel->PruefeEingabe(true));
  // Without a question the soft check fails silently.
  const size_t vorher = meldungen.Meldungen.size();
  // PruefeGrenzen(false) still reports the breach through its result, whereas PruefeEingabe(false)
  // in the hard checks passes over it.
  EXPECT_FALSE(panel->PruefeGrenzen(false));
  EXPECT_EQ(meldungen.Meldungen.size(), vorher);
}

TEST_F(NEditTest, OnErrorMayChangeTextOrSuppressTheDialog) {
  richteEin(StandardWertebereich, "1", "20");
  panel->SetAACaptionlabeltext("Anteil %:");
  panel->Edit().setText("50");
  // Starts as the opposite of what is expected, so the false further down proves that the handler
  // ran and was told of a value too large.
  bool zuklein = true;
  panel->SetOnError([&](QObject*, bool klein, std::string&, std::string&, bool&, bool& kannVerlassen) {
    zuklein = klein;
    // Taking away the leave to go on drops the question as well: the message ends at the two
    // carriage returns.
    kannVerlassen = false;
  });
  // A '%' of the caption stands in the message as it is; without leave to go
  // on the box only informs.
  EXPECT_FALSE(panel->PruefeGrenzen(true));
  EXPECT_FALSE(zuklein);
  EXPECT_EQ(letzteMeldung(), "Anteil %:  50  m\r\rEingegebener Wert > 20\r\r");
  EXPECT_EQ(meldungen.Meldungen.back().Art, mtInformation);

  panel->SetOnError([](QObject*, bool, std::string& fehler, std::string&, bool&, bool&) {
    // The handler's text replaces the default including its closing carriage returns, so the
    // question follows straight after the limit. The first %s takes the text typed, the second the
    // limit.
    fehler = "Zu viel: %s statt hoechstens %s";
  });
  EXPECT_FALSE(panel->PruefeGrenzen(true));
  EXPECT_EQ(letzteMeldung(), "Zu viel: 50 statt hoechstens 20Wollen Sie den Wert uEberpruEfen ?");

  // Switching off the dialog does not switch off the check: 50 over 20 is still refused, only
  // silently.
  panel->SetOnError([](QObject*, bool, std::string&, std::string&, bool& zeigen, bool&) { zeigen = false; });
  meldungen.Meldungen.clear();
  EXPECT_FALSE(panel->PruefeEingabe(true));
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(NEditTest, StepsWithinTheLimitsAndBeepsAtThem) {
  struct Fall {
    const char* name;
    const char* minimum;
    const char* maximum;
    double start;
    bool hoch;
    double ergebnis;
    int piepser;
  };
  // Each step is 0.1. Up from 0.95 would be 1.05, so the value is set to the maximum 1 with a
  // beep; down from 0.05 would be -0.05, and there the value stays. Down from 5.0 gives 4.9, still
  // above 1, so it goes to 1. With both limits 0, the step up from -1 ends at 0, not at -0.9.
  const Fall faelle[] = {
      {"up from -1 without limits goes to 0", "0", "0", -1.0, true, 0.0, 1},
      {"up within the limits", "0", "10", 5.0, true, 5.1, 0},
      {"down within the limits", "0", "10", 5.0, false, 4.9, 0},
      {"up beyond the maximum stops there", "0", "1", 0.95, true, 1.0, 1},
      {"down past the minimum is no step", "0", "1", 0.05, false, 0.05, 1},
      {"down from above the maximum goes to it", "0", "1", 5.0, false, 1.0, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TAdvNEdit panel;
    panel.SetAAWerteB({W::positiv, W::negativ, W::zero});
    panel.SetAAMinimum(f.minimum);
    panel.SetAAMaximum(f.maximum);
    panel.SetWert(f.start);
    piepser.Anzahl = 0;
    f.hoch ? panel.SchrittHoch() : panel.SchrittRunter();
    EXPECT_NEAR(panel.GetWert(), f.ergebnis, 1e-9);
    EXPECT_EQ(piepser.Anzahl, f.piepser);
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(NEditTest, InnerEditTakesOnlyWhatANumberIsTypedWith) {
  TAdvNEdit panel;
  // The comma is read as the decimal sign here: the arrow key at the end adds 2.5 to 12.5 and
  // gives 15.
  panel.SetAAIncrement("2,5");
  panel.Edit().clear();
  // The a and the blank are refused with one beep each; the digits and the point go in.
  QTest::keyClicks(&panel.Edit(), "1a2.5 ");
  EXPECT_EQ(panel.Edit().text().toStdString(), "12.5");
  EXPECT_EQ(piepser.Anzahl, 2);
  QTest::keyClick(&panel.Edit(), Qt::Key_Return);
  EXPECT_EQ(panel.Edit().text().toStdString(), "12.5");
  EXPECT_EQ(piepser.Anzahl, 3);
  QTest::keyClick(&panel.Edit(), Qt::Key_Up);
  EXPECT_DOUBLE_EQ(panel.GetWert(), 15.0);
}

TEST_F(NEditTest, ValidChangeWaitsWhileTypingAndComesOnceWhenTheFocusLeaves) {
  QWidget fenster;
  auto* panel = new TAdvNEdit(&fenster);
  auto* anderes = new QLineEdit(&fenster);
  anderes->move(0, 40);
  int meldungenGueltig = 0;
  QObject::connect(panel, &TAdvNEdit::OnValidChange, [&] { ++meldungenGueltig; });
  panel->SetWert(1.0);  // without the focus at once
  EXPECT_EQ(meldungenGueltig, 1);

  fenster.show();
  fenster.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
  // A waiting time this long does not run out during the test, so the second signal can come only
  // from the loss of focus.
  panel->SetAATimeronChange(60000);
  panel->Edit().setFocus();
  ASSERT_TRUE(panel->HatFokus());
  QTest::keyClicks(&panel->Edit(), "23");
  EXPECT_EQ(meldungenGueltig, 1);
  anderes->setFocus();
  EXPECT_EQ(meldungenGueltig, 2);
  // The typed 23 is added after the shown 1.00, which gives 1.0023.
  EXPECT_DOUBLE_EQ(panel->GetWert(), 1.0023);
}

TEST_F(NEditTest, LimitTextsAreReadWithAPointAndFaultsNamed) {
  TAdvNEdit panel;
  panel.setObjectName("NE_Volumen");
  panel.SetAAMinimum("1x5");
  EXPECT_EQ(meldungen.Nachrichten.back(),
            "NE_Volumen\n\rFehler bei der Angabe des Minimalwertes.\n\rx ist kein guEltiges Zeichen");
  // The upper limit from a number keeps its decimals in any number format.
  SetzeZahlenformat(TZahlenformat::Deutsch());
  // Written in the German format the number would read 12,5; the stored limit text keeps the
  // point, so Maximum() reads it back as 12.5.
  panel.SetMaximumWert(12.5);
  EXPECT_EQ(panel.AAMaximum(), "12.5");
  EXPECT_DOUBLE_EQ(panel.Maximum(), 12.5);
  EXPECT_EQ(meldungen.Nachrichten.size(), 1u);
}

TEST_F(NEditTest, RefusedEditBecomesTheCurrentTabPage) {
  QTabWidget reiter;
  reiter.addTab(new QWidget, "eins");
  auto* seite = new QWidget;
  auto* panel = new TAdvNEdit(seite);
  reiter.addTab(seite, "zwei");
  reiter.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&reiter));
  panel->Edit().setText("-1");
  // A panel on a page that lies behind is checked all the same, and its refusal brings the page to
  // the front for the user.
  EXPECT_FALSE(panel->PruefeEingabe(false));
  EXPECT_EQ(reiter.currentWidget(), seite);
}

#pragma pack(push, 1)
// Packed without gaps, so Volumen begins at byte 1, Anzahl at byte 9 and Hoehe at byte 13. The
// three fields have three different number types, and Art has no field, so that a write to the
// wrong bytes shows up.
struct TBeispielblock {
  uint8_t Art;
  double Volumen;  // [m]
  int32_t Anzahl;
  float Hoehe;  // [m]
};
#pragma pack(pop)
// 1 + 8 + 4 + 4 bytes; with the usual alignment of the double the size would be 24.
QUEL_GROESSE(TBeispielblock, 17);

TEST_F(NEditTest, FieldsFillCheckAndWriteBackTheirBlockMembers) {
  const TNFeld felder[] = {
      {"NE_Volumen", "Volumen", TFormelstring::Laenge, "0", "100", StandardWertebereich,
       QUEL_FELD(TBeispielblock, Volumen)},
      {"NE_Anzahl", "Anzahl", TFormelstring::Laenge, "1", "10", StandardWertebereich,
       QUEL_FELD(TBeispielblock, Anzahl)},
      {"NE_Hoehe", "Hoehe", TFormelstring::Laenge, "0", "0", StandardWertebereich, QUEL_FELD(TBeispielblock, Hoehe)},
  };
  QWidget fenster;
  auto* spalte = new QVBoxLayout(&fenster);
  TNFelder nfelder(felder, &einheiten, *spalte);
  TBeispielblock block{7, 2.5, 3, 1.25f};
  nfelder.Fuelle(block);
  ASSERT_NE(nfelder.Edit("NE_Anzahl"), nullptr);
  EXPECT_EQ(nfelder.Edit("NE_Volumen")->Edit().text().toStdString(), "2.5");
  EXPECT_EQ(nfelder.Edit("NE_Volumen")->AACaptionlabeltext(), "Volumen");

  // 4.6 lies within 1 to 10 and goes into an integer member: it is rounded to 5, not cut to 4. The
  // check fails only because of the -1 in Hoehe.
  nfelder.Edit("NE_Anzahl")->Edit().setText("4.6");
  nfelder.Edit("NE_Hoehe")->Edit().setText("-1");
  EXPECT_FALSE(nfelder.Pruefe());
  nfelder.Edit("NE_Hoehe")->Edit().setText("2");
  EXPECT_TRUE(nfelder.Pruefe());
  nfelder.Uebernimm(block);
  EXPECT_EQ(block.Art, 7);
  EXPECT_DOUBLE_EQ(block.Volumen, 2.5);
  EXPECT_EQ(int32_t{block.Anzahl}, 5);
  EXPECT_FLOAT_EQ(block.Hoehe, 2.0f);

  // A text that is no number leaves the whole block as it was.
  nfelder.Edit("NE_Volumen")->Edit().setText("9");
  // Volumen stands before Hoehe in the table, so its 9 would already be in the block if texts were
  // written one at a time as they are read.
  nfelder.Edit("NE_Hoehe")->Edit().setText("?");
  EXPECT_THROW(nfelder.Uebernimm(block), Enub_StrToFloatError);
  EXPECT_DOUBLE_EQ(block.Volumen, 2.5);
  // A field beyond the block is a programming error, found before any write.
  uint8_t klein = 0;
  // Even the first field ends at byte 9, while the object passed has one byte.
  EXPECT_THROW(nfelder.Uebernimm(klein), std::logic_error);
}

// A field shown with a factor reads back through it; a value the planner did
// not touch goes back as it was, not as the rounded text it showed.
TEST_F(NEditTest, FieldsShowTheirFactorAndKeepUntouchedValues) {
  const TNFeld felder[] = {
      {"NE_Volumen", "Volumen", TFormelstring::Laenge, "0", "0", StandardWertebereich,
       QUEL_FELD(TBeispielblock, Volumen), 0.001},
      {"NE_Hoehe", "Hoehe", TFormelstring::Laenge, "0", "0", StandardWertebereich, QUEL_FELD(TBeispielblock, Hoehe)},
  };
  TNFelder nfelder(felder, &einheiten);
  QWidget fenster;
  auto* spalte = new QVBoxLayout(&fenster);
  spalte->addWidget(nfelder.Edit("NE_Hoehe"));
  spalte->addWidget(nfelder.Edit("NE_Volumen"));
  // One third has no finite decimal text, so reading it back from the edit would change it.
  TBeispielblock block{0, 2500, 0, 1.0f / 3.0f};
  nfelder.Fuelle(block);
  EXPECT_EQ(nfelder.Edit("NE_Volumen")->Edit().text().toStdString(), "2.5");
  const std::string drittel = nfelder.Edit("NE_Hoehe")->Edit().text().toStdString();
  nfelder.Uebernimm(block);
  EXPECT_EQ(double{block.Volumen}, 2500);
  EXPECT_EQ(float{block.Hoehe}, 1.0f / 3.0f);  // though "0.33..." was shown
  nfelder.Edit("NE_Volumen")->Edit().setText("0.75");
  nfelder.Uebernimm(block);
  EXPECT_DOUBLE_EQ(block.Volumen, 750);
  EXPECT_FALSE(drittel.empty());
}

}  // namespace

namespace {

// The unit labels of a form's numeric edits in the current language.
TEST_F(NEditTest, UnitLabelsOfAFormAreTranslated) {
  QWidget form;
  // Declared after form, the label is destroyed first and leaves its parent, so form does not
  // delete an object on the stack.
  QLabel einheit(&form);
  auto* einfach = new TNEdit(&form);
  einfach->SetALabEnht(&einheit);
  einheit.setText("Tag");
  auto* panel = new TAdvNEdit(&form);
  panel->SetAAEinheitenlabeltext("Jahr");
  SetzeUebersetzer([](std::string_view text) {
    return text == "Tag" ? std::string("day") : text == "Jahr" ? std::string("year") : std::string(text);
  });
  UebersetzeEinheitenlabels(form);
  // The translator applies beyond this test, so it is replaced by an empty one before the results
  // are compared.
  SetzeUebersetzer({});
  EXPECT_EQ(einheit.text().toStdString(), "day");
  EXPECT_EQ(panel->AAEinheitenlabeltext(), "year");
}

}  // namespace
