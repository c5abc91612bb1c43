// The collector dialogs on collectors of a variant: the efficiency curve and
// its export, the identity written back only when edited, the flat-plate
// dialog's test mode, and the tube collector's angle-table editor.
#include "plugins/collectorlib/dlg/roehrenkollektordlg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/gepackt.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/variantenfenster.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/signalton.h"
#include "plugins/collectorlib/absorbermatte.h"
#include "plugins/collectorlib/dlg/kollektordialoge.h"
#include "plugins/collectorlib/dlg/stdkollektordlg.h"
#include "plugins/collectorlib/roehrenkollektor.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

// Answers with a fixed file name and drops the notifications, which is enough for a collector to
// be initialised with a window.
class TFenster : public TVariantenfenster {
 public:
  std::string Variantendatei() const override { return "Test.var"; }
  void MeldeKlimadatei(const std::string&) override {}
  void BeginneAltformatliste() override {}
  void MeldeAltformat(const std::string&) override {}
  void BeendeAltformatliste() override {}
  void UebernehmeParameterAuswahl(const TParameterAuswahl&) override {}
};

// Counts the beeps instead of sounding them, so a test can tell exactly how many were given.
class TPiepser : public TSignalton {
 public:
  void Piep() override { ++Anzahl; }
  int Anzahl = 0;
};

class KollektordlgTest : public TestMitEinheiten {
 protected:
  // The base class goes first here and last in TearDown, so its set-up surrounds everything this
  // fixture adds.
  void SetUp() override {
    TestMitEinheiten::SetUp();
    flach.init(true, "Flachkollektor", &fenster, nullptr, 0, 0);
    roehre.init(true, "RoEhrenkollektor", &fenster, nullptr, 0, 0);
    // The call hands back the signal set before, kept for TearDown because piepser dies with the
    // fixture.
    m_ton = SetzeSignalton(&piepser);
  }
  void TearDown() override {
    // These settings outlive a test. The dialog opener in particular may hold references to a
    // test's local variables, so it has to be emptied before the next test runs.
    SetzeSignalton(m_ton);
    SetzeDialogOeffner({});
    SetzeUebersetzer({});
    EntferneKomponentendialoge();
    // Undoes the level 3 that the test of the expert buttons leaves behind.
    Pfade().Benutzerebene = 2;
    TestMitEinheiten::TearDown();
  }
  // The component is set before the dialog is shown. The tests then call the handlers themselves,
  // so no event loop has to run.
  template <typename TDialog>
  static void zeige(TDialog& dialog, TAbstractKomp& k) {
    dialog.setzeKomponente(&k, false);
    dialog.show();
  }
  std::string letzteMeldung() const { return meldungen.Meldungen.empty() ? "" : meldungen.Meldungen.back().Text; }
  // Copies the whole object, so a comparison also catches changes that the texts read as strings
  // would not show.
  static std::vector<uint8_t> bytes(const TKomponentenKennung& k) {
    const auto* anfang = reinterpret_cast<const uint8_t*>(&k);
    return {anfang, anfang + sizeof k};
  }

  // Declared before the collectors that receive its address in SetUp, so it is destroyed after
  // them.
  TFenster fenster;
  TFlachKollektor flach;
  TRoehrenKollektor roehre;
  TPiepser piepser;

 private:
  TSignalton* m_ton = nullptr;
};

