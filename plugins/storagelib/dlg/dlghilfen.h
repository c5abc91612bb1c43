// dlghilfen.h: what the storage plug-in's parameter dialogs share: how they
// answer the modes of a component's showdialog, and their rows of numeric
// edits.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "foundation/einheiten/formelstring.h"
#include "foundation/einheiten/nfeld.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/neditbasis.h"

class QGridLayout;
class QLineEdit;
class QWidget;
class TAdvNEdit;
class TEinheiten;
class TNEdit;
class TParameterDlggross;

// The mode in which a dialog is checked and confirmed without the user.
constexpr int32_t ModusStillBestaetigen = 777;

// Shows the dialog on the component as showdialog's `code` asks. With 777
// the dialog is shown without waiting, its OK runs (the check of its edits
// and getdata, messages kept from the screen) and it is closed; when the
// check fails, `daten` (a std::string, when given) becomes "Fehler in"
// directly followed by `fehlername`. Any other code binds the dialog as
// BindeDialog does and shows it modally. `code` receives the result; without
// a running Qt application the dialog counts as cancelled.
void ZeigeImModus(TParameterDlggross& dialog, TAbstractKomp& komponente, int32_t& code, void* daten,
                  const std::string& fehlername);

// A numeric edit named `name` with its caption label (translated, from the
// msgid) and its unit label, both children of `eltern`, not yet placed; its
// quantity, limits [base units, '.'] and range of values. The units table
// must outlive the edit.
TNEdit* NeuesNEdit(QWidget* eltern, const char* name, const char* beschriftung, TFormelstring groesse,
                   const char* minimum, const char* maximum, TWertebereich bereich, const TEinheiten& einheiten);
// The same as a row of the grid (caption, edit, unit): caption (translated, from the msgid), the numeric
// edit named `name` with its quantity, limits [base units, '.'] and range of
// values, and its unit label.
TNEdit* NEditZeile(QGridLayout& raster, const char* name, const char* beschriftung, TFormelstring groesse,
                   const char* minimum, const char* maximum, TWertebereich bereich, const TEinheiten& einheiten);
// The row of a field whose rules the component's run check shares.
TNEdit* NEditZeile(QGridLayout& raster, const TNFeld& feld, const TEinheiten& einheiten);

// A row without margins: its widgets side by side, the rest of the width
// free; named `name` when given.
QWidget* PanelZeile(std::initializer_list<QWidget*> teile, const char* name = nullptr);
// A numeric edit with its caption in `links` pixels before the number, the
// number and its unit `rest` pixels wide.
TAdvNEdit* MitBeschriftung(TAdvNEdit* edit, int links, int rest = 150);
// A numeric edit without its caption, as wide as its number and unit.
TAdvNEdit* OhneBeschriftung(TAdvNEdit* edit, int breite = 150);

// The identity's manufacturer, type and designation, translated, into the
// three edits.
void ZeigeKennung(const TKomponentenKennung& kennung, QLineEdit& hersteller, QLineEdit& typ, QLineEdit& bezeichner);
// The three edits back into the component's identity: a field takes the
// edit's text only when it differs from the translated stored value, so an
// untouched text stays in the language it was stored in.
void UebernimmKennung(TAbstractKomp& komponente, const QLineEdit& hersteller, const QLineEdit& typ,
                      const QLineEdit& bezeichner);

// Locks an edit (read-only, in the colour of inactive borders) or opens it
// (writable, in the window colour).
void EingabeSperren(bool gesperrt, QLineEdit& edit);

// A dialog's component as the class the dialog edits; a logic_error naming
// the dialog for a component of another class.
template <typename T>
T& KomponenteAls(TAbstractKomp* komponente, const char* dialog) {
  auto* k = dynamic_cast<T*>(komponente);
  if (k == nullptr) throw std::logic_error(std::string(dialog) + ": die Komponente ist von anderer Klasse");
  return *k;
}
