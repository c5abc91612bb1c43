/*
 * Edits a collector field that charges several consumers, using one editor panel for all of its
 * loadable connections. The constructor takes the base's pages apart and rebuilds them as that
 * panel, the connection pages and a new control page. m_anbindung names the connection in the
 * editor, and the overrides handed to the base resolve flows and exchanger through it, so it must
 * be set before base helpers run. Changing pages saves the editor into the old connection before
 * loading the next. Priorities live in the panels' tags and go to the parameter block whenever the
 * panels are ordered, not in getdata.
 */
#include "plugins/collectorlib/dlg/kollektorfeldsb1dlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"

namespace {

// Not a valid index: code that reaches into Anbindung[] with m_anbindung has to test for this
// value first or fall back to 0.
constexpr int32_t KeineAnbindung = -1;
// The marked priority panel.
const QString MarkiertFarbe = QStringLiteral("background-color: #00C000;");

// Takes the widget out of whichever layout below `layout` holds it, so that
// another layout can take it.
bool nimmAusLayout(QLayout& layout, QWidget* widget) {
  // Deleting the taken item frees the layout's entry, not the widget. The search descends into
  // nested layouts and returns at the first hit, so the index shift caused by takeAt does not
  // matter.
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() == widget) {
      delete layout.takeAt(i);
      return true;
    }
    if (item->layout() && nimmAusLayout(*item->layout(), widget)) return true;
  }
  return false;
}

// Moves the widget from its parent's layout to the end of `nach`.
void verschiebe(QWidget* widget, QBoxLayout& nach) {
  // A widget without a parent, such as Panel4 before its first move, has no layout to leave and is
  // simply added.
  if (QWidget* eltern = widget->parentWidget(); eltern && eltern->layout()) nimmAusLayout(*eltern->layout(), widget);
  nach.addWidget(widget);
}

}  // namespace

