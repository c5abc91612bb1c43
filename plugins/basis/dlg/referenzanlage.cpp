/*
 * Lets the planner define a reference heat generator and moves its values between the controls and
 * a system data block. The controls are built once, then filled from the block and later read back
 * into it. A flag shared by these steps records whether the planner picked a fuel since the last
 * filling, and only then is the block's fuel replaced. The owning dialog has to forward clicks on
 * the box and choices in the fuel list, as nothing is connected here.
 */
#include "plugins/basis/dlg/referenzanlage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <exception>
#include <string>

#include "foundation/anlagen/systemblock.h"
#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/brennstoffcombo.h"
#include "plugins/basis/dlg/brennstoffspaltenbox.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/parameterdlggross.h"

// Constructor and destructor are defined here because the header only forward-declares the fuel
// list builder, and the unique_ptr needs the complete type to delete it.
TReferenzanlageAuswahl::TReferenzanlageAuswahl() = default;
TReferenzanlageAuswahl::~TReferenzanlageAuswahl() = default;

void TReferenzanlageAuswahl::baue(QVBoxLayout& spalte, const TEinheiten& einheiten, const TReferenzform& form) {
  CBReferenzgewaehlt = Benannt(new QCheckBox(QtText(_("Referenzanlage fuEr die Schadstoffberechnung definieren"))),
                               "CBReferenzgewaehlt");
  spalte.addWidget(CBReferenzgewaehlt);
  Panel1 = Benannt(new QWidget, "Panel1");
  auto* referenz = new QGridLayout(Panel1);
  NReferenznutzungsgrad = NEditZeile(
      *referenz, {"NReferenznutzungsgrad", N_("Jahresnutzungsgrad der Referenzanlage"), TFormelstring::Prozent,
                   form.Minimum, form.Maximum},
      einheiten);
  referenz->addWidget(NeuesLabel(form.Brennstofftext), 1, 0);
  ColumnComboBox1 = Benannt(new TBrennstoffSpaltenbox, "ColumnComboBox1");
  // The list spans columns 1 to 3 and the hint below spans 0 to 3; column 3 takes the spare width.
  referenz->addWidget(ColumnComboBox1, 1, 1, 1, 3);
  Labelhinweis = Benannt(new QLabel, "Labelhinweis");
  Labelhinweis->setWordWrap(true);
  Labelhinweis->hide();
  referenz->addWidget(Labelhinweis, 2, 0, 1, 4);
  referenz->setColumnStretch(3, 1);
  spalte.addWidget(Panel1);

  Bezug = NeueGruppe(form.Bezugsgruppe, N_("Brennstoffberechnungen"));
  // The casts give both branches one type, as the two layout classes do not convert to each other.
  QBoxLayout* bezug = form.Nebeneinander ? static_cast<QBoxLayout*>(new QHBoxLayout(Bezug))
                                         : static_cast<QBoxLayout*>(new QVBoxLayout(Bezug));
  RB_BezugHo = Benannt(new QRadioButton(QtText(_("Bezogen auf Brennwert Ho"))), "RB_BezugHo");
  RB_BezugHu = Benannt(new QRadioButton(QtText(_("Bezogen auf Heizwert Hu"))), "RB_BezugHu");
  // The layout makes Bezug the parent of both buttons, and Qt keeps radio buttons with the same
  // parent mutually exclusive.
  bezug->addWidget(RB_BezugHo);
  bezug->addWidget(RB_BezugHu);
  if (form.Nebeneinander) bezug->addStretch();
  spalte.addWidget(Bezug);
}

void TReferenzanlageAuswahl::zeige(TParameterDlggross& dialog, const TSystemdaten& block) {
  // Filling the list is not a choice, so an earlier pick is forgotten.
  m_gewaehlt = false;
  try {
    m_brennstoffe = std::make_unique<TBrennstoffComboboxBuilder>(block.Referenzbrennstoff, false);
    ColumnComboBox1->Fuelle(*m_brennstoffe);
    TBrennstoffSpaltenbox::ZeigeHinweis(*m_brennstoffe, *Labelhinweis);
  } catch (const std::exception& fehler) {
    // A failing fuel list must not block the rest of the page. Without a builder the list stays
    // empty and brennstoffGewaehlt skips the hint.
    m_brennstoffe.reset();
    ColumnComboBox1->clear();
    Labelhinweis->hide();
    DebugMeldung(std::string("Brennstoffauswahl: ") + fehler.what());
  }
  CBReferenzgewaehlt->setChecked(block.Referenzflag != 0);
  double wert = block.Referenznutzungsgrad;
  dialog.setNeditData(*NReferenznutzungsgrad, QUEL_FELDBEZUG(wert), 1.0, 0.0, 0.0);
  RB_BezugHu->setChecked(block.BezugHu == 1);
  RB_BezugHo->setChecked(block.BezugHu != 1);
  // setChecked emits no clicked signal, so the panel's state has to be brought in line here.
  aktiviere();
}

void TReferenzanlageAuswahl::uebernimm(TParameterDlggross& dialog, TSystemdaten& block) const {
  block.Referenzflag = CBReferenzgewaehlt->isChecked() ? 1 : 0;
  // Starts from the block's value, so that value goes back unchanged if the edit delivers nothing.
  double wert = block.Referenznutzungsgrad;
  dialog.getNeditData(*NReferenznutzungsgrad, QUEL_FELDBEZUG(wert), 1.0, 0.0, 0.0);
  block.Referenznutzungsgrad = wert;
  block.BezugHu = RB_BezugHu->isChecked() ? 1 : 0;
  if (const TBrennstoffObj* brennstoff = ColumnComboBox1->Brennstoff(); brennstoff != nullptr && m_gewaehlt)
    UebertrageBrennstoff(*brennstoff, block.Referenzbrennstoff);
}

void TReferenzanlageAuswahl::aktiviere() {
  for (QWidget* w : Panel1->findChildren<QWidget*>()) w->setEnabled(CBReferenzgewaehlt->isChecked());
}

void TReferenzanlageAuswahl::brennstoffGewaehlt() {
  // Set even without a builder; uebernimm additionally requires a fuel to be selected in the list.
  m_gewaehlt = true;
  if (m_brennstoffe) TBrennstoffSpaltenbox::ZeigeHinweis(*m_brennstoffe, *Labelhinweis);
}
