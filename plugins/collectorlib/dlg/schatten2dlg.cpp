/*
 * Lets the user enter, for one obstacle of a shading component, twelve monthly shares and keeps
 * them as whole per cent. The constructor builds one checked edit per month; showing the window
 * runs FormShow, which loads the edits from the obstacle at m_platz, and BtnOKClick checks and
 * stores them. The component and the place therefore have to be set before the dialog is shown.
 * Loading and storing are both skipped when the component is not a TVerschattung or the place lies
 * outside 1 to MaxHindernisse.
 */
#include "plugins/collectorlib/dlg/schatten2dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/solarbasis/hindernis.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

struct TMonatsfeld {
  const char* Name;
  const char* Beschriftung;
};
constexpr TMonatsfeld Monatsfelder[12] = {
    {"njan", N_("Januar: ")}, {"nfeb", N_("Februar: ")},  {"nmae", N_("MaErz: ")},     {"napr", N_("April: ")},
    {"nmai", N_("Mai: ")},    {"njun", N_("Juni: ")},     {"njul", N_("Juli: ")},      {"naug", N_("August: ")},
    {"nsep", N_("September: ")}, {"nokt", N_("Oktober: ")}, {"nnov", N_("November: ")}, {"ndez", N_("Dezember: ")},
};
// A share of the light, 0 to 1, shown in per cent; beyond is refused.
constexpr TWertebereich Anteil{TWertebereichArt::positiv, TWertebereichArt::zero, TWertebereichArt::strengePruefung};

}  // namespace

TSchatten2Dlg::TSchatten2Dlg(QWidget* eltern) : TDlgklein1(eltern) {
  setObjectName(QStringLiteral("TSchatten2Dlg"));
  setWindowTitle(QtText(_("Jahreszeitliche Verschattung")));
  auto* titel = new QLabel(QtText(_("Verschattung uEber das Jahr verteilt: ")), this);
  Inhalt->addWidget(titel);
  auto* flaeche = new QWidget(this);
  auto* raster = new QGridLayout(flaeche);
  Inhalt->addWidget(flaeche);
  Inhalt->addStretch(1);
  for (size_t m = 0; m < Monate.size(); ++m) {
    TNEdit* edit = NEditZeile(*raster, {Monatsfelder[m].Name, Monatsfelder[m].Beschriftung, TFormelstring::Prozent, "0",
                                        "1", Anteil},
                              Einheiten2);
    connect(edit, &TNEdit::editingFinished, this, [this] { PruefeNEdits(); });
    Monate[m] = edit;
  }
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  resize(340, 420);
  FormCreate();
}

// Null for a component of another type as well as for none, so callers test the result before use.
TVerschattung* TSchatten2Dlg::verschattung() const { return dynamic_cast<TVerschattung*>(Komponente()); }

void TSchatten2Dlg::showEvent(QShowEvent* ereignis) {
  TDlgklein1::showEvent(ereignis);
  FormShow();
}

void TSchatten2Dlg::FormShow() {
  TNubForm::FormShow();
  TVerschattung* v = verschattung();
  if (v == nullptr || m_platz < 1 || m_platz > MaxHindernisse) return;
  const TVerschattungsobjekt& objekt = v->Parameter().Objekte[m_platz - 1];
  // The block holds whole per cent, the edits a share: 35 is loaded as 0.35.
  for (size_t m = 0; m < Monate.size(); ++m) Monate[m]->SetWert(objekt.Monatsverschattung[m] / 100.0);
}

void TSchatten2Dlg::BtnOKClick() {
  // A refused field ends the method before the first month is written, so the block never gets
  // half of the entries.
  if (!PruefeNEdits()) return;
  TVerschattung* v = verschattung();
  if (v != nullptr && m_platz >= 1 && m_platz <= MaxHindernisse) {
    TVerschattungsobjekt& objekt = v->Parameter().Objekte[m_platz - 1];
    // Rounding is needed before the cast, which cuts off decimals: 0.29 * 100 gives 28.999...,
    // which would be stored as 28 instead of 29.
    for (size_t m = 0; m < Monate.size(); ++m)
      objekt.Monatsverschattung[m] = static_cast<uint16_t>(std::nearbyint(Monate[m]->GetWert() * 100.0));
  }
  done(DialogOK);
}