// The three "0" strings switch off the limits of the switching differences, and the final true
// makes choosing one kind of target temperature clear the edit of the other.
TKollektorfeldSB1Dlg::TKollektorfeldSB1Dlg(QWidget* eltern)
    : TKollektorfeldDlgBasis(eltern, {"TKollektorfeldSB1Dlg", "KollektorfeldSB1Dlg", "rgfestspez1", "rgfestspez2", "0",
                                      "0", "0", N_("Solltemperatur: "), N_("Speichertemperatur + "), "", true}) {

  // The connection editor: the loop flow, the switching differences and the
  // heat exchanger with its secondary side, taken from the base's pages.
  Panel4 = Benannt(new QWidget, "Panel4");
  auto* editor = new QVBoxLayout(Panel4);
  editor->setContentsMargins(0, 0, 0, 0);
  verschiebe(findChild<QGroupBox*>(QStringLiteral("GBVolumenstrom")), *editor);
  // removeTab does not delete the page, so it can be placed in the editor. This has to happen
  // while TSRegelung still points to the base's page, because the member is given the new control
  // page further down.
  PageControl1->removeTab(PageControl1->indexOf(TSRegelung));
  TSRegelung->setObjectName(QStringLiteral("Schaltdifferenzen"));
  editor->addWidget(TSRegelung);
  PageControl1->removeTab(PageControl1->indexOf(TSSpeicheranbindung));
  TSSpeicheranbindung->setObjectName(QStringLiteral("Anbindungsteil"));
  editor->addWidget(TSSpeicheranbindung);
  TSRegelung->show();  // hidden as pages of the tab widget
  TSSpeicheranbindung->show();
  chdrehzahlgeregelt = Benannt(new QCheckBox(QtText(_("drehzahlgeregelte Pumpe"))), "chdrehzahlgeregelt");
  m_sekraster->addWidget(chdrehzahlgeregelt, 1, 0, 1, 5);
  m_sekraster->addWidget(gbdrehzahlgeregelt, 2, 0, 1, 6);
  // Though hidden, the box still carries Drehzahlgeregelt: ladeAnbindung sets it, its state
  // enables the speed-control group, and speichereAnbindung reads it back.
  chdrehzahlgeregelt->hide();
  ZeigeNEdit(*nsminvol, false);
  BeiAenderung(chdrehzahlgeregelt, this, &TKollektorfeldSB1Dlg::chdrehzahlgeregeltClick);

  // The fittings belong to the loop: on the page "Kollektorkreis".
  auto* armaturen = new QWidget;
  auto* armaturenraster = new QGridLayout(armaturen);
  armaturenraster->setContentsMargins(0, 0, 0, 0);
  QLayout* alt = TSSpeicheranbindung->layout();
  int spalte = 0;
  for (QWidget* w : {static_cast<QWidget*>(narmaturen->ALabTxt()), static_cast<QWidget*>(narmaturen),
                     static_cast<QWidget*>(narmaturen->ALabEnht())}) {
    // The edit may lack a caption or unit label. The column advances just for widgets that exist,
    // so no gap appears and column 3 stays free for the stretch.
    if (w == nullptr) continue;
    nimmAusLayout(*alt, w);
    armaturenraster->addWidget(w, 0, spalte++);
  }
  armaturenraster->setColumnStretch(3, 1);
  fuegeParameterHinzu(armaturen);

  // One page per connection; the first three show the editor.
  for (size_t k = 0; k < AnzahlAnbindungen; ++k) {
    const std::string name = "TSAnbindung" + std::to_string(k + 1);
    TSAnbindung[k] = Benannt(new QWidget, name.c_str());
    // PageControl1Change casts the layout of a loadable connection's page to QBoxLayout, so these
    // pages must keep a box layout.
    new QVBoxLayout(TSAnbindung[k]);
    PageControl1->addTab(TSAnbindung[k], QString());
  }

  // Page "Regelung": energetic or priority control and the priority order.
  TSRegelung = Benannt(new QWidget, "TSRegelung");
  auto* regelung = new QVBoxLayout(TSRegelung);
  auto* regelpaar = new QButtonGroup(this);
  rbenergetischeRegelung = NeuerRadioknopf("rbenergetischeRegelung", N_("Energetische Regelung"), *regelpaar);
  regelung->addWidget(rbenergetischeRegelung);
  auto* energetisch = NeuesLabel(N_("Der Kollektorkreis wird mit der niedrigsten RuEcklauftemperatur betrieben"));
  energetisch->setWordWrap(true);
  energetisch->setIndent(20);
  regelung->addWidget(energetisch);
  RBprioritaetenregelung = NeuerRadioknopf("RBprioritaetenregelung", "", *regelpaar);
  auto* prioritaet = NeuesLabel(
      N_("Die einzelnen Anbindungen werden in der folgenden Reihenfolge vorrangig beladen"));
  prioritaet->setWordWrap(true);
  auto* prioritaetszeile = new QHBoxLayout;
  prioritaetszeile->addWidget(RBprioritaetenregelung);
  prioritaetszeile->addWidget(prioritaet, 1);
  regelung->addLayout(prioritaetszeile);
  gbprioritaet = NeueGruppe("gbprioritaet", "");
  auto* prioritaetsraster = new QGridLayout(gbprioritaet);
  m_panelreihe = new QVBoxLayout;
  for (int k = 0; k < 3; ++k) {
    const std::string nummer = std::to_string(k + 1);
    lPrioritaet[k] = Benannt(new QLabel(QString::fromStdString(nummer + ":")), ("lPrioritaet" + nummer).c_str());
    prioritaetsraster->addWidget(lPrioritaet[k], k, 0);
    Panel[k] = Benannt(new QPushButton, ("Panel" + nummer).c_str());
    Panel[k]->setMinimumWidth(240);
    // Starting tags 1 to 3 give the panels a defined order until setdata replaces them with the
    // stored priorities.
    SetzeTag(*Panel[k], k + 1);
    QPushButton* panel = Panel[k];
    connect(panel, &QPushButton::clicked, this, [this, panel] { Panel1Click(panel); });
  }
  prioritaetsraster->addLayout(m_panelreihe, 0, 1, 3, 1);
  SpinButton1 = Benannt(new QWidget, "SpinButton1");
  auto* spin = new QVBoxLayout(SpinButton1);
  spin->setContentsMargins(0, 0, 0, 0);
  SpinButton1Up = Benannt(new QToolButton, "SpinButton1Up");
  SpinButton1Up->setArrowType(Qt::UpArrow);
  SpinButton1Down = Benannt(new QToolButton, "SpinButton1Down");
  SpinButton1Down->setArrowType(Qt::DownArrow);
  spin->addWidget(SpinButton1Up);
  spin->addWidget(SpinButton1Down);
  prioritaetsraster->addWidget(SpinButton1, 0, 2, 3, 1, Qt::AlignVCenter);
  prioritaetsraster->setColumnStretch(3, 1);
  regelung->addWidget(gbprioritaet);
  regelung->addStretch(1);
  PageControl1->addTab(TSRegelung, QtText(_("Regelung")));
  ordnePanels();

  connect(SpinButton1Up, &QToolButton::clicked, this, &TKollektorfeldSB1Dlg::SpinButton1UpClick);
  connect(SpinButton1Down, &QToolButton::clicked, this, &TKollektorfeldSB1Dlg::SpinButton1DownClick);
  BeiAuswahl(rbenergetischeRegelung, this, &TKollektorfeldSB1Dlg::rbenergetischeRegelungClick);
  // Both buttons share one handler, which looks at the state of RBprioritaetenregelung and not at
  // the sender.
  BeiAuswahl(RBprioritaetenregelung, this, &TKollektorfeldSB1Dlg::rbenergetischeRegelungClick);
  // Connected after the tabs have been removed and added, so the rebuilding above does not run the
  // page handler.
  connect(PageControl1, &QTabWidget::currentChanged, this, &TKollektorfeldSB1Dlg::PageControl1Change);
  FormCreate();
}

