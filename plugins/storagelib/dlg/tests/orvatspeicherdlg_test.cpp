// The catalogue tank's dialog: its rules on their own, and the dialog on a
// tank whose circuits a test sets as the owning system would.
#include "plugins/storagelib/dlg/orvatspeicherdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <cstring>
#include <initializer_list>

#include <gtest/gtest.h>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/plantlib/satypbdft.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/orvatdlgregeln.h"
#include "plugins/storagelib/dlg/tests/dlgseiten.h"
#include "plugins/storagelib/orvatspeicherR.h"

namespace {

// The circuit flags in their stored order.
enum Kreis { Kollganz, Kollu, Ent, EntR, Belganz, Belu, NHganz, NHo, NHWT, WW, Leg };

// Starts from a zeroed record and writes a 1 at the byte each enumerator numbers, so the order of
// Kreis must match the byte flags in p.Kreise: Leg, for example, sets the byte at offset 10. An
// enumerator moved or inserted would silently switch a different circuit.
OrvatParameter mitKreisen(std::initializer_list<Kreis> kreise) {
  OrvatParameter p{};
  auto* flags = reinterpret_cast<uint8_t*>(&p.Kreise);
  for (Kreis k : kreise) flags[k] = 1;
  return p;
}

TEST(OrvatDlgRegeln, TabsAndGroupsFollowTheCircuits) {
  // NHWT stands here without NHganz, and still has to bring both the NachheizungGanz view and the
  // control of the reheating.
  OrvatParameter p = mitKreisen({Kollganz, Belu, NHWT});
  TOrvatAnsicht a = OrvatAnsicht(p, 0);
  EXPECT_TRUE(a.KollektorOben && a.BeladungUnten && a.NachheizungGanz && a.RegelungNachheizung && a.BeladungDT);
  EXPECT_FALSE(a.KollektorUnten || a.NachheizungOben || a.Trinkwasser || a.Durchfluss || a.Entnahme || a.Legionellen);
  // A lower internal exchanger replaces the lower charging loop and the admixture.
  EXPECT_TRUE(a.Beimischung);
  p.mitWTunten = 1;
  a = OrvatAnsicht(p, 0);
  EXPECT_FALSE(a.BeladungUnten || a.Beimischung);
  // A preheating tank's charging has no switch differences.
  p.Bildvariante = 2;
  EXPECT_FALSE(OrvatAnsicht(p, 0).BeladungDT);

  // The legionella sensor: not with the monovalent heating; without drinking
  // water on the through-flow tab, and there not for a measured tank.
  struct Fall {
    std::initializer_list<Kreis> kreise;
    uint8_t markierung;
    bool sensor, aufDurchfluss;
  };
  // The two answers are independent: with Leg and Ent on a measured tank the sensor is gone while
  // its place is still the through-flow tab. Adding WW moves the place back and the sensor shows
  // again, and without Leg neither is true.
  for (const Fall& f : {Fall{{Leg, WW, NHo}, 0, true, false}, Fall{{Leg, WW, NHganz}, 0, false, false},
                        Fall{{Leg, Ent}, 0, true, true}, Fall{{Leg, Ent}, OrvatMesskennung, false, true},
                        Fall{{Leg, WW}, OrvatMesskennung, true, false}, Fall{{WW}, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << f.kreise.size() << " Kreise, Markierung " << int{f.markierung});
    a = OrvatAnsicht(mitKreisen(f.kreise), f.markierung);
    EXPECT_EQ(a.Legionellen, f.sensor);
    EXPECT_EQ(a.LegionellenAufDurchfluss, f.aufDurchfluss);
  }

  // With both heatings on, the record of NHo is the working one, so 65 is expected. Clearing
  // mitNHo, the flag that the enumerator NHo set, lets the answer fall back to the 55 of NHganz.
  p = mitKreisen({NHganz, NHo});
  p.MRNHganz.TSollwert = 55;
  p.MRNHo.TSollwert = 65;
  EXPECT_EQ(double{OrvatArbeitsheizung(p).TSollwert}, 65);
  p.Kreise.mitNHo = 0;
  EXPECT_EQ(double{OrvatArbeitsheizung(p).TSollwert}, 55);

  // The warning needs its first argument, the measuring mark and a temperature below 60 all at
  // once. The limit itself passes: 55 is reported, 60 is not, and each of the last two calls
  // removes one of the other conditions.
  EXPECT_TRUE(OrvatNichtDGVWKonform(true, OrvatMesskennung, 55));
  EXPECT_FALSE(OrvatNichtDGVWKonform(true, OrvatMesskennung, 60));
  EXPECT_FALSE(OrvatNichtDGVWKonform(false, OrvatMesskennung, 55));
  EXPECT_FALSE(OrvatNichtDGVWKonform(true, 0, 55));
}

// Holds one tank and the dialog bound to it. A test first writes parameters through p(), then
// switches circuits, then hands over the run's temperature if it needs one, and only then shows
// the dialog, so that binding finds the finished state.
class OrvatSpeicherDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    speicher = neuerSpeicher(nullptr);
  }
  void TearDown() override {
    // The dialog is bound to the tank and must go before it, and the tank before the surroundings
    // whose window it was given in init.
    dialog.reset();
    speicher.reset();
    DlgUmgebung::TearDown();
  }
  // The owner is passed on as a plain pointer and stays the caller's; it has to outlive the
  // returned tank. The defaults are loaded after init, so a test only sets what differs from them.
  std::unique_ptr<TOrvatSpeicherR> neuerSpeicher(TAbstractKomp* owner) {
    auto s = std::make_unique<TOrvatSpeicherR>();
    s->init(true, "Katalogspeicher", &fenster, owner, 0, 0);
    s->setzedefaultwerte(0, nullptr);
    return s;
  }
  // The circuits as the owning system switches them.
  void schalte(std::initializer_list<Kreis> kreise) {
    // The record starts at zero, so a call replaces the previous selection instead of adding to
    // it: schalte({}) switches everything off. Parameters such as mitZirk, set beforehand, survive
    // the call.
    OrvatKonfiguration satz{};
    for (Kreis k : kreise) satz.Kreisflags[k] = 1;
    speicher->setparams(&satz);
  }
  // The system's hot-water set temperature, as a run hands it to the tank.
  void laufe(double wwSolltemperatur) {
    OrvatAuslegung auslegung{};
    auslegung.WWSolltemperatur = wwSolltemperatur;
    // Circulation and legionella circuit are taken from the tank's own parameters so that the
    // hand-over agrees with them. As schalte sets mitLeg, it has to be called before this.
    auslegung.mitZirk = p().MRWW.mitZirk;
    auslegung.mitLeg = p().Kreise.mitLeg;
    speicher->initrechne(false, &auslegung);
  }
  void zeigeDialog() {
    // Every call builds and binds a new dialog, so changes made to the tank since the last one are
    // picked up. Pointers to controls of the earlier dialog are invalid afterwards.
    dialog = std::make_unique<TOrvatSpeicherDlg>();
    BindeDialog(*dialog, *speicher, 0);
    dialog->show();
  }
  bool seite(QWidget* s) const { return SeiteSichtbar(*dialog, s); }
  // Qt reports a widget on a tab that is not in front as not visible, so the page is passed along
  // with the control instead of asking isVisible() alone.
  bool sichtbar(QWidget* s, QWidget* w) const { return AufSeiteSichtbar(*dialog, s, w); }
  static void betrete(QWidget* w) {
    // The event is delivered directly and handled before sendEvent returns, so the test does not
    // depend on the window being active or the widget's tab being in front.
    QFocusEvent ereignis(QEvent::FocusIn);
    QApplication::sendEvent(w, &ereignis);
  }
  // Refers into the current tank. Tests that replace speicher have to call this again rather than
  // keep the reference.
  OrvatParameter& p() { return speicher->Parameter(); }

