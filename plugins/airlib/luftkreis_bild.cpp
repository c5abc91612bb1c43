// The air-collector circuit in the scheme: its picture, and while a variant
// runs the temperatures of the air leaving and entering it as colours on
// the ducts.
#include <cstdint>
#include <exception>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/airlib/luftkreis.h"
#include "plugins/basis/zeichenfunktionen.h"

namespace {

// Where the ducts of the air leaving and entering lie in the drawing, by
// the way the air takes [pixels at scale 1].
constexpr TRechteck AusOhneWarmwasser{268, 83, 282, 102};
constexpr TRechteck AusZumWT{295, 113, 314, 168};
constexpr TRechteck AusAmWTVorbei{325, 83, 342, 102};
constexpr TRechteck EinVomWT{295, 270, 314, 295};
constexpr TRechteck EinFrischluft{200, 340, 219, 359};
constexpr TRechteck EinUmluftMitWarmwasser{320, 310, 343, 329};
constexpr TRechteck EinUmluft{260, 310, 283, 329};

TRechteck skaliert(const TRechteck& r, double massstab) {
  const auto s = [massstab](int32_t v) { return static_cast<int32_t>(v * massstab); };
  return {s(r.Left), s(r.Top), s(r.Right), s(r.Bottom)};
}

}  // namespace

void QuelarAirCircuit::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  // Without hot water the duct exchanger is no part of the system: the
  // picture leaves it and its water pipes out.
  m_bilddatei = m_parameter.mitWarmwasser != 0 ? "sasolair" : "sasolair_ohne_tww";
  TStdKomp::initpaint(ursprung, untenRechts, flag);
}

void QuelarAirCircuit::paintsimul(TZeichenflaeche* flaeche) {
  if (flaeche == nullptr || m_schritt == nullptr) return;
  try {
    const Luftkreiszustand& s = *m_schritt;
    const bool warmwasser = m_parameter.mitWarmwasser != 0;
    const TRechteck& aus = !warmwasser ? AusOhneWarmwasser : s.mitWT ? AusZumWT : AusAmWTVorbei;
    const TRechteck& ein = warmwasser && s.mitWT        ? EinVomWT
                           : m_parameter.Umluft == 0 ? EinFrischluft
                           : warmwasser              ? EinUmluftMitWarmwasser
                                                     : EinUmluft;
    flaeche->FuelleRechteck(skaliert(aus, m_massstab), Temperaturfarbe(s.TAus));
    flaeche->FuelleRechteck(skaliert(ein, m_massstab), Temperaturfarbe(s.TEin));
  } catch (const std::exception& fehler) {
    // Drawing never ends the run; one note per run is enough.
    if (m_zeichenfehlerGemeldet) return;
    m_zeichenfehlerGemeldet = true;
    DebugMeldung("Error Visualisierung: " + Kennung.Name.str() + ": " + fehler.what());
  }
}
