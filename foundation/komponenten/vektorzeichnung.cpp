#include "foundation/komponenten/vektorzeichnung.h"

namespace {
TVektorBackend*& aktuellesBackend() {
  static TVektorBackend* backend = nullptr;
  return backend;
}
}  // namespace

void SetzeVektorBackend(TVektorBackend* backend) { aktuellesBackend() = backend; }

std::unique_ptr<TBild> NeueVektorzeichnung(int32_t breite, int32_t hoehe) {
  TVektorBackend* backend = aktuellesBackend();
  return backend ? backend->NeueVektorzeichnung(breite, hoehe) : nullptr;
}
