// speicherwahl.h: a system dialog's choice of a tank from the component
// library.
#pragma once

#include <string>

class TAbstractKomp;
class TParameterDlggross;

// Offers the files of the library's sub-folder `unterordner` in the common
// load dialog (one interactive choice, the option filter `filter` whole,
// starting at the tank's file); a chosen file that exists replaces the tank
// in its system (a failure is said and leaves it), and `tank` then names the
// new one. False when nothing existing was chosen (or no load dialog is
// bound): nothing changes.
bool ErsetzeSpeicherAusBibliothek(TParameterDlggross& dialog, TAbstractKomp*& tank, const std::string& unterordner,
                                  const std::string& filter);

// What the library is filtered by for a tank whose system names the tanks
// that fit it: the option text the system gave it followed by its "FA="
// maker's filter, a field of its own also behind an option text without
// its closing ';' ("Puff=0").
std::string SpeicherOptionsfilter(TAbstractKomp& tank);
