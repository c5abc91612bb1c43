/*
 * Builds and runs the dialog for a system's hot-water store and provides the tank and heat-demand
 * helpers that the derived dialogs reuse. Those dialogs name their own component places and
 * parameter offset through Speicherplatz and Vorrangbyte, and the shared code works through these
 * two. Tanks are looked up with platz, which gives nullptr for an unbound dialog or an empty
 * place. The priority travels as one raw byte of the system's parameter block, read by setdata and
 * written back by getdata.
 */
#include "plugins/plantlib/dlg/dlgsatypa.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstddef>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/dlg/speicherwahl.h"
#include "plugins/plantlib/satypa.h"

namespace {

// The longest filter text the systems collect [characters].
constexpr int32_t FilterLaenge = 255;
constexpr int KnopfbildGroesse = 48;  // [pixels], as the weather's and the draw's buttons

}  // namespace

// The openers bind the system only after construction, so nothing here may depend on its class;
// FormShow settles the caption later. Derived constructors rely on the priority box and the store
// group existing already.
TSATypADlg::TSATypADlg(QWidget* eltern) : TStdanlageDlg(eltern) {
  setObjectName(QStringLiteral("TSATypADlg"));
  resize(659, 444);

  CBWWVorrang = Benannt(new QCheckBox(QtText(_("Warmwasser- Vorrangschaltung"))), "CBWWVorrang");
  fuegeParameterHinzu(CBWWVorrang);
  // An explicit hide keeps the box invisible when the dialog opens, until baueRegelungsseite shows
  // it.
  CBWWVorrang->hide();

  Speichertitel = _("Bivalenter Warmwasserspeicher");
  m_speichergruppe = baueSpeichergruppe(Speichertitel, "gbLaden1", 1, "btnauswaehlen1", "BtnParameter1");
  gbLaden1 = m_speichergruppe.Gruppe;
  lhersteller1 = m_speichergruppe.Hersteller;
  ltyp1 = m_speichergruppe.Typ;
  lbezeichner1 = m_speichergruppe.Bezeichner;
  lkennwerte1 = m_speichergruppe.Kennwerte;
  btnauswaehlen1 = m_speichergruppe.Auswaehlen;
  BtnParameter1 = m_speichergruppe.Parameter;
  gestalteSpeichergruppen();

  // The method is virtual and called at click time, so a derived dialog's override runs although
  // the connection is made here.
  connect(btnauswaehlen1, &QPushButton::clicked, this, [this] { btnauswaehlen1Click(); });
  connect(BtnParameter1, &QPushButton::clicked, this, [this] { BtnParameter1Click(); });
}

TSATypADlg::TSpeichergruppe TSATypADlg::baueSpeichergruppe(const std::string& titel, const char* name, int nummer,
                                                          const char* auswaehlen, const char* parameter) {
  TSpeichergruppe g = NeueKomponentengruppe(titel, name, nummer, auswaehlen, parameter, Labelbreite);
  // Below the boiler and the groups before it, above the space that stays free.
  auto* spalte = static_cast<QVBoxLayout*>(TabKomponenten->layout());
  // The free space is the column's last item, so count() - 1 lands just above it: with three items
  // the index is 2. Groups therefore stand in the order they were built.
  spalte->insertWidget(spalte->count() - 1, g.Gruppe);
  m_tankgruppen.push_back(g.Gruppe);
  return g;
}

TSATypADlg::THeizwaermegruppe TSATypADlg::baueHeizwaermegruppe(const char* name) {
  THeizwaermegruppe g;
  g.Gruppe = Benannt(new QGroupBox(QtText(_("HeizwaErmebedarf"))), name);
  auto* zeile = new QHBoxLayout(g.Gruppe);
  g.Knopf = Benannt(new QToolButton, "SPHeizung");
  g.Knopf->setToolTip(QtText(_("HeizwaErmebedarf")));
  g.Knopf->setIconSize(QSize(KnopfbildGroesse, KnopfbildGroesse));
  g.Knopf->setMinimumSize(KnopfbildGroesse + 8, KnopfbildGroesse + 8);
  zeile->addWidget(g.Knopf);
  zeile->addStretch();
  fuegeParameterHinzu(g.Gruppe);
  return g;
}

QWidget* TSATypADlg::baueRegelungsseite(const char* name) {
  auto* seite = Benannt(new QWidget, name);
  auto* spalte = new QVBoxLayout(seite);
  // A widget has one parent, so this moves the box off the first page; setdata and getdata go on
  // using the same box.
  spalte->addWidget(CBWWVorrang);
  spalte->addStretch();
  CBWWVorrang->show();
  PageControl1->addTab(seite, QtText(_("Regelung")));
  return seite;
}

void TSATypADlg::zeigeHeizwaerme(size_t platzIndex) {
  // Stores the entries first, so the system already holds them while the component's dialog is
  // open. This happens even when the place is empty and no dialog follows.
  getdata();
  if (TAbstractKomp* waerme = platz(platzIndex)) zeigeKomponentendialog(waerme);
}

// May run repeatedly: each call covers the groups collected in m_tankgruppen so far. The styling
// comes first, because the bold font is derived from the font gbLaden2 has afterwards.
void TSATypADlg::gestalteSpeichergruppen() {
  GestalteKomponenten();
  QFont fett = gbLaden2->font();
  fett.setBold(true);
  for (QGroupBox* gruppe : m_tankgruppen) gruppe->setFont(fett);
}

void TSATypADlg::zeigeSpeicher(const TSpeichergruppe& g, TAbstractKomp* tank, TKomponentenKennung& kopie) const {
  // An empty place resets the copy to a default identity, so no texts of an earlier tank linger.
  kopie = tank != nullptr ? *tank->getKennungPtr() : TKomponentenKennung{};
  ZeigeKomponententexte(g, &kopie, [this](const std::string& text, const QLabel& label) { return kuerze(text, label); });
  g.Kennwerte->setVisible(tank == nullptr);
}

