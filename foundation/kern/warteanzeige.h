// warteanzeige.h: the wait window of a long task, behind an interface.
//
// A task that keeps the program busy for a while (the first start's copies
// of the library, a library generation, a folder of templates simulated from
// the window) holds a TWarten for its length. The windowed program installs
// a display that shows a wait window meanwhile; a batch run and tests have
// none, or one that records. Only the program's main thread shows it.
#pragma once

#include <string>

class TWarteanzeige {
public:
  virtual ~TWarteanzeige() = default;
  virtual void Zeige() = 0;
  virtual void Verberge() = 0;
};

// Keeps what was done: "+" when the window showed, "-" when it went.
class TAufzeichnendeWarteanzeige : public TWarteanzeige {
public:
  void Zeige() override { Verlauf += '+'; }
  void Verberge() override { Verlauf += '-'; }
  std::string Verlauf;
};

// Installs the display (nullptr: none) and answers the one before. The caller
// keeps ownership. Not while a TWarten is alive.
TWarteanzeige* SetzeWarteanzeige(TWarteanzeige* anzeige);

// Shows the wait window from Beginne() until the scope ends, also by an
// exception. Nested waits show it once, from the first to the end of the
// outermost. A task that knows only while it runs whether it waits (copies
// that may all be there) constructs it unbegun and calls Beginne() before
// the first long step; Beginne() again does nothing.
class TWarten {
public:
  enum TBeginn { Sofort, Spaeter };
  explicit TWarten(TBeginn beginn = Sofort);
  ~TWarten();
  TWarten(const TWarten&) = delete;
  TWarten& operator=(const TWarten&) = delete;
  void Beginne();

private:
  bool m_begonnen = false;
};

// While a message box is up, the wait window steps aside, so the question or
// the error is not hidden behind it; afterwards it comes back.
class TWartenBeiseite {
public:
  TWartenBeiseite();
  ~TWartenBeiseite();
  TWartenBeiseite(const TWartenBeiseite&) = delete;
  TWartenBeiseite& operator=(const TWartenBeiseite&) = delete;

private:
  bool m_verborgen = false;
};
