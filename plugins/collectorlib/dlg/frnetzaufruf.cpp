#include "plugins/collectorlib/dlg/frnetzaufruf.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/collectorlib/waermenetz.h"

namespace {

// The code with which the frame opens the network's dialog.
constexpr int32_t NetzdialogCode = 6;

}  // namespace

TFrNetzaufruf::TFrNetzaufruf(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("FrNetzaufruf"));
  auto* aussen = new QVBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  GroupBox1 = NeueGruppe("GroupBox1", N_("WaErmeverteilnetz"));
  aussen->addWidget(GroupBox1);
  auto* raster = new QGridLayout(GroupBox1);
  const auto zeile = [&](int reihe, const char* text, const char* name) {
    raster->addWidget(NeuesLabel(text), reihe, 0);
    auto* wert = Benannt(new QLabel, name);
    wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    raster->addWidget(wert, reihe, 1);
    return wert;
  };
  LabelLaenge = zeile(0, N_("GesamtlaEnge"), "LabelLaenge");
  LabelVol = zeile(1, N_("Gesamtvolumen"), "LabelVol");
  LabelVerl = zeile(2, N_("Verlust"), "LabelVerl");
  ButtonSolarnetz = Benannt(new QPushButton(QtText(_("WaErmenetz definieren"))), "ButtonSolarnetz");
  raster->addWidget(ButtonSolarnetz, 0, 2, 3, 1, Qt::AlignVCenter);
  raster->setColumnStretch(1, 1);
  connect(ButtonSolarnetz, &QPushButton::clicked, this, &TFrNetzaufruf::ButtonSolarnetzClick);
}

void TFrNetzaufruf::Aktualisiere() {
  if (m_netz == nullptr) return;
  LabelLaenge->setText(QtText(m_netz->LaengeText()));
  LabelVol->setText(QtText(m_netz->VolumenText()));
  LabelVerl->setText(QtText(m_netz->VerlustText()));
}

void TFrNetzaufruf::ButtonSolarnetzClick() {
  if (m_netz == nullptr) return;
  // The network's dialog reports no result: what it changed shows in the
  // network itself.
  const TKomponentenkopie vorher(*m_netz);
  int32_t code = NetzdialogCode;
  m_netz->showdialog(code, nullptr);
  Aktualisiere();
  if (vorher.ParameterGeaendert() || vorher.KennungGeaendert()) emit NetzGeaendert();
}