  std::unique_ptr<TOrvatSpeicherR> speicher;
  std::unique_ptr<TOrvatSpeicherDlg> dialog;
};

TEST_F(OrvatSpeicherDlgTest, TheTabsOfTheYearTanks) {
  // The buffer tank: collector loop, through-flow, charging and monovalent heating.
  schalte({Kollganz, Ent, Belganz, NHganz});
  zeigeDialog();
  for (QWidget* s : {dialog->TSKollektorganz, dialog->TSDurchfluss, dialog->TSBeladungganz,
                     dialog->TSNachheizungganz, dialog->TSRegNachheizung})
    EXPECT_TRUE(seite(s)) << s->objectName().toStdString();
  for (QWidget* s : {dialog->TSKollektorunten, dialog->TSBeladungunten, dialog->TSNachheizungoben, dialog->TSWW,
                     dialog->TSEntR})
    EXPECT_FALSE(seite(s)) << s->objectName().toStdString();
  EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->TSRegNachheizung);
  EXPECT_FALSE(dialog->GBVolumenspezifisch->isVisible());
  EXPECT_FALSE(dialog->rbspezifisch->isVisible());
  EXPECT_FALSE(sichtbar(dialog->TSDurchfluss, dialog->Panel1));

  // The hot-water tank: lower collector loop, bivalent heating, drinking
  // water with circulation and the legionella circuit.
  p().MRWW.mitZirk = 1;
  schalte({Kollu, NHo, WW, Leg});
  zeigeDialog();
  for (QWidget* s : {dialog->TSKollektorunten, dialog->TSNachheizungoben, dialog->TSRegNachheizung, dialog->TSWW})
    EXPECT_TRUE(seite(s)) << s->objectName().toStdString();
  EXPECT_FALSE(seite(dialog->TSKollektorganz));
  EXPECT_TRUE(sichtbar(dialog->TSWW, dialog->PanZirkulation));
  EXPECT_TRUE(sichtbar(dialog->TSWW, dialog->GBLeg));
  EXPECT_TRUE(sichtbar(dialog->TSWW, dialog->GBWWBeimischung));

  // Without any circuit the tab of the tank's own values is the first one.
  schalte({});
  zeigeDialog();
  EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->TabSheet1);
}

