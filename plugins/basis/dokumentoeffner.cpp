#include "plugins/basis/dokumentoeffner.h"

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
