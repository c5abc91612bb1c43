/*
 * Keeps one opener pointer for the whole process and sends requests through it, so a newly
 * installed opener serves the next request.
 */
#include "plugins/basis/dokumentoeffner.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

TDokumentoeffner*& aktuellerOeffner() {
  static TDokumentoeffner* oeffner = nullptr;
  return oeffner;
}

}  // namespace

TDokumentoeffner* SetzeDokumentoeffner(TDokumentoeffner* oeffner) { return std::exchange(aktuellerOeffner(), oeffner); }

bool OeffneDokument(const std::string& datei) {
  TDokumentoeffner* oeffner = aktuellerOeffner();
  return oeffner != nullptr && oeffner->Oeffne(datei);
}

bool oeffneDatei(const std::string& datei) {
  std::error_code fehler;
  // With the error code a failed lookup answers false instead of throwing; a directory is refused
  // too.
  if (!std::filesystem::is_regular_file(datei, fehler)) return false;
  return OeffneDokument(datei);
}
