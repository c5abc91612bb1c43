#include "plugins/buildinglib/netzsteuerung.h"

double TNodeController::Simulate(int32_t dt) {
  m_edges.Simulate(dt);
  return m_nodes.Simulate(dt);
}

void TNodeController::Update() {
  m_nodes.Update();
  m_edges.Update();
}

void TNodeController::WriteState(std::vector<std::string>& lines) {
  m_nodes.WriteState(lines);
  m_edges.WriteState(lines);
}
