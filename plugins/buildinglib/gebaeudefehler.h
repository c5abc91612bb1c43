// gebaeudefehler.h: the three errors of the dynamic building.
//
// Each is the program's exception with a number of its own, so a caller can
// tell them apart by type: the comparison system passes EInitialization on
// unchanged and turns everything else into one. The text is a msgid,
// translated when the error is raised; the formatting constructor translates
// the format first and then fills in the arguments.
#pragma once

#include <string_view>

#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"

// Bad input or parameters found while a run is being set up.
class EInitialization : public QuelException {
public:
  explicit EInitialization(std::string_view text);
  EInitialization(std::string_view format, const TFormatArgs& argumente);
  ~EInitialization() override;
};

// A network or material that cannot be computed as it stands.
class ECalculation : public QuelException {
public:
  explicit ECalculation(std::string_view text);
  ECalculation(std::string_view format, const TFormatArgs& argumente);
  ~ECalculation() override;
};

// A building description that the network builder cannot turn into nodes and
// edges.
class ERoommodell : public QuelException {
public:
  explicit ERoommodell(std::string_view text);
  ERoommodell(std::string_view format, const TFormatArgs& argumente);
  ~ERoommodell() override;
};
