/*
 * Adds a buffer store's group to the process-heat dialog. Each route to the store, be it loading,
 * choosing from the library or its own dialog, ends in zeigeSpeicherdaten, which looks the store
 * up afresh and fills the labels. The public widget pointers are the same widgets that
 * m_speichergruppe holds.
 */
#include "plugins/plantlib/dlg/dlgsapw_1.h"

#include <QFont>
#include <QGroupBox>
#include <QPushButton>

#include "foundation/einstellungen/pfade.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/speicherwahl.h"

TSAPW_1DLG::TSAPW_1DLG(QWidget* eltern) : TProzesswaermeanlageDlg("ProzesswaErme", eltern) {
  setObjectName(QStringLiteral("TSAPW_1DLG"));
  setWindowTitle(QStringLiteral("SAPW_1DLG"));

  // The store's texts are shown whole.
  m_speichergruppe = BauePufferspeichergruppe(Labelbreite);
  gbLaden1 = m_speichergruppe.Gruppe;
  lhersteller1 = m_speichergruppe.Hersteller;
  ltyp1 = m_speichergruppe.Typ;
  lbezeichner1 = m_speichergruppe.Bezeichner;
  lkennwerte1 = m_speichergruppe.Kennwerte;
  btnauswaehlen1 = m_speichergruppe.Auswaehlen;
  BtnParameter1 = m_speichergruppe.Parameter;
  fuegeKomponenteHinzu(gbLaden1);
  // Takes the font of the base's second load group, so that both groups differ in nothing but the
  // bold weight.
  QFont fett = gbLaden2->font();
  fett.setBold(true);
  gbLaden1->setFont(fett);

  connect(btnauswaehlen1, &QPushButton::clicked, this, [this] { btnauswaehlen1Click(); });
  connect(BtnParameter1, &QPushButton::clicked, this, [this] { BtnParameter1Click(); });
}

TAbstractKomp* TSAPW_1DLG::pufferspeicher() const {
  // The two class groups are tried in this order; a system with neither gives nullptr.
  if (TAbstractKomp* katalogspeicher = unterkomponente("Pufferspeicher")) return katalogspeicher;
  return unterkomponente("Speicher");
}

void TSAPW_1DLG::setdata() {
  TProzesswaermeanlageDlg::setdata();
  zeigeSpeicherdaten();
}

void TSAPW_1DLG::zeigeSpeicherdaten() {
  TAbstractKomp* speicher = pufferspeicher();
  // An empty place shows a default identity, which also clears the texts of a store shown before.
  m_speicherkennung = speicher != nullptr ? *speicher->getKennungPtr() : TKomponentenKennung{};
  ZeigePufferspeicher(m_speichergruppe, m_speicherkennung);
}

void TSAPW_1DLG::btnauswaehlen1Click() {
  TAbstractKomp* speicher = pufferspeicher();
  // The system binds its components again only after a replacement took place. The texts are
  // renewed in either case, from a new lookup and not from `speicher`, which was fetched before
  // the exchange.
  if (ErsetzeSpeicherAusBibliothek(*this, speicher, UnterOrdner().PufferspeicherOrdner, "") && m_komponente != nullptr)
    m_komponente->setzekomponenten();
  zeigeSpeicherdaten();
}

void TSAPW_1DLG::BtnParameter1Click() {
  if (TAbstractKomp* speicher = pufferspeicher()) zeigeKomponentendialog(speicher);
  zeigeSpeicherdaten();
}

void ZeigeSAPW_1DLG(TAbstractKomp& anlage, int32_t& code, void*) { ZeigeAnlagendialog<TSAPW_1DLG>(anlage, code); }
