/*
 * Keeps the text an edit was filled with as a dynamic Qt property on the edit itself, so the
 * dialogs hold no state for it.
 */
#include "foundation/ui/brennstoffe/gezeigtewerte.h"

#include <QLineEdit>
#include <QVariant>

#include "foundation/ui/advnedit.h"

namespace {

constexpr const char* Gezeigt = "gezeigt";

}  // namespace

void MerkeGezeigt(TAdvNEdit& edit) { edit.setProperty(Gezeigt, edit.Edit().text()); }

bool Unberuehrt(const TAdvNEdit& edit) { return edit.Edit().text() == edit.property(Gezeigt).toString(); }

double WertVon(const TAdvNEdit& edit, double gespeichert) { return Unberuehrt(edit) ? gespeichert : edit.GetWert(); }
