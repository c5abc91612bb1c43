/*
 * Formats through std::to_chars, which ignores the locale and appends no terminating zero.
 */
#include "plugins/buildinglib/netzzahl.h"

#include <charconv>

std::string NetzZahl(double wert) {
  char puffer[32];
  const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
  return std::string(puffer, ergebnis.ptr);
}
