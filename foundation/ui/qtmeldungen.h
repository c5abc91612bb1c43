// qtmeldungen.h: the message box of the windowed program.
//
// Installed with SetzeMeldungsAusgabe, it shows every MeldungsDialog as a
// modal box: the icon and title of its kind, the buttons asked for (named
// "Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll",
// "YesToAll", "Help"), the default button focused; it returns the code of the
// button pressed (1 to 10). Escape and closing the window press Cancel, else
// No, else OK, whichever the box has; a box with none of them stays open.
// Help closes nothing.
#pragma once

#include <string>

#include "foundation/kern/meldungen.h"

class TQtMeldungen : public TMeldungsAusgabe {
 public:
  int Zeige(const TMeldung& meldung) override;
  // A box with the text, no icon and an OK button.
  void ZeigeNachricht(const std::string& text) override;
};

// The text with every line break of the program's messages ("\r\n", "\n\r",
// a lone "\r") as "\n".
std::string MitZeilenumbruechen(const std::string& text);
