/*
 * Shows the apartments of a distribution group as a list and lets the user add, remove and edit
 * them. The buttons work directly on the group, and fuelleListe() then rebuilds the list from it,
 * so the group stays the one source of the data. Each entry carries the place number of its
 * apartment, which links a row to the component. The flag m_geschlossen keeps the window open
 * until BtnOKClick() has run.
 */
#include "plugins/presetlib/dlg/wwetagegruppedlg.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/presetlib/wwetagegruppe.h"

namespace {

// The callers mark the text with N_() for the translation; the lookup itself happens here.
QPushButton* listenknopf(const char* name, const char* text) {
  return Benannt(new QPushButton(QtText(_(text))), name);
}

}  // namespace

T_DLG_WUES_TWW_Etagen::T_DLG_WUES_TWW_Etagen(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("T_DLG_WUES_TWW_Etagen"));
  setWindowTitle(QtText(_("dlg_WUES_TWW_Etagen")));
  // Qt honours the removal of single title bar buttons together with CustomizeWindowHint, hence
  // both changes in one call.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
  Label2->hide();
  Edit1->hide();

  GroupBoxName = NeueGruppe("GroupBoxName", N_("Bezeichnung der Trinkwasserverteilung"));
  AdvEdit1 = Benannt(new QLineEdit, "AdvEdit1");
  AdvEdit1->setMaxLength(255);
  (new QHBoxLayout(GroupBoxName))->addWidget(AdvEdit1);
  fuegeParameterHinzu(GroupBoxName);

  GroupBoxStationen = NeueGruppe("GroupBoxStationen", N_("WohnungsuEbergabestationen"));
  auto* zeile = new QHBoxLayout(GroupBoxStationen);
  ListBoxTwwWUEStationen = Benannt(new QListWidget, "ListBoxTwwWUEStationen");
  zeile->addWidget(ListBoxTwwWUEStationen, 1);
  auto* knoepfe = new QVBoxLayout;
  ButtonWaermeUbergabeStHinzu = listenknopf("ButtonWaermeUbergabeStHinzu", N_("hinzufuEgen"));
  ButtonWaermeuebergabeStWeg = listenknopf("ButtonWaermeuebergabeStWeg", N_("entfernen"));
  ButtonBearbeiten = listenknopf("ButtonBearbeiten", N_("bearbeiten"));
  for (QPushButton* k : {ButtonWaermeUbergabeStHinzu, ButtonWaermeuebergabeStWeg, ButtonBearbeiten})
    knoepfe->addWidget(k);
  knoepfe->addStretch();
  zeile->addLayout(knoepfe);
  fuegeParameterHinzu(GroupBoxStationen);
  // Shown once the dialog knows its group.
  ButtonWaermeUbergabeStHinzu->hide();
  ButtonWaermeuebergabeStWeg->hide();

  connect(ButtonWaermeUbergabeStHinzu, &QPushButton::clicked, this, [this] { ButtonWaermeUbergabeStHinzuClick(); });
  connect(ButtonWaermeuebergabeStWeg, &QPushButton::clicked, this, [this] { ButtonWaermeuebergabeStWegClick(); });
  connect(ButtonBearbeiten, &QPushButton::clicked, this, [this] { ButtonBearbeitenClick(); });
  // A double click takes the same path as the edit button, including its check of the selection.
  connect(ListBoxTwwWUEStationen, &QListWidget::itemDoubleClicked, this, [this] { ButtonBearbeitenClick(); });
  BtnOK->setText(QtText(_("&SchliesZen")));
  BtnSchliessen->hide();
  Btnspeichern->hide();
  FormCreate();
}

// Null without a component and also for one of another type, so the callers test the result before
// using it.
TWW_EtagenWUES* T_DLG_WUES_TWW_Etagen::gruppe() const { return dynamic_cast<TWW_EtagenWUES*>(Komponente()); }

void T_DLG_WUES_TWW_Etagen::FormShow() {
  TParameterDlggross::FormShow();
  BtnAbbruch->hide();
  // Locks the window again, in case the same dialog is shown a second time after it was closed.
  m_geschlossen = false;
  fuelleListe();
  ButtonWaermeUbergabeStHinzu->show();
  ButtonWaermeuebergabeStWeg->show();
  // The tab is found through its page, so its position does not matter.
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("UEbergabestation")));
}

void T_DLG_WUES_TWW_Etagen::setdata() {
  if (Komponente() == nullptr) return;
  AdvEdit1->setText(QtText(Uebersetze(Komponente()->getKennungPtr()->Name.str())));
}

void T_DLG_WUES_TWW_Etagen::getdata() {
  TWW_EtagenWUES* g = gruppe();
  if (g == nullptr) return;
  uint8_t& bestaetigt = g->Parameter().Bestaetigt;
  // A toggle, not a setter: 0 becomes 1 and any other value becomes 0. Two calls in a row cancel
  // each other (0, 1, 0), so an extra call of getdata() changes the result.
  bestaetigt = bestaetigt == 0 ? 1 : 0;
  g->getKennungPtr()->Name = Utf8ErsteZeichen(StdText(AdvEdit1->text()), 255);
}

