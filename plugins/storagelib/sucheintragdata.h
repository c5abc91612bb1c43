// sucheintragdata.h: one product line of a TAB-separated product table, read
// field by field by the name in the table's header.
//
// Every product import of the storage plug-in reads its rows through it. The
// header names are the component's table reader's (TUrKomp::Parameternamen,
// upper-cased, empty cells dropped); a field is found by its upper-cased name,
// the first of two equal names counting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TSuchEintragData {
  std::string Datenzeile;  // the product line, values separated by TAB
  std::string Feldname;    // the name last asked for; faulty-row messages show it
  std::string Zusatztext;  // cleared with the others, otherwise unused
  const std::vector<std::string>* Kopfnamen = nullptr;  // not owned

  // Empties the three texts; Kopfnamen stays.
  void Clear();
  // The value of the field: the item after the name's header position; empty
  // when the header lacks the name or the line has too few items. Blanks
  // around the value are kept.
  std::string GetAsString(const std::string& name);
  // The value as a number, written with a point or a comma; an empty value
  // is 0. A text that is no number raises Enub_StrToFloatError.
  double GetAsFloat(const std::string& name);
  // The value as a whole number; an empty value is 0, a text that is no
  // decimal integer of 32 bits ("3.0" included) raises Enub_StrToFloatError.
  int32_t GetAsInteger(const std::string& name);
  // "0" false, any other number true, and the words "True"/"False" in any
  // letter case.
  bool GetAsBoolean(const std::string& name);
};