TEST_F(OrvatSpeicherDlgTest, TheControlShowsTheWorkingHeatingAndWritesBothRecords) {
  // The two records start with different set points so that the test can tell which one the dialog
  // shows, and that OK overwrites the other.
  p().MRNHganz.TSollwert = 55;
  p().MRNHo.TSollwert = 65;
  p().MRNHo.absSollwert = 1;
  schalte({NHganz, NHo});
  zeigeDialog();
  EXPECT_EQ(dialog->Feld("NNHTSollwert")->GetWert(), 65);
  EXPECT_TRUE(dialog->RBNHSollwertabs->isChecked());
  dialog->BtnOKClick();
  EXPECT_FALSE(dialog->isVisible());
  // The 55 of NHganz is gone: OK writes the one set of controls to both records, whichever heating
  // supplied the values.
  EXPECT_EQ(double{p().MRNHganz.TSollwert}, 65);
  EXPECT_EQ(double{p().MRNHo.TSollwert}, 65);
  EXPECT_EQ(p().MRNHganz.absSollwert, 1);

  // With only the monovalent heating its own values show and go to both.
  p().MRNHganz.TSollwert = 55;
  p().MRNHganz.absSollwert = 0;
  // The hours lie day after day, 24 to a day: index 30 is 1 * 24 + 6, day 1 at hour 6, which the
  // clock has to show as [1][6] below.
  p().MRNHganz.Ladezeiten.Stunden[30] = 0;
  schalte({NHganz});
  zeigeDialog();
  EXPECT_EQ(dialog->Feld("NNHTSollwert")->GetWert(), 55);
  EXPECT_TRUE(dialog->RBNHSollwertVar->isChecked());
  EXPECT_TRUE(dialog->Feld("NNHTSollwert")->AAReadOnly());
  EXPECT_EQ((*dialog->TagesUhrNH->ZeitenArray())[1][6], 0);
  dialog->BtnOKClick();
  EXPECT_EQ(double{p().MRNHo.TSollwert}, 55);
  EXPECT_EQ(p().MRNHo.absSollwert, 0);
  EXPECT_EQ(p().MRNHo.Ladezeiten.Stunden[30], 0);
  // Entering the set point chooses the fixed one.
  zeigeDialog();
  // The signal is raised by hand and no value is typed: entering the field alone must switch the
  // choice to the fixed set point and make the field writable.
  emit dialog->Feld("NNHTSollwert")->OnEnter();
  EXPECT_TRUE(dialog->RBNHSollwertabs->isChecked());
  EXPECT_FALSE(dialog->Feld("NNHTSollwert")->AAReadOnly());
}

