// netzfelder.h: what a thermal network's step reads and writes, kept by the
// network in arrays of its own: per node its temperatures and energies, per
// edge its power. Nodes and edges hold their place in these arrays; the
// network may move them to other places (TNodeController), never their
// values.
#pragma once

#include <cstdint>
#include <vector>

struct TNetzfelder {
  // Temperatures read by the network never exceed this [°C].
  static constexpr double HoechsteTemperatur = 100.0;

  // A new node's place: at 18 °C, without energy.
  uint32_t NeuerKnoten() {
    for (int s = 0; s < 2; ++s) {
      temperatur[s].push_back(18.0);
      gekappt[s].push_back(18.0);
    }
    energie.push_back(0.0);
    letzteEnergie.push_back(0.0);
    umzuordnen = true;
    Festlegen();
    return static_cast<uint32_t>(energie.size() - 1);
  }
  // The commit: the slot of the new temperatures becomes the committed one.
  void Wechsle() {
    committed ^= 1u;
    Festlegen();
  }
  // Points gekapptFest at the committed slot, after the arrays have moved.
  void Festlegen() { gekapptFest = gekappt[committed].data(); }
  // A new edge's place, without power.
  uint32_t NeueKante() {
    leistung.push_back(0.0);
    umzuordnen = true;
    return static_cast<uint32_t>(leistung.size() - 1);
  }
  // The temperature of the node at `platz` in `slot`, and the capped value
  // edges read beside it.
  void Setze(uint32_t slot, uint32_t platz, double T) {
    temperatur[slot][platz] = T;
    gekappt[slot][platz] = Gekappt(T);
  }
  static double Gekappt(double T) { return T > HoechsteTemperatur ? HoechsteTemperatur : T; }

  // Each node keeps its committed and its new temperature in two slots;
  // `committed` (0 or 1) names the committed one for all nodes at once, so
  // that a commit flips it rather than copying every node.
  std::vector<double> temperatur[2];  // [°C]
  std::vector<double> gekappt[2];     // [°C], the same at most HoechsteTemperatur
  std::vector<double> energie;        // [J] added in the step being evaluated
  std::vector<double> letzteEnergie;  // [J] added in the last step
  std::vector<double> leistung;       // [W] of each edge's last evaluation
  uint32_t committed = 0;             // changed only by Wechsle
  // gekappt[committed], which nodes and edges read most; set by Festlegen.
  const double* gekapptFest = nullptr;
  // Set by every change of the network's shape: a node or edge added, a
  // node's capacity or an edge's nodes or law set.
  bool umzuordnen = true;
};
