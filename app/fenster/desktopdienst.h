// desktopdienst.h: documents and web pages opened through the desktop.
//
// The windows open help files, guides, web pages and e-mails through
// OeffneMitDesktop; the windowed program leaves the desktop's own handler in
// place, tests install one that records what was asked.
#pragma once

#include <cstdint>
#include <string>

class TDesktopDienst {
 public:
  virtual ~TDesktopDienst() = default;
  // Opens the address (a web or "mailto:" address, or a file path) with the
  // desktop's program for it; false when the desktop cannot.
  virtual bool Oeffne(const std::string& adresse) = 0;
};

// Installs the service (nullptr: the desktop's own) and answers the one
// before; the caller keeps ownership.
TDesktopDienst* SetzeDesktopDienst(TDesktopDienst* dienst);
bool OeffneMitDesktop(const std::string& adresse);
// Opens the help file at the topic (none for 0 or less) through the desktop;
// a help file that is not there is only logged. False when nothing opened.
bool OeffneHilfe(const std::string& datei, int32_t kontext);
