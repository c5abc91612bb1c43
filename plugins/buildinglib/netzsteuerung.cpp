#include "plugins/buildinglib/netzsteuerung.h"

double TNodeController::Simulate(int32_t dt) {
  const double dtSekunden = dt;
  const uint32_t slot = m_committedSlot;
  for (const auto& edge : m_edges.Elements()) edge->Step(dt, dtSekunden, slot);
  double gespeichert = 0.0;
  for (const auto& node : m_nodes.Elements()) gespeichert += node->Step(slot);
  m_simulated = true;
  return gespeichert;
}

void TNodeController::Update() {
  if (m_simulated) m_committedSlot ^= 1u;
  m_simulated = false;
  for (TEdge* edge : m_committing) edge->Update();
}

void TNodeController::WriteState(std::vector<std::string>& lines) {
  m_nodes.WriteState(lines);
  m_edges.WriteState(lines);
}
