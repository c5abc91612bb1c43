// hydraulikdaten.h: the hydraulic data record that a tank hands out through
// geturkompdata (data id 0): the pressure-drop table and the two hydraulic
// values of its charging exchanger. The tanks only keep these values and
// hand them out; the caller gives them their meaning.
#pragma once

#include <cstdint>

struct THydraulikdaten {
  double Weitere[20];          // other data, not written by the tanks
  double Druckverlust[10][2];  // ten pairs
  double Reserve1;
  double HydraulikA;
  double Reserve2;
  double HydraulikB;
};

// The data id of the hydraulic data record.
constexpr uint8_t DatenIdHydraulik = 0;
