#include "plugins/poollib/dlg/dlgsasb_typahzg.h"

#include <QGroupBox>
#include <QPushButton>
#include <cstddef>

#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/satypa_hzg.h"
#include "plugins/poollib/dlg/poolgruppen.h"

// The heating dialog finds store, buffer and heat demand in their places.
static_assert(SBHPlatzHeizwaerme == HzgPlatzHeizwaerme && SBHPlatzSpeicher == HzgPlatzSpeicher &&
              SBHPlatzPuffer == HzgPlatzPuffer);

TSASB_TypAHzgDlg::TSASB_TypAHzgDlg(QWidget* eltern) : TSATypHzgADlg(eltern) {
  setObjectName(QStringLiteral("TSASB_TypAHzgDlg"));
  // Below the buffer, above the space that stays free; styled as the
  // type-A dialog styles its own groups.
  const TPoolgruppen pool = BauePoolgruppen(*TabKomponenten, "gbschwimmbad", "Button3", "Button4");
  gbschwimmbad = pool.Schwimmbad;
  Button3 = pool.SchwimmbadKnopf;
  GroupBox1 = pool.Waermetauscher;
  Button4 = pool.WaermetauscherKnopf;
  gestalteSpeichergruppen();

  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

size_t TSASB_TypAHzgDlg::Vorrangbyte() const { return offsetof(TSAsb_typAhzgdata, WWVorrang); }

void TSASB_TypAHzgDlg::FormShow() {
  TSATypHzgADlg::FormShow();
  GroupBox1->setVisible(MitPoolnachheizung(Anlage(), NachheizungByte));
}

void TSASB_TypAHzgDlg::Button3Click() { zeigeUnterkomponente("Schwimmbad"); }
void TSASB_TypAHzgDlg::Button4Click() { zeigeUnterkomponente("externerWT"); }

void ZeigeSASB_TypAHzgDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeAnlagendialog<TSASB_TypAHzgDlg>(anlage, code);
}
