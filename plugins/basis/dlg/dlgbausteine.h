// dlgbausteine.h: the building blocks of the parameter dialogs' forms: named
// controls, a group box, a translated label, a radio button of a pair, a
// numeric edit with its caption and unit label as one row of a grid, and the
// groups of the system dialogs for the weather and for a chosen component.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "foundation/einheiten/formelstring.h"
#include "foundation/einheiten/nfeld.h"
#include "foundation/ui/neditbasis.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TAbstractKomp;
class TEinheiten;
class TJahresUhr;
class TTagesUhr;
struct TKomponentenKennung;
class TNEdit;

// The control with its objectName, the name the tests find it by.
template <typename T>
T* Benannt(T* steuerelement, const char* name) {
  steuerelement->setObjectName(QString::fromLatin1(name));
  return steuerelement;
}
// A group box with the translated title.
QGroupBox* NeueGruppe(const char* name, const char* titel);
// A group box with the translated title and one button "Parameter" named
// `knopfname`, the button left-aligned; `knopf` receives it.
QGroupBox* NeueParametergruppe(const char* name, const char* titel, const char* knopfname, QPushButton*& knopf);
// A label with the translated text.
QLabel* NeuesLabel(const char* msgid);
// A radio button with the translated text, one of the buttons of `paar`
// (exclusive, whatever parents the buttons have).
QRadioButton* NeuerRadioknopf(const char* name, const char* text, QButtonGroup& paar);

// What a row shows: the control's name, the caption's msgid, the quantity,
// the limits in base units with '.' (equal limits: none) and the sign rules.
struct TNEditZeile {
  const char* Name;
  const char* Beschriftung;
  TFormelstring Groesse;
  const char* Minimum = "0";
  const char* Maximum = "0";
  TWertebereich Bereich = StandardWertebereich;
};

// Adds caption (translated), edit and unit label in a new row of the grid,
// in columns 0 to 2; the edit takes at most TNEdit::MaxLaenge characters and
// shows its values in the units table (not owned). A number without unit
// (Pseudoeinheit) has its unit label hidden.
TNEdit* NEditZeile(QGridLayout& raster, const TNEditZeile& zeile, const TEinheiten& einheiten);
// The row of a field whose rules the component's run check shares.
TNEditZeile FeldZeile(const TNFeld& feld);

// The edit's value in base units; false when its text is no number.
bool GueltigerWert(const TNEdit& edit, double& wert);

// Shows or hides the edit together with its caption and unit label.
void ZeigeNEdit(TNEdit& edit, bool sichtbar);
// Enables or disables the edit together with its caption and unit label.
void AktiviereNEdit(TNEdit& edit, bool aktiv);

// The controls of a year clock of operating days.
struct TJahresuhrGruppe {
  TJahresUhr* Uhr = nullptr;          // "JahresUhr1"
  QPushButton* Lupe = nullptr;        // "SBLupe": opens the detailed editor of the days
  QLabel* Betriebstage = nullptr;     // "LBetriebstage": the count the clock shows
};
// A group box with the translated title holding the year clock, its detail
// button beside it and the number of operating days below.
QGroupBox* NeueJahresuhrGruppe(const char* name, const char* titel, TJahresuhrGruppe& steuerelemente);
// The weekday selector beside a day clock that shows one weekday at a time:
// a read-only text "Edit2" for the weekday's short name and an up-down
// "UpDown1" over 0 (Monday) .. 6 (Sunday) that wraps, side by side in a new
// row that ends in a stretch.
QHBoxLayout* NeueWochentagswahl(QLineEdit*& text, QSpinBox*& auswahl);
// Shows weekday `tag` in the text and switches the clock to it.
void ZeigeWochentag(TTagesUhr& uhr, QLineEdit& text, int tag);
// The component file the user chooses in the common load dialog, starting
// at the component's library file in the sub-folder of the component
// library; without a load dialog the component's own file. Empty when no
// existing file was chosen. `filter` is the load dialog's product filter.
std::string WaehleKomponentendatei(const TKomponentenKennung& kennung, const std::string& unterordner,
                                   const std::string& filter = {});

// The first sub-component of `komponente` of the class group (letter case
// ignored); nullptr when there is none or no component.
TAbstractKomp* UnterkomponenteDerGruppe(TAbstractKomp* komponente, const std::string& klassengruppe);

// The weather's group "GbWetter" ("Klimadatei") of a system dialog: the
// button "SPWetter" that opens the weather's dialog (its picture set when
// the dialog shows) and the label "lwetter" with the weather's type.
struct TWettergruppe {
  QGroupBox* Gruppe = nullptr;
  QToolButton* Knopf = nullptr;
  QLabel* Typ = nullptr;
};
TWettergruppe NeueWettergruppe();

// A component's group on a system dialog's components page: its
// manufacturer, type and parameter-set name ("lhersteller<n>", "ltyp<n>",
// "lbezeichner<n>") beside their captions ("lhersteller_<n>", "ltyp_<n>",
// "lbezeichner_<n>"), the note that the values
// are the library's ("lkennwerte<n>"), and the buttons that choose another
// component and open its dialog, the names given.
struct TKomponentengruppe {
  QGroupBox* Gruppe = nullptr;
  QLabel* HerstellerText = nullptr;
  QLabel* TypText = nullptr;
  QLabel* BezeichnerText = nullptr;
  QLabel* Hersteller = nullptr;
  QLabel* Typ = nullptr;
  QLabel* Bezeichner = nullptr;
  QLabel* Kennwerte = nullptr;
  QPushButton* Auswaehlen = nullptr;
  QPushButton* Parameter = nullptr;
};
// The group named `name` with the caption `titel` (already translated) and the
// labels numbered `nummer`; the texts' column is at least `textbreite`
// pixels wide.
TKomponentengruppe NeueKomponentengruppe(const std::string& titel, const char* name, int nummer,
                                         const char* auswaehlen, const char* parameter, int textbreite);
// A type or parameter-set name as a label shows it.
using TTextkuerzung = std::function<std::string(const std::string& text, const QLabel& label)>;
// The texts of the component with identity `kennung` (translated; type and
// parameter-set name through `kuerze`) into the group; empty texts without
// a component. The note of the library's values stays as it is.
void ZeigeKomponententexte(const TKomponentengruppe& g, const TKomponentenKennung* kennung,
                           const TTextkuerzung& kuerze);
