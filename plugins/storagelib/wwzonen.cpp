#include "plugins/storagelib/wwzonen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]
constexpr double startOben = 50.0;       // start temperature of the top zone [°C]
constexpr double startUnten = 20.0;      // ... of the others [°C]
// Stages of the plug flow in one call at most: one per second of an hour.
constexpr double hoechsteStufen = 3600.0;

// The next zone below i that holds water; 4 when there is none.
int32_t naechsteDarunter(const TWWZonen& z, int32_t i) {
  for (int32_t k = i + 1; k < 4; ++k)
    if (z.m[static_cast<size_t>(k)] > 0) return k;
  return 4;
}

}  // namespace

double TWWZonen::Mitteltemperatur() const {
  const double masse = Masse();
  if (!(masse > 0)) return 0.0;
  double summe = 0;
  for (size_t i = 0; i < 4; ++i) summe += m[i] * T[i];
  return summe / masse;
}

int32_t ZoneDerHoehe(const TWWZonen& z, double volumen, double hoehe) {
  const double inhalt = volumen * dichteWasser;  // [kg]
  if (!(inhalt > 0)) return 0;
  double darueber = 0;
  for (int32_t i = 0; i < 3; ++i) {
    darueber += z.m[static_cast<size_t>(i)];
    if (1.0 - darueber / inhalt <= hoehe) return i;
  }
  return 3;
}

TWWZonen ZonenMitWTUnten(double volumen, double uw, double ud, double hu, double vwtuvl, double vwturl) {
  const double oben = volumen * (1 - hu) / 2 * dichteWasser, unten = volumen * hu / 2 * dichteWasser;
  TWWZonen z;
  z.m = {oben, oben, unten, unten};
  z.U = {uw * (1 - hu) / 2 + ud, uw * (1 - hu) / 2, uw * hu / 2 + vwtuvl, uw * hu / 2 + ud + vwturl};
  z.T = {startOben, startUnten, startUnten, startUnten};
  return z;
}

TWWZonen ZonenOhneWTUnten(double volumen, double uw, double ud) {
  TWWZonen z;
  z.m = {volumen * dichteWasser, 0, 0, 0};
  z.U = {2 * ud + uw, 0, 0, 0};
  z.T = {startOben, startUnten, startUnten, startUnten};
  return z;
}

TWWZonen ZonenBivalent(double volumen, double uw, double ud, double hu, double grenze, double anschluesse, double t2,
                       double vwtuvl, double vwturl) {
  TWWZonen z = ZonenMitWTUnten(volumen, uw, ud, hu, vwtuvl, vwturl);
  // A boundary at or above the top would leave the top zone without water,
  // its outlet and losses belonging to none: the upper part is then halved.
  const double h = std::min(hu, 1.0);
  const double g = grenze < 1.0 ? std::clamp(grenze, h, 1.0) : (1.0 + h) / 2;
  z.m[0] = (1 - g) * volumen * dichteWasser;
  z.U[0] = (1 - g) * uw + ud + anschluesse;
  z.m[1] = (g - hu) * volumen * dichteWasser;
  z.U[1] = (g - hu) * uw;
  z.T[1] = t2;
  return z;
}

double ZonenVerluste(TWWZonen& z, double umgebung, double sekunden) {
  double summe = 0;
  for (size_t i = 0; i < 4; ++i) {
    const double verlust = (z.T[i] - umgebung) * z.U[i];  // [W]
    summe += verlust;
    if (verlust != 0 && z.m[i] > 0) z.T[i] -= sekunden * verlust / cpWasser / z.m[i];
  }
  return summe;
}

