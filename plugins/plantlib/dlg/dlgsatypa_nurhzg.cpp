/*
 * Turns the type-A dialog into one for a system whose only tank is a heating buffer. The base's
 * store group and the hot-water group are hidden, and the heat demand moves into the row beside
 * the weather. Buffer clicks go through the base's helpers with this dialog's own group and
 * identity copy.
 */
#include "plugins/plantlib/dlg/dlgsatypa_nurhzg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/satypa_nurhzg.h"

TSAtypA_nur_HzgDlg::TSAtypA_nur_HzgDlg(QWidget* eltern) : TSATypADlg(eltern) {
  setObjectName(QStringLiteral("TSAtypA_nur_HzgDlg"));
  gbLaden1->hide();

  // The heat demand takes the hot-water group's place beside the weather,
  // as wide as the weather's group.
  const THeizwaermegruppe heizung = baueHeizwaermegruppe();
  GbHeizung = heizung.Gruppe;
  SPHeizung = heizung.Knopf;
  // The helper has put the group into the parameter column; it must leave that layout before it
  // joins the row.
  Parameterspalte->removeWidget(GbHeizung);
  auto* zeile = static_cast<QBoxLayout*>(GbWetter->parentWidget()->layout());
  // The group goes in at the hot-water group's index and pushes that one back: from position 1,
  // say, to 2, where it is hidden. The row must be a box layout, as the cast above does not check
  // it.
  zeile->insertWidget(zeile->indexOf(GbWWundZirk), GbHeizung, 1);
  GbWWundZirk->hide();

  m_puffergruppe = bauePuffergruppe();
  gestalteSpeichergruppen();

  connect(SPHeizung, &QToolButton::clicked, this, [this] { SPHeizungClick(); });
  connect(m_puffergruppe.Parameter, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(m_puffergruppe.Auswaehlen, &QPushButton::clicked, this, [this] { Button2Click(); });
}

size_t TSAtypA_nur_HzgDlg::Speicherplatz() const { return NurHzgPlatzPuffer; }
// An index equal to the block's size fails the base's size test: for a block of 40 bytes, 40 > 40
// is false. So setdata and getdata skip the priority.
size_t TSAtypA_nur_HzgDlg::Vorrangbyte() const { return sizeof(TSAtypA_Nur_Hzgdata); }

TAbstractKomp* TSAtypA_nur_HzgDlg::puffer() const { return platz(NurHzgPlatzPuffer); }

void TSAtypA_nur_HzgDlg::FormShow() {
  TSATypADlg::FormShow();
  GbWWundZirk->hide();
  gbLaden1->hide();
  SPHeizung->setIcon(getHeizwaermeButton());
  zeigePuffertexte(m_puffergruppe, puffer(), m_pufferkennung);
}

void TSAtypA_nur_HzgDlg::SPHeizungClick() { zeigeHeizwaerme(NurHzgPlatzHeizwaerme); }

void TSAtypA_nur_HzgDlg::Button2Click() {
  waehleSpeicherMitFilterAus(puffer(), UnterOrdner().HeizungspufferOrdner);
  zeigePuffertexte(m_puffergruppe, puffer(), m_pufferkennung);
}

void TSAtypA_nur_HzgDlg::Button1Click() { bearbeitePuffer(m_puffergruppe, puffer(), m_pufferkennung); }

void ZeigeSAtypA_nur_HzgDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TSAtypA_nur_HzgDlg dialog;
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}
