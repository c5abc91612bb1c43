// simulation.h: the two faces of the building's thermal network.
//
// The network builder fills a network through IModelFactory; the room group
// steps it through ISimulation. Nodes, edges, their lists and the controller
// all answer ISimulation, so a pass over any of them reads alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TEdge;
class TNode;

class ISimulation {
public:
  virtual ~ISimulation() = default;
  // Evaluates one step of `dt` [s] from the committed state and writes only
  // pending values; returns the energy of the step [J] (what that is depends
  // on the element). May be called again for the same step.
  virtual double Simulate(int32_t dt) = 0;
  // Adopts the pending values of the last Simulate as the committed state.
  virtual void Update() = 0;
  // Appends the element's lines of the network listing.
  virtual void WriteState(std::vector<std::string>& lines) = 0;
};

class IModelFactory {
public:
  virtual ~IModelFactory() = default;
  // A new element appended to the network, owned by it: the pointer stays
  // valid as long as the network lives.
  virtual TEdge* NewEdge() = 0;
  virtual TNode* NewNode() = 0;
};
