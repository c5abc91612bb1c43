/*
 * Asks for the name of a new variant and for one of five ways to create it. Initialisiere stores
 * the caller's wishes and showEvent carries them to the controls, so it must be called before the
 * dialog is shown. On OK the name is tested against the project folder before the dialog closes.
 * Name() and Auswahl() then read the controls, not the stored fields.
 */
#include "app/fenster/projektdialoge/dlgvariantenname.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "app/fenster/knopfleiste.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

struct TWeg {
  const char* Name;
  const char* Text;
};
// The position in this table is the number of the way: the index in m_wege, the id in the button
// group, the value of Vorauswahl and the result of Auswahl(). Reordering the rows would change
// what callers get.
constexpr TWeg Wege[5] = {
    {"RB_Default", N_("Immer die Default-Anlage verwenden")},
    {"RB_Duplicate", N_("Die bestehende Variante duplizieren")},
    {"RB_NeueAuswahl", N_("Die Auswahl einer neuen Anlagenhydraulik")},
    {"RB_NeueAuswahlWerteUebernehmen", N_("Die Auswahl einer neuen Anlagenhydraulik mit WertuEbernahme")},
    {"RB_Assistent", N_("Den Assistenten oEffnen")},
};

}  // namespace

TDlgVariantenname::TDlgVariantenname(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DlgVariantenname");
  setWindowTitle(QtText(_("Variantenbezeichnung")));
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(new QLabel(QtText(_("Bezeichnung der Variante:")), this));
  m_name = new QLineEdit(this);
  m_name->setObjectName("EVariantenname");
  spalte->addWidget(m_name);
  spalte->addSpacing(8);
  spalte->addWidget(new QLabel(QtText(_("Sie haben verschiedene MoEglichkeiten , eine neue Variante anzulegen")), this));
  auto* gruppe = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    m_wege[i] = new QRadioButton(QtText(_(Wege[i].Text)), this);
    m_wege[i]->setObjectName(Wege[i].Name);
    gruppe->addButton(m_wege[i], i);
    spalte->addWidget(m_wege[i]);
  }
  spalte->addStretch();

  const auto knoepfe =
      BaueKnopfleiste(*this, *spalte, {{"Button1", QtText(_("&OK"))}, {"Button2", QtText(_("&Abbrechen"))}});
  connect(knoepfe[0], &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(knoepfe[1], &QPushButton::clicked, this, &QDialog::reject);
  resize(480, 240);
  FormCreate();
}

void TDlgVariantenname::Initialisiere(uint8_t vorauswahl, const std::string& variantenname, bool mitWertuebernahme,
                                      bool mitDuplikat) {
  Vorauswahl = vorauswahl;
  Variantenname = variantenname;
  MitWertuebernahme = mitWertuebernahme;
  MitDuplikat = mitDuplikat;
}

void TDlgVariantenname::showEvent(QShowEvent* ereignis) {
  m_name->setText(QtText(Variantenname));
  // The bound guards the array: a value of 5 or more checks no button, and on a first showing
  // Auswahl() then starts at 0. Hiding a button does not uncheck it, so the preselected way should
  // be one that is offered.
  if (Vorauswahl < 5) m_wege[Vorauswahl]->setChecked(true);
  m_wege[1]->setVisible(MitDuplikat);
  m_wege[3]->setVisible(MitWertuebernahme);
  m_wege[4]->setVisible(!Pfade().AssistentVerborgen);
  TNubForm::showEvent(ereignis);
}

int TDlgVariantenname::Auswahl() const {
  for (int i = 0; i < 5; ++i)
    if (m_wege[i]->isChecked()) return i;
  return 0;
}

std::string TDlgVariantenname::Name() const { return StdText(m_name->text()); }

void TDlgVariantenname::Button1Click() {
  std::error_code fehler;
  // With the name Nord, an existing Nord.var brings the message, and the return skips accept(), so
  // the typed name stays for correction.
  if (std::filesystem::exists(FileHelper::CombinePath(Pfade().Projektordner, Name() + ".var"), fehler)) {
    MeldungsDialog(_("Es existiert bereits eine Variante mit diesem Namen. Geben Sie bitte einen neuen Namen an."),
                   mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  accept();
}
