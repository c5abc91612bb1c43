// kante.h: an edge of the thermal network, carrying heat into its first node
// by its law, out of its second node when it has one (else against the
// boundary the law describes). The edge's power is the network's
// (TNetzfelder); the edge holds its place there.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/buildinglib/ansatz.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/netzfelder.h"
#include "plugins/buildinglib/simulation.h"

class IModelFactory;

class TEdge final : public ISimulation {
public:
  // What a step does, in the order the network evaluates its edges kind by
  // kind: the conductance alone (the plain quadratic law with a0 and a2 0,
  // the usual edge, its law set before the edge takes it), a boundary law
  // with bound terms without a virtual call, the same without a conductance
  // and a second node (a source alone), another boundary law with only its
  // coefficients' virtual call, the plain quadratic law, any other law by
  // its Power, or fail (no first node or no law).
  enum class TKind : uint8_t { Conductance, Terms, Source, External, Quadratic, Other, Incomplete };

  // `committing` is the network's list of the edges whose laws hold state:
  // SetApproach keeps the edge in it exactly while its law does. `absent` is
  // the network's stand-in for a node not set: it stays at 0 °C and what is
  // added to it is never read. `felder` are the network's arrays.
  TEdge(std::vector<TEdge*>* committing, TNode* absent, TNetzfelder* felder)
      : m_committing(committing),
        m_absent(absent),
        m_felder(felder),
        m_platz(felder->NeueKante()),
        m_near(absent),
        m_far(absent) {}

  // Names of at most 255 characters; a longer one is cut.
  void SetName(std::string_view name);
  const std::string& GetName() const { return m_name; }
  // The first call sets the first node, every later one the second.
  void AddNode(TNode* node);
  // Binds a boundary law's terms (BindTerms): the law's settings are made.
  void SetApproach(std::unique_ptr<TEdgeApproach> approach);
  // The flow into the first node of the last Simulate [W].
  double GetPower() const { return m_felder->leistung[m_platz]; }
  // The nodes (nullptr while unset) and the law (nullptr until set).
  const TNode* GetNode1() const { return m_node1; }
  const TNode* GetNode2() const { return m_node2; }
  const TEdgeApproach* GetApproach() const { return m_approach.get(); }

  // The edge's kind, the nodes a step reads and adds to (the first and
  // second, or the network's stand-in while one is not set), and its place
  // in the network's arrays, which the network may move it from.
  TKind Kind() const { return m_kind; }
  const TNode& Near() const { return *m_near; }
  const TNode& Far() const { return *m_far; }
  // The law of a Terms, Source or External edge.
  TExternalEdgeApproach& BoundLaw() const { return static_cast<TExternalEdgeApproach&>(*m_approach); }
  uint32_t Place() const { return m_platz; }
  void MoveTo(uint32_t platz) { m_platz = platz; }

  // The flow into the first node by the law [W] on the temperatures T1, T2
  // [°C] (T2 0 without a second node). Raises ECalculation for an
  // incomplete edge.
  double Power(int32_t dt, double T1, double T2);
  // This edge alone: evaluates the law on the committed temperatures, keeps
  // the power and adds the step's energy to both nodes; returns the power
  // [W]. Raises ECalculation for an edge without a first node or law.
  double Simulate(int32_t dt) override;
  // Commits the law's pending state, if it holds any.
  void Update() override {
    if (m_holdsState) m_approach->Commit();
  }
  // "Edge", its name, its nodes' names ("-" for none), the law and "P=".
  void WriteState(std::vector<std::string>& lines) override;
  [[noreturn, gnu::cold]] void FailIncomplete() const;

private:
  void classify();

  std::string m_name;
  std::unique_ptr<TEdgeApproach> m_approach;
  TKind m_kind = TKind::Incomplete;
  bool m_holdsState = false;  // the law's HoldsState
  std::vector<TEdge*>* m_committing;
  TNode* m_absent;
  TNetzfelder* m_felder;
  uint32_t m_platz;
  TNode* m_node1 = nullptr;
  TNode* m_node2 = nullptr;
  TNode* m_near;
  TNode* m_far;
};

// A new edge of the factory between two nodes with the quadratic law of the
// conductance a1 [W/K] alone: the flow a1 × (T2 − T1) into node1.
TEdge* MakeConductanceEdge(IModelFactory& factory, std::string_view name, TNode* node1, TNode* node2, double a1);
// Gives the edge the quadratic law of conductance a1 [W/K] (a0 = a2 = 0).
void SetConductance(TEdge& edge, double a1);
