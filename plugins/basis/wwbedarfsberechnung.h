// wwbedarfsberechnung.h: the request by which the energy-saving regulation
// module asks a system's hot-water consumer for its annual energy demand, or
// makes it adapt its draw to a given demand.
//
// The request travels through geturkompdata (exchange id
// DatenIdWWBedarfsBerechnung) as the address of a variable that holds a
// pointer to the object; the consumer answers in place.
#pragma once

#include <cstdint>
#include <stdexcept>

constexpr uint8_t DatenIdWWBedarfsBerechnung = 15;

class TWWBedarfsBerechnung {
public:
  // Art 0: the consumer reports its annual demand; 1: it adapts its annual
  // volume so that its demand meets Energie. Other kinds raise.
  explicit TWWBedarfsBerechnung(int32_t art) : Art(art) {
    if (art != 0 && art != 1) throw std::invalid_argument("Es gibt nur 2 arten einen WW bedarf auszurechnen: 0,1");
  }

  // The annual hot-water energy demand in joules; it is held in Wh.
  double getEnergie() const { return Energie * 3600.0; }
  void setEnergie(double joule) { Energie = joule / 3600.0; }

  int32_t Art;
  double Energie = 0;        // annual hot-water energy demand [Wh]
  double Jahresvolumen = 0;  // filled by the consumer [l]
  double Tagesvolumen = 0;   // filled by the consumer [l]
};
