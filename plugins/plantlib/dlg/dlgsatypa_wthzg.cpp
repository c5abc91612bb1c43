/*
 * Lets the user pick the system's buffer store and shows who made it, its type and its parameter
 * set. After each pick zeigePuffer asks puffer() again instead of keeping the old pointer, since
 * the pick may have put another component in its place.
 */
#include "plugins/plantlib/dlg/dlgsatypa_wthzg.h"

#include <QLabel>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"

TSATypWTHzgADlg::TSATypWTHzgADlg(QWidget* eltern) : TSATypHzgADlg(eltern) {
  setObjectName(QStringLiteral("TSATypWTHzgADlg"));
  setWindowTitle(QStringLiteral("SATypWTHzgADlg"));
}

void TSATypWTHzgADlg::Button2Click() {
  waehleSpeicherMitFilterAus(puffer(), UnterOrdner().PufferspeicherOrdner);
  zeigePuffer();
}

void TSATypWTHzgADlg::zeigePuffer() {
  TAbstractKomp* p = puffer();
  // Without a buffer a default identification is taken, so the labels don't keep the texts of a
  // store shown before.
  m_pufferkennung = p != nullptr ? *p->getKennungPtr() : TKomponentenKennung{};
  lhersteller3->setText(QtText(m_pufferkennung.Hersteller.str()));
  ltyp3->setText(QtText(KuerzePfad(m_pufferkennung.Typ.str(), Textlaenge, true)));
  lbezeichner3->setText(QtText(KuerzePfad(m_pufferkennung.Name.str(), Textlaenge, true)));
}

void ZeigeSATypWTHzgADlg(TAbstractKomp& anlage, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TSATypWTHzgADlg dialog;
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}