// The editor panel belongs to the page it was last shown on; one never shown
// belongs to no widget.
TKollektorfeldSB1Dlg::~TKollektorfeldSB1Dlg() {
  if (Panel4->parentWidget() == nullptr) delete Panel4;
}

// Also throws when no component is bound, since the cast of a null pointer gives null. Code that
// can run before binding therefore tests Komponente() first, as FormShow, PageControl1Change and
// ordnePanels do.
TKollektorfelderSB1& TKollektorfeldSB1Dlg::feld() const {
  auto* f = dynamic_cast<TKollektorfelderSB1*>(Komponente());
  if (f == nullptr) throw std::logic_error("TKollektorfeldSB1Dlg: die Komponente ist kein Kollektorfeld SB1");
  return *f;
}

TKollektorfeldSBParameter& TKollektorfeldSB1Dlg::parameter() const { return feld().Parameter(); }
TAbstractKomp* TKollektorfeldSB1Dlg::kollektorkreis() const { return feld().Kollektorkreis(); }
// Without a connection in the editor this falls back to the first one, as volumenstrom and
// proFlaeche do, so the base gets a valid index in that state too.
TAbstractKomp* TKollektorfeldSB1Dlg::waermetauscher() const {
  return feld().Waermetauscher(m_anbindung == KeineAnbindung ? 0 : static_cast<size_t>(m_anbindung));
}

TFeldbezug<double> TKollektorfeldSB1Dlg::volumenstrom(bool sekundaer) const {
  TAnbindung& a = parameter().Anbindung[m_anbindung == KeineAnbindung ? 0 : m_anbindung];
  return sekundaer ? QUEL_FELDBEZUG(a.SekVolumenstrom) : QUEL_FELDBEZUG(a.Volumenstrom);
}

