#include "plugins/plantlib/dlg/betriebszeitendlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstring>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"

Tdlgbetriebszeiten::Tdlgbetriebszeiten(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("Tdlgbetriebszeiten"));
  setWindowTitle(QtText(_("Betriebszeiten")));
  auto* spalte = new QVBoxLayout(this);
  GroupBox1 = new QGroupBox(QtText(_("eingeschraEnkte Betriebszeiten")));
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* zeile = new QHBoxLayout(GroupBox1);
  TagesUhr1 = new TTagesUhr;
  TagesUhr1->setObjectName(QStringLiteral("TagesUhr1"));
  TagesUhr1->setToolTip(QtText(_("Tageszeitschaltuhr: Klicken Sie um Schaltstunden zu setzen!")));
  TagesUhr1->setMinimumSize(170, 170);
  TagesUhr1->SetZeitenArray(&m_zeiten);
  zeile->addWidget(TagesUhr1);
  auto* rechts = new QVBoxLayout;
  CBallegleich = new QCheckBox(QtText(_("alle Tage gleich")));
  CBallegleich->setObjectName(QStringLiteral("CBallegleich"));
  rechts->addWidget(CBallegleich);
  LWochentag = new QLabel(QtText(_("Wochentag")));
  LWochentag->setObjectName(QStringLiteral("LWochentag"));
  rechts->addWidget(LWochentag);
  rechts->addLayout(NeueWochentagswahl(Edit2, UpDown1));
  CBNurSommer = new QCheckBox(QtText(_("Nur im Sommer")));
  CBNurSommer->setObjectName(QStringLiteral("CBNurSommer"));
  rechts->addWidget(CBNurSommer);
  rechts->addStretch(1);
  zeile->addLayout(rechts, 1);
  spalte->addWidget(GroupBox1, 1);
  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  BtnOK = knoepfe.OK;
  BtnOK->setText(QtText(_("Ok")));
  BtnAbbrechen = knoepfe.Abbrechen;
  spalte->addWidget(knoepfe.Panel);

  connect(CBallegleich, &QCheckBox::clicked, this, &Tdlgbetriebszeiten::CBallegleichClick);
  connect(UpDown1, &QSpinBox::valueChanged, this, &Tdlgbetriebszeiten::UpDown1Click);
  connect(BtnOK, &QPushButton::clicked, this, [this] {
    TagesUhr1->Set_allegleich(CBallegleich->isChecked());
    accept();
  });
  connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
  resize(380, 260);
  FormCreate();
}

void Tdlgbetriebszeiten::setzeWerte(const TTagesUhr::TWochenzeiten& zeiten, bool nurImSommer, bool alleTageGleich) {
  std::memcpy(m_zeiten, zeiten, sizeof m_zeiten);
  CBNurSommer->setChecked(nurImSommer);
  CBallegleich->setChecked(alleTageGleich);
  CBallegleichClick();
  UpDown1Click(UpDown1->value());
}

void Tdlgbetriebszeiten::gibWerte(TTagesUhr::TWochenzeiten& zeiten, bool& nurImSommer, bool& alleTageGleich) const {
  std::memcpy(zeiten, m_zeiten, sizeof m_zeiten);
  nurImSommer = CBNurSommer->isChecked();
  alleTageGleich = CBallegleich->isChecked();
}

void Tdlgbetriebszeiten::CBallegleichClick() {
  const bool gleich = CBallegleich->isChecked();
  TagesUhr1->Set_allegleich(gleich);
  for (QWidget* w : std::initializer_list<QWidget*>{LWochentag, Edit2, UpDown1}) w->setVisible(!gleich);
  if (gleich) UpDown1->setValue(0);
  TagesUhr1->update();
}

void Tdlgbetriebszeiten::UpDown1Click(int tag) { ZeigeWochentag(*TagesUhr1, *Edit2, tag); }

int ZeigeBetriebszeiten(uint8_t (&zeiten)[7][24], uint8_t& nurImSommer, uint8_t& alleTageGleich) {
  Tdlgbetriebszeiten dialog;
  dialog.setzeWerte(zeiten, nurImSommer != 0, alleTageGleich != 0);
  const int ergebnis = ZeigeModal(dialog);
  if (ergebnis == QDialog::Accepted) {
    bool sommer = false, gleich = false;
    dialog.gibWerte(zeiten, sommer, gleich);
    nurImSommer = sommer ? 1 : 0;
    alleTageGleich = gleich ? 1 : 0;
  }
  return ergebnis;
}
