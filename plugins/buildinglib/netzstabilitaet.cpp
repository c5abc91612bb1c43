#include "plugins/buildinglib/netzstabilitaet.h"

#include "plugins/buildinglib/netzsteuerung.h"

namespace {

// The sum of the largest conductances that join the node [W/K]: an edge to a
// second node counts for both ends, a boundary edge for its first node.
double Leitwertsumme(const TEdgelist& kanten, const TNode* knoten) {
  double summe = 0.0;
  for (const auto& kante : kanten.Elements()) {
    if (kante->GetApproach() == nullptr) continue;
    if (kante->GetNode1() == knoten || kante->GetNode2() == knoten) summe += kante->GetApproach()->LargestConductance();
  }
  return summe;
}

}  // namespace

// Node by node over all edges: quadratic in the size of the network, but
// without a map to fill, and run only when the step length changes.
const TNode* InstabilerKnoten(const TNodeController& netz, int32_t dt) {
  for (const auto& knoten : netz.Nodes().Elements()) {
    if (knoten->IsFixed()) continue;
    const double leitwert = Leitwertsumme(netz.Edges(), knoten.get());
    if (leitwert > 0.0 && dt * leitwert >= knoten->SmallestCapacity()) return knoten.get();
  }
  return nullptr;
}
