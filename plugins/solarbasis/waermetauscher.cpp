#include "plugins/solarbasis/waermetauscher.h"

#include <cmath>

namespace {

// Effectiveness of the side with capacity flow c in counterflow against
// cAndere (Incropera & DeWitt, Fundamentals of Heat and Mass Transfer,
// ch. 11): with R = c / cAndere and NTU = kA / c,
//   ε = (1 − E) / (1 − R E), E = exp(−NTU (1 − R)),
// and at R = 1, where that is 0/0, its limit NTU / (1 + NTU). A side
// without flow counts with NTU = 1.
double wirkungsgrad(double kA, double c, double cAndere) {
  const double r = c / cAndere;
  const double ntu = c != 0.0 ? kA / c : 1.0;
  if (r == 1.0) return ntu / (1.0 + ntu);
  const double e = std::exp(-ntu * (1.0 - r));
  return (1.0 - e) / (1.0 - r * e);
}

}  // namespace

double Waermetauscher::Austrittstemperatur(double tEin, double c, double tEinAndere, double cAndere) const {
  if (cAndere == 0.0) return tEin;
  return tEin - wirkungsgrad(m_kA, c, cAndere) * (tEin - tEinAndere);
}

double Waermetauscher::AustrittAusBilanz(double tEin, double tAus, double c, double tEinAndere, double cAndere) {
  if (cAndere == 0.0) return tEinAndere;
  return tEinAndere + (tEin - tAus) * c / cAndere;
}
