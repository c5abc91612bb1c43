#include "app/fenster/hauptfenster/programmwerte.h"

#include "foundation/einstellungen/pfade.h"

uint8_t& Bilanzmodus() {
  static uint8_t modus = 0;
  return modus;
}

std::string Zwischenablagedatei() { return Pfade().Benutzerpfad + "clpbrd.tmp"; }
