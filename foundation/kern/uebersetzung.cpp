#include "foundation/kern/uebersetzung.h"

namespace {
TUebersetzungsFunktion& aktuellerUebersetzer() {
  static TUebersetzungsFunktion uebersetzer;
  return uebersetzer;
}

std::string& sprache() {
  static std::string code;
  return code;
}
}  // namespace

std::string Uebersetze(std::string_view msgid) {
  const TUebersetzungsFunktion& uebersetzer = aktuellerUebersetzer();
  if (!uebersetzer) return std::string(msgid);
  return uebersetzer(msgid);
}

void SetzeUebersetzer(TUebersetzungsFunktion uebersetzer) { aktuellerUebersetzer() = std::move(uebersetzer); }

void SetzeUebersetzungssprache(const std::string& code) { sprache() = code; }

const std::string& Uebersetzungssprache() { return sprache(); }
