#include "plugins/buildinglib/knoten.h"

#include "foundation/kern/stringfunktionen.h"
#include "plugins/buildinglib/gebaeudefehler.h"

void TNode::SetName(std::string_view name) { m_name = Utf8ErsteZeichen(name, 255); }

void TNode::SetTemperature(double T) {
  set(0, T);
  set(1, T);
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

void TNode::failNoCapacity() const { throw ECalculation("Der Knoten %s hat keine WaErmekapazitaEt.", {m_name}); }

void TNode::WriteState(std::vector<std::string>& lines) {
  std::string zeile = "Node\t" + m_name;
  if (!m_fixed) zeile += "\tCap= " + (m_capacity ? m_capacity->Describe() : std::string("-"));
  lines.push_back(std::move(zeile));
}
