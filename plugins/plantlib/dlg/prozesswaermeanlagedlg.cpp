/*
 * Turns the base system dialog into one for process heat: a process-heat group takes the place of
 * the hidden hot-water group, and a second one joins the components page. Both buttons end in
 * zeigeLast, which finds the load by the class group given to the constructor and opens its
 * dialog. Derived dialogs add groups through fuegeKomponenteHinzu, which needs the GroupBox2 built
 * here.
 */
#include "plugins/plantlib/dlg/prozesswaermeanlagedlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/dlg/bildknopf.h"

TProzesswaermeanlageDlg::TProzesswaermeanlageDlg(std::string lastgruppe, QWidget* eltern)
    : TStdanlageDlg(eltern), m_lastgruppe(std::move(lastgruppe)) {
  // Hidden, not removed: its position in the layout is still needed below to place GroupBox1.
  GbWWundZirk->hide();
  Auswahl = Benannt(new QCheckBox(QtText(_("Auswahl Pufferspeicherentladung"))), "Auswahl");
  Auswahl->hide();
  fuegeParameterHinzu(Auswahl);

  GroupBox1 = NeueGruppe("GroupBox1", N_("ProzesswaErme"));
  auto* zeile = new QHBoxLayout(GroupBox1);
  SPProzesswaerme = NeuerBildknopf("SPProzesswaerme", N_("ProzesswaErme"));
  zeile->addWidget(SPProzesswaerme);
  zeile->addStretch();
  // The cast is unchecked and holds only while the page's layout is a box layout.
  auto* vorgaben = static_cast<QBoxLayout*>(GbWetter->parentWidget()->layout());
  vorgaben->insertWidget(vorgaben->indexOf(GbWWundZirk), GroupBox1, 1);

  GroupBox2 = NeueGruppe("GroupBox2", N_("ProzesswaErme"));
  auto* knoepfe = new QHBoxLayout(GroupBox2);
  BtnProzesswaerme = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnProzesswaerme");
  knoepfe->addWidget(BtnProzesswaerme);
  knoepfe->addStretch();
  auto* spalte = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  // Goes in before the layout's last item, which stays last.
  spalte->insertWidget(spalte->count() - 1, GroupBox2);
  GestalteKomponenten();

  // The lambda calls the virtual handler, so an override in a derived dialog is reached too.
  connect(SPProzesswaerme, &QToolButton::clicked, this, [this] { SPWWVerbrauchClick(); });
  connect(BtnProzesswaerme, &QPushButton::clicked, this, [this] { BtnProzesswaermeClick(); });
}

void TProzesswaermeanlageDlg::fuegeKomponenteHinzu(QWidget* gruppe) {
  auto* spalte = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  // Each new group pushes GroupBox2 down, so groups appear in the order they were added.
  spalte->insertWidget(spalte->indexOf(GroupBox2), gruppe);
  GestalteKomponenten();
}

TAbstractKomp* TProzesswaermeanlageDlg::prozesswaerme() const { return unterkomponente(m_lastgruppe); }

void TProzesswaermeanlageDlg::FormShow() {
  TStdanlageDlg::FormShow();
  SPProzesswaerme->setIcon(getProzesswaermeButton());
}

void TProzesswaermeanlageDlg::SPWWVerbrauchClick() {
  TStdanlageDlg::SPWWVerbrauchClick();
  zeigeLast();
}

void TProzesswaermeanlageDlg::BtnProzesswaermeClick() { zeigeLast(); }

void TProzesswaermeanlageDlg::zeigeLast() {
  // Without a load in the system the click does nothing.
  if (TAbstractKomp* last = prozesswaerme()) zeigeKomponentendialog(last);
}
