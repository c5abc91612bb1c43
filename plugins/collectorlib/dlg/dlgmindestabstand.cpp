#include "plugins/collectorlib/dlg/dlgmindestabstand.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/dlg/formulardruck.h"
#include "plugins/collectorlib/dlg/frmindestabstand.h"

TDlgMindestAbstand::TDlgMindestAbstand(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("as"));
  auto* spalte = new QVBoxLayout(this);
  aFrame = Benannt(new TfrMindestAbstand, "aFrame");
  aFrame->SetzeBEditierbar(true);
  spalte->addWidget(aFrame, 1);
  auto* knoepfe = new QHBoxLayout;
  BtnOk = Benannt(new QPushButton(QtText(_("Ok"))), "BtnOk");
  BtnAbbrechen = Benannt(new QPushButton(QtText(_("Abbrechen"))), "BtnAbbrechen");
  BtnDrucken = Benannt(new QPushButton(QtText(_("Drucken"))), "BtnDrucken");
  BtnOk->setDefault(true);
  knoepfe->addStretch(1);
  knoepfe->addWidget(BtnOk);
  knoepfe->addWidget(BtnAbbrechen);
  knoepfe->addWidget(BtnDrucken);
  spalte->addLayout(knoepfe);
  connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnDrucken, &QPushButton::clicked, this, &TDlgMindestAbstand::BtnDruckenClick);
}

void TDlgMindestAbstand::Vorbereiten() {
  setWindowTitle(QtText(_("Mindestabstand der Kollektoren")));
  aFrame->AdvNEditAlpha->setStyleSheet(
      QStringLiteral("background-color: %1;").arg(QtFarbe(TfrMindestAbstand::Hervorhebung).name()));
  aFrame->Fuellen();
}

void TDlgMindestAbstand::BtnDruckenClick() { DruckeFormular(*this); }
