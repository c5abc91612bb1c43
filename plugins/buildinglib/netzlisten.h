// netzlisten.h: the ordered lists of the network's nodes and edges.
//
// A list owns its elements and keeps them in the order they were created,
// which is the order of every step.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plugins/buildinglib/kante.h"
#include "plugins/buildinglib/knoten.h"

template <typename Element>
class TNetzliste final {
public:
  template <typename... Arguments>
  Element* Add(Arguments&&... arguments) {
    return m_elemente.emplace_back(std::make_unique<Element>(std::forward<Arguments>(arguments)...)).get();
  }
  // The members in creation order.
  const std::vector<std::unique_ptr<Element>>& Elements() const { return m_elemente; }

  void WriteState(std::vector<std::string>& lines) {
    for (auto& element : m_elemente) element->WriteState(lines);
  }

private:
  std::vector<std::unique_ptr<Element>> m_elemente;
};

using TEdgelist = TNetzliste<TEdge>;
using TNodelist = TNetzliste<TNode>;
