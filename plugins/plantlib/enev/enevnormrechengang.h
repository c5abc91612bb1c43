// enevnormrechengang.h: the monthly norm calculation of the energy-saving
// regulation check: the heating and hot-water balance of the building month
// by month, and the annual solar yield of its system spread over the months.
#pragma once

#include "plugins/plantlib/enev/enevenergien.h"
#include "plugins/plantlib/enev/enevrandbedingungen.h"

class EnEVGebaeude;
class EnEVSolaranlage;

class EnEVNormRechengang {
 public:
  // Refers to both (not owned); standard values until the mode is changed.
  EnEVNormRechengang(const EnEVGebaeude& gebaeude, const EnEVSolaranlage& anlage);

  // Computes every series anew from the building, the boundary conditions
  // and the heating input: Heizwaerme_Nutzenergie with Eingabeart 1,
  // Heizwaerme_Erzeuger with Eingabeart 2.
  void rechne();

  // The steps of rechne, in its order.
  void berechneHeizungUebergabe();
  void berechneHeizungVerteilung();
  void berechneHeizungSpeicher();
  void berechneHeizungErzeuger();
  void berechneWWNutzenergie();
  void berechneWWVerteilung();
  void berechneWWUebergabe();
  void berechneWWSpeicher();
  void berechneWWErzeuger();
  void berechneSolarertrag();

  // The factors of the solar yield from the current series and boundary
  // conditions; no side effects.
  double Q_sys() const;     // yield of the reference system [kWh/a]
  double f_NGA() const;     // tilt and orientation
  double f_slr() const;     // solar load ratio
  double f_s_Vaux() const;  // standby volume
  double f_s_loss() const;  // store losses
  double f_h_T() const;     // heating temperatures
  double f_K_w() const;     // hot-water share of the generator output
  double slr() const;       // collector area per generator output [m² a/kWh]
  // A system with heating support whose demand is mostly hot water and
  // whose collector is small for it counts as a hot-water system.
  bool istGrosseWWAnlage() const;
  // True when the inputs leave one of the factors or the distribution
  // losses undefined (no hot-water output, no store volume, no largest
  // heating month); the affected factors then are 1, shares 0.
  bool hatUndefinierteFaktoren() const;

  EnEVEnergien& Energien() { return m_energien; }
  const EnEVEnergien& Energien() const { return m_energien; }
  EnEVRandbedingungen& Randbedingungen() { return m_randbedingungen; }
  const EnEVRandbedingungen& Randbedingungen() const { return m_randbedingungen; }

 private:
  const EnEVGebaeude* m_gebaeude;
  const EnEVSolaranlage* m_anlage;
  EnEVEnergien m_energien;
  EnEVRandbedingungen m_randbedingungen;
};
