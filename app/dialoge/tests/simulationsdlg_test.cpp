// The simulation-period dialog: the period of a month, the intervals a free
// period offers, what OK takes over, the checks that keep it open, and that
// Cancel changes nothing.
#include "app/dialoge/simulationsdlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include <gtest/gtest.h>

#include "app/dialoge/simulationszeitraum.h"
#include "app/dialoge/tests/dialogumgebung.h"
#include "foundation/ui/numedit.h"

namespace {

class SimulationsdlgTest : public DialogUmgebung {
 protected:
  // Shows the dialog for `daten`, lets `handle` work on it, presses OK.
  bool zeige(TSimulationsdata& daten, const std::function<void(TSimulationsDlg&)>& handle, bool ok = true) {
    // The lambda refers to the arguments of this zeige call and stays in oeffner afterwards, so a
    // later dialog needs a new zeige call first.
    oeffner = [&](QDialog& d) {
      auto& dialog = static_cast<TSimulationsDlg&>(d);
      handle(dialog);
      // The cast gives both return statements the type int, which the deduced return type of the
      // lambda requires.
      if (!ok) return static_cast<int>(QDialog::Rejected);
      dialog.findChild<QPushButton*>("BtnOK")->click();
      return dialog.result();
    };
    return ZeigeSimulationszeitraum(daten);
  }
  static QStringList angebot(TSimulationsDlg& d) {
    QStringList texte;
    auto* liste = d.findChild<QComboBox*>("CBAufzIntervall");
    for (int i = 0; i < liste->count(); ++i) texte << liste->itemText(i);
    return texte;
  }
  // The free period is switched on before its dates are set. Times are minutes from the start of
  // the year, and the end is the start of the last day: day index d is d * 1440.
  static void freierZeitraum(TSimulationsDlg& d, int32_t von, int32_t bis) {
    d.findChild<QRadioButton*>("RBSimzeitvonbis")->click();
    d.findChild<TDateEdit*>("DStartSim")->setZeit(von);
    d.findChild<TDateEdit*>("DEndeSim")->setZeit(bis);
  }
};

TEST_F(SimulationsdlgTest, AMonthSetsItsFirstAndLastDay) {
  // February begins after 31 days, 31 * 1440 = 44640, and ends with its 28th day, 58 * 1440 =
  // 83520. December runs from 334 * 1440 = 480960 to 364 * 1440 = 524160. Index 0 is the whole
  // year, so its end equals December's.
  struct Fall {
    int monat;
    int32_t begin, ende;
  } const faelle[] = {{2, 44640, 83520}, {12, 480960, 524160}, {0, 0, 524160}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.monat);
    TSimulationsdata daten;
    ASSERT_TRUE(zeige(daten, [&](TSimulationsDlg& d) {
      auto* monat = d.findChild<QComboBox*>("CBSimZeitCB");
      monat->setCurrentIndex(f.monat);
      // Called directly because setCurrentIndex does not emit the signal of a user's choice
      // (activated).
      d.CBSimZeitCBChange();
    }));
    EXPECT_EQ(daten.Begin, f.begin);
    EXPECT_EQ(daten.End, f.ende);
    EXPECT_EQ(daten.TimeComboBox, f.monat);
    EXPECT_TRUE(daten.Default);
  }
}

TEST_F(SimulationsdlgTest, AFreePeriodOffersTheIntervalsOfItsLength) {
  TSimulationsdata daten;
  zeige(daten, [&](TSimulationsDlg& d) {
    // Both ends count, so 30 * 1440 covers the days 0 to 30. This is the longest period that still
    // offers 6 minutes; one day more removes that entry and moves the preselection to 1 hour.
    freierZeitraum(d, 0, 30 * 1440);  // 31 days
    EXPECT_EQ(angebot(d), (QStringList{"6 Minuten", "1 Stunde", "1 Tag"}));
    EXPECT_EQ(d.findChild<QComboBox*>("CBAufzIntervall")->currentText(), "6 Minuten");
    freierZeitraum(d, 0, 31 * 1440);  // 32 days
    EXPECT_EQ(angebot(d), (QStringList{"1 Stunde", "1 Tag"}));
    EXPECT_EQ(d.findChild<QComboBox*>("CBAufzIntervall")->currentText(), "1 Stunde");
    // The last period set is the one OK takes over. Equal begin and end are valid and mean one
    // day; its interval is back at 6 minutes.
    freierZeitraum(d, 100 * 1440, 100 * 1440);  // one day
  });
  EXPECT_FALSE(daten.Default);
  EXPECT_EQ(daten.Begin, 100 * 1440);
  EXPECT_EQ(daten.End, 100 * 1440);
  EXPECT_EQ(daten.SaveIntervall, 6);
  // The rules alone, with the quality mode and the one-minute step.
  const TIntervallangebot qualitaet = BestimmeIntervalle(0, 6 * 1440, true, false);
  EXPECT_EQ(qualitaet.Von, 1);
  EXPECT_EQ(qualitaet.Bis, 1);
  EXPECT_EQ(qualitaet.Standardintervall, 1);
  EXPECT_EQ(BestimmeIntervalle(0, 7 * 1440, true, false).Standardintervall, 6);
  EXPECT_EQ(BestimmeIntervalle(0, 364 * 1440, false, true).Bis, 0);
}

