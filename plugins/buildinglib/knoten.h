// knoten.h: a node of the thermal network, a lump that holds heat (room air,
// a wall layer, furniture) or a boundary whose temperature is given.
//
// Edges add energy to a node during a step; Simulate turns it into the new
// temperature, Update commits it. A fixed node keeps its temperature and
// records the energy the network pushed into it. The node's temperatures and
// energies are the network's (TNetzfelder); the node holds its place there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/buildinglib/kapazitaet.h"
#include "plugins/buildinglib/netzfelder.h"
#include "plugins/buildinglib/simulation.h"

class TPCM;

class TNode final : public ISimulation {
public:
  // What a step does: a free node with a constant or a phase-change
  // capacity takes its energy, a fixed one records it, a free one without a
  // capacity fails. The network steps its nodes kind by kind in this order.
  enum class TKind : uint8_t { Constant, PCM, Fixed, NoCapacity };

  // A new node in the network's arrays `felder`, which outlive it.
  explicit TNode(TNetzfelder* felder) : m_felder(felder), m_platz(felder->NeuerKnoten()) {}
  TNode(const TNode&) = delete;
  TNode& operator=(const TNode&) = delete;

  // Names of at most 255 characters; a longer one is cut.
  void SetName(std::string_view name);
  const std::string& GetName() const { return m_name; }
  // Both the committed and the new temperature [°C].
  void SetTemperature(double T);
  // Makes the node a boundary at 0 °C until a temperature is set.
  void MakeFixed();
  void SetConstantCapacity(double C);                   // [J/K]
  void SetPCMCapacity(const TPCM& curve, double mass);  // curve not owned; [kg]

  void AddEnergy(double Q) { m_felder->energie[m_platz] += Q; }  // [J]
  // The new temperature of the last Simulate, or the committed one [°C],
  // capped at TNetzfelder::HoechsteTemperatur.
  double GetTemperature(bool useNew) const {
    return useNew ? m_felder->gekappt[m_felder->committed ^ 1u][m_platz] : m_felder->gekapptFest[m_platz];
  }
  // A fixed node's energy of the last step, as the boundary sees it: the
  // negated energy the network pushed into it [J].
  double GetBoundaryEnergy() const { return m_kind == TKind::Fixed ? -GetLastEnergy() : 0.0; }
  // The energy the edges added in the last step [J].
  double GetLastEnergy() const { return m_felder->letzteEnergie[m_platz]; }
  bool IsFixed() const { return m_fixed; }
  // The least heat capacity the node can have [J/K]: the constant one, or
  // for phase-change material the mass times the least specific heat of its
  // curve; 0 without a capacity.
  double SmallestCapacity() const { return m_capacity ? m_capacity->SmallestCapacity() : 0.0; }

  // The node's kind, its capacity (only for Constant and PCM) and its place
  // in the network's arrays, which the network may move it from.
  TKind Kind() const { return m_kind; }
  const Tcapacity& Capacity() const { return *m_capacity; }
  uint32_t Place() const { return m_platz; }
  void MoveTo(uint32_t platz) { m_platz = platz; }

  // This node alone: the energy stored by the step [J], 0 for a fixed node.
  // Raises ECalculation for a free node without a capacity.
  double Simulate(int32_t dt) override;
  // Commits this node alone: the new temperature into the committed slot.
  void Update() override;
  // "Node", the name and, for a free node, "Cap= " and its capacity.
  void WriteState(std::vector<std::string>& lines) override;
  [[noreturn, gnu::cold]] void FailNoCapacity() const;

private:
  void classify();

  std::string m_name;
  std::optional<Tcapacity> m_capacity;
  bool m_fixed = false;
  TKind m_kind = TKind::NoCapacity;
  TNetzfelder* m_felder;
  uint32_t m_platz;
};
