// netzsteuerung.h: the controller of a thermal network, which owns its nodes
// and edges and steps them.
//
// The room group holds it through a std::shared_ptr and keeps a handle of each
// interface, converted from that pointer, so the network lives while either
// handle is held. One step is two passes in creation order: every edge adds
// the energy of its law on the committed temperatures, then every node turns
// its energy into a new temperature; nothing is allocated. The commit flips
// the nodes' temperature slots and passes over only the edges whose laws
// hold state.
#pragma once

#include "plugins/buildinglib/netzlisten.h"
#include "plugins/buildinglib/simulation.h"

class TNodeController final : public IModelFactory, public ISimulation {
public:
  TNodeController() { m_absent.MakeFixed(); }
  // The edges know the list of those that commit.
  TNodeController(const TNodeController&) = delete;
  TNodeController& operator=(const TNodeController&) = delete;

  TEdge* NewEdge() override { return m_edges.Add(&m_committing, &m_absent, &m_committedSlot); }
  TNode* NewNode() override { return m_nodes.Add(&m_committedSlot); }

  // The step of `dt` [s]; returns the energy stored in the free nodes [J],
  // which is what crossed into them from fixed nodes and boundary laws.
  double Simulate(int32_t dt) override;
  // Commits the nodes' temperatures of the last Simulate (the slots flip;
  // without a Simulate since the last commit there is nothing to commit),
  // then the laws' state.
  void Update() override;
  // The nodes' lines, then the edges'.
  void WriteState(std::vector<std::string>& lines) override;

  const TEdgelist& Edges() const { return m_edges; }
  const TNodelist& Nodes() const { return m_nodes; }

private:
  TEdgelist m_edges;
  TNodelist m_nodes;
  std::vector<TEdge*> m_committing;  // the edges whose laws hold state
  uint32_t m_committedSlot = 0;       // the nodes' committed temperature slot
  bool m_simulated = false;           // a Simulate since the last commit
  TNode m_absent{&m_committedSlot};   // the edges' node while one is not set
};
