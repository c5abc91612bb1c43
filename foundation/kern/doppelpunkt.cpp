#include "foundation/kern/doppelpunkt.h"

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

bool EndetMitDoppelpunkt(std::string_view text) {
  const std::string ohneRand = Trim(text);
  return !ohneRand.empty() && ohneRand.back() == ':';
}

std::string MitDoppelpunkt(std::string_view text) {
  if (text.empty() || EndetMitDoppelpunkt(text)) return std::string(text);
  return std::string(text) + _(":");
}

std::string OhneDoppelpunkt(std::string_view text) {
  if (text.empty() || !EndetMitDoppelpunkt(text)) return std::string(text);
  return std::string(text.substr(0, text.find(':')));
}
