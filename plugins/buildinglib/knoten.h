// knoten.h: a node of the thermal network, a lump that holds heat (room air,
// a wall layer, furniture) or a boundary whose temperature is given.
//
// Edges add energy to a node during a step; Simulate turns it into the new
// temperature, Update commits it. A fixed node keeps its temperature and
// records the energy the network pushed into it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/buildinglib/kapazitaet.h"
#include "plugins/buildinglib/simulation.h"

class TPCM;

class TNode final : public ISimulation {
public:
  // Temperatures read by the network never exceed this [°C].
  static constexpr double HoechsteTemperatur = 100.0;

  // A node keeps its committed and its new temperature in two slots; which
  // slot is the committed one the network says through `committed` (0 or
  // 1), for all its nodes at once, so that a commit flips it rather than
  // copying every node.
  explicit TNode(const uint32_t* committed) : m_committed(committed) {}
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

  void AddEnergy(double Q) { m_energy += Q; }  // [J]
  // The new temperature of the last Simulate, or the committed one [°C],
  // capped at HoechsteTemperatur.
  double GetTemperature(bool useNew) const { return Temperature(useNew ? *m_committed ^ 1u : *m_committed); }
  // The temperature of `slot`, capped; the network passes its committed slot.
  double Temperature(uint32_t slot) const { return m_capped[slot]; }
  // A fixed node's energy of the last step, as the boundary sees it: the
  // negated energy the network pushed into it [J].
  double GetBoundaryEnergy() const { return m_kind == TKind::Fixed ? -m_lastEnergy : 0.0; }
  // The energy the edges added in the last step [J].
  double GetLastEnergy() const { return m_lastEnergy; }
  bool IsFixed() const { return m_fixed; }
  // The least heat capacity the node can have [J/K]: the constant one, or
  // for phase-change material the mass times the least specific heat of its
  // curve; 0 without a capacity.
  double SmallestCapacity() const { return m_capacity ? m_capacity->SmallestCapacity() : 0.0; }

  // The energy stored by the step [J], 0 for a fixed node. Raises
  // ECalculation for a free node without a capacity.
  double Simulate(int32_t /*dt*/) override { return Step(*m_committed); }
  // Simulate from the temperature of the committed `slot` into the other.
  double Step(uint32_t slot) {
    double gespeichert = 0.0;
    const double T = m_temperature[slot];
    if (m_kind == TKind::Constant) {
      set(slot ^ 1u, T + m_capacity->ConstantTemperatureChange(m_energy));
      gespeichert = m_energy;
    } else if (m_kind == TKind::PCM) {
      set(slot ^ 1u, T + m_capacity->TemperatureChange(T, m_energy));
      gespeichert = m_energy;
    } else if (m_kind != TKind::Fixed) [[unlikely]] {
      failNoCapacity();
    }
    m_lastEnergy = m_energy;
    m_energy = 0.0;
    return gespeichert;
  }
  // Commits this node alone: the new temperature into the committed slot.
  void Update() override { set(*m_committed, m_temperature[*m_committed ^ 1u]); }
  // "Node", the name and, for a free node, "Cap= " and its capacity.
  void WriteState(std::vector<std::string>& lines) override;

private:
  // What a step does: a free node with a constant or a phase-change
  // capacity takes its energy, a fixed one records it, a free one without a
  // capacity fails.
  enum class TKind : uint8_t { NoCapacity, Constant, PCM, Fixed };

  void classify() {
    if (m_fixed) m_kind = TKind::Fixed;
    else if (!m_capacity) m_kind = TKind::NoCapacity;
    else m_kind = m_capacity->IsConstant() ? TKind::Constant : TKind::PCM;
  }
  [[noreturn, gnu::cold]] void failNoCapacity() const;
  // The temperature of `slot` and the capped value edges read, which is
  // kept beside it because edges read every node's many times a step.
  void set(uint32_t slot, double T) {
    m_temperature[slot] = T;
    m_capped[slot] = T > HoechsteTemperatur ? HoechsteTemperatur : T;
  }

  std::string m_name;
  std::optional<Tcapacity> m_capacity;
  bool m_fixed = false;
  TKind m_kind = TKind::NoCapacity;
  const uint32_t* m_committed;
  double m_energy = 0.0;      // [J] added in the step being evaluated
  double m_lastEnergy = 0.0;  // [J]
  double m_temperature[2] = {18.0, 18.0};  // [°C], committed and new in the slots the network names
  double m_capped[2] = {18.0, 18.0};       // [°C], the same at most HoechsteTemperatur
};