TEST_F(KollektordlgTest, TheCurveEndsItsAxisTwentyKelvinAfterTheZeroCrossing) {
  // The zero solves a1 x + a2 x² = a0 g with the irradiance of 800. For a2 = 0.015 that is 3.5 x +
  // 0.015 x² = 640, so x = 120.56; for a2 = 0 it is 640 / 3.5 = 182.86.
  const struct {
    double a2;
    double Null;
  } faelle[] = {{0.015, 120.56}, {0.0, 182.86}};
  for (const auto& fall : faelle) {
    flach.Parameter().Kopf.Verlustkoeff = 3.5;
    flach.Parameter().Kopf.QuadVerlustkoeff = fall.a2;
    flach.Parameter().Kopf.Eta = 0.8;
    TFlachkollektordlg dialog;
    zeige(dialog, flach);
    dialog.actualizeClick();
    const QList<QPointF> punkte = dialog.Kurve->points();
    // One point per kelvin from 0 to 300, both ends included. Only the axis is shortened, the
    // curve keeps its points beyond the zero.
    ASSERT_EQ(punkte.size(), 301);
    EXPECT_DOUBLE_EQ(punkte.front().y(), 80.0);
    EXPECT_NEAR(*Nulldurchgang(dialog.Kurvenparameter()), fall.Null, 0.005);
    EXPECT_NEAR(dialog.AchseUnten->max(), fall.Null + 20, 0.005);
    dialog.close();
  }
  // Without losses the efficiency never reaches zero: the axis keeps its 300 K.
  EXPECT_FALSE(Nulldurchgang({0, 0, 0.8, 800}).has_value());
}

TEST_F(KollektordlgTest, TheExportWritesTheCoefficientsAndOneLinePerKelvin) {
  Pfade().Benutzerpfad = pfad("nutzer/");
  std::filesystem::create_directories(pfad("nutzer"));
  // The slash would split the path if it went into the file name; the name proposed has an
  // underscore in its place.
  flach.getKennungPtr()->Hersteller = "Sol/ar";
  flach.Parameter().Kopf = {};
  flach.Parameter().Kopf.Verlustkoeff = 3.5;
  flach.Parameter().Kopf.QuadVerlustkoeff = 0.015;
  flach.Parameter().Kopf.Eta = 0.8;
  std::string vorgeschlagen;
  // Plays the user who accepts the proposed name. The cast to a reference throws if a dialog of
  // another kind is opened.
  SetzeDialogOeffner([&](QDialog& d) {
    auto& datei = dynamic_cast<QFileDialog&>(d);
    vorgeschlagen = datei.selectedFiles().value(0).toStdString();
    return int(QDialog::Accepted);
  });
  TFlachkollektordlg dialog;
  zeige(dialog, flach);
  dialog.AdvGlowButton1Click();
  EXPECT_EQ(vorgeschlagen, pfad("nutzer/Sol_arKollCurve.txt"));
  const std::vector<std::string> zeilen = LeseZeilen(vorgeschlagen);
  // The line of coefficients and 301 lines for 0 to 300 K, so line n + 1 belongs to n kelvin.
  ASSERT_EQ(zeilen.size(), 302u);
  EXPECT_EQ(zeilen[0], "a1= 3.5  a2=0.015 a0=0.8 g=800");
  EXPECT_EQ(zeilen[1], "0;80");
  EXPECT_EQ(zeilen[301].substr(0, 4), "300;");
}

TEST_F(KollektordlgTest, TheIrradianceStartsAt800AtEveryOpening) {
  TFlachkollektordlg dialog;
  zeige(dialog, flach);
  EXPECT_EQ(dialog.SpinEdit1->value(), 800);
  dialog.SpinEdit1->setValue(1500);
  // Hiding and showing the same object proves that the value is set on showing and not just in the
  // constructor.
  dialog.hide();
  dialog.show();
  EXPECT_EQ(dialog.SpinEdit1->value(), 800);
}

TEST_F(KollektordlgTest, ManufacturerAndTypeBackAtTheirStoredTextsOfferTheUpdateAgain) {
  TFlachkollektordlg dialog;
  zeige(dialog, flach);
  const QString hersteller = dialog.ehersteller->text();
  dialog.ehersteller->setText("Anders");
  dialog.eherstellerChange();
  // The state follows from comparing the edits with the stored texts, not from whether something
  // was typed: the original text brings it back below.
  EXPECT_FALSE(dialog.Aktualisieren());
  dialog.ehersteller->setText(hersteller);
  dialog.eherstellerChange();
  EXPECT_TRUE(dialog.Aktualisieren());
  EXPECT_EQ(dialog.Btnspeichern->text(), "&Aktualisieren");
}

