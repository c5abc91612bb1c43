// speicherhilfen.h: helpers of the storage plug-in that its tanks, heaters
// and boilers share: the file name of an imported product, the default fuel
// of a kind of backup heating, fuel lookups by heating value and by the
// index of older files, and the temperature colours of the live drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/zeichnen.h"
#include "plugins/basis/zeichenfunktionen.h"  // Temperaturfarbe, used with these helpers
#include "plugins/storagelib/wwspeicherdaten.h"

// The backup charging clock of the tanks' defaults: 10 and 11 o'clock and
// 16 to 24 o'clock.
TBetriebsstunden StandardLadestunden();

// The name part of a product's component file: every character that may not
// stand in a file name becomes "_" (GueltigerDateiname), then ä ö ü Ä Ö Ü ß
// í ì ñ become "ae" "oe" "ue" "Ae" "Oe" "Ue" "ss" "iI" "Ii" "nn"; everything
// else, blanks included, stays.
std::string DateinameBereinigen(const std::string& text);

// The default fuel number of a backup-heating type: 1 and 2 give 1; 6, 7
// and 8 give 4; 9 gives 18; 10 gives 5; 11 gives 3; 12 gives 2; every other
// type 0.
int32_t BrennstoffNrVonNachheizung(uint32_t typ);

// Lower / upper heating value and its inverse, which turns an efficiency on
// the upper heating value into one on the lower. A fuel with a heating value
// of 0 or less has no ratio: both give 1, so an efficiency stays as it is.
double HeizwertZuBrennwert(const TBrennstoffObj& brennstoff);
double BrennwertZuHeizwert(const TBrennstoffObj& brennstoff);

// The first fuel of the list with the identifier that the old fuel index
// stood for; nullptr when the index has none or the list lacks it. The list
// keeps ownership.
TBrennstoffObj* SucheIndex(const TBrennstoffListe& liste, uint8_t index);

// A tank's showdialog: opens the dialog registered as `dialog` in the mode
// `code`; in the check mode `pruefmodus` (shown, OK pressed in code and
// closed) `daten`, when given, is a std::string that receives "Fehler in"
// and the parameter-set name unless the dialog answered OK.
void ZeigeSpeicherdialog(TAbstractKomp& speicher, const char* dialog, int32_t& code, void* daten,
                         int32_t pruefmodus);

// A volume [m³] in whole litres as a plain number, any size: a volume
// beyond what an integer holds (a planner's 1e300 l, a warning and no
// refusal) is written with all its digits.
std::string GanzeLiter(double volumen);

// The two caption lines of a tank on the scheme: the type, led by "n x "
// for n >= 2 tanks; and "Vol : " with the volume of one tank [m³] in the
// user's unit of "Liter", left empty when the type already holds that
// volume in litres as a plain number.
std::array<std::string, 2> Speicherbeschriftung(const std::string& typ, int32_t anzahl, double volumen);
