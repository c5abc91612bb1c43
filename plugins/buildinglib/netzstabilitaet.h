// netzstabilitaet.h: whether an explicit step of the network stays stable.
//
// A free node of capacity C joined by edges of conductance G_k (their a1 in
// the step) relaxes towards its neighbours with the factor
// 1 − dt × ΣG_k / C per explicit step; at dt × ΣG_k / C ≥ 1 it overshoots and
// the network oscillates with growing amplitude. The test takes each node on
// its own, with the smallest capacity a phase-change curve can give it.
#pragma once

#include <cstdint>

class TNode;
class TNodeController;

// The first free node, in creation order, for which dt [s] × the sum of the
// conductances of its edges [W/K] (as their laws set them in the last
// evaluation) is not below its smallest capacity [J/K]; nullptr when every
// node is stable. A node without edges is stable. Allocates nothing.
const TNode* InstabilerKnoten(const TNodeController& netz, int32_t dt);