TEST_F(KollektordlgTest, ConfirmingATranslatedDialogWithoutAnEditKeepsTheIdentity) {
  flach.getKennungPtr()->Hersteller = "Standard";
  flach.getKennungPtr()->Typ = "Flachkollektor";
  SetzeUebersetzer([](std::string_view text) {
    if (text == "Flachkollektor") return std::string("Flat-plate collector");
    if (text == "Standard") return std::string("Default");
    return std::string(text);
  });
  // Taken before the dialog exists, so a change made by merely opening it would be noticed too.
  const std::vector<uint8_t> vorher = bytes(*flach.getKennungPtr());
  TFlachkollektordlg dialog;
  zeige(dialog, flach);
  EXPECT_EQ(dialog.etyp->text(), "Flat-plate collector");
  dialog.BtnOKClick();
  // Exactly DialogOK, without the addend DialogParameterGeaendert that the edited dialog returns
  // below.
  EXPECT_EQ(dialog.result(), DialogOK);
  EXPECT_EQ(bytes(*flach.getKennungPtr()), vorher);

  // An edit is written back as typed.
  TFlachkollektordlg zweiter;
  zeige(zweiter, flach);
  zweiter.etyp->setText("F 2");
  // The edit takes per cent, the parameter holds the fraction: 75 becomes 0.75.
  zweiter.nkonversionsfaktor->setText("75");
  zweiter.BtnOKClick();
  EXPECT_EQ(zweiter.result(), DialogOK + DialogParameterGeaendert);
  EXPECT_EQ(flach.getKennungPtr()->Typ.str(), "F 2");
  // The manufacturer's edit showed "Default", but it was not edited, so the stored text stays
  // although the type beside it changed.
  EXPECT_EQ(flach.getKennungPtr()->Hersteller.str(), "Standard");
  EXPECT_DOUBLE_EQ(flach.Parameter().Kopf.Eta, 0.75);
}

TEST_F(KollektordlgTest, TestModeConfirmsTheFlatPlateDialogWithoutLeavingAWindow) {
  // showdialog is called on the component, so the dialogs must be registered first; TearDown
  // removes them again.
  RegistriereKollektordialoge();
  TAbsorberMatte matte;
  matte.init(true, "Absorbermatte", &fenster, nullptr, 0, 0);
  for (TAbstractKomp* k : {static_cast<TAbstractKomp*>(&flach), static_cast<TAbstractKomp*>(&matte)}) {
    // Set anew for each collector, since showdialog takes the variable by reference and may
    // overwrite it.
    int32_t code = 777;
    std::string meldung;
    k->showdialog(code, &meldung);
    EXPECT_EQ(code % 1000, DialogOK);
    EXPECT_EQ(meldung, "");
    for (QWidget* fenster : QApplication::topLevelWidgets()) EXPECT_FALSE(fenster->isVisible());
  }
  // A refused confirmation names the parameter set.
  flach.Parameter().Kopf.Eta = 7;  // 700 %, beyond the conversion factor's 100 %
  // The answer is queued beforehand, as no line of the test runs between the message and the
  // return of showdialog.
  meldungen.Antworten = {ErgebnisVonKnopf(mbYes)};
  int32_t code = 777;
  std::string meldung;
  flach.showdialog(code, &meldung);
  EXPECT_EQ(meldung, "Fehler in Flachkollektor");
}

