#include "plugins/poollib/dlg/dlgsasb_typa.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstddef>
#include <span>

#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/stdsa.h"

TSASB_TypADlg::TSASB_TypADlg(QWidget* eltern) : TSATypADlg(eltern) {
  setObjectName(QStringLiteral("TSASB_TypADlg"));
  GbSchwimmbad = NeueParametergruppe("GbSchwimmbad", N_("Schwimmbad"), "Button1", Button1);
  GroupBox1 = NeueParametergruppe("GroupBox1", N_("Externer WaErmeuEbertrager (NH-SB)"), "Button2", Button2);
  // Below the store, above the space that stays free; styled as the
  // type-A dialog styles its own groups.
  auto* spalte = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  spalte->insertWidget(spalte->count() - 1, GbSchwimmbad);
  spalte->insertWidget(spalte->count() - 1, GroupBox1);
  gestalteSpeichergruppen();

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

size_t TSASB_TypADlg::Vorrangbyte() const { return offsetof(TSASB_typAdata, WWVorrang); }

bool TSASB_TypADlg::nachheizung() const {
  TStdSA* anlage = Anlage();
  const std::span<uint8_t> parameter = anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{};
  return parameter.size() > NachheizungByte && parameter[NachheizungByte] != 0;
}

void TSASB_TypADlg::FormShow() {
  TSATypADlg::FormShow();
  GroupBox1->setVisible(nachheizung());
}

void TSASB_TypADlg::zeigeDialog(const char* klassengruppe) {
  if (TAbstractKomp* unter = UnterkomponenteDerGruppe(m_komponente, klassengruppe)) zeigeKomponentendialog(unter);
}

void TSASB_TypADlg::Button1Click() { zeigeDialog("Schwimmbad"); }
void TSASB_TypADlg::Button2Click() { zeigeDialog("externerWT"); }

void ZeigeSASB_TypADlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TSASB_TypADlg>(anlage, code);
}
