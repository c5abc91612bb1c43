/*
 * Adapts the type-A dialog to a system without a boiler whose hot-water button also leads to the
 * stations. The constructor relabels and extends the base's groups and redirects that button,
 * while the overrides point the base at this system's store and priority byte. Each override of a
 * base step runs the base first and then corrects what it has set.
 */
#include "plugins/plantlib/dlg/dlgsatypa_spanisch.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cstddef>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/satypa_spanisch.h"

TSATypA_spanischDlg::TSATypA_spanischDlg(QWidget* eltern) : TSATypADlg(eltern) {
  setObjectName(QStringLiteral("TSATypA_spanischDlg"));
  setWindowTitle(QStringLiteral("SATypA_spanischDlg"));

  // The field may have no label of its own, hence the test before the text is replaced.
  if (QLabel* umgebung = numgebungstemphzg->ALabTxt()) umgebung->setText(QtText(_("Umgebungstemperatur Speicher")));
  GbWWundZirk->setTitle(QtText(_("Warmwasseraufbereitung und Zirkulation")));
  l_nameTWWEtagenstation = Benannt(new QLabel, "l_nameTWWEtagenstation");
  CBZirkulation = Benannt(new QCheckBox(QtText(_("Zirkulation vorhanden"))), "CBZirkulation");
  CBZirkulation->setEnabled(false);
  auto* zeile = static_cast<QHBoxLayout*>(GbWWundZirk->layout());
  // Inserting at 1 and then at 2 puts both controls, in this order, right behind the row's first
  // item.
  zeile->insertWidget(1, l_nameTWWEtagenstation);
  zeile->insertWidget(2, CBZirkulation);

  gbLaden2->hide();  // no boiler
  GestalteKomponenten();

  // The stations take the consumer's place behind the hot-water button.
  disconnect(SPWWVerbrauch, &QToolButton::clicked, this, nullptr);
  // The disconnect above drops the button's existing click connections to this dialog; otherwise
  // the handler set up by the base would run beside this one.
  connect(SPWWVerbrauch, &QToolButton::clicked, this, [this] { SPWWVerbrauchClick(); });
}

size_t TSATypA_spanischDlg::Speicherplatz() const { return SpPlatzSpeicher; }
size_t TSATypA_spanischDlg::Vorrangbyte() const { return offsetof(TSAtypA_Spanischdata, WWVorrang); }

TAbstractKomp* TSATypA_spanischDlg::stationen() const { return platz(SpPlatzStationen); }

void TSATypA_spanischDlg::FormShow() {
  TSATypADlg::FormShow();
  // The store is monovalent and chosen from the monovalent folder.
  gbLaden1->setTitle(QtText(_("Speicher")));
  l_nameTWWEtagenstation->clear();
}

void TSATypA_spanischDlg::setdata() {
  TSATypADlg::setdata();
  CBZirkulation->setChecked(false);
}

void TSATypA_spanischDlg::SPWWVerbrauchClick() {
  TStdanlageDlg::SPWWVerbrauchClick();
  // The stations' dialog opens only after the base's step has returned, and is left out when their
  // place is empty.
  if (TAbstractKomp* s = stationen()) zeigeKomponentendialog(s);
  l_nameTWWEtagenstation->clear();
}

void TSATypA_spanischDlg::btnauswaehlen1Click() {
  std::string klasse;
  if (m_komponente != nullptr) m_komponente->getKlassenname(klasse);
  // Only an exact class name, apart from case, selects the monovalent folder; another class using
  // this dialog gets the bivalent one. Without a system the name is empty, but then the store is
  // nullptr too and nothing is offered.
  const bool eigeneKlasse = GleichOhneGross(klasse, TSAtypA_Spanisch::Klassenname);
  waehleSpeicherMitFilterAus(speicher(),
                             eigeneKlasse ? UnterOrdner().MonoSpeicherOrdner : UnterOrdner().BivSpeicherOrdner);
  zeigeSpeicher();
}

void ZeigeSATypA_spanischDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TSATypA_spanischDlg dialog;
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}
