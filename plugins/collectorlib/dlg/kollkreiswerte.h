// kollkreiswerte.h: what the collector loop's dialog derives from its
// fields, without windows: the compass orientation and the azimuth as the
// site's hemisphere shows it, and the pipe sizing from the flow.
//
// The loop stores the azimuth of its plane in radians, 0 south and west
// positive. The dialog shows the compass orientation (0 north, 90 east, 180
// south, 270 west) and, read-only, the azimuth in degrees; for a site south
// of the equator the shown azimuth is turned by half a circle, so that 0 is
// north, towards the equator.
#pragma once

#include <optional>
#include <string>

// Orientation [°] of a stored azimuth [rad]: (a + π) × 180/π.
double AzimutZuAusrichtung(double azimut);
// Shown azimuth [°] of an orientation [°]: x − 180 for a northern site; for
// a southern one x − 360 when x > 180, else x, so that the stored plane
// faces the orientation typed (mirroring at 180 would agree only at 270).
double AusrichtungZuAzimut(double ausrichtung, bool nordhalbkugel);
// The offset [rad] added to the stored azimuth to show it: 0 for a northern
// site; for a southern one −π when the azimuth is > 0, else +π.
double AzimutAnzeigeversatz(double azimut, bool nordhalbkugel);
// The offset [rad] taken off a shown azimuth [°, converted to rad] to store
// it: 0 for a northern site; for a southern one −π when the shown value is
// > 0 (the stored azimuth is turned by +π), else +π.
double AzimutSpeicherversatz(double gezeigt, bool nordhalbkugel);
// An azimuth [rad] taken into [−π, π]; one within stays as it is. Turning a
// southern site's shown azimuth back may leave the circle, and the
// orientation shown from the stored value must stay within 0 to 360.
double NormiereAzimut(double azimut);

// The pipe diameters [m] that "spezifisch" sizes for a flow [l/s] at a flow
// velocity [m/s]: the main pipe at the next pipe size, the pipes between the
// collectors at two thirds of the computed diameter. None while the flow or
// the velocity is not above 0 (before the loop's first run its owner's flow
// is 0, and the stored diameters stay).
struct TRohrdurchmesser {
  double Sammelleitung = 0;
  double Zwischen = 0;
};
std::optional<TRohrdurchmesser> SpezifischeDurchmesser(double volumenstrom, double geschwindigkeit);
// The flow velocity [m/s] of the flow [l/s] in a pipe of the diameter [m];
// none while flow or diameter is not above 0.
std::optional<double> Fliessgeschwindigkeit(double volumenstrom, double durchmesser);

// Insulation thicknesses [m] of the fraction of each diameter, at the next
// step: inside and outside from the main pipe, between from the pipes
// between the collectors.
struct TDaemmstaerken {
  double Innen = 0;
  double Aussen = 0;
  double Zwischen = 0;
};
TDaemmstaerken SpezifischeDaemmung(double anteil, double durchmesser, double durchmesserZwischen);

// A label's hint: its full text when it has 47 characters or more (the
// label shows only the start), else none.
bool BrauchtHinweis(const std::string& text);
