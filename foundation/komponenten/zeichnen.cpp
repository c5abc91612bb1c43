#include "foundation/komponenten/zeichnen.h"

namespace {
TZeichenBackend*& aktuellesBackend() {
  static TZeichenBackend* backend = nullptr;
  return backend;
}
}  // namespace

void SetzeZeichenBackend(TZeichenBackend* backend) { aktuellesBackend() = backend; }

std::unique_ptr<TBild> NeuesBild(int32_t breite, int32_t hoehe) {
  TZeichenBackend* backend = aktuellesBackend();
  return backend ? backend->NeuesBild(breite, hoehe) : nullptr;
}
