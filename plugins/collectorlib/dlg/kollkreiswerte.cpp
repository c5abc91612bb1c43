/*
 * Converts between the azimuth and the orientation shown on a compass scale for both hemispheres,
 * and derives pipe diameters, flow velocity and insulation thicknesses from each other. The
 * functions keep no state; the two pipe calculations that need a positive flow return nothing
 * without one.
 */
#include "plugins/collectorlib/dlg/kollkreiswerte.h"

#include <cmath>
#include <numbers>

#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {
constexpr double pi = std::numbers::pi;
}

// Takes radians and gives degrees: 0 becomes 180, -pi/2 becomes 90.
double AzimutZuAusrichtung(double azimut) { return (azimut + pi) * 180.0 / pi; }

// Both sides are in degrees: 270 gives 90 in the north and -90 in the south.
double AusrichtungZuAzimut(double ausrichtung, bool nordhalbkugel) {
  if (nordhalbkugel) return ausrichtung - 180.0;
  return ausrichtung > 180.0 ? ausrichtung - 360.0 : ausrichtung;
}

// The half turn goes against the sign, so the sum stays within -pi to pi: pi/2 gets -pi and
// becomes -pi/2.
double AzimutAnzeigeversatz(double azimut, bool nordhalbkugel) {
  if (nordhalbkugel) return 0.0;
  return azimut > 0.0 ? -pi : pi;
}

double AzimutSpeicherversatz(double gezeigt, bool nordhalbkugel) {
  if (nordhalbkugel) return 0.0;
  return gezeigt > 0.0 ? -pi : pi;
}

double NormiereAzimut(double azimut) {
  if (azimut > pi) return azimut - 2.0 * pi;
  if (azimut < -pi) return azimut + 2.0 * pi;
  return azimut;
}

std::optional<TRohrdurchmesser> SpezifischeDurchmesser(double volumenstrom, double geschwindigkeit) {
  // The negated comparisons also reject NaN.
  if (!(volumenstrom > 0.0) || !(geschwindigkeit > 0.0)) return std::nullopt;
  const double d = Rohrdurchmesser(volumenstrom, geschwindigkeit);
  return TRohrdurchmesser{RundeRohrdurchmesser(d), RundeRohrdurchmesser(d * 2.0 / 3.0)};
}

std::optional<double> Fliessgeschwindigkeit(double volumenstrom, double durchmesser) {
  if (!(volumenstrom > 0.0) || !(durchmesser > 0.0)) return std::nullopt;
  // Litres per second become cubic metres per second, with the diameter in metres: 0.5 l/s through
  // 0.02 m gives about 1.59 m/s.
  return volumenstrom / 1000.0 / (durchmesser * durchmesser * pi / 4.0);
}

TDaemmstaerken SpezifischeDaemmung(double anteil, double durchmesser, double durchmesserZwischen) {
  // The first two thicknesses share the main diameter; only the third follows the connecting pipe.
  const double hauptleitung = RundeDaemmstaerke(durchmesser * anteil);
  return {hauptleitung, hauptleitung, RundeDaemmstaerke(durchmesserZwischen * anteil)};
}

bool BrauchtHinweis(const std::string& text) {
  size_t zeichen = 0;
  // An umlaut takes two bytes in UTF-8 but counts once, so the limit of 47 applies to characters.
  for (unsigned char c : text) zeichen += (c & 0xC0) != 0x80 ? 1 : 0;  // UTF-8 continuation bytes do not count
  return zeichen >= 47;
}