TEST_F(KollektordlgTest, TheTubeDialogListsAndEditsTheTableChosen) {
  // Entry i belongs to 5 i degrees. The two tables have no value in common, 100 down to 82 and 50
  // up to 68, so each text shows which table and entry it came from.
  for (int i = 0; i <= 18; ++i) {
    roehre.Parameter().Iaml[i] = 100 - i;
    roehre.Parameter().Iamq[i] = 50 + i;
  }
  TRoehrenKollektordlg dialog;
  zeige(dialog, roehre);
  // The 19 entries give 18 rows because 0° is left out: row n shows entry n + 1, so row 17 is
  // entry 18 with 90° and 82.
  ASSERT_EQ(dialog.TabList1->count(), 18);
  EXPECT_EQ(dialog.TabList1->item(0)->text(), "5GGG :\t\t99.00");
  EXPECT_EQ(dialog.TabList1->item(17)->text(), "90GGG :\t\t82.00");
  EXPECT_EQ(dialog.NEdit1->text(), "99.00");

  dialog.TabList1->setCurrentRow(2);
  dialog.TabClick();
  EXPECT_EQ(dialog.NEdit1->text(), "97.00");
  dialog.NEdit1->setText("42.5");
  dialog.NEdit1Exit();
  // The braces copy the value, so EXPECT_EQ refers to a temporary and not to the table's own
  // storage.
  EXPECT_EQ(double{roehre.Parameter().Iaml[3]}, 42.5);
  EXPECT_EQ(dialog.TabList1->item(2)->text(), "15GGG :\t\t42.50");

  // While the value edit holds no number the table stays.
  dialog.NEdit1->setText("x");
  dialog.RBQuer->setChecked(true);
  dialog.RadioGroup1Click();
  // The handler sets the choice back itself, so the buttons still name the table that is listed.
  EXPECT_TRUE(dialog.RBLaengs->isChecked());
  dialog.NEdit1->setText("42.5");
  dialog.RBQuer->setChecked(true);
  dialog.RadioGroup1Click();
  EXPECT_EQ(dialog.TabList1->item(0)->text(), "5GGG :\t\t51.00");
  EXPECT_EQ(double{roehre.Parameter().Iaml[0]}, 100);  // 0° is never edited
  EXPECT_EQ(double{roehre.Parameter().Iamq[0]}, 50);

  // Cancel puts the tables back.
  dialog.BtnAbbruchClick();
  // Leaving the edit had already written 42.5 into the collector, so cancel must restore the old
  // value, 100 - 3 = 97.
  EXPECT_EQ(double{roehre.Parameter().Iaml[3]}, 97);
}

TEST_F(KollektordlgTest, PastingNeedsEighteenNumbers) {
  // 90 is none of the numbers pasted below, so an entry that still holds it was not written.
  for (size_t i = 0; i < sizeof roehre.Parameter().Iaml / sizeof(double); ++i) roehre.Parameter().Iaml[i] = 90;
  TRoehrenKollektordlg dialog;
  zeige(dialog, roehre);
  const auto text = [](int zeilen, int falsch = -1) {
    QString t;
    for (int i = 0; i < zeilen; ++i) t += (i == falsch ? QString("x") : QString::number(i + 1)) + "\r\n";
    return t;
  };
  // One line too few and one too many: the paste is refused as a whole and even the first entry
  // stays.
  for (int zeilen : {17, 19}) {
    QApplication::clipboard()->setText(text(zeilen));
    dialog.BtnEinfuegenClick();
    EXPECT_EQ(letzteMeldung(), "Falsches Format") << zeilen;
    EXPECT_EQ(double{roehre.Parameter().Iaml[1]}, 90) << zeilen;
  }
  // A line that is no number stops the paste there; list and table agree.
  QApplication::clipboard()->setText(text(18, 4));
  dialog.BtnEinfuegenClick();
  // The x is the fifth line, so the lines before it have filled entries 1 to 4 and entry 5 keeps
  // its 90.
  EXPECT_EQ(double{roehre.Parameter().Iaml[4]}, 4);
  EXPECT_EQ(double{roehre.Parameter().Iaml[5]}, 90);
  EXPECT_EQ(dialog.TabList1->item(3)->text(), "20GGG :\t\t4.00");

  QApplication::clipboard()->setText(text(18));
  // The refused pastes left their messages here, which would hide whether the good one is silent.
  meldungen.Meldungen.clear();
  dialog.BtnEinfuegenClick();
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(double{roehre.Parameter().Iaml[18]}, 18);
  EXPECT_EQ(double{roehre.Parameter().Iaml[0]}, 90);

  // Copying gives the 18 value texts back; an empty clipboard beeps.
  dialog.BtnkopierenClick();
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("1.00\n2.00\n"));
  QApplication::clipboard()->clear();
  dialog.BtnEinfuegenClick();
  // Counted over the whole test, so the refused pastes above gave no beep, only their message.
  EXPECT_EQ(piepser.Anzahl, 1);
  EXPECT_EQ(letzteMeldung(), "Falsches Format");
}

