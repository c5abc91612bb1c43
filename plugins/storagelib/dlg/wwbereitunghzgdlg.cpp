#include "plugins/storagelib/dlg/wwbereitunghzgdlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/dlg/wwbereiterbivregeln.h"
#include "plugins/storagelib/wwbereiterbiv.h"

namespace {

constexpr const char* SpezifischText = N_("aus max. std. Volumenstrom");

}  // namespace

TWWBereitungHzgDlg::TWWBereitungHzgDlg(QWidget* eltern) : TStdWWBereiterBivDlg(eltern) {
  setObjectName(QStringLiteral("TWWBereitungHzgDlg"));
  setWindowTitle(QtText(_("WWBereitungHzgDlg")));
  gbLaden1->setTitle(QtText(_("Pufferentladestation")));
  Panel2.Platz = 2;
  Panel3.Platz = 3;
  bauePanel(Panel4, "gbwwsp2", N_("Solar beheizter VorwaErmspeicher"), "btnauswaehlen4", "btnparameter4", 4);
  Panel4.Art = TPanelart::Speicher;
  Panel4.Platz = 1;
  baueSekundaerkreis(SpezifischText, false);
  Lavolstroms->setObjectName(QStringLiteral("Lavolstroms"));
  nsvolumenstrom->SetAMinimum("0");

  // Legionella: the set temperature, the start time and the longest duration.
  clblegtag->hide();
  for (QLabel* label : TSLegionellen->findChildren<QLabel*>())
    if (label->text() == QtText(_("an den folgenden Tagen"))) label->hide();
  ZeigeNEdit(*NLegdauer, false);
  CBkeinlegfallsTerreicht->hide();
  FormCreate();
}

double TWWBereitungHzgDlg::Referenz() const {
  const auto* bereiter = dynamic_cast<const TWWbereiterBiv*>(m_komponente);
  return bereiter != nullptr ? bereiter->Bezugsstrom() : 0.0;
}

void TWWBereitungHzgDlg::FormShow() {
  TStdWWBereiterBivDlg::FormShow();
  if (m_komponente == nullptr) return;
  gbLaden2->setTitle(QtText(_("WW-Bereitschaftsspeicher")));
  gbwwsp2->setTitle(QtText(_("Solar beheizter VorwaErmspeicher")));
  rbpvolspez->setText(QtText(_(SpezifischText)));
  rbsvolspez->setText(QtText(_(SpezifischText)));
  const double referenz = Referenz();
  const QString text = QtText(ReferenzstromText(referenz));
  LaVolstrom->setText(text);
  Lavolstroms->setText(text);
  for (TStrompaar* paar : {&Primaer, &Sekundaer}) {
    if (paar->Spezifisch->isChecked())
      paar->Volumenstrom->SetWert(paar->Anteil->GetWert() * referenz);
    else
      paar->Anteil->SetWert(AnteilAusReferenz(paar->Volumenstrom->GetWert(), referenz));
  }
}

void TWWBereitungHzgDlg::VolumenstromChange(TStrompaar& paar) {
  double wert = 0;
  const double referenz = Referenz();
  if (referenz > 0 && GueltigerWert(*paar.Volumenstrom, wert)) paar.Anteil->SetWert(wert / referenz);
}

void TWWBereitungHzgDlg::AnteilChange(TStrompaar& paar) {
  double anteil = 0;
  if (GueltigerWert(*paar.Anteil, anteil)) paar.Volumenstrom->SetWert(anteil * Referenz());
}

void TWWBereitungHzgDlg::AuswaehlenClick(TPanel& panel) {
  const TAbstractKomp* vorher = platz(panel.Platz);
  TStdWWBereiterBivDlg::AuswaehlenClick(panel);
  TAbstractKomp* wt = platz(panel.Platz);
  if (&panel != &Panel1 || wt == nullptr || wt == vorher) return;
  double nennvolumenstrom = 0;
  wt->getparams(&nennvolumenstrom);
  if (!(nennvolumenstrom > 0)) return;
  rbpvolfest->setChecked(true);
  rbsvolfest->setChecked(true);
  StrompaarClick(Primaer);
  StrompaarClick(Sekundaer);
  npvolumenstrom->SetWert(nennvolumenstrom);
  nsvolumenstrom->SetWert(nennvolumenstrom);
}

void ZeigeWWBereitungHzgDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TWWBereitungHzgDlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
