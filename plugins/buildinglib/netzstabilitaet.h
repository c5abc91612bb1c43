// netzstabilitaet.h: whether an explicit step of the network stays stable.
//
// A free node of capacity C joined by edges of conductance G_k relaxes
// towards its neighbours with the factor 1 − dt × ΣG_k / C per explicit step;
// at dt × ΣG_k / C ≥ 1 it overshoots and the network oscillates with growing
// amplitude. The test takes each node on its own, with the smallest capacity
// a phase-change curve can give it and each law's largest conductance, so a
// network that passes stays stable when night ventilation, manual cooling or
// the heating and cooling systems switch on later in the run.
#pragma once

#include <cstdint>

class TNode;
class TNodeController;

// The first free node, in creation order, for which dt [s] × the sum of the
// largest conductances of its edges [W/K] (each law's over its switching
// states, at least as its last evaluation set it) is not below its smallest
// capacity [J/K]; nullptr when every node is stable. A node without edges is
// stable. Allocates nothing.
const TNode* InstabilerKnoten(const TNodeController& netz, int32_t dt);