// Both ways out of the dialog, closeEvent() and reject(), test the flag set here. The redraw comes
// last, after the inherited OK handling, and is left out without a group.
void T_DLG_WUES_TWW_Etagen::BtnOKClick(int32_t knopf) {
  TParameterDlggross::BtnOKClick(knopf);
  m_geschlossen = true;
  if (TWW_EtagenWUES* g = gruppe()) g->ZeichnungAktualisieren();
}

// The list changes are already in the component, so a cancel is treated like OK.
void T_DLG_WUES_TWW_Etagen::BtnAbbruchClick() { BtnOKClick(); }

void T_DLG_WUES_TWW_Etagen::closeEvent(QCloseEvent* ereignis) {
  // An ignored close event leaves the window open, for instance when the window system asks it to
  // close.
  if (!m_geschlossen) ereignis->ignore();
  else TParameterDlggross::closeEvent(ereignis);
}

// QDialog sends Escape through reject() and not through closeEvent(), so the lock is needed here
// as well.
void T_DLG_WUES_TWW_Etagen::reject() {
  if (m_geschlossen) TParameterDlggross::reject();
}

void T_DLG_WUES_TWW_Etagen::fuelleListe() {
  ListBoxTwwWUEStationen->clear();
  TWW_EtagenWUES* g = gruppe();
  if (g == nullptr) return;
  // Places can have gaps, so a row number is not a place number. With places 0 and 2 in use, rows
  // 0 and 1 carry 0 and 2 in their UserRole data.
  for (size_t p = 0; p < MaxEtagen; ++p) {
    TAbstractKomp* etage = g->Etage(p);
    if (etage == nullptr) continue;
    auto* eintrag = new QListWidgetItem(QtText(Etagenbezeichnung(*etage)), ListBoxTwwWUEStationen);
    eintrag->setData(Qt::UserRole, static_cast<int>(p));
  }
  if (ListBoxTwwWUEStationen->count() > 0) ListBoxTwwWUEStationen->setCurrentRow(0);
}

// An entry can be current without being selected, so both are asked for.
int32_t T_DLG_WUES_TWW_Etagen::gewaehlterPlatz() const {
  const QListWidgetItem* eintrag = ListBoxTwwWUEStationen->currentItem();
  return eintrag != nullptr && eintrag->isSelected() ? eintrag->data(Qt::UserRole).toInt() : -1;
}

void T_DLG_WUES_TWW_Etagen::ButtonWaermeUbergabeStHinzuClick() {
  TWW_EtagenWUES* g = gruppe();
  if (g == nullptr) return;
  const int32_t platz = g->fuegeEtageHinzu();
  // A negative place means that nothing was added; list and selection then stay as they are.
  if (platz < 0) return;
  fuelleListe();
  // fuelleListe() has selected the first row; the search by place number moves the selection to
  // the new apartment.
  for (int zeile = 0; zeile < ListBoxTwwWUEStationen->count(); ++zeile)
    if (ListBoxTwwWUEStationen->item(zeile)->data(Qt::UserRole).toInt() == platz)
      ListBoxTwwWUEStationen->setCurrentRow(zeile);
}

void T_DLG_WUES_TWW_Etagen::ButtonWaermeuebergabeStWegClick() {
  TWW_EtagenWUES* g = gruppe();
  const int32_t platz = gewaehlterPlatz();
  if (g == nullptr || platz < 0) return;
  g->entferneEtage(platz);
  // The rebuilt list selects its first row again, so repeated clicks remove one apartment after
  // another from the top.
  fuelleListe();
}

void T_DLG_WUES_TWW_Etagen::ButtonBearbeitenClick() {
  TWW_EtagenWUES* g = gruppe();
  const int32_t platz = gewaehlterPlatz();
  // An empty list ends here too, since gewaehlterPlatz() then returns -1.
  if (g == nullptr || platz < 0) {
    MeldungsDialog(_("Bitte stellen Sie sicher, dass eine Trinkwarmwasserstation vorhanden ist. Gegebenenfalls "
                     "fuEgen Sie eine Neue hinzu."),
                   mtWarning, mbOKOnly, 0, mbOK);
    return;
  }
  TAbstractKomp* etage = g->Etage(static_cast<size_t>(platz));
  zeigeKomponentendialog(etage);
  // Rebuilt because the edit may have changed the apartment's caption; the selection returns to
  // the first row.
  fuelleListe();
}

// `code` is passed to the check, to the binding and finally takes the dialog's result; without a
// possible window nothing is built.
void ZeigeDLG_WUES_TWW_Etagen(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  T_DLG_WUES_TWW_Etagen dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
