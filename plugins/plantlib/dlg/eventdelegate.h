// eventdelegate.h: the notifications of the energy-saving regulation dialog
// and its pages. EventDelegate_0 carries no argument, EventDelegate_1 a
// change record whose first byte 1 says that the simulation's results no
// longer hold. An empty delegate does nothing when fired.
#pragma once

#include <cstdint>
#include <functional>

using EventDelegate_0 = std::function<void()>;
using EventDelegate_1 = std::function<void(const uint8_t* satz)>;

inline void Feuere(const EventDelegate_0& delegat) {
  if (delegat) delegat();
}
inline void Feuere(const EventDelegate_1& delegat, const uint8_t* satz) {
  if (delegat) delegat(satz);
}
