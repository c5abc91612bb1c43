/*
 * Puts the inner tank's edits on the exchanger page of the shared dialog and moves their values
 * between the edits and the tank's parameter block. The constructor builds and connects the
 * controls; setdata fills them after the base has filled its own, and getdata stores them before
 * the base stores its own. In between, the handlers only adjust other edits, so that zone
 * boundaries, zone shares and the volume stay consistent. The specific volume is shown on two
 * pages, in nVolTankSpez and in the base's NVolumenspez_proz, and is copied in both directions.
 */
#include "plugins/storagelib/dlg/kombispeichertankdlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstddef>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/kombidlgwerte.h"
#include "plugins/storagelib/kombidaten.h"
#include "plugins/storagelib/speichertankgrenzen.h"

TKombiSpeicherTankDlg::TKombiSpeicherTankDlg(QWidget* eltern) : TStdKombiSpeicherDlg(eltern) {
  setObjectName(QStringLiteral("TKombiSpeicherTankDlg"));
  // The table must be registered before Feld is asked for one of its names: Feld searches
  // registered tables and answers nullptr for an unknown name, which the calls below would
  // dereference.
  m_tankfelder = std::make_unique<TNFelder>(KombiInnentankfelder(), &Einheiten2);
  registriere(*m_tankfelder);
  PageControl1->setTabText(PageControl1->indexOf(TSWT), QtText(_("WT / Tank")));
  Feld("NVolumenspez_proz")->SetAAMaximum(MaxSpezifischesVolumen);
  PanZirkulation->hide();

  gbInnentank = NeueGruppe("gbInnentank", N_("innerer WW-Tank"));
  auto* nebeneinander = new QHBoxLayout(gbInnentank);
  auto* edits = new QVBoxLayout;
  for (const TNFeld& f : KombiInnentankfelder()) edits->addWidget(Zeile(Feld(f.Name)));
  edits->addStretch(1);
  nebeneinander->addLayout(edits);
  ImageInnentank = Bild("ImageInnentank", Innentankbild);
  nebeneinander->addWidget(ImageInnentank, 1);
  Tauscherspalte->addWidget(gbInnentank);
  Tauscherspalte->addStretch(1);
  // The share of zone 2 is computed by NProzVolZ3Exit, so the user cannot type into it.
  Feld("NProzVolZ2")->setEnabled(false);

  // The page is recognised by its widget and not by its index, so the order of the tabs may
  // change.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int seite) {
    if (PageControl1->widget(seite) == TSWT) TSWTEnter();
  });
  // textEdited fires for typing only, not for text set by the program, so the copy made by
  // TSWTEnter does not start a copy back.
  connect(&Feld("nVolTankSpez")->Edit(), &QLineEdit::textEdited, this, &TKombiSpeicherTankDlg::nVolTankSpezChange);
  connect(Feld("NHKOZ12"), &TAdvNEdit::OnExit, this, &TKombiSpeicherTankDlg::NHKOZ12Exit);
  connect(Feld("NHKoZ23"), &TAdvNEdit::OnExit, this, &TKombiSpeicherTankDlg::NHKoZ23Exit);
  for (const char* name : {"NProzVolZ1", "NProzVolZ3"})
    connect(Feld(name), &TAdvNEdit::OnExit, this, &TKombiSpeicherTankDlg::NProzVolZ3Exit);
}

TKombiSpeicherTankDlg::~TKombiSpeicherTankDlg() = default;

TKombiTankParameter& TKombiSpeicherTankDlg::tank() const { return ParameterAls<TKombiTankParameter>(); }

void TKombiSpeicherTankDlg::setdata() {
  TStdKombiSpeicherDlg::setdata();
  m_tankfelder->Fuelle(tank());
  // Needs the base's radio buttons and NVolumenspez_proz already filled. It is called here as well
  // because currentChanged does not fire when the page is already the current one.
  TSWTEnter();
}

void TKombiSpeicherTankDlg::getdata() {
  try {
    // The own fields go first: if one of them is unreadable, the base's getdata is not reached.
    m_tankfelder->Uebernimm(tank());
  } catch (const Enub_StrToFloatError&) {
    return;  // a text that is no number: the check before OK names it
  }
  TStdKombiSpeicherDlg::getdata();
}

// Shows the volume edit that fits the chosen volume mode and refreshes the specific one from the
// base's edit, which may have changed on its own page. An unreadable text there leaves
// nVolTankSpez as it was.
void TKombiSpeicherTankDlg::TSWTEnter() {
  Feld("nVolTankfest")->setVisible(rbfest->isChecked());
  Feld("nVolTankSpez")->setVisible(rbspezifisch->isChecked());
  double anteil = 0;
  if (Wert(*Feld("NVolumenspez_proz"), anteil)) Feld("nVolTankSpez")->SetWert(anteil);
}

void TKombiSpeicherTankDlg::nVolTankSpezChange() {
  double anteil = 0;
  if (Wert(*Feld("nVolTankSpez"), anteil)) Feld("NVolumenspez_proz")->SetWert(anteil);
}

// The boundary just left by the user stays and the other one gives way, here the upper, in
// NHKoZ23Exit the lower. The other edit is written only when its value really changes.
void TKombiSpeicherTankDlg::NHKOZ12Exit() {
  double z12 = 0, z23 = 0;
  if (!Wert(*Feld("NHKOZ12"), z12) || !Wert(*Feld("NHKoZ23"), z23)) return;
  const double neu = InnentankOberGrenze(z12, z23);
  if (neu != z23) Feld("NHKoZ23")->SetWert(neu);
}

void TKombiSpeicherTankDlg::NHKoZ23Exit() {
  double z12 = 0, z23 = 0;
  if (!Wert(*Feld("NHKOZ12"), z12) || !Wert(*Feld("NHKoZ23"), z23)) return;
  const double neu = InnentankUnterGrenze(z12, z23);
  if (neu != z12) Feld("NHKOZ12")->SetWert(neu);
}

void TKombiSpeicherTankDlg::NProzVolZ3Exit() {
  double z1 = 0, z3 = 0;
  if (Wert(*Feld("NProzVolZ1"), z1) && Wert(*Feld("NProzVolZ3"), z3))
    Feld("NProzVolZ2")->SetWert(MittlererAnteil(z1, z3));
}

// The dialog lives on the stack, so it is destroyed with its edits and tables when this function
// returns.
void ZeigeKombiSpeicherTankDlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TKombiSpeicherTankDlg dialog;
  ZeigeImModus(dialog, komponente, code, daten, komponente.getKennungPtr()->Dateiname.str());
}
