/*
 * Turns a QuelException from setzeBrennstoffNachIndex into a debug line and a false result; an
 * exception of an unrelated class still reaches the caller.
 */
#include "plugins/basis/brennstoffabruf.h"

#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/brennstoffauswahl.h"

bool HoleBrennstoffNachIndex(int32_t index, TBrennstoffRecord& satz) {
  try {
    setzeBrennstoffNachIndex(index, satz);
    return true;
  } catch (const QuelException& e) {
    DebugMeldung("Brennstoff " + std::to_string(index) + " nicht geholt: " + e.what());
    return false;
  }
}
