#include "plugins/buildinglib/ventilsteller.h"

#include <algorithm>

void TPositionController::Init(double travelTime, double maximum, double minimum) {
  this->maximum = maximum;
  this->minimum = minimum;
  slope = (maximum - minimum) / travelTime;
}

void TPositionController::SetBand(double width, double setpoint) {
  this->setpoint = setpoint;
  half = width / 2.0;
  lower = setpoint - half;
  upper = setpoint + half;
}

void TPositionController::SetPosition(double p) { position = p; }

double TPositionController::Step(double dt, double T) {
  double p;
  if (T <= lower) p = position + dt * slope;
  else if (T >= upper) p = position - dt * slope;
  else p = position + dt * slope * (setpoint - T) / half;  // half > 0 here: lower < T < upper
  pending = std::min(std::max(p, minimum), maximum);
  return pending;
}