TSATypADlg::TSpeichergruppe TSATypADlg::bauePuffergruppe() {
  TSpeichergruppe g = baueSpeichergruppe(_("Heizungspufferspeicher"), "GroupBox3", 3, "Button2", "Button1");
  g.Kennwerte->hide();
  return g;
}

void TSATypADlg::zeigePuffertexte(const TSpeichergruppe& g, TAbstractKomp* puffer, TKomponentenKennung& kopie) const {
  zeigeSpeicher(g, puffer, kopie);
  // zeigeSpeicher makes this label visible when the tank is missing, so it has to be hidden again
  // after each call, not just once at building.
  g.Kennwerte->hide();
}

void TSATypADlg::bearbeitePuffer(const TSpeichergruppe& g, TAbstractKomp* puffer, TKomponentenKennung& kopie) {
  if (puffer == nullptr) return;
  zeigeKomponentendialog(puffer);
  zeigePuffertexte(g, puffer, kopie);
}

std::string TSATypADlg::kuerze(const std::string& text, const QLabel&) const {
  return Utf8ErsteZeichen(text, Textlaenge);
}

// The null check also protects m_komponente: a tank obtained from platz exists only when a system
// is bound.
void TSATypADlg::waehleSpeicherAus(TAbstractKomp* tank, const std::string& unterordner) {
  if (tank == nullptr) return;
  std::string filter;
  m_komponente->sammleFirmenkennungen(filter, FilterLaenge);
  waehleSpeicherAus(tank, unterordner, filter);
}

void TSATypADlg::waehleSpeicherMitFilterAus(TAbstractKomp* tank, const std::string& unterordner) {
  if (tank == nullptr) return;
  std::string firma, auswahl;
  tank->getFirmenkennungFilter(firma);
  bool flag = false;
  tank->getAnzeigename(flag, auswahl, FilterLaenge);
  waehleSpeicherAus(tank, unterordner, firma + auswahl);
}

// The system binds its components again only after a real replacement. The tank pointer may be
// outdated afterwards, so callers look the tank up again before showing its texts.
void TSATypADlg::waehleSpeicherAus(TAbstractKomp* tank, const std::string& unterordner, const std::string& filter) {
  if (ErsetzeSpeicherAusBibliothek(*this, tank, unterordner, filter)) m_komponente->setzekomponenten();
}

// The list keeps ownership; the result is only borrowed. With four places, index 4 gives nullptr,
// as does an existing place that holds no component.
TAbstractKomp* TSATypADlg::platz(size_t index) const {
  if (m_komponente == nullptr) return nullptr;
  TKomponentenListe& plaetze = m_komponente->getUnterkomponenten();
  return plaetze.size() > index ? plaetze[index].get() : nullptr;
}

size_t TSATypADlg::Speicherplatz() const { return PlatzSpeicher; }
size_t TSATypADlg::Vorrangbyte() const { return offsetof(TSAtypAdata, WWVorrang); }

// Without a bound system the class name stays empty and matches neither name, so the answer is
// false.
bool TSATypADlg::istDurchlauf() const {
  std::string klasse;
  if (m_komponente != nullptr) m_komponente->getKlassenname(klasse);
  return GleichOhneGross(klasse, KlasseDurchlauf) || GleichOhneGross(klasse, KlasseDurchlaufOW);
}

TAbstractKomp* TSATypADlg::speicher() const { return platz(Speicherplatz()); }

void TSATypADlg::FormShow() {
  gbLaden1->setTitle(QtText(istDurchlauf() ? _("Speicher") : Speichertitel));
  TStdanlageDlg::FormShow();
  zeigeSpeicher();
}

void TSATypADlg::zeigeSpeicher() { zeigeSpeicher(m_speichergruppe, speicher(), m_speicherkennung); }

void TSATypADlg::setdata() {
  TStdanlageDlg::setdata();
  TStdSA* anlage = Anlage();
  const std::span<uint8_t> parameter = anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{};
  // The size check covers both an unbound system, whose span is empty, and a block too short to
  // hold the byte; the box then keeps its state.
  if (parameter.size() > Vorrangbyte()) CBWWVorrang->setChecked(parameter[Vorrangbyte()] != 0);
}

void TSATypADlg::getdata() {
  TStdanlageDlg::getdata();
  TStdSA* anlage = Anlage();
  const std::span<uint8_t> parameter = anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{};
  // The box shows only true or false: a stored byte it shows unchanged stays.
  if (parameter.size() > Vorrangbyte()) {
    uint8_t& vorrang = parameter[Vorrangbyte()];
    // A stored 2 shows as checked and remains 2 while the box stays checked; unchecking writes 0,
    // and checking a stored 0 writes 1.
    if ((vorrang != 0) != CBWWVorrang->isChecked()) vorrang = CBWWVorrang->isChecked() ? 1 : 0;
  }
}

void TSATypADlg::btnauswaehlen1Click() {
  waehleSpeicherAus(speicher(), istDurchlauf() ? UnterOrdner().MonoSpeicherOrdner : UnterOrdner().BivSpeicherOrdner);
  zeigeSpeicher();
}

void TSATypADlg::BtnParameter1Click() {
  TAbstractKomp* s = speicher();
  if (s == nullptr) return;
  zeigeKomponentendialog(s);
  zeigeSpeicher();
}

void ZeigeSATypADlg(TAbstractKomp& anlage, int32_t& code, void*) { ZeigeAnlagendialog<TSATypADlg>(anlage, code); }
