#include "plugins/plantlib/dlg/enevsimulationprogressdlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

TEnEVSimulationProgressDlg::TEnEVSimulationProgressDlg(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("EnEVSimulationProgressDlg"));
  setWindowTitle(QtText(_("Simulation laEuft...")));
  auto* spalte = new QVBoxLayout(this);
  LBL_Tag = new QLabel;
  LBL_Tag->setObjectName(QStringLiteral("LBL_Tag"));
  spalte->addWidget(LBL_Tag);
  PB_Fortschritt = new QProgressBar;
  PB_Fortschritt->setObjectName(QStringLiteral("PB_Fortschritt"));
  PB_Fortschritt->setTextVisible(false);
  PB_Fortschritt->setMinimumWidth(320);
  spalte->addWidget(PB_Fortschritt);
  BtnAbbrechen = new QPushButton(QtText(_("Abbrechen")));
  BtnAbbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
  spalte->addWidget(BtnAbbrechen, 0, Qt::AlignHCenter);
  connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { m_abgebrochen = true; });
  setzeZurueck();
  FormCreate();
  setFixedSize(sizeHint());
}

void TEnEVSimulationProgressDlg::setzeZurueck() {
  PB_Fortschritt->setRange(0, TageProJahr - 1);
  PB_Fortschritt->setValue(0);
  LBL_Tag->clear();
  m_tag = 0;
  m_abgebrochen = false;
}

void TEnEVSimulationProgressDlg::zeigeTag(int tag) {
  m_tag = tag;
  PB_Fortschritt->setValue(tag - 1);
  char text[32];
  std::snprintf(text, sizeof text, " %d/%d", tag, TageProJahr);
  LBL_Tag->setText(QtText(_("Tag") + std::string(text)));
}
