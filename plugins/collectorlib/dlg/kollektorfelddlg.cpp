/*
 * Lets the user edit a collector field with a single heat exchanger, adding speed control, matched
 * flow and sensor switching to the base dialog's pages. setdata loads the parameter block and then
 * restricts controls by the field's mode, getdata writes the block back, and the click handlers
 * keep dependent controls in step in between. Speed control is the leading switch: turning it off
 * clears matched flow, and sensor switching is then stored as off. The accessors give the base its
 * way into the parameter block and need a bound component.
 */
#include "plugins/collectorlib/dlg/kollektorfelddlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QStatusBar>
#include <QTabWidget>
#include <stdexcept>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/kollektorfelder1.h"

namespace {

// The owning system whose field runs its loop pump without speed control.
constexpr const char* AnlageOhneDrehzahlregelung = "TSAPW_3";

}  // namespace

// The nullptr group names make the base place the flow choices straight in the grid. The final
// false lets the target edit that is not chosen keep its content when the user switches between
// absolute and relative.
TKollektorfeldDlg::TKollektorfeldDlg(QWidget* eltern)
    : TKollektorfeldDlgBasis(eltern, {"TKollektorfeldDlg", "KollektorfeldDlg", nullptr, nullptr, "2", "1", "30",
                                      N_("absolute Zieltemperatur"), N_("relative Zieltemperatur"),
                                      N_("Bezugstemperatur + "), false}) {
  QVBoxLayout* regelung = m_regelung;
  cBdrehzahlgeregelt = Benannt(new QCheckBox(QtText(_("Drehzahlgeregelte Kollektorkreispumpe"))), "cBdrehzahlgeregelt");
  regelung->addWidget(cBdrehzahlgeregelt);
  // The base creates this group without placing it; here it goes on the control page, because its
  // limits belong to the loop pump.
  regelung->addWidget(gbdrehzahlgeregelt);

  Panmatchflow = Benannt(new QWidget, "Panmatchflow");
  auto* matchzeile = new QHBoxLayout(Panmatchflow);
  matchzeile->setContentsMargins(0, 0, 0, 0);
  cbMatchflow = Benannt(new QCheckBox(QtText(_("Matchflow"))), "cbMatchflow");
  AdvNSchwellwert = KreisPanelEdit("AdvNSchwellwert", N_("Schwellenwert"), TFormelstring::Temperatur, "1", Einheiten2);
  AdvNSWDT = KreisPanelEdit("AdvNSWDT", N_("Zieltemp. Differenz"), TFormelstring::DeltaT, "0.1", Einheiten2);
  matchzeile->addWidget(cbMatchflow);
  matchzeile->addWidget(AdvNSchwellwert);
  matchzeile->addWidget(AdvNSWDT);
  matchzeile->addStretch(1);
  regelung->addWidget(Panmatchflow);
  auto* fuehlerzeile = new QHBoxLayout;
  CBFuehlerumschaltung = Benannt(new QCheckBox(QtText(_("FuEhlerumschaltung"))), "CBFuehlerumschaltung");
  PanFuehlerumschaltung = Benannt(new QWidget, "PanFuehlerumschaltung");
  auto* fuehlerpanel = new QHBoxLayout(PanFuehlerumschaltung);
  fuehlerpanel->setContentsMargins(0, 0, 0, 0);
  AdvNFuehlerumschwert =
      KreisPanelEdit("AdvNFuehlerumschwert", N_("TKollvorlauf - Tspeicher oben>"), TFormelstring::DeltaT, "0.1", Einheiten2);
  fuehlerpanel->addWidget(AdvNFuehlerumschwert);
  fuehlerzeile->addWidget(CBFuehlerumschaltung);
  fuehlerzeile->addWidget(PanFuehlerumschaltung);
  fuehlerzeile->addStretch(1);
  regelung->addLayout(fuehlerzeile);
  regelung->addStretch(1);

  BeiAenderung(cBdrehzahlgeregelt, this, &TKollektorfeldDlg::chdrehzahlgeregeltClick);
  BeiAenderung(cbMatchflow, this, &TKollektorfeldDlg::cbMatchflowClick);
  BeiAenderung(CBFuehlerumschaltung, this, &TKollektorfeldDlg::cbMatchflowClick);
  FormCreate();
}

TKollektorfelder1& TKollektorfeldDlg::feld() const {
  // Throws for an unbound dialog too, since the cast of nullptr gives nullptr;
  // chdrehzahlgeregeltClick therefore tests Komponente() before it uses parameter().
  auto* f = dynamic_cast<TKollektorfelder1*>(Komponente());
  if (f == nullptr) throw std::logic_error("TKollektorfeldDlg: die Komponente ist kein Kollektorfeld");
  return *f;
}

TKollektorfeldParameter& TKollektorfeldDlg::parameter() const { return feld().Parameter(); }
TAbstractKomp* TKollektorfeldDlg::kollektorkreis() const { return feld().Kollektorkreis(); }
TAbstractKomp* TKollektorfeldDlg::waermetauscher() const { return feld().Waermetauscher(); }

