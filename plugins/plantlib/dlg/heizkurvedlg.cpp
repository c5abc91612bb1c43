#include "plugins/plantlib/dlg/heizkurvedlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/plantlib/dlg/netzvorlauftemperatur.h"

THeizkurveDLG::THeizkurveDLG(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("THeizkurveDLG"));
  setWindowTitle(QtText(_("Heizkurve")));
  resize(640, 560);
  auto* spalte = new QVBoxLayout(this);
  FrNetzvorlauftemperatur1 = new TFrNetzvorlauftemperatur;
  spalte->addWidget(FrNetzvorlauftemperatur1, 1);
  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  BtnOK = knoepfe.OK;
  BtnAbbrechen = knoepfe.Abbrechen;
  spalte->addWidget(knoepfe.Panel);
  connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}
