// waermetauscher.h: a counterflow heat exchanger rated by its heat transfer
// capability kA, computed by the effectiveness-NTU method. It stores no
// heat and loses none. Sides are given by their inlet temperature [°C] and
// capacity flow C = mass flow × specific heat capacity [W/K].
#pragma once

class Waermetauscher {
public:
  // kA [W/K].
  explicit Waermetauscher(double kA) : m_kA(kA) {}
  void SetKA(double kA) { m_kA = kA; }

  // Outlet temperature [°C] of the side with inlet tEin and capacity flow c
  // against the other side (tEinAndere, cAndere): tEin − ε (tEin − tEinAndere).
  // Without flow on the other side nothing is exchanged: tEin.
  double Austrittstemperatur(double tEin, double c, double tEinAndere, double cAndere) const;
  // Outlet temperature [°C] of the other side from the energy balance, when
  // the side (tEin, c) leaves at tAus: tEinAndere + (tEin − tAus) c / cAndere.
  // Without flow on the other side: tEinAndere.
  static double AustrittAusBilanz(double tEin, double tAus, double c, double tEinAndere, double cAndere);

private:
  double m_kA;  // [W/K]
};
