// The scheme of the buffer-store system with fresh-water station: the
// collector field at the bottom left with its loop's pipes to the store,
// the rest as the buffer systems with a catalogue tank draw it.
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferfwwstation.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t FeldY = 265;  // the field below the origin [px]

}  // namespace

void TSAPufferFWWStation::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const TPufferkinder kinder{nullptr, heizwaerme, heizkreis, kollfeld, pufferspeicher, kessel, FWstation};
  ZeichneKatalogpufferanlage(
      *this, kinder, ursprung, untenRechts, flag, [&](TPunkt o) { return zeichneKollektorseite(o); },
      mitHeizkreispumpe());
}

// The field at the bottom left.
TKollektoranschluss TSAPufferFWWStation::zeichneKollektorseite(TPunkt ursprung) {
  return ZeichneKollektorfeldAn(kollfeld, {ursprung.X, ursprung.Y + FeldY});
}
