#include "foundation/komponenten/klimawahl.h"

#include <utility>

namespace {
TKlimawahl& gebunden() {
  static TKlimawahl bindung;
  return bindung;
}
}  // namespace

void SetzeKlimawahl(const TKlimawahl& bindung) { gebunden() = bindung; }

const TKlimawahl& Klimawahl() { return gebunden(); }

bool KlimadexInstalliert() {
  const TKlimawahl& b = gebunden();
  return b.KlimadexInstalliert != nullptr && b.KlimadexInstalliert();
}

bool StarteKlimadex(std::function<void(const std::string& datei)> fertig) {
  const TKlimawahl& b = gebunden();
  return b.StarteKlimadex != nullptr && b.StarteKlimadex(std::move(fertig));
}

bool InitKlimaConfig(TDateiLadenParams& parameter) {
  const TKlimawahl& b = gebunden();
  if (b.InitKlimaConfig == nullptr) return false;
  b.InitKlimaConfig(parameter);
  return true;
}
