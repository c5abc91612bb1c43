/*
 * Joins four texts filled in by the system into one string.
 */
#include "foundation/komponenten/ergebnisdatei.h"

std::string ErgebnisdateiKopf(TAbstractKomp& system) {
  std::string struktur, langnamen, kurznamen, einheiten;
  system.getStrukturBlock(struktur);
  // The lone TAB in the next two calls leaves two empty columns under Datum and Uhrzeit.
  system.getKopfzeileLangnamen("Datum\tUhrzeit", langnamen);
  system.getKopfzeileKurznamen("\t", kurznamen);
  system.getKopfzeileEinheiten("\t", einheiten);
  return struktur + ErgebnisZeilenende + langnamen + ErgebnisZeilenende + kurznamen + ErgebnisZeilenende + einheiten +
         ErgebnisZeilenende;
}
