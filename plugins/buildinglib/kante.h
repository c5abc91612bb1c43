// kante.h: an edge of the thermal network, carrying heat into its first node
// by its law, out of its second node when it has one (else against the
// boundary the law describes).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/buildinglib/ansatz.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/simulation.h"

class IModelFactory;

class TEdge final : public ISimulation {
public:
  // `committing` is the network's list of the edges whose laws hold state:
  // SetApproach keeps the edge in it exactly while its law does. `absent` is
  // the network's stand-in for a node not set: it stays at 0 °C and what is
  // added to it is never read.
  // `committed` is the network's committed temperature slot (TNode).
  TEdge(std::vector<TEdge*>* committing, TNode* absent, const uint32_t* committed)
      : m_committing(committing), m_absent(absent), m_committed(committed), m_near(absent), m_far(absent) {}

  // Names of at most 255 characters; a longer one is cut.
  void SetName(std::string_view name);
  const std::string& GetName() const { return m_name; }
  // The first call sets the first node, every later one the second.
  void AddNode(TNode* node);
  // Binds a boundary law's terms (BindTerms): the law's settings are made.
  void SetApproach(std::unique_ptr<TEdgeApproach> approach);
  // The flow into the first node of the last Simulate [W].
  double GetPower() const { return m_power; }
  // The nodes (nullptr while unset) and the law (nullptr until set).
  const TNode* GetNode1() const { return m_node1; }
  const TNode* GetNode2() const { return m_node2; }
  const TEdgeApproach* GetApproach() const { return m_approach.get(); }

  // Evaluates the law on the committed temperatures (the second 0 without a
  // second node) and adds the step's energy to both nodes; returns the
  // power [W]. Raises ECalculation for an edge without a first node or law.
  double Simulate(int32_t dt) override { return Step(dt, dt, *m_committed); }
  // Simulate with the step also as a double [s] and the committed
  // temperature slot, which the network finds once for all its edges.
  double Step(int32_t dt, double dtSekunden, uint32_t slot) {
    const double T1 = m_near->Temperature(slot);
    const double T2 = m_far->Temperature(slot);
    // The two kinds nearly every edge has first, by two tests.
    if (m_kind == TKind::Linear)
      m_power = m_approach->LinearPower(T1, T2);
    else if (m_kind == TKind::Terms)
      m_power = static_cast<TExternalEdgeApproach&>(*m_approach).TermPower(T1);
    else
      m_power = otherPower(dt, T1, T2);
    const double Q = dtSekunden * m_power;  // [J]
    m_near->AddEnergy(Q);
    m_far->AddEnergy(-Q);
    return m_power;
  }
  // Commits the law's pending state, if it holds any.
  void Update() override {
    if (m_holdsState) m_approach->Commit();
  }
  // "Edge", its name, its nodes' names ("-" for none), the law and "P=".
  void WriteState(std::vector<std::string>& lines) override;

private:
  // What a step does: fail (no first node or no law), evaluate the plain
  // quadratic law (without its square term when that is 0: the law is the
  // edge's own and set before) or a boundary law with bound terms itself
  // without a virtual call, evaluate another boundary law with only its
  // coefficients' virtual call, or call the law's Power.
  enum class TKind : uint8_t { Incomplete, Linear, Quadratic, Terms, External, Other };

  void classify();
  // The power of the other kinds; raises ECalculation for an incomplete edge.
  double otherPower(int32_t dt, double T1, double T2);
  [[noreturn, gnu::cold]] void failIncomplete() const;

  std::string m_name;
  std::unique_ptr<TEdgeApproach> m_approach;
  TKind m_kind = TKind::Incomplete;
  bool m_holdsState = false;  // the law's HoldsState
  std::vector<TEdge*>* m_committing;
  TNode* m_absent;
  const uint32_t* m_committed;
  TNode* m_node1 = nullptr;
  TNode* m_node2 = nullptr;
  // The nodes a step reads and adds to: the first and second, or the
  // network's stand-in while one is not set.
  TNode* m_near;
  TNode* m_far;
  double m_power = 0.0;  // [W]
};

// A new edge of the factory between two nodes with the quadratic law of the
// conductance a1 [W/K] alone: the flow a1 × (T2 − T1) into node1.
TEdge* MakeConductanceEdge(IModelFactory& factory, std::string_view name, TNode* node1, TNode* node2, double a1);
