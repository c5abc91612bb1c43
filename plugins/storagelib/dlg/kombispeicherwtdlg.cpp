/*
 * Adds the hot-water exchanger's kA, zone boundaries and kA shares to the shared combination-tank
 * dialog and moves them between the edits and the tank's block. One table describes the edits; the
 * constructor registers it, lays the edits out and connects them. setdata lets the base fill its
 * controls first, while getdata stores the exchanger's values before the base's. The handlers run
 * when an edit is left or a radio button is clicked and correct the dependent edit, never the
 * block itself.
 */
#include "plugins/storagelib/dlg/kombispeicherwtdlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstddef>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/kombidlgwerte.h"
#include "plugins/storagelib/kombidaten.h"

namespace {

constexpr TWertebereich PositivOderNull = StandardWertebereich;

using F = TFormelstring;
using W = TKombiWTParameter;
using P = TKombiParameter;
// The exchanger's kA fields lie in the common part at the block's start.
static_assert(offsetof(W, Kombi) == 0);

// The first two rows name members of the common part P, the others members of the whole block W.
// One table can be bound to a single block for both only because P lies at offset 0 of W. The
// names in the first column are the ones Feld looks up.
const TNFeld WTFelder[] = {
    {"nKokafest", N_("kA:"), F::spez_Verluste, "0", "0", PositivOderNull, QUEL_FELD(P, KoKAfest)},
    {"nKokaspez", N_("kA:"), F::spez_VerlusteProVolumen, "0", "0", PositivOderNull, QUEL_FELD(P, Kokaspez)},
    {"NHKOZ12", N_("Grenze Zone 1/2:"), F::Prozent, "0", "1", PositivOderNull, QUEL_FELD(W, HKoZ12)},
    {"NHKoZ23", N_("Grenze Zone 2/3:"), F::Prozent, "0", "1", PositivOderNull, QUEL_FELD(W, HKoZ23)},
    {"NProzKokAZ1", N_("kA-Anteil Zone 1:"), F::Prozent, "0", "1", PositivOderNull, QUEL_FELD(W, ProzKokAZ1)},
    {"NProzKokAZ2", N_("kA-Anteil Zone 2:"), F::Prozent, "0", "1", PositivOderNull, QUEL_FELD(W, ProzKokAZ2)},
    {"NProzKokAZ3", N_("kA-Anteil Zone 3:"), F::Prozent, "0", "1", PositivOderNull, QUEL_FELD(W, ProzKokAZ3)},
};

}  // namespace

TKombiSpeicherWTDlg::TKombiSpeicherWTDlg(QWidget* eltern) : TStdKombiSpeicherDlg(eltern) {
  setObjectName(QStringLiteral("TKombiSpeicherWTDlg"));
  m_wtfelder = std::make_unique<TNFelder>(WTFelder, &Einheiten2);
  // Has to precede kaPaar and the Feld calls below, since Feld finds the edits of registered
  // tables only.
  registriere(*m_wtfelder);

  gbWarmwasserWT = NeueGruppe("gbWarmwasserWT", N_("WaErmetauscher Warmwasserbereitung"));
  auto* nebeneinander = new QHBoxLayout(gbWarmwasserWT);
  auto* edits = new QGridLayout;
  // Also sets rbfestwtKombi and rbspezwtKombi, which setdata, getdata and nKokafestExit use
  // without a null check.
  QButtonGroup* paar =
      kaPaar(*edits, {"rbfestwtKombi", "rbspezwtKombi", "nKokafest", "nKokaspez"}, rbfestwtKombi, rbspezwtKombi);
  // kaPaar has filled rows 0 and 1. The five edits take rows 2 to 6, each across three columns,
  // and the empty row 7 receives the stretch, which keeps them at the top.
  int zeile = 2;
  for (const char* name : {"NHKOZ12", "NHKoZ23", "NProzKokAZ1", "NProzKokAZ2", "NProzKokAZ3"})
    edits->addWidget(Zeile(Feld(name)), zeile++, 0, 1, 3);
  edits->setRowStretch(zeile, 1);
  nebeneinander->addLayout(edits);
  ImageZonen = Bild("ImageZonen", Zonenbild);
  nebeneinander->addWidget(ImageZonen, 1);
  Tauscherspalte->addWidget(gbWarmwasserWT);
  Tauscherspalte->addStretch(1);
  Feld("NProzKokAZ2")->setEnabled(false);

  // buttonClicked reports clicks only, not setChecked, so filling the dialog does not start the kA
  // comparison.
  connect(paar, &QButtonGroup::buttonClicked, this, &TKombiSpeicherWTDlg::nKokafestExit);
  for (const char* name : {"nKokafest", "nKokaspez"})
    connect(Feld(name), &TAdvNEdit::OnExit, this, &TKombiSpeicherWTDlg::nKokafestExit);
  // The share of zone 2 is refreshed on entering as well as on leaving the edits of zones 1 and 3.
  for (const char* name : {"NProzKokAZ1", "NProzKokAZ3"}) {
    connect(Feld(name), &TAdvNEdit::OnEnter, this, &TKombiSpeicherWTDlg::NProzKokAZ3Change);
    connect(Feld(name), &TAdvNEdit::OnExit, this, &TKombiSpeicherWTDlg::NProzKokAZ3Change);
  }
  connect(Feld("NHKoZ23"), &TAdvNEdit::OnExit, this, &TKombiSpeicherWTDlg::NHKoZ23Change);
  connect(Feld("NHKOZ12"), &TAdvNEdit::OnExit, this, &TKombiSpeicherWTDlg::NHKOZ12Change);
}