TEST_F(OrvatSpeicherDlgTest, TheWeeklyClock) {
  schalte({NHganz});
  zeigeDialog();
  // A new tank's clock shows its stored hours: all allowed, all days equal.
  EXPECT_EQ(dialog->TagesUhrNH->ZeitenArray(),
            reinterpret_cast<TTagesUhr::TWochenzeiten*>(p().aktNH.Ladezeiten.Stunden.data()));
  // ASSERT leaves the test at the first wrong hour, which avoids one failure for every hour of the
  // week.
  for (uint8_t stunde : p().aktNH.Ladezeiten.Stunden) ASSERT_EQ(stunde, 1);
  EXPECT_TRUE(dialog->CBNHallegleich->isChecked());
  EXPECT_FALSE(dialog->CBNHmitLZ->isChecked());  // ImmerLaden
  EXPECT_FALSE(dialog->TagesUhrNH->myenabled());
  EXPECT_FALSE(dialog->CBNHallegleich->isEnabled());

  dialog->CBNHmitLZ->click();
  EXPECT_TRUE(dialog->TagesUhrNH->myenabled());
  dialog->CBNHallegleich->click();  // off: the weekday can be chosen
  EXPECT_TRUE(sichtbar(dialog->TSRegNachheizung, dialog->UpDownNHWochentag));
  // Weekdays count from 0 for Monday, so 2 is Wednesday, shown as "Mi".
  dialog->UpDownNHWochentag->setValue(2);
  EXPECT_EQ(dialog->TagesUhrNH->Wochentag(), 2);
  EXPECT_EQ(dialog->ENHWochentag->text(), QtText(_("Mi")));
  (*dialog->TagesUhrNH->ZeitenArray())[2][6] = 0;  // as a click on 6:00 does
  // On: Wednesday's hours to every day at once; off again keeps the copies.
  dialog->CBNHallegleich->click();
  // The clock works on the hours in aktNH themselves, so the copies can be read there before OK.
  // Hour 6 of day 2 is index 54, and that of day 4 is index 102.
  for (int tag = 0; tag < 7; ++tag) EXPECT_EQ(p().aktNH.Ladezeiten.Stunden[tag * 24 + 6], 0) << tag;
  EXPECT_FALSE(sichtbar(dialog->TSRegNachheizung, dialog->UpDownNHWochentag));
  dialog->CBNHallegleich->click();
  for (int tag = 0; tag < 7; ++tag) EXPECT_EQ(p().aktNH.Ladezeiten.Stunden[tag * 24 + 6], 0) << tag;
  dialog->BtnOKClick();
  // OK carries the working hours into both records although only NHganz is switched on. Day 4 was
  // never edited itself, so its 0 at hour 6 proves the copy, and the 1 at hour 7 that the
  // neighbouring hour was left alone.
  for (const NachheizungSatz* n : {&p().MRNHganz, &p().MRNHo}) {
    EXPECT_EQ(n->Ladezeiten.Stunden[4 * 24 + 6], 0);
    EXPECT_EQ(n->Ladezeiten.Stunden[4 * 24 + 7], 1);
    EXPECT_EQ(n->Ladezeiten.Aktiv, 0);
    EXPECT_EQ(n->ImmerLaden, 0);
  }
}

