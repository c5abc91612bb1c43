/*
 * Hands each message id to one replaceable translator function kept in a static; while none is
 * set, the id itself serves as the text.
 */
#include "foundation/uebersetzung.h"

namespace {
TUebersetzungsFunktion& aktuellerUebersetzer() {
  static TUebersetzungsFunktion uebersetzer;
  return uebersetzer;
}
}  // namespace

std::string Uebersetze(std::string_view msgid) {
  const TUebersetzungsFunktion& uebersetzer = aktuellerUebersetzer();
  if (!uebersetzer) return std::string(msgid);
  return uebersetzer(msgid);
}

void SetzeUebersetzer(TUebersetzungsFunktion uebersetzer) { aktuellerUebersetzer() = std::move(uebersetzer); }