TFeldbezug<double> TKollektorfeldDlg::volumenstrom(bool sekundaer) const {
  return sekundaer ? QUEL_FELDBEZUG(parameter().SekVolumenstrom) : QUEL_FELDBEZUG(parameter().Volumenstrom);
}

uint8_t& TKollektorfeldDlg::proFlaeche(bool sekundaer) const {
  return sekundaer ? parameter().SekVolumenstromSpezifisch : parameter().VolumenstromSpezifisch;
}

void TKollektorfeldDlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  TKollektorfelder1& f = feld();
  gbLaden1->setVisible(f.Waermetauscher() != nullptr);
  bereiteAnzeigeVor(f.Kollektorflaeche());
  TParameterDlggross::FormShow();
  GroupBox1->setVisible(!f.SekundaerstromVorgegeben());
  PageControl1->setCurrentWidget(TSKollektorkreis);
  cBdrehzahlgeregelt->setVisible(true);
  const uint8_t modus = f.getKennungPtr()->Markierung;
  StatusBar1->setVisible(modus != 0 && modus != 8);
  TAbstractKomp* anlage = f.getmyowner();
  // With this owner the box is hidden and unticked. Unticking a ticked box runs
  // chdrehzahlgeregeltClick, which also clears matched flow, and the next getdata stores both as
  // 0.
  if (anlage != nullptr && anlage->getKennungPtr()->Klassenname.str() == AnlageOhneDrehzahlregelung) {
    gbdrehzahlgeregelt->hide();
    cBdrehzahlgeregelt->setChecked(false);
    cBdrehzahlgeregelt->hide();
  }
}

void TKollektorfeldDlg::setdata() {
  TKollektorfeldParameter& p = parameter();
  // 1. The heat exchanger's check box by the exchanger option.
  setzeWTOption(p.MitWT != 0);
  // 2. to 4. Flows, fluid and the store side, the flows in the quantity of
  // their flags.
  setzeVolumenstrom(false);
  setzeMedium(QUEL_FELDBEZUG(p.Glykolanteil));
  setzeVolumenstrom(true);
  double armaturen = p.AnzahlArmaturen;
  setNeditData(*narmaturen, QUEL_FELDBEZUG(armaturen), 1, 0, 0);
  setNeditData(*nsminvol, QUEL_FELDBEZUG(p.MinVolumen), 1, 0, 0);
  setNeditData(*nsmaxvol, QUEL_FELDBEZUG(p.MaxVolumen), 1, 0, 0);
  // 5. The target temperature: the edit of the other kind shows a default.
  setzeZiel(QUEL_FELDBEZUG(p.TZiel), p.ZielAbsolut == 1, 60.0, 10.0);
  // 6. and 7. Speed control and switching differences.
  cBdrehzahlgeregelt->setChecked(p.Drehzahlgeregelt != 0);
  // Has to follow setzeZiel: the radio handlers enable their edit without looking at speed
  // control, and this call then leaves a target edit enabled only if the box is ticked and its
  // kind is chosen.
  chdrehzahlgeregeltClick();  // also when the box kept its state
  setzeSchaltdifferenzen(QUEL_FELDBEZUG(p.DTEin), QUEL_FELDBEZUG(p.DTAus), p.AusSpreizung != 0);
  // 8. Matched flow, shown when the system offers it.
  Panmatchflow->setVisible(p.MatchedFlowAngeboten != 0);
  // Loaded after the speed control handler, which may untick it, so that the box shows the stored
  // value.
  cbMatchflow->setChecked(p.MatchedFlow != 0);
  cbMatchflow->setEnabled(p.Drehzahlgeregelt != 0);
  setAdvNeditData(*AdvNSWDT, QUEL_FELDBEZUG(p.MatchedFlowDT), 1, 0, 0);
  setAdvNeditData(*AdvNSchwellwert, QUEL_FELDBEZUG(p.MatchedFlowSchwelle), 1, 0, 0);
  // cbMatchflowClick runs only if the tick changes, so the two edits are also set here for a box
  // that kept its state.
  AdvNSWDT->setEnabled(p.MatchedFlow != 0);
  AdvNSchwellwert->setEnabled(p.MatchedFlow != 0);
  // 9. Sensor switching can be switched off here, never on.
  CBFuehlerumschaltung->setEnabled(p.Drehzahlgeregelt != 0);
  CBFuehlerumschaltung->setChecked(p.Fuehlerumschaltung != 0);
  setAdvNeditData(*AdvNFuehlerumschwert, QUEL_FELDBEZUG(p.FuehlerumschaltDT), 1, 0, 0);
  PanFuehlerumschaltung->setVisible(p.Fuehlerumschaltung != 0);
  CBFuehlerumschaltung->setVisible(p.Fuehlerumschaltung != 0);
  // 10. The field's mode.
  const uint8_t modus = Komponente()->getKennungPtr()->Markierung;
  // The mode is applied after the steps above because they enable controls again. Modes 1 and 8
  // offer no absolute target, 3 to 7 lock inputs without hiding them, and other values leave the
  // controls as set so far.
  if (modus == 1 || modus == 8) {
    rbtssolabs->hide();
    ZeigeNEdit(*ntssolabs, false);
    CBFuehlerumschaltung->hide();
  } else if (modus >= 3 && modus <= 7) {
    for (TNEdit* e : {ndtein, ndtaus1, ndtausspr, nsminvol, nsmaxvol, ntssolabs, ntssolplus}) e->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{rbdtaus1, rbdtausspr, cBdrehzahlgeregelt, rbtssolabs, rbtssolplus,
                                                      cbMatchflow, CBFuehlerumschaltung, AdvNFuehlerumschwert, AdvNSWDT})
      w->setEnabled(false);
  }
  // 11. The heat exchanger's labels.
  zeigeWTLabels();
  UebersetzeEinheitenlabels(*this);
}

