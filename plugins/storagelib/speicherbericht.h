// speicherbericht.h: the rows every tank's report section opens with.
#pragma once

#include <string>

#include <pugixml.hpp>

class TAbstractKomp;
class TBerichtSchreiber;

// The parameter-set name with the tank's picture (saved to a file of this
// component's own, so that two tanks of one class keep theirs; "-" without a
// picture), the spacing key `leer1` and the manufacturer as given; then the
// row of the type.
void SchreibeSpeicherkopf(TBerichtSchreiber& s, pugi::xml_node felder, TAbstractKomp& speicher, const char* leer1,
                          const std::string& hersteller);

// The start of a block: its spacing key `leer` and its sub-title (a msgid),
// translated and with a colon.
void SchreibeBlockanfang(TBerichtSchreiber& s, pugi::xml_node felder, const char* leer, const char* titel);
// The column heads of a block on its current row: an empty first column,
// "HoEhe" and `zweite` (a msgid), translated and with a colon.
void SchreibeSpaltenkoepfe(TBerichtSchreiber& s, const char* zweite);
// A connection row of a block: label (a msgid, translated and with a
// colon), the height as a share of the tank ("PP") and the loss coefficient
// ("spVer") in the user's units.
void SchreibeAnschlusszeile(TBerichtSchreiber& s, pugi::xml_node felder, const char* label, double hoehe,
                            double verlust);
