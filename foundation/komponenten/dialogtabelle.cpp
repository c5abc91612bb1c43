/*
 * Keeps two process-wide maps from class name to function pointer, one for dialog openers and one
 * for builder makers. Registration and lookup both capitalise the name first, so they meet on the
 * same key. Opening a dialog goes through the lookup and calls what it finds, while clearing
 * empties both maps together.
 */
#include "foundation/komponenten/dialogtabelle.h"

#include <map>
#include <string>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"

namespace {

// By the class name in capitals. Only the GUI thread opens dialogs.
std::map<std::string, TKomponentendialog>& tabelle() {
  // Constructed on first use, so a registration finds a ready map however early it runs.
  static std::map<std::string, TKomponentendialog> dialoge;
  return dialoge;
}

std::map<std::string, TProduktbuilderFabrik>& builder() {
  static std::map<std::string, TProduktbuilderFabrik> fabriken;
  return fabriken;
}

}  // namespace

void RegistriereKomponentendialog(std::string_view dialogklasse, TKomponentendialog oeffner) {
  const std::string schluessel = Grossbuchstaben(dialogklasse);
  if (oeffner == nullptr)
    tabelle().erase(schluessel);
  else
    tabelle()[schluessel] = oeffner;
}

TKomponentendialog FindeKomponentendialog(std::string_view dialogklasse) {
  const auto eintrag = tabelle().find(Grossbuchstaben(dialogklasse));
  // Looking up with find instead of operator[] leaves no null entry behind for an unknown name.
  return eintrag == tabelle().end() ? nullptr : eintrag->second;
}

void RegistriereProduktbuilder(std::string_view builderklasse, TProduktbuilderFabrik fabrik) {
  const std::string schluessel = Grossbuchstaben(builderklasse);
  if (fabrik == nullptr)
    builder().erase(schluessel);
  else
    builder()[schluessel] = fabrik;
}

std::shared_ptr<TAbstractParameterDialogBuilder> ErzeugeProduktbuilder(std::string_view builderklasse) {
  const auto eintrag = builder().find(Grossbuchstaben(builderklasse));
  return eintrag == builder().end() ? nullptr : eintrag->second();
}

void EntferneKomponentendialoge() {
  tabelle().clear();
  builder().clear();
}

bool OeffneKomponentendialog(std::string_view dialogklasse, TAbstractKomp& komponente, int32_t& code, void* daten) {
  const TKomponentendialog oeffner = FindeKomponentendialog(dialogklasse);
  if (oeffner == nullptr) {
    DebugMeldung(std::string(dialogklasse) + ": kein Dialog vorhanden, der Dialog gilt als abgebrochen");
    // Without this the entry mode, such as -10, would stay in code and be read as the result.
    code = mrCancel;
    return false;
  }
  oeffner(komponente, code, daten);
  return true;
}
