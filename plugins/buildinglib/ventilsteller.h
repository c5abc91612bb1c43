// ventilsteller.h: the valve of the water heating and cooling of a room.
//
// The valve opens or closes at a constant speed while the room is outside
// the band around its set point, and within the band at a speed in
// proportion to the distance from the set point. An evaluation leaves its
// new position pending; Commit adopts it when the next step begins, so a
// step may be evaluated again from the same position.
#pragma once

class TPositionController {
public:
  // A full travel from minimum to maximum takes travelTime [s].
  void Init(double travelTime, double maximum, double minimum);
  // The band of `width` [K] centred on the set point [°C].
  void SetBand(double width, double setpoint);
  // Sets the committed position.
  void SetPosition(double p);
  // The position after dt [s] at the room temperature T [°C], from the
  // committed one: up below the band, down above it, within it in proportion
  // to setpoint − T; limited to [minimum, maximum] and kept pending.
  double Step(double dt, double T);
  void Commit() { position = pending; }
  // No movement in this evaluation: the pending position is the committed one.
  void Hold() { pending = position; }

private:
  double pending = 0.0;   // [-]
  double position = 0.0;  // committed [-]
  double slope = 0.0;     // [1/s]
  double minimum = 0.0, maximum = 0.0;
  double setpoint = 0.0, lower = 0.0, upper = 0.0;  // [°C]
  double half = 0.0;      // half the band [K]
};
