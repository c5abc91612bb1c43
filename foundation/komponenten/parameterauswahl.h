// parameterauswahl.h: a numeric field of a component dialog picked for the
// parameter variation.
//
// The dialog builds the record while the planner picks the field and hands
// it to the component's window (TVariantenfenster), which passes it to the
// variation window; the record lives only for that call.
#pragma once

#include <cstdint>
#include <string>

struct TParameterAuswahl {
  std::string Minimum;       // the field's lower limit as text (base unit, '.')
  std::string Maximum;       // its upper limit
  int32_t Position = 0;      // byte offset of the value in the component's parameter block
  std::string Beschriftung;  // text of the field's label
  std::string Name;          // the field's control name
  std::string Einheit;       // unit text of the value
  double Wert = 0.0;         // current value in its base unit
  std::string Kurztext;      // the parameter's short text (the label when there is no other)
  std::string Hinweis;       // its hint text
  double Faktor1 = 1.0;      // conversion factors: the dialogs send 1 and, as the
  double Faktor2 = 1.0;      // second, the edit's value per stored value
};
