#include "plugins/collectorlib/dlg/kollschwerkraftdlg.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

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
  // store alone: the choices the collector fields offer are not shown.
  RB_spez1_fest->hide();
  RB_spez1_Kollektor->hide();
  rbdtausspr->hide();
  ZeigeNEdit(*ndtausspr, false);
  rbdtaus1->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 0px; height: 0px; }"));
  m_regelung->addStretch(1);
  FormCreate();
}

TKollSchwerkraft& TKollSchwerkraftDlg::feld() const {
  auto* f = dynamic_cast<TKollSchwerkraft*>(Komponente());
  if (f == nullptr) throw std::logic_error("TKollSchwerkraftDlg: die Komponente ist kein Schwerkraftkreis");
  return *f;
}

TKollSchwerkraftParameter& TKollSchwerkraftDlg::parameter() const { return feld().Parameter(); }
TAbstractKomp* TKollSchwerkraftDlg::kollektorkreis() const { return feld().Kollektorkreis(); }

double& TKollSchwerkraftDlg::volumenstrom(bool sekundaer) const {
  return sekundaer ? m_ohneSekundaerstrom : parameter().Volumenstrom;
}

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
  setzeMedium(p.Glykolanteil);
  setzeSchaltdifferenzen(p.DTEin, p.DTAus, false);
  UebersetzeEinheitenlabels(*this);
}

void TKollSchwerkraftDlg::getdata() {
  TKollSchwerkraftParameter& p = parameter();
  getNeditData(*npvolumenstrom, p.Volumenstrom, 1, 0, 0);
  getNeditData(*nprozglyk, p.Glykolanteil, 1, 0, 0);
  uint8_t spreizung = 0;
  holeSchaltdifferenzen(p.DTEin, p.DTAus, spreizung);
}

void ZeigeKollSchwerkraftDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TKollSchwerkraftDlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
