#include "foundation/uebersetzung.h"

namespace {
TUebersetzer& aktuellerUebersetzer() {
  static TUebersetzer uebersetzer;
  return uebersetzer;
}
}  // namespace

std::string Uebersetze(std::string_view msgid) {
  const TUebersetzer& uebersetzer = aktuellerUebersetzer();
  if (!uebersetzer) return std::string(msgid);
  return uebersetzer(msgid);
}

void SetzeUebersetzer(TUebersetzer uebersetzer) { aktuellerUebersetzer() = std::move(uebersetzer); }
