#include "plugins/buildinglib/kante.h"

#include <typeinfo>
#include <vector>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/netzzahl.h"
#include "plugins/buildinglib/simulation.h"

void TEdge::SetName(std::string_view name) { m_name = Utf8ErsteZeichen(name, 255); }

void TEdge::AddNode(TNode* node) {
  if (m_node1 == nullptr) m_node1 = node;
  else m_node2 = node;
  m_near = m_node1 != nullptr ? m_node1 : m_absent;
  m_far = m_node2 != nullptr ? m_node2 : m_absent;
  classify();
}

void TEdge::SetApproach(std::unique_ptr<TEdgeApproach> approach) {
  m_approach = std::move(approach);
  classify();
  const bool heldState = m_holdsState;
  m_holdsState = m_approach && m_approach->HoldsState();
  if (m_committing == nullptr || heldState == m_holdsState) return;
  if (m_holdsState) m_committing->push_back(this);
  else std::erase(*m_committing, this);
}

void TEdge::classify() {
  m_felder->umzuordnen = true;
  if (m_node1 == nullptr || !m_approach) m_kind = TKind::Incomplete;
  else if (typeid(*m_approach) == typeid(TEdgeApproach))
    m_kind = m_approach->A0() == 0.0 && m_approach->A2() == 0.0 ? TKind::Conductance : TKind::Quadratic;
  else if (auto* grenze = dynamic_cast<TExternalEdgeApproach*>(m_approach.get()))
    m_kind = !grenze->BindTerms() ? TKind::External
             : m_node2 == nullptr && grenze->Terms().conductance == &TExternalEdgeApproach::Zero ? TKind::Source
                                                                                                : TKind::Terms;
  else m_kind = TKind::Other;
}

double TEdge::Power(int32_t dt, double T1, double T2) {
  switch (m_kind) {
    case TKind::Conductance: return TEdgeApproach::ConductancePower(m_approach->A1(), T1, T2);
    case TKind::Terms:
    case TKind::Source: return BoundLaw().TermPower(T1);
    case TKind::Quadratic: return m_approach->QuadraticPower(T1, T2);
    case TKind::External: return BoundLaw().ExternalPower(dt, T1);
    case TKind::Other: return m_approach->Power(dt, T1, T2);
    case TKind::Incomplete: break;
  }
  FailIncomplete();
}

double TEdge::Simulate(int32_t dt) {
  const double P = Power(dt, m_near->GetTemperature(false), m_far->GetTemperature(false));
  m_felder->leistung[m_platz] = P;
  m_near->AddEnergy(dt * P);
  m_far->AddEnergy(-dt * P);
  return P;
}

void TEdge::FailIncomplete() const { throw ECalculation("Die Kante %s ist unvollstaEndig.", {m_name}); }

void TEdge::WriteState(std::vector<std::string>& lines) {
  const auto name = [](const TNode* node) { return node != nullptr ? node->GetName() : std::string("-"); };
  if (m_kind == TKind::Terms || m_kind == TKind::Source) BoundLaw().ReadTerms();
  lines.push_back("Edge\t" + m_name + "\t" + name(m_node1) + "\t" + name(m_node2) + "\t" +
                  (m_approach ? m_approach->Describe() : std::string("-")) + "\tP=" + NetzZahl(GetPower()));
}

TEdge* MakeConductanceEdge(IModelFactory& factory, std::string_view name, TNode* node1, TNode* node2, double a1) {
  TEdge* edge = factory.NewEdge();
  edge->SetName(name);
  edge->AddNode(node1);
  edge->AddNode(node2);
  SetConductance(*edge, a1);
  return edge;
}

void SetConductance(TEdge& edge, double a1) {
  auto law = std::make_unique<TEdgeApproach>();
  law->SetCoefficients(0.0, a1, 0.0);
  edge.SetApproach(std::move(law));
}