uint8_t& TKollektorfeldSB1Dlg::proFlaeche(bool sekundaer) const {
  TAnbindung& a = parameter().Anbindung[m_anbindung == KeineAnbindung ? 0 : m_anbindung];
  return sekundaer ? a.SekVolumenstromSpezifisch : a.VolumenstromSpezifisch;
}

void TKollektorfeldSB1Dlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  // Forgets the connection of an earlier showing, so that setdata picks the first present one
  // again.
  m_anbindung = KeineAnbindung;
  bereiteAnzeigeVor(feld().Kollektorflaeche());
  TParameterDlggross::FormShow();
  PageControl1->setCurrentWidget(TSKollektorkreis);
}

void TKollektorfeldSB1Dlg::setdata() {
  TKollektorfeldSBParameter& p = parameter();
  // The count is an integer in the block but the edit works on a double, hence the local copy;
  // getdata rounds it back.
  double armaturen = p.AnzahlArmaturen;
  setNeditData(*narmaturen, QUEL_FELDBEZUG(armaturen), 1, 0, 0);
  setzeMedium(QUEL_FELDBEZUG(p.Glykolanteil));
  for (size_t k = 0; k < AnzahlAnbindungen; ++k) {
    const int seite = PageControl1->indexOf(TSAnbindung[k]);
    PageControl1->setTabText(seite, QtText(Uebersetze(p.Anbindung[k].Name.str())));
    PageControl1->setTabVisible(seite, p.Anbindung[k].Vorhanden != 0);
  }

  // One consumer needs no control: it is charged whenever it can be.
  const int32_t n = feld().AnzahlVorhanden();
  // This changes the stored block, not just the display: a stored priority control becomes
  // energetic control as soon as a single connection is present.
  if (n == 1) {
    p.EnergetischeRegelung = 1;
    p.Prioritaetenregelung = 0;
  }
  PageControl1->setTabVisible(PageControl1->indexOf(TSRegelung), n != 1);
  // Priority control wins if both flags are set; if neither is, the buttons keep their state.
  if (p.Prioritaetenregelung)
    RBprioritaetenregelung->setChecked(true);
  else if (p.EnergetischeRegelung)
    rbenergetischeRegelung->setChecked(true);
  // Called directly because setChecked sends no signal when the button already has that state, and
  // the group's visibility must still be right.
  rbenergetischeRegelungClick();
  // A panel per present connection; the places "1:" to "n:" beside them.
  for (size_t k = 0; k < 3; ++k) {
    Panel[k]->setText(QtText(Uebersetze(p.Anbindung[k].Name.str())));
    // The tags must be loaded before ordnePanels below, which writes them back as priorities;
    // otherwise older tags would overwrite the stored order.
    SetzeTag(*Panel[k], p.Anbindung[k].Prioritaet);
    Panel[k]->setVisible(p.Anbindung[k].Vorhanden != 0);
    // The numbers count places, not connections: with connections 1 and 3 present and n = 2, their
    // panels stand beside "1:" and "2:".
    lPrioritaet[k]->setVisible(static_cast<int32_t>(k) < n);
  }
  ordnePanels();

  // The editor keeps the connection it shows; at first the first present one.
  if (m_anbindung == KeineAnbindung)
    for (int32_t k = 0; k < static_cast<int32_t>(AnzahlLadbareAnbindungen) && m_anbindung == KeineAnbindung; ++k)
      if (p.Anbindung[k].Vorhanden) m_anbindung = k;
  // Loaded even while no connection page is open, because getdata writes the editor back into this
  // connection.
  if (m_anbindung != KeineAnbindung) ladeAnbindung(m_anbindung);
  UebersetzeEinheitenlabels(*this);
}