TEST_F(OrvatSpeicherDlgTest, TheLegionellaSensor) {
  // The monovalent heating NHganz rules the sensor out, even with drinking water and the
  // legionella circuit present.
  schalte({WW, Leg, NHganz});
  zeigeDialog();
  EXPECT_FALSE(sichtbar(dialog->TSWW, dialog->GBLeg));

  schalte({Ent, Leg});
  zeigeDialog();
  EXPECT_TRUE(sichtbar(dialog->TSDurchfluss, dialog->GBLeg));
  // It is the same group box as on the drinking water tab, so being shown is not enough: it must
  // have been moved under the through-flow page.
  EXPECT_TRUE(dialog->TSDurchfluss->isAncestorOf(dialog->GBLeg));
  // The field takes percent while the record keeps a fraction, hence 75 here and 0.75 below.
  dialog->Feld("NLegHFLeg")->Edit().setText("75");
  dialog->BtnOKClick();
  EXPECT_DOUBLE_EQ(p().MLeg.HFEin, 0.75);
}

TEST_F(OrvatSpeicherDlgTest, EnteringTheDesignationKeepsTheFixedVolume) {
  zeigeDialog();
  ASSERT_TRUE(dialog->rbfest->isChecked());
  // Both the focus and the new text are tried, since entering other controls of the tank does
  // change the choice between fixed and sized volume.
  betrete(dialog->Ebezeichner);
  dialog->Ebezeichner->setText("Neu");
  EXPECT_TRUE(dialog->rbfest->isChecked());
  dialog->BtnOKClick();
  EXPECT_EQ(p().volumenspezifisch, 0);
  EXPECT_EQ(speicher->getKennungPtr()->Name.str(), "Neu");

  // A tank the system sizes keeps its sizing, unless the planner enters
  // the fixed volume's controls.
  p().volumenspezifisch = 1;
  zeigeDialog();
  EXPECT_TRUE(dialog->rbspezifisch->isChecked());
  dialog->BtnOKClick();
  EXPECT_EQ(p().volumenspezifisch, 1);
  zeigeDialog();
  // Focus alone is enough: no text is changed, yet OK stores the volume as fixed.
  betrete(dialog->eHersteller);
  dialog->BtnOKClick();
  EXPECT_EQ(p().volumenspezifisch, 0);
}