TEST_F(KollektordlgTest, TheBarChartScalesToTheLargestValue) {
  // The scale ends at the largest value but not below 1, which is why 0.5 gets a scale of 1.
  const struct {
    double Wert;
    double Maximum;
    double Schritt;
  } faelle[] = {{0.5, 1, 0.5}, {2, 2, 0.5}, {100, 100, 0.25}, {110, 110, 28.0 / 110}};
  for (const auto& fall : faelle) {
    for (size_t i = 0; i < sizeof roehre.Parameter().Iaml / sizeof(double); ++i) roehre.Parameter().Iaml[i] = fall.Wert;
    roehre.Parameter().Iaml[0] = 500;  // 0° is not drawn
    TRoehrenKollektordlg dialog;
    zeige(dialog, roehre);
    // Forces a real paint of the chart without waiting for the event loop.
    dialog.PaintBox1->grab();
    EXPECT_EQ(dialog.Skalenmaximum(), fall.Maximum) << fall.Wert;
    EXPECT_DOUBLE_EQ(Tickschritt(dialog.Skalenmaximum()), fall.Schritt) << fall.Wert;
    // 360 × 200: left margin 36, plot 306 × 150 above the line at 180, bars 17 wide.
    const TBalkengeometrie g = Balkengeometrie(360, 200);
    EXPECT_EQ(g.Links, 36);
    EXPECT_EQ(g.Unten, 180);
    EXPECT_EQ(g.Breite, 306);
    EXPECT_EQ(g.Hoehe, 150);
    double tabelle[19];
    QUEL_KOPIERE_FELD(tabelle, roehre.Parameter().Iaml);
    // The second bar: 18 bars share the 306 pixels, 17 each, so it runs from 36 + 17 = 53 to 70.
    const TWinkelbalken b = Balken(g, tabelle, dialog.Skalenmaximum())[1];
    EXPECT_EQ(b.x1, 53);
    EXPECT_EQ(b.x2, 70);
    EXPECT_EQ(b.y2, 180);
    // Pixel rows count downwards, so a taller bar has a smaller y1: 0.5 on a scale of 1 gives 180
    // - 75 = 105, a value equal to the scale gives 30.
    EXPECT_EQ(b.y1, 180 - static_cast<int>(std::lround(fall.Wert / fall.Maximum * 150)));
  }
}

TEST_F(KollektordlgTest, ExpertsGetCopyAndPasteOnTheOpticalPage) {
  for (int ebene : {2, 3}) {
    Pfade().Benutzerebene = ebene;
    TRoehrenKollektordlg dialog;
    zeige(dialog, roehre);
    // A widget on a tab page that is not current is never visible, so the page has to be chosen
    // before the buttons are checked.
    dialog.PageControl1->setCurrentWidget(dialog.TabSheet3);
    EXPECT_EQ(dialog.BtnEinfuegen->isVisible(), ebene == 3);
    EXPECT_EQ(dialog.Btnkopieren->isVisible(), ebene == 3);
    dialog.PageControl1->setCurrentIndex(0);
    EXPECT_FALSE(dialog.BtnEinfuegen->isVisible());
  }
}

}  // namespace