void TKollektorfeldSB1Dlg::getdata() {
  TKollektorfeldSBParameter& p = parameter();
  if (m_anbindung != KeineAnbindung) {
    speichereAnbindung(m_anbindung);  // with the fluid and the fittings
  } else {
    getNeditData(*nprozglyk, QUEL_FELDBEZUG(p.Glykolanteil), 1, 0, 0);
    double armaturen = p.AnzahlArmaturen;
    getNeditData(*narmaturen, QUEL_FELDBEZUG(armaturen), 1, 0, 0);
    p.AnzahlArmaturen = static_cast<int32_t>(std::lround(armaturen));
  }
  p.EnergetischeRegelung = rbenergetischeRegelung->isChecked() ? 1 : 0;
  p.Prioritaetenregelung = RBprioritaetenregelung->isChecked() ? 1 : 0;
}

// The exchanger box follows the option of the connection shown (the one of
// connection 1 would lock the pool's exchanger behind a store without one).
void TKollektorfeldSB1Dlg::ladeAnbindung(int32_t i) {
  // Must come first: the exchanger, flow and per-area flag that the base helpers below work on are
  // looked up through m_anbindung.
  m_anbindung = i;
  TAnbindung& a = parameter().Anbindung[i];
  kopiereWTKennung();
  zeigeWTLabels();
  const bool mitWT = a.MitWT != 0;
  // SetzeWTOption stores the option and setzeWTOption applies it, so the order matters. The value
  // passed in by the opener is replaced here.
  SetzeWTOption(feld().WTOption(static_cast<size_t>(i)));
  setzeWTOption(mitWT);
  gbLaden1->setVisible(mitWT);
  CBmitWT->setVisible(mitWT);
  GroupBox1->setVisible(mitWT);
  setzeVolumenstrom(false);
  setzeVolumenstrom(true);
  setNeditData(*nsminvol, QUEL_FELDBEZUG(a.MinVolumen), 1, 0, 0);
  setNeditData(*nsmaxvol, QUEL_FELDBEZUG(a.MaxVolumen), 1, 0, 0);
  setzeZiel(QUEL_FELDBEZUG(a.TZiel), a.ZielAbsolut == 1, 0.0, 0.0);
  chdrehzahlgeregelt->setChecked(a.Drehzahlgeregelt != 0);
  chdrehzahlgeregeltClick();  // also when the box kept its state
  setzeSchaltdifferenzen(QUEL_FELDBEZUG(a.DTEin), QUEL_FELDBEZUG(a.DTAus), a.AusSpreizung != 0);
}

// `i` must equal m_anbindung: holeVolumenstroeme finds the flows through m_anbindung, while the
// other values go to Anbindung[i].
void TKollektorfeldSB1Dlg::speichereAnbindung(int32_t i) {
  TKollektorfeldSBParameter& p = parameter();
  TAnbindung& a = p.Anbindung[i];
  holeVolumenstroeme(QUEL_FELDBEZUG(p.Glykolanteil), QUEL_FELDBEZUG(p.AnzahlArmaturen));
  getNeditData(*nsminvol, QUEL_FELDBEZUG(a.MinVolumen), 1, 0, 0);
  getNeditData(*nsmaxvol, QUEL_FELDBEZUG(a.MaxVolumen), 1, 0, 0);
  holeZiel(QUEL_FELDBEZUG(a.TZiel), a.ZielAbsolut);
  a.Drehzahlgeregelt = chdrehzahlgeregelt->isChecked() ? 1 : 0;
  holeSchaltdifferenzen(QUEL_FELDBEZUG(a.DTEin), QUEL_FELDBEZUG(a.DTAus), a.AusSpreizung);
}

// Leaving a connection's page saves it; showing one of the first three
// loads it into the editor, which moves onto that page.
void TKollektorfeldSB1Dlg::PageControl1Change() {
  if (Komponente() == nullptr) return;
  QWidget* seite = PageControl1->currentWidget();
  for (int32_t k = 0; k < static_cast<int32_t>(AnzahlLadbareAnbindungen); ++k) {
    if (seite != TSAnbindung[k]) continue;
    // Saving has to precede ladeAnbindung, which overwrites both the edits and m_anbindung. Going
    // from connection 1 to 2, m_anbindung is 0 and k is 1: 0 is saved, then 1 is loaded.
    if (m_anbindung != KeineAnbindung && m_anbindung != k) speichereAnbindung(m_anbindung);
    ladeAnbindung(k);
    verschiebe(Panel4, *static_cast<QBoxLayout*>(seite->layout()));
    // Qt hides a widget when its parent changes, so the panel is shown again after the move.
    Panel4->show();
    return;
  }
  // Pages without the editor end up here. m_anbindung is kept, so a later getdata still writes to
  // the same connection.
  if (m_anbindung != KeineAnbindung) speichereAnbindung(m_anbindung);
}

