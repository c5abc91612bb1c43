// The schemes of the heating-rod systems: the collector field or the solar
// circuit, the store and the consumer. The heater place is not drawn.
#include <typeinfo>

#include "plugins/plantlib/saelektro.h"

namespace {

constexpr TPunkt FeldSchema{250, 280};    // width and height with a collector field [px]
constexpr TPunkt KreisSchema{380, 280};   // the least with a solar circuit [px]

}  // namespace

void TSAElektro::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(FeldSchema.X, FeldSchema.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Classes built on this one draw their own schemes.
  if (typeid(*this) != typeid(TSAElektro)) return;
  ZeichneFeldanlage(*this, m_kollektor, m_speicher, nullptr, m_verbraucher, ursprung);
}

void TSAElektroOW::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(KreisSchema.X, KreisSchema.Y);
  if (typeid(*this) != typeid(TSAElektroOW)) {
    TStdSA::initpaint(ursprung, untenRechts, true);
    return;
  }
  ZeichneKreisanlage(*this, m_kollektor, m_speicher, nullptr, m_verbraucher, ursprung, untenRechts, KreisSchema);
}