TKombiSpeicherWTDlg::~TKombiSpeicherWTDlg() = default;

TKombiWTParameter& TKombiSpeicherWTDlg::block() const { return ParameterAls<TKombiWTParameter>(); }

void TKombiSpeicherWTDlg::setdata() {
  TStdKombiSpeicherDlg::setdata();
  const TKombiWTParameter& p = block();
  m_wtfelder->Fuelle(p);
  // Any value other than 0 counts as specific. The edits are enabled here by hand because
  // setChecked does not reach nKokafestExit, which otherwise does it through kaAbgleich.
  const bool spezifisch = p.Kombi.KokAspezifisch != 0;
  (spezifisch ? rbspezwtKombi : rbfestwtKombi)->setChecked(true);
  Feld("nKokafest")->setEnabled(!spezifisch);
  Feld("nKokaspez")->setEnabled(spezifisch);
}

void TKombiSpeicherWTDlg::getdata() {
  TKombiWTParameter& p = block();
  try {
    // An unreadable text ends the transfer here, before the kA mode and the base's values are
    // stored.
    m_wtfelder->Uebernimm(p);
  } catch (const Enub_StrToFloatError&) {
    return;  // a text that is no number: the check before OK names it
  }
  p.Kombi.KokAspezifisch = rbfestwtKombi->isChecked() ? 0 : 1;
  TStdKombiSpeicherDlg::getdata();
}

// Serves the two radio buttons and both kA edits. The checked button decides which value leads,
// not the control that raised the signal.
void TKombiSpeicherWTDlg::nKokafestExit() {
  kaAbgleich(*Feld("nKokafest"), *Feld("nKokaspez"), rbfestwtKombi->isChecked());
}

// Does nothing unless both shares are readable, so a half-typed number leaves the share of zone 2
// standing.
void TKombiSpeicherWTDlg::NProzKokAZ3Change() {
  double z1 = 0, z3 = 0;
  if (Wert(*Feld("NProzKokAZ1"), z1) && Wert(*Feld("NProzKokAZ3"), z3))
    Feld("NProzKokAZ2")->SetWert(MittlererAnteil(z1, z3));
}

// The upper boundary was moved and pulls the lower one down with it: with 1/2 at 0.4 and 2/3 set
// to 0.3, both end at 0.3. Equal boundaries are allowed and leave zone 2 without height.
void TKombiSpeicherWTDlg::NHKoZ23Change() {
  double z12 = 0, z23 = 0;
  if (Wert(*Feld("NHKOZ12"), z12) && Wert(*Feld("NHKoZ23"), z23) && z12 > z23) Feld("NHKOZ12")->SetWert(z23);
}

// The mirror case, where the lower boundary pushes the upper one up: with 2/3 at 0.6 and 1/2 set
// to 0.7, both end at 0.7.
void TKombiSpeicherWTDlg::NHKOZ12Change() {
  double z12 = 0, z23 = 0;
  if (Wert(*Feld("NHKOZ12"), z12) && Wert(*Feld("NHKoZ23"), z23) && z23 < z12) Feld("NHKoZ23")->SetWert(z12);
}

// When no window is possible the function returns before any widget is created.
void ZeigeKombiSpeicherWTDlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TKombiSpeicherWTDlg dialog;
  ZeigeImModus(dialog, komponente, code, daten, komponente.getKennungPtr()->Dateiname.str());
}