TEST_F(SimulationsdlgTest, OkTakesOverTheIntervalsAndThePreRun) {
  TSimulationsdata daten;
  daten.ImmerEinMinutenSchritt = true;
  // With this setting one entry is left to choose, and the simulation step also becomes 1 instead
  // of the 6 seen in the cases below.
  ASSERT_TRUE(zeige(daten, [](TSimulationsDlg& d) { EXPECT_EQ(angebot(d), QStringList{"1 Minute"}); }));
  EXPECT_EQ(daten.SaveIntervall, 1);
  EXPECT_EQ(daten.SimIntervall, 1);

  // Unit 0 counts days, 1 weeks, 3 years of 365 days: 2 * 7 * 1440 = 20160, 1 * 365 * 1440 =
  // 525600, and 99 * 1440 = 142560. The values 10 years and 99 days are the largest accepted ones.
  struct Fall {
    const char* zahl;
    int einheit;
    int32_t minuten;
  } const faelle[] = {{"2", 1, 20160}, {"1", 3, 525600}, {"10", 3, 5256000}, {"99", 0, 142560}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.minuten);
    TSimulationsdata vorlauf;
    ASSERT_TRUE(zeige(vorlauf, [&](TSimulationsDlg& d) {
      // The unit is set before the number because the permitted range depends on it.
      d.findChild<QComboBox*>("CBVorlaufCB")->setCurrentIndex(f.einheit);
      d.findChild<Tnumedit*>("NVorlaufzahl")->setText(f.zahl);
    }));
    EXPECT_EQ(vorlauf.VorlaufMinuten, f.minuten);
    EXPECT_EQ(vorlauf.RunBeforeComboBox, f.einheit);
    EXPECT_EQ(vorlauf.SimIntervall, 6);
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SimulationsdlgTest, ARefusedEntryKeepsTheDialogOpen) {
  TSimulationsdata daten;
  // A copy from before the refused OK, to show that the pre-run was not taken over.
  const TSimulationsdata vorher = daten;
  EXPECT_FALSE(zeige(daten, [](TSimulationsDlg& d) {
    d.findChild<QComboBox*>("CBVorlaufCB")->setCurrentIndex(3);
    d.findChild<Tnumedit*>("NVorlaufzahl")->setText("11");
  }));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Der eingegebene Wert 11  liegt ausserhalb des zulaEssigen Bereichs von 0 bis 10.");
  EXPECT_EQ(daten.RunBefore, vorher.RunBefore);

  // Cleared so that the count below covers the next two dialogs together: 99 days pass without a
  // message, so the single one belongs to 100.
  meldungen.Meldungen.clear();
  EXPECT_TRUE(zeige(daten, [](TSimulationsDlg& d) { d.findChild<Tnumedit*>("NVorlaufzahl")->setText("99"); }));
  EXPECT_FALSE(zeige(daten, [](TSimulationsDlg& d) { d.findChild<Tnumedit*>("NVorlaufzahl")->setText("100"); }));
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);

  meldungen.Meldungen.clear();
  // A begin on day 40 with an end on day 10 would have to run on into the next year, which is
  // refused.
  EXPECT_FALSE(zeige(daten, [](TSimulationsDlg& d) { freierZeitraum(d, 40 * 1440, 10 * 1440); }));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Es kann nicht uEber die Jahresgrenze simuliert werden!");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
}

TEST_F(SimulationsdlgTest, CancelLeavesTheProjectsSettingsByteForByte) {
  TSimulationsdata daten;
  std::memset(static_cast<void*>(&daten), 0x5a, sizeof daten);  // padding too
  daten = TSimulationsdata{};
  // Values unlike those the dialog's changes would produce, set before the snapshot is taken, so
  // that an overwrite shows.
  daten.TimeBegin = 1440;
  daten.TimeEnd = 2880;
  unsigned char vorher[sizeof daten];
  std::memcpy(vorher, &daten, sizeof daten);
  EXPECT_FALSE(zeige(
      daten,
      [](TSimulationsDlg& d) {
        // Both ways of choosing a period are used before Cancel, so neither may write to the
        // project's settings early.
        d.findChild<QComboBox*>("CBSimZeitCB")->setCurrentIndex(5);
        d.CBSimZeitCBChange();
        freierZeitraum(d, 20 * 1440, 50 * 1440);
      },
      false));
  // Comparing the whole object also covers members that are added to the structure later.
  EXPECT_EQ(std::memcmp(vorher, &daten, sizeof daten), 0);
}

}  // namespace
