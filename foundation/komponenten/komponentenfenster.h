// komponentenfenster.h: what a component may ask of the window it belongs to.
//
// A component is handed a reference to its variant's window when it is made
// or loaded, and passes it on to its sub-components. A batch run and the
// tests give a small implementation of their own, or none.
#pragma once

#include <string>

class TKomponentenFenster {
public:
  virtual ~TKomponentenFenster() = default;
  // The full name of the variant file the component belongs to.
  virtual std::string Variantendatei() const = 0;
};

using TFensterHandleRef = TKomponentenFenster*;