void TKollektorfeldDlg::getdata() {
  TKollektorfeldParameter& p = parameter();
  p.MitWT = CBmitWT->isChecked() ? 1 : 0;
  holeVolumenstroeme(QUEL_FELDBEZUG(p.Glykolanteil), QUEL_FELDBEZUG(p.AnzahlArmaturen));
  getNeditData(*nsminvol, QUEL_FELDBEZUG(p.MinVolumen), 1, 0, 0);
  getNeditData(*nsmaxvol, QUEL_FELDBEZUG(p.MaxVolumen), 1, 0, 0);
  holeZiel(QUEL_FELDBEZUG(p.TZiel), p.ZielAbsolut);
  p.Drehzahlgeregelt = cBdrehzahlgeregelt->isChecked() ? 1 : 0;
  holeSchaltdifferenzen(QUEL_FELDBEZUG(p.DTEin), QUEL_FELDBEZUG(p.DTAus), p.AusSpreizung);
  p.MatchedFlow = cbMatchflow->isChecked() ? 1 : 0;
  getAdvNeditData(*AdvNSWDT, QUEL_FELDBEZUG(p.MatchedFlowDT), 1, 0, 0);
  getAdvNeditData(*AdvNSchwellwert, QUEL_FELDBEZUG(p.MatchedFlowSchwelle), 1, 0, 0);
  // Needs the speed control flag written a few lines above: a ticked box with speed control off is
  // stored as 0.
  p.Fuehlerumschaltung = CBFuehlerumschaltung->isChecked() && p.Drehzahlgeregelt != 0 ? 1 : 0;
  getAdvNeditData(*AdvNFuehlerumschwert, QUEL_FELDBEZUG(p.FuehlerumschaltDT), 1, 0, 0);
}

// Brings the dependent controls in line with the speed control box. With the box ticked, the
// absolute target chosen, matched flow offered and sensor switching stored, ntssolabs, cbMatchflow
// and CBFuehlerumschaltung are usable and ntssolplus is not; unticking the box greys all four.
void TKollektorfeldDlg::chdrehzahlgeregeltClick() {
  const bool geregelt = cBdrehzahlgeregelt->isChecked();
  // Unticking runs cbMatchflowClick, which greys the two matched-flow edits.
  if (cbMatchflow->isChecked() && !geregelt) cbMatchflow->setChecked(false);
  gbdrehzahlgeregelt->setEnabled(geregelt);
  // The handler can run while no component is bound, and parameter() would throw then.
  const bool angeboten = Komponente() != nullptr && parameter().MatchedFlowAngeboten != 0;
  cbMatchflow->setEnabled(geregelt && angeboten);
  // Takes the stored parameter, not the box: sensor switching unticked by the user can be ticked
  // again until getdata has stored the 0.
  const bool fuehler = Komponente() != nullptr && parameter().Fuehlerumschaltung != 0;
  CBFuehlerumschaltung->setEnabled(geregelt && fuehler);
  PanFuehlerumschaltung->setVisible(CBFuehlerumschaltung->isEnabled() && fuehler);
  ntssolabs->setEnabled(geregelt && rbtssolabs->isChecked());
  ntssolplus->setEnabled(geregelt && rbtssolplus->isChecked());
}

void TKollektorfeldDlg::cbMatchflowClick() {
  AdvNSchwellwert->setEnabled(cbMatchflow->isChecked());
  AdvNSWDT->setEnabled(cbMatchflow->isChecked());
}

// The option goes in before binding, since setdata bases the exchanger's page and box on it; with
// nullptr the dialog keeps the option it was created with. The dialog lives on the stack and is
// gone when the function returns, leaving only the code.
void ZeigeKollektorfeldDlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TKollektorfeldDlg dialog;
  if (daten != nullptr) dialog.SetzeWTOption(*static_cast<const int32_t*>(daten));
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
