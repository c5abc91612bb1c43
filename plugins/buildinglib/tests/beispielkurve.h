// beispielkurve.h: the phase-change curve the building tests share.
#pragma once

#include "plugins/buildinglib/pcmkurve.h"

// 20 °C at 1,000 J/(kg K) from -50 °C, a plateau to 22 °C at 50,000 and
// 1,000 again up to 30 °C, which closing moves to 100 °C.
inline TPCM Beispielkurve() {
  TPCM kurve;
  kurve.AddPoint(1000.0, 20.0);
  kurve.AddPoint(50000.0, 22.0);
  kurve.AddPoint(1000.0, 30.0);
  kurve.Close();
  return kurve;
}
