#include "plugins/basis/bildladen.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <typeinfo>

#include "foundation/kern/systemfunktionen.h"

namespace {

// A picture file as it was read: decoding it costs far more than copying
// it, and a scheme is drawn again at every repaint.
struct TGelesenesBild {
  std::filesystem::file_time_type Zeit;
  std::uintmax_t Groesse = 0;
  std::unique_ptr<TBild> Bild;
};

std::unique_ptr<TBild> leseBilddatei(const std::string& datei) {
  std::unique_ptr<TBild> bild = NeuesBild(0, 0);
  if (!bild || !bild->Laden(datei)) return nullptr;
  return bild;
}

}  // namespace

std::unique_ptr<TBild> LadeBilddatei(const std::string& datei) {
  // Each version of a file (its time and size) is read once where the
  // backend can copy its pictures; a picture of another backend than the
  // one installed now is read anew.
  std::error_code fehler;
  const auto zeit = std::filesystem::last_write_time(datei, fehler);
  const std::uintmax_t groesse = fehler ? 0 : std::filesystem::file_size(datei, fehler);
  const std::unique_ptr<TBild> art = NeuesBild(0, 0);
  if (fehler || !art) return leseBilddatei(datei);
  static std::mutex sperre;
  static std::map<std::string, TGelesenesBild> gelesen;
  const std::lock_guard<std::mutex> lock(sperre);
  TGelesenesBild& g = gelesen[datei];
  if (!g.Bild || g.Zeit != zeit || g.Groesse != groesse || typeid(*g.Bild) != typeid(*art)) {
    std::unique_ptr<TBild> bild = leseBilddatei(datei);
    if (!bild || !bild->Kopie()) {
      gelesen.erase(datei);
      return bild;
    }
    g = {zeit, groesse, std::move(bild)};
  }
  return g.Bild->Kopie();
}

std::unique_ptr<TBild> LadeBildressource(const std::string& name) {
  DebugMeldung("Bildressource nicht vorhanden: " + name);
  return nullptr;
}

bool BilddateiVorhanden(const std::string& datei) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(datei, fehler);
}

void MeldeFehlendeBilddatei(const std::string& datei) {
  // Drawn again at every repaint: the missing file is told once.
  static std::mutex sperre;
  static std::set<std::string> gemeldet;
  const std::lock_guard<std::mutex> lock(sperre);
  if (gemeldet.insert(datei).second) DebugMeldung("Bilddatei nicht gefunden: " + datei);
}

std::unique_ptr<TBild> LadeBildOderRessource(const std::string& datei, const std::string& ressource) {
  if (BilddateiVorhanden(datei)) return LadeBilddatei(datei);
  MeldeFehlendeBilddatei(datei);
  return LadeBildressource(ressource);
}
