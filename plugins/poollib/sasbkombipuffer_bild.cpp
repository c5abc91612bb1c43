// The scheme of the combi-buffer system with a pool.
#include <typeinfo>

#include "plugins/poollib/sasbkombipuffer.h"

namespace {

constexpr TPunkt Schema{650, 400};  // [px]

}  // namespace

void TSASBKombiPuffer::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schema.X, Schema.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  if (typeid(*this) != typeid(TSASBKombiPuffer)) return;
}
