/*
 * Drives the standard system dialog as a user would. The dialog tests hand a system to
 * setzeKomponente and pass zeige a lambda that edits fields and clicks buttons while the dialog is
 * open; zeige then answers 1 after OK and 2 after cancel. What the dialog did is read from the
 * recorded messages, from the widgets and from the component itself, which the dialog works on
 * directly, so cancelling has to undo changes already made there.
 */
#include "plugins/basis/dlg/stdanlagedlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstring>

#include <gtest/gtest.h>

#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/brennstoffspaltenbox.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/basis/tests/testanlage.h"

namespace {

class StdanlageDlgTest : public BeispielUmgebung {};

TEST_F(StdanlageDlgTest, TheNameMayNotBeEmptyNorAnotherVariantsName) {
  TStdanlageDlg dialog;
  dialog.setzeKomponente(anlage.get(), false);
  const std::string name = anlage->getKennungPtr()->Name.str();
  // The file name must match the system's name, or the last step below would not be testing the
  // variant's own name.
  ASSERT_EQ(name + ".var", variantendatei);
  // An empty file beside the variant is enough to make the name "Zweite" taken.
  schreibe(projektordner + "Zweite.var", "");
  const int code = zeige(dialog, [&] {
    EXPECT_EQ(dialog.Edit1->text().toStdString(), name);
    // Leaves the first page, so that index 0 after the refusal shows that the dialog turned back
    // to the name field.
    dialog.PageControl1->setCurrentIndex(2);
    // Blanks alone count as an empty name.
    dialog.Edit1->setText("  ");
    dialog.BtnOK->click();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(meldungen.Meldungen.back().Text, "Bezeichner darf nicht leer sein.");
    EXPECT_EQ(dialog.PageControl1->currentIndex(), 0);

    dialog.Edit1->setText("Zweite");
    dialog.PageControl1->setCurrentIndex(1);
    dialog.BtnOK->click();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(meldungen.Meldungen.back().Text,
              "Es existiert bereits eine Variante mit diesem Namen. Geben Sie bitte einen neuen Namen an.");
    EXPECT_EQ(dialog.PageControl1->currentIndex(), 0);

    dialog.Edit1->setText(QString::fromStdString(name));  // its own variant's name
    dialog.BtnOK->click();
  });
  EXPECT_EQ(code, 1);  // nothing changed
  // One message for each refused name; confirming the own name added none.
  EXPECT_EQ(meldungen.Meldungen.size(), 2u);
}

// The example's system block, fuel and all, stays byte for byte when the
// dialog is opened and confirmed or cancelled after changes.
TEST_F(StdanlageDlgTest, CancelGivesTheSystemBackAsItWas) {
  auto* system = dynamic_cast<TStdSA*>(anlage.get());
  ASSERT_NE(system, nullptr);
  // Copied by value, since the block itself is what the open dialog may change.
  const TSystemdaten vorher = system->Systemdatenblock();
  const TKomponentenKennung kennung = *anlage->getKennungPtr();
  TStdanlageDlg dialog;
  dialog.setzeKomponente(anlage.get(), false);
  EXPECT_EQ(zeige(dialog,
                  [&] {
                    ASSERT_GT(dialog.ColumnComboBox1->count(), 0);
                    // Two clicks and a new name, so that both records compared below have
                    // something to be restored from.
                    dialog.CBReferenzgewaehlt->click();
                    dialog.RB_BezugHo->click();
                    dialog.Edit1->setText("Neu");
                    dialog.BtnAbbruch->click();
                  }),
            2);
  EXPECT_EQ(std::memcmp(&system->Systemdatenblock(), &vorher, sizeof vorher), 0);
  EXPECT_EQ(std::memcmp(anlage->getKennungPtr(), &kennung, sizeof kennung), 0);
  // The boiler of the example shows its texts.
  EXPECT_FALSE(dialog.lbezeichner2->text().isEmpty());
}

TEST_F(StdanlageDlgTest, TheSharedSavingsShowOnlyWhereTheSystemTypeAndTheSettingsAllowThem) {
  struct Fall {
    const char* typ;
    bool sichtbar, erwartet;
  };
  // With the setting on, A1 shows the group while A13, A14.1 and A15 still hide it; with the
  // setting off, A1 hides it too.
  for (const Fall& f : {Fall{"A1", true, true}, Fall{"A1", false, false}, Fall{"A13", true, false},
                        Fall{"A14.1", true, false}, Fall{"A15", true, false}}) {
    SCOPED_TRACE(std::string(f.typ) + (f.sichtbar ? " shown" : " not shown"));
    // Type and setting are in place before setzeKomponente, and each case gets a fresh dialog, so
    // no visibility carries over.
    anlage->getKennungPtr()->Typ = f.typ;
    Pfade().AnteiligeEnergieSichtbar = f.sichtbar;
    TStdanlageDlg dialog;
    dialog.setzeKomponente(anlage.get(), false);
    zeige(dialog, [&] {
      // isHidden asks for the group's own state; isVisible would also be false while a parent,
      // such as a tab page not selected, is hidden.
      EXPECT_EQ(!dialog.GBanteiligeEnergieEinsparung->isHidden(), f.erwartet);
      dialog.BtnAbbruch->click();
    });
  }
  // The last case leaves the setting on.
  Pfade().AnteiligeEnergieSichtbar = false;
}

// The button pictures of the system dialogs; a missing file gives an empty one.
TEST_F(StdanlageDlgTest, ButtonPicturesComeFromTheButtonFolder) {
  Pfade().ButtonBitmapPfad = pfad("knoepfe/");
  std::filesystem::create_directories(pfad("knoepfe"));
  QPixmap bild(8, 8);
  bild.fill(Qt::red);
  ASSERT_TRUE(bild.save(QString::fromStdString(pfad("knoepfe/TWW_btn.bmp")), "BMP"));
  // Only this picture was written, so its 8 by 8 size shows that it was loaded from the folder.
  EXPECT_EQ(getWarmwasserButton().size(), QSize(8, 8));
  for (QPixmap leer : {getHeizkreisButton(), getHeizwaermeButton(), getProzesswaermeButton(), getKlimaButton()})
    EXPECT_TRUE(leer.isNull());
  Pfade().ButtonBitmapPfad.clear();
}

// A system that may have two collector circuits; the second is a probe.
class TZweiKreisAnlage : public TTestAnlage {
 public:
  bool zweiKollektorkreisemoeglich() override { return true; }
  // Counted from the sub-components, so the answer turns true as soon as a second one is added.
  bool zweiKollektorkreisevorhanden() override { return m_unterkomponenten.size() > 1; }
  void kollektorkreishinzufuegen() override { Neu<TSonde>("Kollektorkreis 2"); }
  void kollektorkreisentfernen() override {
    // Takes the last sub-component, which is the second circuit only while nothing was added after
    // it; the list must not be empty.
    m_unterkomponenten.pop_back();
    // The count is part of the identity record the test below compares byte for byte, so it has to
    // follow the list.
    Kennung.AnzahlUnterkomponenten = static_cast<int32_t>(m_unterkomponenten.size());
  }
};

TEST_F(StdanlageDlgTest, ASecondCircuitTickedAndCancelledGoesAgain) {
  TKomponentenPlatz zwei(new TZweiKreisAnlage);
  auto& a = static_cast<TZweiKreisAnlage&>(*zwei);
  a.init(true, "Zwei Kreise", &fenster, nullptr, 0, 0);
  a.Neu<TSonde>("Kollektorkreis 1");
  // Taken after the first circuit was added, so the copy already holds the state that cancelling
  // must bring back.
  const TKomponentenKennung kennung = *a.getKennungPtr();
  TStdanlageDlg dialog;
  dialog.setzeKomponente(&a, false);
  EXPECT_EQ(zeige(dialog,
                  [&] {
                    ASSERT_FALSE(dialog.HTMLCBzweiKollektorkreise->isHidden());
                    EXPECT_TRUE(dialog.PanKollkreis2->isHidden());
                    dialog.HTMLCBzweiKollektorkreise->click();
                    // The tick adds the circuit to the component at once, from 1 to 2, not only on
                    // OK.
                    EXPECT_EQ(a.getUnterkomponenten().size(), 2u);
                    EXPECT_FALSE(dialog.PanKollkreis2->isHidden());
                    dialog.BtnAbbruch->click();
                  }),
            2);
  EXPECT_EQ(a.getUnterkomponenten().size(), 1u);
  EXPECT_EQ(std::memcmp(a.getKennungPtr(), &kennung, sizeof kennung), 0);
}

TEST_F(StdanlageDlgTest, WithoutABoilerTheLabelsStayEmptyAndItsButtonsDoNothing) {
  TKomponentenPlatz ohne(new TTestAnlage);
  auto& a = static_cast<TTestAnlage&>(*ohne);
  a.init(true, "Ohne Kessel", &fenster, nullptr, 0, 0);
  // A probe is the only sub-component, so the dialog finds no boiler to show.
  a.Neu<TSonde>("Sonde");
  TStdanlageDlg dialog;
  dialog.setzeKomponente(&a, false);
  EXPECT_EQ(zeige(dialog,
                  [&] {
                    for (QLabel* l : {dialog.lhersteller2, dialog.ltyp2, dialog.lbezeichner2})
                      EXPECT_TRUE(l->text().isEmpty());
                    EXPECT_TRUE(dialog.HTMLCBzweiKollektorkreise->isHidden());
                    // Neither button may add a component or keep the dialog from closing with OK
                    // afterwards.
                    dialog.btnauswaehlen2->click();
                    dialog.BtnParameter2->click();
                    dialog.BtnOK->click();
                  }),
            1);
  EXPECT_EQ(a.getUnterkomponenten().size(), 1u);
}

}  // namespace