TEST_F(OrvatSpeicherDlgTest, AMeasuredTankWarnsOfASetPointBelowSixty) {
  struct Fall {
    uint8_t markierung;
    double wwSoll;
    uint8_t abs;
    bool warnung;
  };
  // Each row after the first changes one condition of the warning: 60 instead of 55, a fixed set
  // point instead of the system's, and no measuring mark. With the fixed one, the system's 55 no
  // longer matters.
  for (const Fall& f : {Fall{OrvatMesskennung, 55, 0, true}, Fall{OrvatMesskennung, 60, 0, false},
                        Fall{OrvatMesskennung, 55, 1, false}, Fall{0, 55, 0, false}}) {
    SCOPED_TRACE(testing::Message() << int{f.markierung} << " " << f.wwSoll << " " << int{f.abs});
    // The old dialog is still bound to the tank about to be replaced, so it has to go first.
    dialog.reset();
    speicher = neuerSpeicher(nullptr);
    speicher->getKennungPtr()->Markierung = f.markierung;
    p().MRNHganz.absSollwert = f.abs;
    p().MRWW.mitKWBeimischung = 1;
    p().MRWW.absTMax = f.abs;
    schalte({WW, NHganz});
    laufe(f.wwSoll);
    zeigeDialog();
    EXPECT_EQ(sichtbar(dialog->TSRegNachheizung, dialog->LbDGVW), f.warnung);
    EXPECT_EQ(sichtbar(dialog->TSWW, dialog->LbDGVW2), f.warnung);
    // The label with the system's temperature depends on the choice of set point only, not on the
    // mark or the temperature.
    EXPECT_EQ(sichtbar(dialog->TSRegNachheizung, dialog->Lbwarmwassertemp), f.abs == 0);
    EXPECT_EQ(dialog->LbDGVW->text().toStdString(), _("Achtung: nicht DGVW konform"));
  }
  // Choosing the system's set point on a measured tank at 55 °C warns at once.
  speicher->getKennungPtr()->Markierung = OrvatMesskennung;
  // The tank is the one left by the last row, so the 55 from its run still applies. With the fixed
  // set point the dialog opens without the warning, which must then appear on the click, without
  // reopening.
  p().MRNHganz.absSollwert = 1;
  zeigeDialog();
  EXPECT_FALSE(sichtbar(dialog->TSRegNachheizung, dialog->LbDGVW));
  dialog->RBNHSollwertVar->click();
  EXPECT_TRUE(sichtbar(dialog->TSRegNachheizung, dialog->LbDGVW));
  EXPECT_TRUE(dialog->Lbwarmwassertemp->text().contains(QtText(_("WW-Temperatur"))));
}

TEST_F(OrvatSpeicherDlgTest, TheAdmixtureUnderAnOwnerWithItsOwnSetPoint) {
  // Under any other owner the admixture is the planner's.
  p().MRWW.mitKWBeimischung = 1;
  p().MRWW.absTMax = 1;
  schalte({WW});
  zeigeDialog();
  EXPECT_TRUE(sichtbar(dialog->TSWW, dialog->CBWWBeimischung));
  EXPECT_TRUE(dialog->GBWWBeimischung->isEnabled());
  // Choosing the system's limit locks the field for the planner's own, just as with the
  // reheating's set point.
  dialog->RBWWBeimischungVar->click();
  EXPECT_TRUE(dialog->Feld("NWWTWWMax")->AAReadOnly());
  dialog->CBWWBeimischung->click();
  EXPECT_FALSE(dialog->GBWWBeimischung->isEnabled());
  dialog->BtnOKClick();
  EXPECT_EQ(p().MRWW.mitKWBeimischung, 0);
  EXPECT_EQ(p().MRWW.absTMax, 0);

  // The system with the catalogue preheat tank governs the admixture
  // itself.
  TSAtypB_DFT_extWT anlage;
  anlage.init(true, "Anlage", &fenster, nullptr, 0, 0);
  dialog.reset();
  speicher = neuerSpeicher(&anlage);
  p().MRWW.mitKWBeimischung = 1;
  p().MRWW.absTMax = 1;
  schalte({WW});
  zeigeDialog();
  // OK without touching anything must leave both values at 1; the same step under another owner
  // above stored the planner's choice.
  dialog->BtnOKClick();
  EXPECT_EQ(p().MRWW.mitKWBeimischung, 1);
  EXPECT_EQ(p().MRWW.absTMax, 1);
  zeigeDialog();
  // With the controls hidden, OK must not write their state back, so the admixture is still
  // expected to be on.
  EXPECT_FALSE(sichtbar(dialog->TSWW, dialog->CBWWBeimischung));
  EXPECT_FALSE(sichtbar(dialog->TSWW, dialog->GBWWBeimischung));
  dialog->BtnOKClick();
  EXPECT_EQ(p().MRWW.mitKWBeimischung, 1);
  // The system is a local of this test and is destroyed before TearDown runs. Leaving the tank to
  // TearDown would let it outlive its owner.
  dialog.reset();
  speicher.reset();  // before its owner
}

