#include "tools/weatherwriter/wbvausdat.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"
#include "plugins/wetterdateien/wetterkomp2.h"
#include "tools/weatherwriter/datwetter.h"

namespace {

constexpr const char* Spalten = "T;G;WGS";

// A file of its own in the temporary folder, named "….wbv" as the binary
// format's writer and header patch expect; removed with the object.
class TEntwurf {
 public:
  TEntwurf() {
    std::string muster = (std::filesystem::temp_directory_path() / "weatherwriter-XXXXXX.wbv").string();
    const int datei = ::mkstemps(muster.data(), 4);
    if (datei < 0) throw std::system_error(errno, std::generic_category(), "mkstemps " + muster);
    ::close(datei);
    Pfad = muster;
  }
  ~TEntwurf() {
    std::error_code fehler;
    std::filesystem::remove(Pfad, fehler);
  }
  TEntwurf(const TEntwurf&) = delete;
  TEntwurf& operator=(const TEntwurf&) = delete;

  std::string Pfad;
};

}  // namespace

std::string WbvDateiname(const std::string& datei) {
  return std::filesystem::path(datei).replace_extension(".wbv").string();
}

int32_t SchreibeWbvAusDat(const std::string& datei, const TWbvKopf& angaben) {
  TWetterKomp2 speicher;
  if (const int32_t ergebnis = LeseTextWetterdatei(speicher, datei, Spalten)) return ergebnis;
  const std::string ziel = WbvDateiname(datei);
  if (ziel == datei) return WetterFehlerhaft;

  // The binary writer and the header patch make the file in the temporary
  // folder; only the finished file is saved under its name.
  TEntwurf entwurf;
  speicher.SchreibeWbv(entwurf.Pfad, Spalten, WbvStempel);
  AendereWbvKopf(entwurf.Pfad, [&](TWbvKopf& kopf) {
    kopf.Zeitzone = static_cast<int32_t>(speicher.Zeitzone);
    kopf.PLZ = angaben.PLZ;
    kopf.Landeszeichen = angaben.Landeszeichen;
    kopf.Bundesland = angaben.Bundesland;
    kopf.Quelle = angaben.Quelle;
    kopf.Beginn = angaben.Beginn;
    kopf.Ende = angaben.Ende;
    kopf.Einstrahlung = angaben.Einstrahlung;
    kopf.Mitteltemperatur = angaben.Mitteltemperatur;
  });
  const std::vector<uint8_t> inhalt = LeseDateiBytes(entwurf.Pfad, MaxWbvGroesse);
  SchreibeDateiSicher(ziel, std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
  return WetterGelesen;
}
