// kreisdlgbausteine.h: what the dialogs of the collector fields and loops
// share: handlers run when the program sets a control too, the labelled
// edits of their control pages, the switching differences' rule, and the
// external heat exchanger's labels and file choice.
#pragma once

#include <QCheckBox>
#include <QObject>
#include <QRadioButton>
#include <string>

#include "foundation/einheiten/formelstring.h"
#include "plugins/basis/dlg/dlgbausteine.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class TAdvNEdit;
class TEinheiten;
class TNEdit;
struct TKomponentenKennung;

// Radio buttons and check boxes run their handler when the program sets
// them too: a radio button when it becomes checked, a check box on every change.
template <typename Dlg>
void BeiAuswahl(QRadioButton* knopf, Dlg* dialog, void (Dlg::*handler)()) {
  QObject::connect(knopf, &QRadioButton::toggled, dialog, [dialog, handler](bool an) {
    if (an) (dialog->*handler)();
  });
}

template <typename Dlg>
void BeiAenderung(QCheckBox* box, Dlg* dialog, void (Dlg::*handler)()) {
  QObject::connect(box, &QCheckBox::toggled, dialog, [dialog, handler](bool) { (dialog->*handler)(); });
}

// A labelled edit with spin button, stepping by `schritt`, showing two decimals.
TAdvNEdit* KreisPanelEdit(const char* name, const char* beschriftung, TFormelstring groesse, const char* schritt,
                          const TEinheiten& einheiten);

// Leaving the switch-on (`einVerlassen`) or the switch-off difference: the
// switch-on difference stays at least 2 K, the switch-off difference at
// least 1 K ("Minimum = " and the number) and 1 K below the other, which
// follows with "Ausschaltkriterium angepaSZt!" or "Einschaltkriterium
// angepaSZt!". Edits that hold no number are left alone.
void PruefeSchaltdifferenzen(TNEdit& ein, TNEdit& aus, bool einVerlassen);

// A flow in its group: the edit of `fluss` (in l/h until the dialog sets
// the quantity of its flag) with the choice between "fest" and "pro
// KollektorflaEche" beside it.
TNEdit* VolumenstromZeile(QGroupBox& gruppe, const TNEditZeile& fluss, const char* fest, const char* spez,
                          QButtonGroup& paar, QRadioButton*& festKnopf, QRadioButton*& spezKnopf,
                          const TEinheiten& einheiten);

// The group "externer WaErmeuEbertrager": manufacturer, type and name of the
// exchanger, the hidden "Kennwerte gemaEsZ Bibliothek", and the buttons to
// choose one and to edit its parameters.
struct TWTGruppe {
  QGroupBox* Gruppe = nullptr;  // gbLaden1
  QLabel* Hersteller = nullptr;  // lhersteller1
  QLabel* Typ = nullptr;  // ltyp1
  QLabel* BezeichnungText = nullptr;  // lbezeichner_1, "Bezeichnung:"
  QLabel* Bezeichnung = nullptr;  // lbezeichner1
  QLabel* Kennwerte = nullptr;  // lkennwerte1
  QPushButton* Auswaehlen = nullptr;  // btnauswaehlen1
  QPushButton* Parameter = nullptr;  // BtnParameter1
};
TWTGruppe NeueWTGruppe();

// The exchanger's manufacturer (translated), type (cut to 30 characters) and
// parameter-set name (translated).
void ZeigeWTKennung(const TKomponentenKennung& kennung, QLabel& hersteller, QLabel& typ, QLabel& bezeichnung);

// The exchanger file the user chooses in the common load dialog, starting
// at the exchanger's library file in the exchanger folder of the product
// library; without a load dialog the exchanger's own file. Empty when no
// existing file was chosen.
std::string WaehleWTDatei(const TKomponentenKennung& kennung);
