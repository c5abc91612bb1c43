// widestrings.h: the list of cell texts of a report line.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Texts by index. Reading never fails; writing appends at the end and refuses
// any index further out.
class TWideStrings {
 public:
  void Add(std::string text) { Liste.push_back(std::move(text)); }
  int Count() const { return static_cast<int>(Liste.size()); }
  // The text; empty for an index outside 0 to Count() - 1.
  std::string Get(int index) const;
  // index < Count(): replaces; index == Count(): appends. Any other index
  // raises std::out_of_range with the translated "WideString-Index
  // auSZerhalb des guEltigen Bereichs" and changes nothing.
  void Put(int index, std::string text);

  std::vector<std::string> Liste;
};
