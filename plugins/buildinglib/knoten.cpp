#include "plugins/buildinglib/knoten.h"

#include "foundation/kern/stringfunktionen.h"
#include "plugins/buildinglib/gebaeudefehler.h"

void TNode::SetName(std::string_view name) { m_name = Utf8ErsteZeichen(name, 255); }

void TNode::SetTemperature(double T) {
  m_felder->Setze(0, m_platz, T);
  m_felder->Setze(1, m_platz, T);
}

void TNode::MakeFixed() {
  m_fixed = true;
  classify();
  SetTemperature(0.0);
}

void TNode::SetConstantCapacity(double C) {
  if (!m_capacity) m_capacity.emplace();
  m_capacity->Init(true, nullptr, 0.0, C);
  classify();
}

void TNode::SetPCMCapacity(const TPCM& curve, double mass) {
  if (!m_capacity) m_capacity.emplace();
  m_capacity->Init(false, &curve, mass, 0.0);
  classify();
}

void TNode::classify() {
  if (m_fixed) m_kind = TKind::Fixed;
  else if (!m_capacity) m_kind = TKind::NoCapacity;
  else m_kind = m_capacity->IsConstant() ? TKind::Constant : TKind::PCM;
  m_felder->umzuordnen = true;
}

double TNode::Simulate(int32_t /*dt*/) {
  if (m_kind == TKind::NoCapacity) FailNoCapacity();
  TNetzfelder& f = *m_felder;
  const uint32_t slot = f.committed;
  const double E = f.energie[m_platz];
  if (m_kind != TKind::Fixed) {
    const double T = f.temperatur[slot][m_platz];
    f.Setze(slot ^ 1u, m_platz, T + m_capacity->TemperatureChange(T, E));
  }
  f.letzteEnergie[m_platz] = E;
  f.energie[m_platz] = 0.0;
  return m_kind == TKind::Fixed ? 0.0 : E;
}

void TNode::Update() {
  TNetzfelder& f = *m_felder;
  f.Setze(f.committed, m_platz, f.temperatur[f.committed ^ 1u][m_platz]);
}

void TNode::FailNoCapacity() const { throw ECalculation("Der Knoten %s hat keine WaErmekapazitaEt.", {m_name}); }

void TNode::WriteState(std::vector<std::string>& lines) {
  std::string zeile = "Node\t" + m_name;
  if (!m_fixed) zeile += "\tCap= " + (m_capacity ? m_capacity->Describe() : std::string("-"));
  lines.push_back(std::move(zeile));
}
