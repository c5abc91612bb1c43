/*
 * Builds and serves the controls that the buffer-store dialogs share. The constructor builds the
 * groups and pages, styles them and connects the handlers last; setdata then fills the controls
 * from the system's parameter block, and getdata writes back only the priority byte. The buttons
 * for heat demand, heating circuit, store and station look their component up anew on each click
 * and do nothing when it is missing. Whatever may exchange the store is followed by
 * zeigeSpeicherdaten, so the texts match the store now in place.
 */
#include "plugins/plantlib/dlg/pufferanlagedlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/dlg/bildknopf.h"
#include "plugins/plantlib/dlg/speichergruppe.h"
#include "plugins/plantlib/dlg/speicherwahl.h"

namespace {

// The ways of preparing hot water.
constexpr const char* WWBereitungen[] = {N_("WW-Speicher mit ext. WaErmetauscher"),
                                         N_("WW-Speicher mit int. WaErmetauscher"),
                                         N_("uEber ext. WaErmetauscher im DurchflusZ")};

// The items keep the order of the list, and handlers rely on the index: cbwwbereitungChange takes
// item 0 as the one that is built.
QComboBox* auswahlbox(const char* name, std::span<const char* const> eintraege) {
  auto* box = Benannt(new QComboBox, name);
  for (const char* eintrag : eintraege) box->addItem(QtText(_(eintrag)));
  return box;
}

}  // namespace

// The order of the build steps is the order on screen: the store's group stands above the
// station's, and the connection page comes before the control page. gestalte follows once the
// controls exist, as it styles what is already there.
TPufferanlageDlg::TPufferanlageDlg(QWidget* eltern) : TStdanlageDlg(eltern) {
  baueHeizung();
  baueSpeicher();
  baueWWBereitung();
  m_anbindung = BaueRuecklaufanbindung(*PageControl1);
  TS_Verschaltung = m_anbindung.Seite;
  cbhtanbindung = m_anbindung.HT;
  cbntanbindung = m_anbindung.NT;
  cbwwanbindung = m_anbindung.WW;
  baueRegelung();
  gestalte();

  connect(SPHeizbedarf, &QToolButton::clicked, this, [this] { SPHeizbedarfClick(); });
  connect(SPHeizung, &QToolButton::clicked, this, [this] { SPHeizungClick(); });
  // The lambdas call the handlers by name at click time, so overrides of the virtual ones, such as
  // btnauswaehlen1Click, take effect although the connection is made here.
  connect(btnauswaehlen1, &QPushButton::clicked, this, [this] { btnauswaehlen1Click(); });
  connect(BtnParameter1, &QPushButton::clicked, this, [this] { BtnParameter1Click(); });
  connect(Btnwwbereitung, &QPushButton::clicked, this, [this] { BtnwwbereitungClick(); });
  // Only what the planner chooses counts; setdata's items raise nothing.
  connect(cbwwbereitung, &QComboBox::activated, this, [this] { cbwwbereitungChange(); });
  connect(cbhtanbindung, &QComboBox::activated, this, [this] { cbhtanbindungChange(); });
  connect(cbntanbindung, &QComboBox::activated, this, [this] { cbntanbindungChange(); });
  connect(cbwwanbindung, &QComboBox::activated, this, [this] { cbwwanbindungChange(); });
}

void TPufferanlageDlg::baueHeizung() {
  GbHeizung = NeueGruppe("GbHeizung", N_("HeizwaErmebedarf und Heizkreise"));
  auto* zeile = new QHBoxLayout(GbHeizung);
  SPHeizbedarf = NeuerBildknopf("SPHeizbedarf", N_("HeizwaErmebedarf"));
  SPHeizung = NeuerBildknopf("SPHeizung", N_("Heizkreis"));
  zeile->addWidget(SPHeizbedarf);
  zeile->addWidget(SPHeizung);
  zeile->addStretch();
  fuegeParameterHinzu(GbHeizung);
}

