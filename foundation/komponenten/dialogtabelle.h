// dialogtabelle.h: the dialogs of the components, found by the dialog's
// class name.
//
// The component models link no windows. A component's showdialog asks this
// process-wide table for the opener of its dialog ("Tstdkompdlg", ...),
// which the dialog libraries of the windowed program register when they are
// loaded (dialogbibliotheken.h). In a run without windows, and in the model
// tests, the table stays empty: the dialog then counts as cancelled.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class TAbstractKomp;
class TAbstractParameterDialogBuilder;

// Shows the dialog of the component modally. `code` carries the mode on
// entry (-10 normal, -99 parameter variation, -199 from the project tree,
// -20 from another dialog) and the dialog's result on exit; `daten` is what
// the component's showdialog was given.
using TKomponentendialog = void (*)(TAbstractKomp& komponente, int32_t& code, void* daten);

// Registers the opener under the dialog's class name (letter case ignored);
// a later registration of the same name replaces it, nullptr removes it.
void RegistriereKomponentendialog(std::string_view dialogklasse, TKomponentendialog oeffner);
// The opener of that name; nullptr when none is registered.
TKomponentendialog FindeKomponentendialog(std::string_view dialogklasse);
// The builders of the product editor live in the dialog libraries too: a
// component that opens the product selection asks this table for the
// builder of its kind of product ("TCollectorDialogBuilder", ...) and hands
// it to the selection dialog. The shared pointer frees the builder with the
// code that made it.
using TProduktbuilderFabrik = std::shared_ptr<TAbstractParameterDialogBuilder> (*)();
// Registers the maker under the builder's class name (letter case ignored);
// nullptr removes it.
void RegistriereProduktbuilder(std::string_view builderklasse, TProduktbuilderFabrik fabrik);
// A new builder of that name; nullptr when none is registered (products are
// then not edited).
std::shared_ptr<TAbstractParameterDialogBuilder> ErzeugeProduktbuilder(std::string_view builderklasse);

// Removes every opener and builder maker (before the libraries holding them
// are closed).
void EntferneKomponentendialoge();

// Opens the registered dialog. Without one the dialog counts as cancelled:
// `code` becomes 2 (mrCancel) and the debug log names the dialog. True when
// a dialog was opened.
bool OeffneKomponentendialog(std::string_view dialogklasse, TAbstractKomp& komponente, int32_t& code, void* daten);
