/*
 * Adapts the type-A dialog to systems with a combined store by adding a heating group and a
 * control page and by telling the base where the store and the priority byte lie. One class serves
 * two parameter layouts, told apart by block size alone.
 */
#include "plugins/plantlib/dlg/dlgsakombi.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/dlg/speicherwahl.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/sakombiow.h"

// Vorrangbyte relies on these constants, so a changed structure stops the build instead of
// shifting the byte unnoticed.
static_assert(sizeof(TSAKombidata) == TSAKombiDlg::BlockKombi);
static_assert(offsetof(TSAKombidata, WWVorrang) == TSAKombiDlg::VorrangKombi);
static_assert(sizeof(TSAKombiOWdata) == TSAKombiDlg::BlockKombiSolarkreis);
static_assert(offsetof(TSAKombiOWdata, WWVorrang) == TSAKombiDlg::VorrangKombiSolarkreis);

TSAKombiDlg::TSAKombiDlg(QWidget* eltern) : TSATypADlg(eltern) {
  setObjectName(QStringLiteral("TSAKombiDlg"));
  setWindowTitle(QStringLiteral("SAKombiDlg"));
  Speichertitel = _("Kombispeicher");
  lkennwerte1->hide();

  const THeizwaermegruppe heizung = baueHeizwaermegruppe("gbHeizung");
  gbHeizung = heizung.Gruppe;
  SPHeizung = heizung.Knopf;
  TabSheet3 = baueRegelungsseite("TabSheet3");
  gestalteSpeichergruppen();

  connect(SPHeizung, &QToolButton::clicked, this, [this] { SPHeizungClick(); });
}

size_t TSAKombiDlg::Speicherplatz() const { return KombiPlatzSpeicher; }

size_t TSAKombiDlg::Vorrangbyte() const {
  TStdSA* anlage = Anlage();
  const size_t groesse = anlage != nullptr ? anlage->Parameterbytes().size() : 0;
  if (groesse == BlockKombi) return VorrangKombi;
  if (groesse == BlockKombiSolarkreis) return VorrangKombiSolarkreis;
  // An unknown layout yields the block's size, one past its last byte and so no valid index;
  // without a system that is 0.
  return groesse;
}

std::string TSAKombiDlg::kuerze(const std::string& text, const QLabel&) const {
  return KuerzePfad(text, Textlaenge, true);
}

void TSAKombiDlg::zeigeSpeicher() {
  TSATypADlg::zeigeSpeicher();
  lkennwerte1->hide();
  // Both ends of the maker range are locked: a store marked within it can be neither exchanged nor
  // edited. A missing component counts as mark 0.
  const uint8_t marke = m_komponente != nullptr ? m_komponente->getKennungPtr()->Markierung : 0;
  const bool waehlbar = marke < ErsteHerstellermarke || marke > LetzteHerstellermarke;
  btnauswaehlen1->setEnabled(waehlbar);
  BtnParameter1->setEnabled(waehlbar);
}

void TSAKombiDlg::FormShow() {
  TSATypADlg::FormShow();
  SPHeizung->setIcon(getHeizwaermeButton());
}

void TSAKombiDlg::btnauswaehlen1Click() {
  TAbstractKomp* s = speicher();
  if (s == nullptr) return;
  waehleSpeicherAus(s, UnterOrdner().KombispeicherOrdner, SpeicherOptionsfilter(*s));
  // Runs whatever the selection returned, so the group and both buttons follow the store's present
  // mark.
  zeigeSpeicher();
}

void TSAKombiDlg::SPHeizungClick() { zeigeHeizwaerme(KombiPlatzHeizwaerme); }

void ZeigeSAKombiDlg(TAbstractKomp& anlage, int32_t& code, void*) { ZeigeAnlagendialog<TSAKombiDlg>(anlage, code); }
