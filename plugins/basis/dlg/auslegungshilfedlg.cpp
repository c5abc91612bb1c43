/*
 * Builds a small dialog whose only control is an OK button, and opens it for the table of
 * component dialogs. The opener uses neither the component nor the data pointer; it writes the
 * modal result to code, or leaves the cancel that FensterMoeglich set there.
 */
#include "plugins/basis/dlg/auslegungshilfedlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"

TAuslegungshilfeDlg::TAuslegungshilfeDlg(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("TAuslegungshilfeDlg"));
  setWindowTitle(QtText(_("Auslegungshilfe")));
  auto* spalte = new QVBoxLayout(this);
  spalte->addStretch(1);
  auto* ok = Benannt(new QPushButton(QtText(_("OK")), this), "BtnOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  spalte->addWidget(ok, 0, Qt::AlignRight);
  resize(360, 160);
  FormCreate();
}

void ZeigeAuslegungshilfeDlg(TAbstractKomp&, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TAuslegungshilfeDlg dialog;
  code = ZeigeModal(dialog);
}
