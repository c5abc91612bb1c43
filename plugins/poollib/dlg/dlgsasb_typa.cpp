/*
 * Adds the pool and exchanger groups to the components page that the type-A base constructor has
 * already built, then leaves storing and most of the showing to that base. Vorrangbyte tells the
 * base where the priority lies in this system's own block.
 */
#include "plugins/poollib/dlg/dlgsasb_typa.h"

#include <QGroupBox>
#include <QPushButton>
#include <cstddef>

#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/poollib/dlg/poolgruppen.h"

TSASB_TypADlg::TSASB_TypADlg(QWidget* eltern) : TSATypADlg(eltern) {
  setObjectName(QStringLiteral("TSASB_TypADlg"));
  // Below the store, above the space that stays free; styled as the
  // type-A dialog styles its own groups.
  const TPoolgruppen pool = BauePoolgruppen(*TabKomponenten, "GbSchwimmbad", "Button1", "Button2");
  GbSchwimmbad = pool.Schwimmbad;
  Button1 = pool.SchwimmbadKnopf;
  GroupBox1 = pool.Waermetauscher;
  Button2 = pool.WaermetauscherKnopf;
  gestalteSpeichergruppen();

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

size_t TSASB_TypADlg::Vorrangbyte() const { return offsetof(TSASB_typAdata, WWVorrang); }

void TSASB_TypADlg::FormShow() {
  TSATypADlg::FormShow();
  // Read anew at each showing, after the base's part; the pool's group stays visible either way.
  GroupBox1->setVisible(MitPoolnachheizung(Anlage(), NachheizungByte));
}

void TSASB_TypADlg::Button1Click() { zeigeUnterkomponente("Schwimmbad"); }
void TSASB_TypADlg::Button2Click() { zeigeUnterkomponente("externerWT"); }

void ZeigeSASB_TypADlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TSASB_TypADlg>(anlage, code);
}