// Each stage: zone i gives the share x_i = flow * seconds / m_i of its water
// to the zone above and takes as much from the zone below at that zone's
// temperature when the stage began (the top zone also takes the circulation
// return, the bottom one cold water). With x_i <= 1 every temperature stays
// between those that meet, and the heat balance closes.
double ZonenDurchfluss(TWWZonen& z, const std::array<double, 4>& start, double zirk, double zirkRuecklauf, double zapf,
                       double kaltwasser, double sekunden) {
  const int32_t oben = naechsteDarunter(z, -1);
  if (oben > 3 || (zirk == 0 && zapf == 0)) return 0.0;
  double anteil = 0;  // largest share of a zone replaced if the hour were one stage
  for (int32_t i = oben; i < 4; i = naechsteDarunter(z, i)) {
    const double fluss = std::fabs(zapf) + (i == oben ? std::fabs(zirk) : 0.0);
    anteil = std::max(anteil, fluss * sekunden / z.m[static_cast<size_t>(i)]);
  }
  const double stufen = std::clamp(std::ceil(anteil), 1.0, hoechsteStufen);
  const double dauer = sekunden / stufen;

  std::array<double, 4> s = start;
  double waerme = 0;  // [J]
  for (int32_t stufe = 0; stufe < static_cast<int32_t>(stufen); ++stufe) {
    if (stufe > 0) s = z.T;
    waerme += zapf * cpWasser * (s[static_cast<size_t>(oben)] - kaltwasser) * dauer;
    for (int32_t i = oben; i < 4;) {
      const size_t k = static_cast<size_t>(i);
      const int32_t unter = naechsteDarunter(z, i);
      const double zustrom = unter < 4 ? s[static_cast<size_t>(unter)] : kaltwasser;
      if (i == oben) z.T[k] -= dauer * zirk * (s[k] - zirkRuecklauf) / z.m[k];
      z.T[k] -= dauer * zapf * (s[k] - zustrom) / z.m[k];
      i = unter;
    }
  }
  return waerme / sekunden;
}

double ZonenSolarladung(TWWZonen& z, std::span<const TSolarzone> reihenfolge, double ts, double leistung,
                        double sekunden) {
  double waerme = sekunden * leistung;  // [J]
  for (const TSolarzone& zone : reihenfolge) {
    const size_t i = static_cast<size_t>(zone.Zone);
    if (zone.NurDarunter && z.T[i] >= ts) continue;
    const double bedarf = (ts - z.T[i]) * z.m[i] * cpWasser;  // [J]
    if (bedarf <= waerme) {
      z.T[i] = ts;
      waerme -= bedarf;
      continue;
    }
    z.T[i] += waerme / (z.m[i] * cpWasser);
    return 0.0;
  }
  return waerme / sekunden;
}

void ZonenMischen(TWWZonen& z) {
  for (int durchgang = 0; durchgang < 5; ++durchgang) {
    for (size_t unten = 3; unten >= 1; --unten) {
      const size_t oben = unten - 1;
      const double masse = z.m[oben] + z.m[unten];
      if (!(z.T[oben] < z.T[unten]) || !(masse > 0)) continue;
      const double mittel = (z.m[oben] * z.T[oben] + z.m[unten] * z.T[unten]) / masse;
      z.T[oben] = z.T[unten] = mittel;
    }
  }
}

double WTTeillast(double durchfluss, double nenndurchfluss) {
  if (durchfluss >= nenndurchfluss) return 1.0;
  if (durchfluss < nenndurchfluss / 4) return 0.1;
  return 0.1 + 0.9 / (0.75 * nenndurchfluss) * (durchfluss - nenndurchfluss / 4);
}

double ZoneHeizen(TWWZonen& z, int32_t i, double ziel, double hoechstens, double sekunden) {
  const size_t k = static_cast<size_t>(i);
  if (!(z.m[k] > 0)) return 0.0;
  const double leistung = std::clamp(z.m[k] * cpWasser * (ziel - z.T[k]) / sekunden, 0.0, std::max(hoechstens, 0.0));
  z.T[k] += sekunden * leistung / z.m[k] / cpWasser;
  return leistung;
}
