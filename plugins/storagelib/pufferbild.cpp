// The buffer tank on the system scheme: the class picture with the
// collector connections on the left, the boiler and consumer connections on
// the right, the three diverter valves and the sensors.
#include <exception>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/storagelib/pufferspeicher.h"

namespace {

constexpr uint8_t ErgrecNichtAngeboten = 3;  // neither offered for selection nor recorded

}  // namespace

std::vector<Sensormarke> TPufferSpeicher::sammlePufferFuehler() {
  const TPufferparameter& p = m_parameter;
  std::vector<Sensormarke> marken;
  const auto fuegePufferFuehlerHinzu = [&](int32_t art, double hoehe) { marken.push_back({art, hoehe}); };
  fuegePufferFuehlerHinzu(0, p.HFKEinAus);
  fuegePufferFuehlerHinzu(0, p.HFKab);
  if (p.StatusKUV == 3) fuegePufferFuehlerHinzu(0, p.HFKUV);
  if (mitKessel) {
    fuegePufferFuehlerHinzu(2, p.HFHTaus);
    fuegePufferFuehlerHinzu(2, p.HFHTEin);
    if (p.StatusBUV == 0) {
      // One zone: the run reads neither the middle zone's sensors nor the
      // upper zone's on sensor, so they are not offered as results.
      for (TFuehler f : {FHTEin, FNTEin, FNTAus}) Fuehlerergebnis(f).Ausgabe = ErgrecNichtAngeboten;
    } else {
      fuegePufferFuehlerHinzu(2, p.HFNTEin);
      fuegePufferFuehlerHinzu(2, p.HFNTAus);
      if (p.StatusBUV == 3) fuegePufferFuehlerHinzu(2, p.HFBUV);
    }
  }
  fuegePufferFuehlerHinzu(2, p.HFRLUV);
  return marken;
}

void TPufferSpeicher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  m_bild.reset();
  TStandardspeicher2::initpaint(ursprung, untenRechts, true);
  const std::vector<Sensormarke> marken = sammlePufferFuehler();
  if (!m_bild) return;
  try {
    zeichneAnschluesse(*m_bild, marken);
  } catch (const std::exception& fehler) {
    DebugMeldung(Kennung.Name.str() + ": Speicherbild unvollstaendig: " + fehler.what());
  }
}

void TPufferSpeicher::zeichneAnschluesse(TBild& bild, const std::vector<Sensormarke>& marken) const {
  const TPufferparameter& p = m_parameter;
  const int32_t W = bild.Breite();
  const auto y = [&](double h) { return HoeheZuPixel(bild.Hoehe(), 12, h); };
  TZeichenflaeche& f = bild.Zeichenflaeche();
  const auto rohr = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) { zeichneRohr(f, x1, y1, x2, y2, rohrVoll); };
  const auto umweg = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t beiX, int32_t beiY) {
    zeichneRohrUmweg(f, x1, y1, x2, y2, rohrVoll, beiY, beiX);
  };

  ZeichnePufferAnschluesse(bild, p.HKVLoben, p.HKRL);
  if (p.StatusKUV != 0) {
    const double h = mitNTKreis ? p.HKVLunten : p.HKVLunten2;
    ZeichnePufferAnschluesse(bild, h, p.HKRL);
    ZeichneLadeventil(bild, 0, h);
  }

  if (mitKessel) {
    rohr(W - PufferbildKesselVLRand, 0, W - 48, y(p.HBHTVL));
    umweg(W, y(mitNTKreis ? p.HBRL : p.HBRL2), W - 47, y(0.87), W - 13, 0);
    if (p.StatusBUV != 0) {
      const int32_t mitte = y(p.HBNTVL);
      rohr(W, mitte, W - 11, mitte);
      rohr(W - 19, mitte, W - 48, mitte);
      rohr(W - PufferbildKesselVLRand, mitte, W - PufferbildKesselVLRand, y(p.HBHTVL - 0.01));
      rohr(W - PufferbildKesselVLRand, y(p.HBHTVL - 0.07), W, y(p.HBHTVL - 0.07));
      ZeichneLadeventil(bild, 1, p.HBHTVL - 0.07);
    } else {
      rohr(W, y(p.HBHTVL), W - 47, y(p.HBHTVL));
    }
  } else {
    umweg(W - 48, y(p.HBHTVL), W, 18, W, 20);
  }

  if (p.StatusRLUV != 0) {
    const int32_t ventil = y(0.1);
    rohr(W - 16, ventil, W - 47, y(mitNTKreis ? p.HRL : p.HRL2));
    rohr(W - 16, ventil, W - 47, y(p.HRLunten));
    rohr(W - 16, ventil, W, ventil);
    ZeichneLadeventil(bild, 2, 0.1);
    if (mitNTKreis && mitHTKreis) rohr(W, y(p.HRLunten), W - 47, y(p.HRLunten));
  } else {
    umweg(W - 47, y(mitNTKreis ? p.HRL : p.HRLunten), W, y(0.1), W - 13, 0);
    if (mitNTKreis) rohr(W - 47, y(p.HRLunten), W, y(p.HRLunten));
  }
  ZeichnePufferFuehler(bild, marken);
}
