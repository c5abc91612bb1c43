// netzsteuerung.h: the controller of a thermal network, which owns its nodes
// and edges and steps them.
//
// The room group holds it through a std::shared_ptr and keeps a handle of each
// interface, converted from that pointer, so the network lives while either
// handle is held. The nodes' temperatures and energies and the edges' powers
// are the network's own arrays (TNetzfelder). Before the first step after a
// change of its shape the network orders them by kind, so that a step is a
// loop per kind without a test of it: the edges' powers on the committed
// temperatures and their energies into the nodes (conductances, boundary
// laws with bound terms, sources alone, the other boundary laws, then the
// other laws, each kind in creation order), then the nodes' new
// temperatures (constant capacities, phase-change material, then the fixed
// nodes' records); nothing is allocated. The commit flips the nodes'
// temperature slots and passes over only the edges whose laws hold state.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/buildinglib/netzfelder.h"
#include "plugins/buildinglib/netzlisten.h"
#include "plugins/buildinglib/simulation.h"

class TNodeController final : public IModelFactory, public ISimulation {
public:
  TNodeController() { m_absent.MakeFixed(); }
  // The edges know the list of those that commit.
  TNodeController(const TNodeController&) = delete;
  TNodeController& operator=(const TNodeController&) = delete;

  TEdge* NewEdge() override { return m_edges.Add(&m_committing, &m_absent, &m_felder); }
  TNode* NewNode() override { return m_nodes.Add(&m_felder); }

  // The step of `dt` [s]; returns the energy stored in the free nodes [J],
  // which is what crossed into them from fixed nodes and boundary laws.
  // Raises ECalculation naming an incomplete edge or a free node without a
  // capacity.
  double Simulate(int32_t dt) override;
  // Commits the nodes' temperatures of the last Simulate (the slots flip;
  // without a Simulate since the last commit there is nothing to commit),
  // then the laws' state.
  void Update() override;
  // The nodes' lines, then the edges', in creation order.
  void WriteState(std::vector<std::string>& lines) override;

  const TEdgelist& Edges() const { return m_edges; }
  const TNodelist& Nodes() const { return m_nodes; }

private:
  // Moves the nodes and edges to their places by kind and gathers what the
  // loops of a step read.
  void ordne();
  void ordneKnoten();
  void ordneKanten();
  // The edges' powers and their energies into the nodes'.
  void kanten(int32_t dt);
  // The nodes' new temperatures; returns the energy stored.
  double schritteKnoten();

  TNetzfelder m_felder;
  TEdgelist m_edges;
  TNodelist m_nodes;
  std::vector<TEdge*> m_committing;  // the edges whose laws hold state
  bool m_simulated = false;          // a Simulate since the last commit
  TNode m_absent{&m_felder};         // the edges' node while one is not set

  // What ordne gathers. The nodes' places run constant capacities, then
  // phase-change material, then fixed nodes, then free nodes without a
  // capacity; the edges' places run in TEdge::TKind's order.
  std::vector<double> m_kapazitaet;        // [J/K] per constant node
  std::vector<const Tcapacity*> m_pcm;      // per node of phase-change material
  uint32_t m_festeEnde = 0;                 // the place after the fixed nodes
  const TNode* m_ohneKapazitaet = nullptr;  // the first free node without a capacity
  std::vector<uint32_t> m_nah, m_fern;      // per edge the places of its nodes
  std::vector<double> m_leitwert;           // [W/K] per conductance
  // Per boundary law with bound terms, with and without a conductance.
  std::vector<TExternalEdgeApproach::TTerms> m_terme, m_quellen;
  std::vector<TExternalEdgeApproach*> m_aeussere;  // per other boundary law
  std::vector<TEdge*> m_uebrige;                    // the other complete edges
  const TEdge* m_unvollstaendig = nullptr;  // the first incomplete edge
};
