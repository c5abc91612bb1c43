// komponentenfenster.h: what a component may ask of the window it belongs to.
//
// A component is handed a reference to its variant's window when it is made
// or loaded, and passes it on to its sub-components. A batch run and the
// tests give a small implementation of their own, or none.
#pragma once

#include <string>

struct TSimZeit;

class TKomponentenFenster {
public:
  virtual ~TKomponentenFenster() = default;
  // The full name of the variant file the component belongs to.
  virtual std::string Variantendatei() const = 0;
  // A step of the component `komponente` (its name as the project tree
  // shows it) failed at `zeit`: the run the window drives ends after that
  // step. A window that drives no run ignores it.
  virtual void MeldeRechenfehler(const std::string& komponente, const TSimZeit& zeit) {
    static_cast<void>(komponente);
    static_cast<void>(zeit);
  }
};

using TFensterHandleRef = TKomponentenFenster*;
