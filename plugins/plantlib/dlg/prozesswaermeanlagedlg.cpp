#include "plugins/plantlib/dlg/prozesswaermeanlagedlg.h"

#include <QCheckBox>
#include <QGroupBox>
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
  GbWWundZirk->hide();
  Auswahl = Benannt(new QCheckBox(QtText(_("Auswahl Pufferspeicherentladung"))), "Auswahl");
  Auswahl->hide();
  fuegeParameterHinzu(Auswahl);

  GbProzesswaerme = NeueGruppe("GbProzesswaerme", N_("ProzesswaErme"));
  auto* zeile = new QHBoxLayout(GbProzesswaerme);
  SPProzesswaerme = NeuerBildknopf("SPProzesswaerme", N_("ProzesswaErme"));
  zeile->addWidget(SPProzesswaerme);
  zeile->addStretch();
  fuegeParameterHinzu(GbProzesswaerme);

  GbProzesswaermeKomponente = NeueGruppe("GbProzesswaermeKomponente", N_("ProzesswaErme"));
  auto* knoepfe = new QHBoxLayout(GbProzesswaermeKomponente);
  BtnProzesswaerme = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnProzesswaerme");
  knoepfe->addWidget(BtnProzesswaerme);
  knoepfe->addStretch();
  fuegeKomponenteHinzu(GbProzesswaermeKomponente);
  GestalteKomponenten();

  connect(SPProzesswaerme, &QToolButton::clicked, this, [this] { SPWWVerbrauchClick(); });
  connect(BtnProzesswaerme, &QPushButton::clicked, this, [this] { BtnProzesswaermeClick(); });
}

void TProzesswaermeanlageDlg::fuegeKomponenteHinzu(QWidget* gruppe) {
  auto* spalte = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  spalte->insertWidget(spalte->count() - 1, gruppe);
}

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
  if (TAbstractKomp* last = unterkomponente(m_lastgruppe)) zeigeKomponentendialog(last);
}
