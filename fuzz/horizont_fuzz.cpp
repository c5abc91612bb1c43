// Reads arbitrary bytes as a horizon file (".hor", ".shw"). Points read are
// at most 360, sorted by whole-degree azimuths from −180 to 180, with
// elevations from −0.2 to 90; the horizon built from them stays finite and
// within those elevations; and as clipboard text (elevations with two
// decimals) they read back the same.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "fuzz/fuzzhilfen.h"
#include "plugins/solarbasis/horizontecken.h"
#include "plugins/solarbasis/horizonttext.h"

namespace {

bool gleich(const std::vector<TEckpunkt>& a, const std::vector<TEckpunkt>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Azimut != b[i].Azimut || !(std::fabs(a[i].Hoehe - b[i].Hoehe) <= 0.006)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  std::vector<TEckpunkt> punkte;
  try {
    punkte = LiesHorizontdatei(SchreibeFuzzDatei("horizont.hor", daten, groesse));
  } catch (const QuelException&) {
    return 0;
  }
  if (punkte.size() > MaxHorizontzeilen) std::abort();
  for (size_t i = 0; i < punkte.size(); ++i) {
    const TEckpunkt& p = punkte[i];
    if (p.Azimut != std::round(p.Azimut) || p.Azimut < -180 || p.Azimut > 180 || !(p.Hoehe >= -0.2) ||
        !(p.Hoehe <= 90) || (i > 0 && punkte[i - 1].Azimut > p.Azimut))
      std::abort();
  }

  std::array<double, 361> werte{};
  TEcken ecken{THorizontwerte(werte)};
  ecken.Punkte() = punkte;
  ecken.HorizontAusEcken();
  for (double w : werte)
    if (!std::isfinite(w) || w < -0.201 || w > 90.001) std::abort();

  if (!gleich(LiesEckenZeilen(TextZeilen(EckenText(punkte))), punkte)) std::abort();
  return 0;
}
