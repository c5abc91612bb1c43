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
  double GetTemperature(bool useNew) const {
    const double T = useNew ? m_newTemperature : m_temperature;
    return T > HoechsteTemperatur ? HoechsteTemperatur : T;
  }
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
  double Simulate(int32_t /*dt*/) override {
    double gespeichert = 0.0;
    if (m_kind == TKind::Constant) {
      m_newTemperature = m_temperature + m_capacity->ConstantTemperatureChange(m_energy);
      gespeichert = m_energy;
    } else if (m_kind == TKind::PCM) {
      m_newTemperature = m_temperature + m_capacity->TemperatureChange(m_temperature, m_energy);
      gespeichert = m_energy;
    } else if (m_kind != TKind::Fixed) [[unlikely]] {
      failNoCapacity();
    }
    m_lastEnergy = m_energy;
    m_energy = 0.0;
    return gespeichert;
  }
  void Update() override { m_temperature = m_newTemperature; }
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

  std::string m_name;
  std::optional<Tcapacity> m_capacity;
  bool m_fixed = false;
  TKind m_kind = TKind::NoCapacity;
  double m_energy = 0.0;          // [J] added in the step being evaluated
  double m_lastEnergy = 0.0;      // [J]
  double m_temperature = 18.0;    // committed [°C]
  double m_newTemperature = 18.0; // [°C]
};
