// The scheme of the firm system GAC2: the large system A2's on the general
// store, with the firm's picture of the three-way valve. Without that
// picture the valve's pipes are drawn and its absence is logged once.
#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/largeplantlib/sagac2.h"

namespace {

// [px]: wider than the large system A2's, since the general store's
// picture is wider than the catalogue store's and the hot-water heater
// with its standby tank stands right of the heating circuit.
constexpr int32_t SchemaBreite = 770, SchemaHoehe = 320;
constexpr const char* Ventilbild = "dreiwegehk.bmp";

}  // namespace

void TSAGAC2::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  static std::atomic<bool> fehlendGemeldet{false};
  if (m_parameter.Dreiwegeventil != 0 && !fehlendGemeldet) {
    const std::string datei = Pfade().StandardBitmapPfad + Ventilbild;
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) {
      fehlendGemeldet = true;
      DebugMeldung("TSAGAC2: das Bild des Dreiwegeventils fehlt: " + datei);
    }
  }
  zeichneKatalogschema(ursprung, untenRechts, flag, {SchemaBreite, SchemaHoehe}, Ventilbild);
}
