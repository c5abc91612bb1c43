// The time-axis dialogs, opened by the axes of a graph model offscreen: the
// views and bar units a file offers, choosing a view, the limit of the
// window, the plain axis's values in the unit chosen, and OK switching the
// graph to the view chosen.
#include "app/ergebnisgrafik/dlg/zeitachsedlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

#include "app/ergebnisgrafik/dlg/xachsedlg.h"
#include "app/ergebnisgrafik/tests/modellumgebung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tests/uitest.h"

namespace {

// Keeps the order of the list, so a comparison also checks the sequence of the entries.
std::vector<std::string> eintraege(const QComboBox& liste) {
  std::vector<std::string> e;
  for (int i = 0; i < liste.count(); ++i) e.push_back(StdText(liste.itemText(i)));
  return e;
}

// Opens the dialogs the way the program does: ZeigeDialog of an axis goes through the installed
// dialoge to the opener. The opener fills the dialog, runs bedienen and then clicks OK, or answers
// Rejected when ok is false.
class ZeitachseDlgTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    m_vorherigeDialoge = SetzeZeitachsenDialoge(&dialoge);
    m_vorher = SetzeDialogOeffner([this](QDialog& d) {
      auto* nub = static_cast<TNubForm*>(&d);
      // Both kinds of axis dialog arrive here, and the dynamic casts pick the one whose FormShow
      // has to run.
      if (auto* x = dynamic_cast<TXAchseDlg*>(nub)) x->FormShow();
      if (auto* z = dynamic_cast<TZeitAchseDlg*>(nub)) z->FormShow();
      if (bedienen) bedienen(d);
      if (!ok) return static_cast<int>(QDialog::Rejected);
      // The calendar dialog names its button OkBtn and the plain one OKBtn; findChild is
      // case-sensitive, so both are tried.
      for (const char* name : {"OkBtn", "OKBtn"})
        if (auto* knopf = d.findChild<QPushButton*>(name)) knopf->click();
      return d.result();
    });
  }
  void TearDown() override {
    // The opener captures this and the dialogs are a member, so neither may stay installed after
    // the test.
    SetzeDialogOeffner(m_vorher);
    SetzeZeitachsenDialoge(m_vorherigeDialoge);
    UiTest::TearDown();
  }
  static Tnumedit& feld(QDialog& d, const char* name) { return *d.findChild<Tnumedit*>(name); }
  static QComboBox& liste(QDialog& d, const char* name) { return *d.findChild<QComboBox*>(name); }
  // The text must match an entry exactly; otherwise findText gives -1, which clears the selection.
  static void waehle(QComboBox& liste, const char* text) { liste.setCurrentIndex(liste.findText(QString::fromUtf8(text))); }

  // A year of hourly samples, or of daily ones.
  std::unique_ptr<TGrafikModell> jahr(double schritt = 60) {
    // A year has 525600 minutes: a step of 60 gives 8760 samples, a step of 1440 gives 365.
    const auto anzahl = static_cast<size_t>(525600 / schritt);
    return BaueModell(&fenster, {{Konstant(anzahl, 1)}}, 4, 0, [schritt](Tgr_Grafikrecord& r) {
      r.Zeitachse.Datenschritt = r.Zeitachse.Zeichenschritt = schritt;
    });
  }

  TQtZeitachsenDialoge dialoge;
  // Models keep working with its address; as a member it outlives those the tests hold as locals.
  TFalschesFenster fenster;
  std::function<void(QDialog&)> bedienen;
  bool ok = true;

 private:
  TDialogOeffner m_vorher;
  TZeitachsenDialoge* m_vorherigeDialoge = nullptr;
};

TEST_F(ZeitachseDlgTest, HourlyAndDailyFilesOfferTheirViews) {
  struct Fall {
    // With one sample a day, the day view and the hour bars drop out of the lists.
    double schritt;
    std::vector<std::string> ansichten, balken;
  } const faelle[] = {{60, {"Tage", "Wochen", "Monat", "Jahr"}, {"Stunden", "Tage", "Wochen", "Monat"}},
                      {1440, {"Wochen", "Monat", "Jahr"}, {"Tage", "Wochen", "Monat"}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.schritt);
    auto modell = jahr(f.schritt);
    // The dialog is only inspected here, so it is cancelled and no view changes.
    ok = false;
    bedienen = [&](QDialog& d) {
      EXPECT_EQ(StdText(d.windowTitle()), "Skalierung X - Achse ");
      EXPECT_EQ(eintraege(liste(d, "Anzeigeliste")), f.ansichten);
      EXPECT_EQ(StdText(liste(d, "Anzeigeliste").currentText()), "Jahr");
      EXPECT_EQ(eintraege(liste(d, "BalkenListe")), f.balken);
      EXPECT_EQ(StdText(feld(d, "AnzeigeInt").text()), "1");
    };
    modell->Zeitachse->ZeigeDialog();
  }
}

