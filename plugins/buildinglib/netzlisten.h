// netzlisten.h: the ordered lists of the network's nodes and edges.
//
// A list owns its elements and passes over them in the order they were
// created, which is the order of every step.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "plugins/buildinglib/kante.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/simulation.h"

template <typename Element>
class TNetzliste final : public ISimulation {
public:
  template <typename... Arguments>
  Element* Add(Arguments&&... arguments) {
    return m_elemente.emplace_back(std::make_unique<Element>(std::forward<Arguments>(arguments)...)).get();
  }
  // The members in creation order.
  const std::vector<std::unique_ptr<Element>>& Elements() const { return m_elemente; }

  // The sum of the members' results [J or W]; 0 for an empty list.
  double Simulate(int32_t dt) override {
    double summe = 0.0;
    for (auto& element : m_elemente) summe += element->Simulate(dt);
    return summe;
  }
  // Unrolled: the commit is a copy per node, whose loop would cost as much.
  void Update() override {
#pragma GCC unroll 4
    for (auto& element : m_elemente) element->Update();
  }
  void WriteState(std::vector<std::string>& lines) override {
    for (auto& element : m_elemente) element->WriteState(lines);
  }

private:
  std::vector<std::unique_ptr<Element>> m_elemente;
};

using TEdgelist = TNetzliste<TEdge>;
using TNodelist = TNetzliste<TNode>;