TEST_F(OrvatSpeicherDlgTest, OutOfRangeValuesKeepTheDialogOpen) {
  // The circuits are chosen so that the collector, discharge and reheating fields tried below
  // belong to tabs that are shown.
  schalte({Kollganz, EntR, NHganz});
  for (const auto& [name, text] : {std::pair{"NVolumenfest", "0"}, std::pair{"Nanzahlspeicher", "11"},
                                   std::pair{"NKollHoben", "100"}, std::pair{"NNHTSollwert", "95"},
                                   std::pair{"NEntrDTein", "0.5"}, std::pair{"NDaemmdicke", "0"}}) {
    SCOPED_TRACE(name);
    zeigeDialog();
    // The fixed set point makes NNHTSollwert writable, so that its 95 counts as an entry. The
    // other rows are unaffected by it.
    dialog->RBNHSollwertabs->click();
    dialog->Feld(name)->Edit().setText(text);
    // Cleared just before OK, so that a message from this click and not from an earlier pass
    // satisfies the check.
    meldungen.Meldungen.clear();
    dialog->BtnOKClick();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(meldungen.Meldungen.empty());
    // Cancelling drops the refused value, so the next pass starts from the tank's valid ones and
    // tests a single wrong field.
    dialog->BtnAbbruchClick();
  }
}

TEST_F(OrvatSpeicherDlgTest, CancelLeavesTheTankAsItWasAndSilentModeConfirms) {
  // The set points differ on purpose: had the dialog copied the working heating's 65 into both
  // records and not undone it, the comparison would show it.
  p().MRNHganz.TSollwert = 55;
  p().MRNHo.TSollwert = 65;
  p().MRWW.mitZirk = 1;
  schalte({Kollganz, NHganz, NHo, WW, Ent});
  // A byte copy of the whole parameter record, so that a change to any field is noticed, including
  // ones this test does not name.
  const std::vector<uint8_t> vorher(reinterpret_cast<uint8_t*>(&p()), reinterpret_cast<uint8_t*>(&p()) + sizeof p());
  const TKomponentenKennung kennung = *speicher->getKennungPtr();
  zeigeDialog();
  dialog->Feld("NHdurchD")->Edit().setText("3");
  dialog->Feld("NNHTSollwert")->Edit().setText("70");
  dialog->eHersteller->setText("Anders");
  dialog->CBNHmitLZ->click();
  (*dialog->TagesUhrNH->ZeitenArray())[0][3] = 0;
  // Reading the controls before cancelling makes the check stricter: neither these values nor the
  // clock's hour, which went straight into the tank's working record, may remain.
  dialog->getdata();
  dialog->BtnAbbruchClick();
  EXPECT_EQ(std::memcmp(vorher.data(), &p(), sizeof p()), 0);
  EXPECT_EQ(std::memcmp(&kennung, speicher->getKennungPtr(), sizeof kennung), 0);

  // The variable carries the mode in and the result out, so it has to be set again before the
  // second call.
  int32_t code = ModusStillBestaetigen;
  std::string fehler;
  ZeigeOrvatSpeicherDlg(*speicher, code, &fehler);
  // The remainder drops what is added in multiples of DialogParameterGeaendert, so the
  // confirmation counts whether or not parameters were reported as changed.
  EXPECT_EQ(code % DialogParameterGeaendert, DialogOK);
  EXPECT_TRUE(fehler.empty());
  // The cancelled dialog from above still exists in the fixture, so the loop asks for visible
  // windows and not just for existing ones.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->objectName() == "TOrvatSpeicherDlg");

  // A value the check refuses: the error names the library file.
  p().daemmdicke = 0;
  speicher->getKennungPtr()->Dateiname = "Speicher.ors";
  code = ModusStillBestaetigen;
  ZeigeOrvatSpeicherDlg(*speicher, code, &fehler);
  EXPECT_EQ(code, mrCancel);
  EXPECT_EQ(fehler, _("Fehler in") + "Speicher.ors");
}

}  // namespace