// Covers the whole path from the year view to the month view: the bar unit is lowered, a new one
// is chosen, and OK stores the values in the month axis and makes it the current one.
TEST_F(ZeitachseDlgTest, AMonthViewLowersABarUnitOfYearsToWeeksAndOkSwitchesTheView) {
  auto modell = jahr();
  modell->Jahresachse->Z.Zeiteinheit = 5;  // bars of a year
  // The months January to May have 151 days, so day 151 counted from 0 is 1 June.
  modell->Jahresachse->Z.Fensteranfang = 151 * 1440 + 120;  // 1 June, 02:00
  modell->Jahresachse->Ausgewaehlt = 1;
  bedienen = [](QDialog& d) {
    // The date edit holds whole days only, so the 120 minutes are missing here and must be back
    // after OK.
    EXPECT_EQ(d.findChild<TDateEdit*>("MinX")->getZeit(), 151 * 1440);
    waehle(liste(d, "Anzeigeliste"), "Monat");
    static_cast<TZeitAchseDlg&>(d).AnzeigelisteChange();
    // Bars of a month or a year are not offered in a month view, and the selection falls to weeks,
    // the longest unit left.
    EXPECT_EQ(eintraege(liste(d, "BalkenListe")), (std::vector<std::string>{"Stunden", "Tage", "Wochen"}));
    EXPECT_EQ(StdText(liste(d, "BalkenListe").currentText()), "Wochen");
    waehle(liste(d, "BalkenListe"), "Tage");
    static_cast<TZeitAchseDlg&>(d).BalkenListeChange();
    feld(d, "BalkenBr").setText("1");
  };
  // Taken before the dialog opens, because only redraws caused by OK are to count.
  const int vorher = fenster.neuzeichnen;
  modell->Jahresachse->ZeigeDialog();
  EXPECT_TRUE(meldungen.Meldungen.empty()) << letzteMeldung();
  EXPECT_EQ(modell->Jahresachse->Ausgewaehlt, 0);
  ASSERT_EQ(modell->Zeitachse, modell->Monatsachse.get());
  const TZeitachsensatz& z = modell->Monatsachse->Z;
  // Units count from minutes as 0, so days are 2 although they stand at position 1 in the list,
  // which starts with hours.
  EXPECT_EQ(z.Zeiteinheit, 2);
  EXPECT_DOUBLE_EQ(z.Zeichenschritt, 1440);
  EXPECT_DOUBLE_EQ(z.Fensteranfang, 151 * 1440 + 120);  // the time of day the date does not show
  // A month is 30 days here: 30 * 1440 = 43200 minutes.
  EXPECT_DOUBLE_EQ(z.Fensterbreite, 43200);
  EXPECT_GT(fenster.neuzeichnen, vorher);
}

TEST_F(ZeitachseDlgTest, AWindowLongerThanTheFileKeepsTheDialogOpenAndCancelChangesNothing) {
  auto modell = jahr();
  int ergebnis = -1;
  bedienen = [&](QDialog& d) {
    // The view is a year, so this asks for two years from a file that holds one.
    feld(d, "AnzeigeInt").setText("2");
    // OK is clicked inside bedienen to read the result of the refusal; with ok false the opener
    // then ends the dialog with Rejected.
    d.findChild<QPushButton*>("OkBtn")->click();
    ergebnis = d.result();
  };
  ok = false;
  const TZeitachsensatz vorher = modell->Jahresachse->Z;
  modell->Jahresachse->ZeigeDialog();
  EXPECT_EQ(ergebnis, QDialog::Rejected);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("ausserhalb"), std::string::npos);
  EXPECT_EQ(modell->Jahresachse->Z.Fensterbreite, vorher.Fensterbreite);
  EXPECT_EQ(modell->Zeitachse, modell->Jahresachse.get());
}

