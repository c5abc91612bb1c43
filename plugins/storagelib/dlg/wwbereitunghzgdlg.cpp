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

  // The secondary pair follows the reference, not the mean flow.
  disconnect(nsvolumenstrom, &QLineEdit::textEdited, this, nullptr);
  disconnect(Nsprozspez, &QLineEdit::textEdited, this, nullptr);
  connect(nsvolumenstrom, &QLineEdit::textEdited, this, [this] { nsvolumenstromChange(); });
  connect(Nsprozspez, &QLineEdit::textEdited, this, [this] { NsprozspezChange(); });
  connect(npvolumenstrom, &QLineEdit::textEdited, this, [this] { npvolumenstromChange(); });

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
  const TWWBereitungStart* start = bereiter != nullptr ? bereiter->Start() : nullptr;
  return Referenzstrom(start != nullptr ? &start->VMaxStunde : nullptr);
}

void TWWBereitungHzgDlg::FormShow() {
  TStdWWBereiterBivDlg::FormShow();
  if (m_komponente == nullptr) return;
  gbLaden2->setTitle(QtText(_("WW-Bereitschaftsspeicher")));
  gbwwsp2->setTitle(QtText(_("Solar beheizter VorwaErmspeicher")));
  rbpvolspez->setText(QtText(_(SpezifischText)));
  rbsvolspez->setText(QtText(_(SpezifischText)));
  const double referenz = Referenz();
  Nprozspez->SetWert(AnteilAusReferenz(npvolumenstrom->GetWert(), referenz));
  const QString text = QtText(ReferenzstromText(referenz));
  LaVolstrom->setText(text);
  Lavolstroms->setText(text);
  if (rbsvolspez->isChecked())
    nsvolumenstrom->SetWert(Nsprozspez->GetWert() * referenz);
  else
    Nsprozspez->SetWert(AnteilAusReferenz(nsvolumenstrom->GetWert(), referenz));
}

void TWWBereitungHzgDlg::npvolumenstromChange() {
  double wert = 0;
  const double referenz = Referenz();
  if (referenz > 0 && GueltigerWert(*npvolumenstrom, wert)) Nprozspez->SetWert(wert / referenz);
}

void TWWBereitungHzgDlg::nsvolumenstromChange() {
  double wert = 0;
  const double referenz = Referenz();
  if (referenz > 0 && GueltigerWert(*nsvolumenstrom, wert)) Nsprozspez->SetWert(wert / referenz);
}

void TWWBereitungHzgDlg::NsprozspezChange() {
  double anteil = 0;
  if (GueltigerWert(*Nsprozspez, anteil)) nsvolumenstrom->SetWert(anteil * Referenz());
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
