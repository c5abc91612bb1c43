#include "plugins/poollib/dlg/dlgsasb_kombi.h"

#include <QGroupBox>
#include <QPushButton>
#include <cstddef>

#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/poollib/dlg/poolgruppen.h"

TSASB_KombiDlg::TSASB_KombiDlg(QWidget* eltern) : TSAKombiDlg(eltern) {
  setObjectName(QStringLiteral("TSASB_KombiDlg"));
  setWindowTitle(QStringLiteral("SASB_KombiDlg"));
  const TPoolgruppen pool = BauePoolgruppen(*TabKomponenten, "gbschwimmbad", "Button1", "Button2");
  gbschwimmbad = pool.Schwimmbad;
  Button1 = pool.SchwimmbadKnopf;
  GroupBox1 = pool.Waermetauscher;
  Button2 = pool.WaermetauscherKnopf;
  gestalteSpeichergruppen();

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

size_t TSASB_KombiDlg::Vorrangbyte() const { return offsetof(TSASB_kombidata, WWVorrang); }

void TSASB_KombiDlg::FormShow() {
  TSAKombiDlg::FormShow();
  GroupBox1->setVisible(MitPoolnachheizung(Anlage(), NachheizungByte));
}

void TSASB_KombiDlg::Button1Click() { zeigeUnterkomponente(SASBKombiPlaetze[SBKPlatzSchwimmbad].Klassengruppe); }
void TSASB_KombiDlg::Button2Click() { zeigeUnterkomponente(SASBKombiPlaetze[SBKPlatzWaermetauscher].Klassengruppe); }

void ZeigeSASB_KombiDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TSASB_KombiDlg>(anlage, code);
}