TEST_F(ZeitachseDlgTest, ThePlainAxisShowsItsValuesInTheUnitChosen) {
  // Minutes of a day, sampled every 6 minutes, on a plain axis.
  auto modell = BaueModell(&fenster, {{Konstant(240, 1)}}, 1, 0, [](Tgr_Grafikrecord& r) {
    // Selects the plain axis, as the assertion on Xachse below confirms.
    r.Zeitachsenflag = 0;
    r.Zeitachse.Datenschritt = r.Zeitachse.Zeichenschritt = 6;
    r.Zeitachse.Fensterbreite = 1440;
    r.Zeitachse.Hauptintervall = 120;
    r.Zeitachse.Nebenintervall = 30;
    r.Zeitachse.Zeiteinheit = 0;
    // Minutes per unit, indexed by Zeiteinheit: 1440 minutes divided by 60 show as 24 hours, and
    // the minor step of 30 as 0.5.
    r.Zeitachse.Faktoren = {1, 60, 1440, 10080, 43200, 525600, 0, 0, 0, 0};
  });
  ASSERT_EQ(modell->Zeitachse, modell->Xachse.get());
  bedienen = [](QDialog& d) {
    EXPECT_EQ(eintraege(liste(d, "RasterList")), (std::vector<std::string>{"Kein", "Punkt", "Linie"}));
    EXPECT_EQ(StdText(liste(d, "BalkenListe").currentText()), "Minuten");
    EXPECT_EQ(StdText(feld(d, "AnzeigeInt").text()), "1,440.000");
    waehle(liste(d, "BalkenListe"), "Stunden");
    static_cast<TXAchseDlg&>(d).BalkenListeChange();
    EXPECT_EQ(StdText(feld(d, "AnzeigeInt").text()), "24.000");
    EXPECT_EQ(StdText(feld(d, "Hilfsinterv").text()), "0.5000");
    // Typed in hours and stored in minutes: 4 * 60 = 240.
    feld(d, "Hauptinterv").setText("4");
    waehle(liste(d, "RasterList"), "Linie");
    static_cast<TXAchseDlg&>(d).RasterListChange();
  };
  modell->Zeitachse->ZeigeDialog();
  EXPECT_TRUE(meldungen.Meldungen.empty()) << letzteMeldung();
  const TZeitachsensatz& z = modell->Xachse->Z;
  EXPECT_EQ(z.Zeiteinheit, 1);
  EXPECT_DOUBLE_EQ(z.Hauptintervall, 240);
  EXPECT_DOUBLE_EQ(z.Fensterbreite, 1440);
  EXPECT_EQ(z.Raster, 2);

  // A bar narrower than the data step keeps the dialog open.
  int ergebnis = -1;
  ok = false;
  bedienen = [&](QDialog& d) {
    // The dialog before left the unit at hours, so 0.05 means 3 minutes, half the data step of 6.
    feld(d, "BalkenBr").setText("0.05");
    d.findChild<QPushButton*>("OKBtn")->click();
    ergebnis = d.result();
  };
  modell->Zeitachse->ZeigeDialog();
  EXPECT_EQ(ergebnis, QDialog::Rejected);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_DOUBLE_EQ(modell->Xachse->Z.Zeichenschritt, 6);
}

// The number is kept as typed and read in the unit of the view at the time of OK, so 2 becomes two
// days and not two years.
TEST_F(ZeitachseDlgTest, TheNumberTypedCountsInTheViewChosenAfterIt) {
  auto modell = jahr();
  modell->Jahresachse->Z.Fensteranfang = 30 * 1440;  // 31 January
  bedienen = [](QDialog& d) {
    feld(d, "AnzeigeInt").setText("2");
    waehle(liste(d, "Anzeigeliste"), "Tage");
    static_cast<TZeitAchseDlg&>(d).AnzeigelisteChange();
    EXPECT_EQ(StdText(feld(d, "AnzeigeInt").text()), "2");
  };
  modell->Jahresachse->ZeigeDialog();
  EXPECT_TRUE(meldungen.Meldungen.empty()) << letzteMeldung();
  ASSERT_EQ(modell->Zeitachse, modell->Tagesachse.get());
  EXPECT_DOUBLE_EQ(modell->Zeitachse->Z.Fensteranfang, 30 * 1440);
  EXPECT_DOUBLE_EQ(modell->Zeitachse->Z.Fensterbreite, 2 * 1440);
  // The text names the last day covered: two days from 31 January end with 1 February, although
  // the window reaches up to midnight after it.
  EXPECT_EQ(Zeitraumtext(modell->Zeitachse->Z), "Zeitraum 1/31/1998 - 2/1/1998");
}

}  // namespace
