/*
 * Adds a heating buffer, the heat demand and a page for the hot-water priority to the type-A
 * dialog. The constructor moves or builds the controls with the base's helpers, and the overridden
 * place and offset make the base's store and priority code work on this system's layout. The
 * buffer has its own group and identity copy, so refreshing it leaves the store's texts alone.
 */
#include "plugins/plantlib/dlg/dlgsatypa_hzg.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cstddef>

#include "foundation/einstellungen/pfade.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/satypa_hzg.h"

TSATypHzgADlg::TSATypHzgADlg(QWidget* eltern) : TSATypADlg(eltern) {
  setObjectName(QStringLiteral("TSATypHzgADlg"));

  // The priority leaves the first page for a page of its own.
  TabRegelung = baueRegelungsseite("TabRegelung");

  const THeizwaermegruppe heizung = baueHeizwaermegruppe();
  GbHeizung = heizung.Gruppe;
  SPHeizung = heizung.Knopf;

  m_puffergruppe = bauePuffergruppe();
  GroupBox3 = m_puffergruppe.Gruppe;
  lhersteller3 = m_puffergruppe.Hersteller;
  ltyp3 = m_puffergruppe.Typ;
  lbezeichner3 = m_puffergruppe.Bezeichner;
  Button1 = m_puffergruppe.Parameter;
  Button2 = m_puffergruppe.Auswaehlen;
  // The base constructor styled only what existed then; this second call includes the buffer's
  // group and the heat demand's button.
  gestalteSpeichergruppen();

  connect(SPHeizung, &QToolButton::clicked, this, [this] { SPHeizungClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

size_t TSATypHzgADlg::Speicherplatz() const { return HzgPlatzSpeicher; }
// The base reads and writes the priority at this offset, so it must come from this system's own
// parameter structure.
size_t TSATypHzgADlg::Vorrangbyte() const { return offsetof(TSAtypA_Hzgdata, WWVorrang); }

TAbstractKomp* TSATypHzgADlg::puffer() const { return platz(HzgPlatzPuffer); }

void TSATypHzgADlg::FormShow() {
  TSATypADlg::FormShow();
  SPHeizung->setIcon(getHeizwaermeButton());
  zeigePuffer();
}

void TSATypHzgADlg::zeigePuffer() { zeigePuffertexte(m_puffergruppe, puffer(), m_pufferkennung); }

void TSATypHzgADlg::SPHeizungClick() { zeigeHeizwaerme(HzgPlatzHeizwaerme); }

void TSATypHzgADlg::Button2Click() {
  // This overload filters by the firm tags of the whole system, not by the buffer's own filter. An
  // empty place offers nothing, and the refresh then shows empty texts.
  waehleSpeicherAus(puffer(), UnterOrdner().HeizungspufferOrdner);
  zeigePuffer();
}

// The buffer's own dialog, then its texts the way this dialog (or one built
// on it) shows them, from the identity the buffer has now.
void TSATypHzgADlg::Button1Click() {
  TAbstractKomp* p = puffer();
  if (p == nullptr) return;
  zeigeKomponentendialog(p);
  zeigePuffer();
}

void ZeigeSATypHzgADlg(TAbstractKomp& anlage, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TSATypHzgADlg dialog;
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}
