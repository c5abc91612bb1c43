#include "plugins/buildinglib/kante.h"

#include "foundation/kern/stringfunktionen.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/netzzahl.h"
#include "plugins/buildinglib/simulation.h"

void TEdge::SetName(std::string_view name) { m_name = Utf8ErsteZeichen(name, 255); }

void TEdge::AddNode(TNode* node) {
  if (m_node1 == nullptr) m_node1 = node;
  else m_node2 = node;
}

void TEdge::SetApproach(std::unique_ptr<TEdgeApproach> approach) { m_approach = std::move(approach); }

double TEdge::Simulate(int32_t dt) {
  if (m_node1 == nullptr || !m_approach) throw ECalculation("Die Kante %s ist unvollstaEndig.", {m_name});
  const double T2 = m_node2 != nullptr ? m_node2->GetTemperature(false) : 0.0;
  const double T1 = m_node1->GetTemperature(false);
  m_power = m_approach->Power(dt, T1, T2);
  const double Q = dt * m_power;  // [J]
  m_node1->AddEnergy(Q);
  if (m_node2 != nullptr) m_node2->AddEnergy(-Q);
  return m_power;
}

void TEdge::Update() {
  if (m_approach) m_approach->Commit();
}

void TEdge::WriteState(std::vector<std::string>& lines) {
  const auto name = [](const TNode* node) { return node != nullptr ? node->GetName() : std::string("-"); };
  lines.push_back("Edge\t" + m_name + "\t" + name(m_node1) + "\t" + name(m_node2) + "\t" +
                  (m_approach ? m_approach->Describe() : std::string("-")) + "\tP=" + NetzZahl(m_power));
}

TEdge* MakeConductanceEdge(IModelFactory& factory, std::string_view name, TNode* node1, TNode* node2, double a1) {
  auto law = std::make_unique<TEdgeApproach>();
  law->SetCoefficients(0.0, a1, 0.0);
  TEdge* edge = factory.NewEdge();
  edge->SetName(name);
  edge->AddNode(node1);
  edge->AddNode(node2);
  edge->SetApproach(std::move(law));
  return edge;
}
