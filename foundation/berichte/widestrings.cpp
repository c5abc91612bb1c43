/*
 * Bounds-checked access to the text list: reading outside it gives an empty text, while writing
 * may reach one place past the end.
 */
#include "foundation/berichte/widestrings.h"

#include <stdexcept>

#include "foundation/kern/uebersetzung.h"

std::string TWideStrings::Get(int index) const {
  if (index < 0 || index >= Count()) return {};
  return Liste[static_cast<size_t>(index)];
}

void TWideStrings::Put(int index, std::string text) {
  if (index < 0 || index > Count()) throw std::out_of_range(_("WideString-Index auSZerhalb des guEltigen Bereichs"));
  // No element exists at Count() yet, so the vector must grow instead of being assigned to.
  if (index == Count())
    Liste.push_back(std::move(text));
  else
    Liste[static_cast<size_t>(index)] = std::move(text);
}
