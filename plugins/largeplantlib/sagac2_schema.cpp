// The scheme of the firm system GAC2: the large system A2's on the general
// store, with the firm's picture of the three-way valve. Without that
// picture the valve's pipes are drawn and its absence is logged once.
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/largeplantlib/sagac2.h"

namespace {

constexpr int32_t SchemaBreite = 650, SchemaHoehe = 320;  // [px]
constexpr const char* Ventilbild = "dreiwegehk.bmp";

}  // namespace

void TSAGAC2::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  static bool fehlendGemeldet = false;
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
