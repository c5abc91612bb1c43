#include "plugins/plantlib/dlg/dlgsapw_1.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/speichergruppe.h"
#include "plugins/plantlib/dlg/speicherwahl.h"

namespace {

constexpr int KnopfbildGroesse = 48;  // [pixels], as the weather's button

}  // namespace

TSAPW_1DLG::TSAPW_1DLG(QWidget* eltern) : TStdanlageDlg(eltern) {
  setObjectName(QStringLiteral("TSAPW_1DLG"));
  setWindowTitle(QStringLiteral("SAPW_1DLG"));

  // The process load beside the weather, where the hot water stands.
  GroupBox1 = NeueGruppe("GroupBox1", N_("ProzesswaErme"));
  auto* lastzeile = new QHBoxLayout(GroupBox1);
  SPProzesswaerme = Benannt(new QToolButton, "SPProzesswaerme");
  SPProzesswaerme->setToolTip(QtText(_("ProzesswaErme")));
  SPProzesswaerme->setIconSize(QSize(KnopfbildGroesse, KnopfbildGroesse));
  SPProzesswaerme->setMinimumSize(KnopfbildGroesse + 8, KnopfbildGroesse + 8);
  lastzeile->addWidget(SPProzesswaerme);
  lastzeile->addStretch();
  auto* zeile = static_cast<QBoxLayout*>(GbWetter->parentWidget()->layout());
  zeile->insertWidget(zeile->indexOf(GbWWundZirk), GroupBox1, 1);
  GbWWundZirk->hide();
  Auswahl = Benannt(new QCheckBox(QtText(_("Auswahl Pufferspeicherentladung"))), "Auswahl");
  Auswahl->hide();
  fuegeParameterHinzu(Auswahl);

  // The store's texts are shown whole.
  m_speichergruppe = BauePufferspeichergruppe(Labelbreite);
  gbLaden1 = m_speichergruppe.Gruppe;
  lhersteller1 = m_speichergruppe.Hersteller;
  ltyp1 = m_speichergruppe.Typ;
  lbezeichner1 = m_speichergruppe.Bezeichner;
  lkennwerte1 = m_speichergruppe.Kennwerte;
  btnauswaehlen1 = m_speichergruppe.Auswaehlen;
  BtnParameter1 = m_speichergruppe.Parameter;
  GroupBox2 = NeueGruppe("GroupBox2", N_("ProzesswaErme"));
  auto* last = new QHBoxLayout(GroupBox2);
  BtnProzesswaerme = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnProzesswaerme");
  last->addWidget(BtnProzesswaerme);
  last->addStretch();
  auto* spalte = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  for (QWidget* gruppe : {static_cast<QWidget*>(gbLaden1), static_cast<QWidget*>(GroupBox2)})
    spalte->insertWidget(spalte->count() - 1, gruppe);
  GestalteKomponenten();
  QFont fett = gbLaden2->font();
  fett.setBold(true);
  gbLaden1->setFont(fett);

  connect(SPProzesswaerme, &QToolButton::clicked, this, [this] { SPWWVerbrauchClick(); });
  connect(btnauswaehlen1, &QPushButton::clicked, this, [this] { btnauswaehlen1Click(); });
  connect(BtnParameter1, &QPushButton::clicked, this, [this] { BtnParameter1Click(); });
  connect(BtnProzesswaerme, &QPushButton::clicked, this, [this] { BtnProzesswaermeClick(); });
}

TAbstractKomp* TSAPW_1DLG::pufferspeicher() const {
  if (TAbstractKomp* katalogspeicher = unterkomponente("Pufferspeicher")) return katalogspeicher;
  return unterkomponente("Speicher");
}

TAbstractKomp* TSAPW_1DLG::prozesswaerme() const { return unterkomponente("ProzesswaErme"); }

void TSAPW_1DLG::FormShow() {
  TStdanlageDlg::FormShow();
  GbWWundZirk->hide();
  SPProzesswaerme->setIcon(getProzesswaermeButton());
}

void TSAPW_1DLG::setdata() {
  TStdanlageDlg::setdata();
  zeigeSpeicherdaten();
}

void TSAPW_1DLG::zeigeSpeicherdaten() {
  TAbstractKomp* speicher = pufferspeicher();
  m_speicherkennung = speicher != nullptr ? *speicher->getKennungPtr() : TKomponentenKennung{};
  ZeigePufferspeicher(m_speichergruppe, m_speicherkennung);
}

void TSAPW_1DLG::SPWWVerbrauchClick() {
  TStdanlageDlg::SPWWVerbrauchClick();
  BtnProzesswaermeClick();
}

void TSAPW_1DLG::btnauswaehlen1Click() {
  TAbstractKomp* speicher = pufferspeicher();
  if (ErsetzeSpeicherAusBibliothek(*this, speicher, UnterOrdner().PufferspeicherOrdner, "") && m_komponente != nullptr)
    m_komponente->setzekomponenten();
  zeigeSpeicherdaten();
}

void TSAPW_1DLG::BtnParameter1Click() {
  if (TAbstractKomp* speicher = pufferspeicher()) zeigeKomponentendialog(speicher);
  zeigeSpeicherdaten();
}

void TSAPW_1DLG::BtnProzesswaermeClick() {
  if (TAbstractKomp* last = prozesswaerme()) zeigeKomponentendialog(last);
}

void ZeigeSAPW_1DLG(TAbstractKomp& anlage, int32_t& code, void*) { ZeigeAnlagendialog<TSAPW_1DLG>(anlage, code); }
