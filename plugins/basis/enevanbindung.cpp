/*
 * Reads a system's data block and decides, on a copy set up as for a run, whether the regulation
 * check applies.
 */
#include "plugins/basis/enevanbindung.h"

#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"

const TSystemdaten* SystemblockVon(TAbstractKomp& anlage) {
  auto* system = SelbstAls<TUrKomp>(&anlage);
  const std::span<uint8_t> bytes = system != nullptr ? system->Systemblockbytes() : std::span<uint8_t>();
  // A block shorter than TSystemdaten counts as none; the pointer leads into the component and
  // lasts no longer than it.
  return bytes.size() >= sizeof(TSystemdaten) ? reinterpret_cast<const TSystemdaten*>(bytes.data()) : nullptr;
}

TKomponentenPlatz ErzeugeEnEVKopie(TAbstractKomp& anlage) {
  return KopiereKomponentenbaum(anlage, KomponentenFabrik(), nullptr);
}

bool EnEVMoeglich(TAbstractKomp& anlage) {
  const TSystemdaten* eigener = SystemblockVon(anlage);
  // The switches are read first, so a system that excludes the check is not copied.
  if (eigener == nullptr || eigener->OhneEnEV == 1 || eigener->OhneEnEV2 == 1) return false;
  TKomponentenPlatz kopie = ErzeugeEnEVKopie(anlage);
  kopie->initrechne(true, nullptr);
  const TSystemdaten* eingerichtet = SystemblockVon(*kopie);
  return eingerichtet != nullptr && eingerichtet->DienstWW != 0 && eingerichtet->DienstSB != 1;
}