void TKollektorfeldSB1Dlg::chdrehzahlgeregeltClick() { aktiviereDrehzahlgruppe(chdrehzahlgeregelt->isChecked()); }

void TKollektorfeldSB1Dlg::rbenergetischeRegelungClick() {
  gbprioritaet->setVisible(RBprioritaetenregelung->isChecked());
}

void TKollektorfeldSB1Dlg::Panel1Click(QPushButton* panel) {
  m_markiert = panel;
  for (QPushButton* p : Panel) p->setStyleSheet(p == panel ? MarkiertFarbe : QString());
}

void TKollektorfeldSB1Dlg::SpinButton1UpClick() { verschiebePanel(-1); }
void TKollektorfeldSB1Dlg::SpinButton1DownClick() { verschiebePanel(1); }

void TKollektorfeldSB1Dlg::verschiebePanel(int32_t schritt) {
  if (m_markiert == nullptr) {
    MeldungsDialog(_("Bitte ein Panel markieren"), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  // The mark survives setdata, which may have hidden the panel in the meantime.
  if (m_markiert->isHidden()) return;
  // The shown panel next in that direction: a connection that is not
  // present keeps its place and is passed over.
  const int32_t tag = Tag(*m_markiert);
  QPushButton* nachbar = nullptr;
  for (QPushButton* anderes : Panel) {
    const int32_t t = Tag(*anderes);
    // The product is positive just for tags lying in the wanted direction. With tags 1, 2, 3, the
    // second panel hidden and the third moved up, (1 - 3) * -1 = 2 qualifies the first; the swap
    // gives 3, 2, 1.
    if (anderes == m_markiert || anderes->isHidden() || (t - tag) * schritt <= 0) continue;
    if (nachbar == nullptr || std::abs(t - tag) < std::abs(Tag(*nachbar) - tag)) nachbar = anderes;
  }
  // The panel is already first or last among the shown ones.
  if (nachbar == nullptr) return;
  SetzeTag(*m_markiert, Tag(*nachbar));
  SetzeTag(*nachbar, tag);
  ordnePanels();
}

void TKollektorfeldSB1Dlg::ordnePanels() {
  std::array<QPushButton*, 3> reihe{Panel[0], Panel[1], Panel[2]};
  // A stable sort keeps panels with equal tags in the order of their numbers.
  std::stable_sort(reihe.begin(), reihe.end(), [](QPushButton* a, QPushButton* b) { return Tag(*a) < Tag(*b); });
  for (QPushButton* p : reihe) {
    // Removing and appending each panel in sorted order leaves the layout in that order.
    m_panelreihe->removeWidget(p);
    m_panelreihe->addWidget(p);
  }
  if (Komponente() == nullptr) return;
  // Indexed by panel, not by place: Panel[k] stands for connection k wherever it is shown. The
  // tags come from 1 to 3 or from stored priorities, so they fit in uint8_t.
  for (size_t k = 0; k < 3; ++k) parameter().Anbindung[k].Prioritaet = static_cast<uint8_t>(Tag(*Panel[k]));
}

void ZeigeKollektorfeldSB1Dlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TKollektorfeldSB1Dlg dialog;
  if (daten != nullptr) dialog.SetzeWTOption(*static_cast<const int32_t*>(daten));
  // Binding comes before showing, since FormShow without a component skips the preparation of this
  // dialog's own data.
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