void TPufferanlageDlg::baueSpeicher() {
  const TPufferspeichergruppe g = BauePufferspeichergruppe(Labelbreite);
  // The group is kept as a whole for ZeigePufferspeicher, and its pointers are copied to the
  // members below; both name the same widgets.
  m_speichergruppe = g;
  gbLaden1 = g.Gruppe;
  lhersteller1 = g.Hersteller;
  ltyp1 = g.Typ;
  lbezeichner1 = g.Bezeichner;
  lkennwerte1 = g.Kennwerte;
  btnauswaehlen1 = g.Auswaehlen;
  BtnParameter1 = g.Parameter;
  fuegeKomponenteHinzu(gbLaden1);
}

void TPufferanlageDlg::baueWWBereitung() {
  GroupBox3 = NeueGruppe("GroupBox3", N_("Frischwasserstation"));
  auto* zeile = new QHBoxLayout(GroupBox3);
  cbwwbereitung = auswahlbox("cbwwbereitung", WWBereitungen);
  // Only the parameter button beside it is shown.
  cbwwbereitung->hide();
  Btnwwbereitung = Benannt(new QPushButton(QtText(_("Parameter"))), "Btnwwbereitung");
  zeile->addWidget(cbwwbereitung);
  zeile->addWidget(Btnwwbereitung);
  zeile->addStretch();
  fuegeKomponenteHinzu(GroupBox3);
}

void TPufferanlageDlg::baueRegelung() {
  TS_Regelung = Benannt(new QWidget, "TS_Regelung");
  auto* spalte = new QVBoxLayout(TS_Regelung);
  CBWWVorrang = Benannt(new QCheckBox(QtText(_("Warmwasser- Vorrangschaltung"))), "CBWWVorrang");
  spalte->addWidget(CBWWVorrang);
  spalte->addStretch();
  PageControl1->addTab(TS_Regelung, QtText(_("Regelung")));
}

void TPufferanlageDlg::gestalte() {
  GestalteKomponenten();
  // Starting from the font of the base's gbLaden2 keeps family and size alike; only the weight is
  // set.
  QFont fett = gbLaden2->font();
  fett.setBold(true);
  gbLaden1->setFont(fett);
}

// Inserts before the layout's last item, so successive calls stack downwards. Nothing is styled
// here: a constructor that adds groups calls gestalte afterwards.
void TPufferanlageDlg::fuegeKomponenteHinzu(QWidget* gruppe) {
  auto* spalte = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  spalte->insertWidget(spalte->count() - 1, gruppe);
}

// These lookups name a class group and give nullptr when nothing fills it. The store's and the
// station's are virtual, so a derived dialog can point the same handlers at another component.
TAbstractKomp* TPufferanlageDlg::pufferspeicher() const { return unterkomponente("Speicher"); }
TAbstractKomp* TPufferanlageDlg::heizwaerme() const { return unterkomponente("Heizwaerme"); }
TAbstractKomp* TPufferanlageDlg::heizkreis() const { return unterkomponente("Heizkreis"); }
TAbstractKomp* TPufferanlageDlg::wwbereitung() const { return unterkomponente("trinkwasserstation"); }

// The span is a view of the system's own bytes, not a copy: what getdata writes is in the system
// at once. Without a system it is empty, and the size checks of the callers then skip each access.
std::span<uint8_t> TPufferanlageDlg::parameterblock() const {
  TStdSA* anlage = Anlage();
  return anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{};
}

void TPufferanlageDlg::FormShow() {
  TStdanlageDlg::FormShow();
  VerbergeSeite(*PageControl1, *TS_Verschaltung);
  SPHeizbedarf->setIcon(getHeizwaermeButton());
  SPHeizung->setIcon(getHeizkreisButton());
}

