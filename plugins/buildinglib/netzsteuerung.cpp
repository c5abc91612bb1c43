#include "plugins/buildinglib/netzsteuerung.h"

double TNodeController::Simulate(int32_t dt) {
  const double dtSekunden = dt;
  for (const auto& edge : m_edges.Elements()) edge->Step(dt, dtSekunden);
  return m_nodes.Simulate(dt);
}

void TNodeController::Update() {
  m_nodes.Update();
  for (TEdge* edge : m_committing) edge->Update();
}

void TNodeController::WriteState(std::vector<std::string>& lines) {
  m_nodes.WriteState(lines);
  m_edges.WriteState(lines);
}
