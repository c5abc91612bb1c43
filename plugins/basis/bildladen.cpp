#include "plugins/basis/bildladen.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "foundation/kern/systemfunktionen.h"

std::unique_ptr<TBild> LadeBilddatei(const std::string& datei) {
  std::unique_ptr<TBild> bild = NeuesBild(0, 0);
  if (!bild || !bild->Laden(datei)) return nullptr;
  return bild;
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
