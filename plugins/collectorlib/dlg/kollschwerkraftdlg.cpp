/*
 * Fits the collector field dialog to a gravity loop: the constructor hides the controls the loop
 * has no use for, and setdata and getdata carry the rest between the edits and the loop's
 * parameters. The opener binds the component before the dialog is shown, and the loop is then
 * reached through feld(). The base class asks for flow and area flag by reference, so where the
 * loop has no such field the dialog hands out members of its own.
 */
#include "plugins/collectorlib/dlg/kollschwerkraftdlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/kollschwerkraft.h"

TKollSchwerkraftDlg::TKollSchwerkraftDlg(QWidget* eltern)
    : TKollektorfeldDlgBasis(eltern, {"TKollSchwerkraftDlg", "KollSchwerkraftDlg", nullptr, nullptr, "2", "1", "30",
                                      "", "", "", false}) {
  SetzeWTOption(WTOptionOhne);
  // The flow is per m² only, and the loop stops on the difference to the
  // store alone: the choices of the collector fields are not shown.
  RB_spez1_fest->hide();
  RB_spez1_Kollektor->hide();
  rbdtausspr->hide();
  ZeigeNEdit(*ndtausspr, false);
  // The switch-off row names the collector outlet as the switch-on row does.
  rbdtaus1->hide();
  // The label goes in only when the first item of m_regelung is a grid layout; with another layout
  // the cast gives null and the row stays without it.
  if (auto* schaltraster = qobject_cast<QGridLayout*>(m_regelung->itemAt(0)->layout()))
    schaltraster->addWidget(NeuesLabel(N_("Kollektorvorlauftemperatur ")), 1, 1);
  // Nor is the speed control's group: the page keeps it, hidden.
  gbdrehzahlgeregelt->setParent(TSRegelung);
  gbdrehzahlgeregelt->hide();
  m_regelung->addStretch(1);
  FormCreate();
}

// dynamic_cast gives null for an unbound component as well as for one of another type, so both end
// in the exception. FormShow tests for a component first; setdata and getdata need one bound.
TKollSchwerkraft& TKollSchwerkraftDlg::feld() const {
  auto* f = dynamic_cast<TKollSchwerkraft*>(Komponente());
  if (f == nullptr) throw std::logic_error("TKollSchwerkraftDlg: die Komponente ist kein Schwerkraftkreis");
  return *f;
}

TKollSchwerkraftParameter& TKollSchwerkraftDlg::parameter() const { return feld().Parameter(); }
TAbstractKomp* TKollSchwerkraftDlg::kollektorkreis() const { return feld().Kollektorkreis(); }

TFeldbezug<double> TKollSchwerkraftDlg::volumenstrom(bool sekundaer) const {
  return sekundaer ? QUEL_FELDBEZUG(m_ohneSekundaerstrom) : QUEL_FELDBEZUG(parameter().Volumenstrom);
}

// A value written through the reference lasts only until the next call, which puts the flag back
// to 1.
uint8_t& TKollSchwerkraftDlg::proFlaeche(bool) const {
  m_proFlaeche = 1;
  return m_proFlaeche;
}

void TKollSchwerkraftDlg::FormShow() {
  if (Komponente() != nullptr) bereiteAnzeigeVor(feld().Kollektorflaeche());
  TParameterDlggross::FormShow();
  PageControl1->setCurrentWidget(TSKollektorkreis);
}

void TKollSchwerkraftDlg::setdata() {
  TKollSchwerkraftParameter& p = parameter();
  setzeWTOption(false);
  setzeVolumenstrom(false);
  setzeMedium(QUEL_FELDBEZUG(p.Glykolanteil));
  setzeSchaltdifferenzen(QUEL_FELDBEZUG(p.DTEin), QUEL_FELDBEZUG(p.DTAus), false);
  UebersetzeEinheitenlabels(*this);
}

void TKollSchwerkraftDlg::getdata() {
  TKollSchwerkraftParameter& p = parameter();
  getNeditData(*npvolumenstrom, QUEL_FELDBEZUG(p.Volumenstrom), 1, 0, 0);
  getNeditData(*nprozglyk, QUEL_FELDBEZUG(p.Glykolanteil), 1, 0, 0);
  // The loop has no field for the spread flag, so the local receives it and is dropped.
  uint8_t spreizung = 0;
  holeSchaltdifferenzen(QUEL_FELDBEZUG(p.DTEin), QUEL_FELDBEZUG(p.DTAus), spreizung);
}

void ZeigeKollSchwerkraftDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TKollSchwerkraftDlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