void TPufferanlageDlg::setdata() {
  TStdanlageDlg::setdata();
  const std::span<uint8_t> block = parameterblock();
  ZeigeRuecklaufanbindung(m_anbindung, block);
  // Byte 36 needs a block of at least 37 bytes; with a shorter one the box keeps its state.
  if (block.size() > OffsetWWVorrang) CBWWVorrang->setChecked(block[OffsetWWVorrang] != 0);
  zeigeSpeicherdaten();
}

void TPufferanlageDlg::getdata() {
  TStdanlageDlg::getdata();
  const std::span<uint8_t> block = parameterblock();
  // The box shows only true or false: a stored byte it shows unchanged stays.
  if (block.size() > OffsetWWVorrang) {
    uint8_t& vorrang = block[OffsetWWVorrang];
    // A stored 2 with the box checked stays 2 and becomes 0 when unchecked; a stored 0 becomes 1
    // when checked.
    if ((vorrang != 0) != CBWWVorrang->isChecked()) vorrang = CBWWVorrang->isChecked() ? 1 : 0;
  }
}

void TPufferanlageDlg::zeigeSpeicherdaten() {
  TAbstractKomp* speicher = pufferspeicher();
  // Without a store a default identity takes over, so the texts of the previous store don't
  // linger.
  m_speicherkennung = speicher != nullptr ? *speicher->getKennungPtr() : TKomponentenKennung{};
  ZeigePufferspeicher(m_speichergruppe, m_speicherkennung);
}

void TPufferanlageDlg::SPWWVerbrauchClick() {
  // The entries go into the system before the consumer is shown.
  getdata();
  zeigeKomponenteImBaum("Warmwasserverbraucher");
}

void TPufferanlageDlg::SPHeizbedarfClick() {
  if (TAbstractKomp* k = heizwaerme()) zeigeKomponentendialog(k);
}

void TPufferanlageDlg::SPHeizungClick() {
  if (TAbstractKomp* k = heizkreis()) zeigeKomponentendialog(k);
}

void TPufferanlageDlg::btnauswaehlen1Click() {
  TAbstractKomp* speicher = pufferspeicher();
  if (speicher == nullptr) return;
  // The chosen file may replace the store, so the local pointer must not be used after this call;
  // zeigeSpeicherdaten fetches the store again.
  ErsetzeSpeicherAusBibliothek(*this, speicher, UnterOrdner().PufferspeicherOrdner, speicherfilter(*speicher));
  zeigeSpeicherdaten();
}

void TPufferanlageDlg::BtnParameter1Click() {
  TAbstractKomp* speicher = pufferspeicher();
  if (speicher == nullptr) return;
  zeigeKomponentendialog(speicher);
  // Needed even if the planner only looked at parameters, as that dialog can exchange the store
  // too.
  zeigeSpeicherdaten();
}

void TPufferanlageDlg::BtnwwbereitungClick() {
  if (TAbstractKomp* k = wwbereitung()) zeigeKomponentendialog(k);
}

void TPufferanlageDlg::cbwwbereitungChange() {
  if (cbwwbereitung->currentIndex() == 0) return;
  // The message takes the chosen item's text, so it has to come before the reset.
  NochNichtImplementiert(StdText(cbwwbereitung->currentText()));
  // Setting the index in code doesn't raise activated, so the handler isn't entered again.
  cbwwbereitung->setCurrentIndex(0);
}

// With the fixed code 1 for HT, choosing item 2 brings the message and puts the box back on 1;
// choosing 1 passes silently.
void TPufferanlageDlg::cbhtanbindungChange() { BleibeBeiAnbindung(*cbhtanbindung, FesteHTAnbindung); }
void TPufferanlageDlg::cbntanbindungChange() { BleibeBeiAnbindung(*cbntanbindung, FesteNTAnbindung); }
void TPufferanlageDlg::cbwwanbindungChange() { BleibeBeiAnbindung(*cbwwanbindung, FesteWWAnbindung); }
