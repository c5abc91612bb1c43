// The pages of the energy-saving regulation dialog.
#include "plugins/plantlib/dlg/dlgenevdialog.h"
#include "plugins/plantlib/dlg/enevframeallgemeines.h"
#include "plugins/plantlib/dlg/enevframegebaeude.h"
#include "plugins/plantlib/dlg/enevframeheizung.h"
#include "plugins/plantlib/dlg/enevframenormrechnung.h"
#include "plugins/plantlib/dlg/enevframerandbedingungen.h"
#include "plugins/plantlib/dlg/enevframesimulation.h"
#include "plugins/plantlib/dlg/enevframesolarertrag.h"
#include "plugins/plantlib/dlg/enevframewarmwasser.h"

namespace {

template <class TSeite>
TEnEVFrame* baue(QWidget* eltern) {
  return new TSeite(eltern);
}

}  // namespace

const std::array<TEnEVSeitenbau, EnEVSeitenanzahl>& EnEVSeitenbauer() {
  static const std::array<TEnEVSeitenbau, EnEVSeitenanzahl> bauer = {
      baue<TEnEVFrameAllgemeines>, baue<TEnEVFrameGebaeude>, baue<TEnEVFrameWarmwasser>, baue<TEnEVFrameHeizung>,
      baue<TEnEVFrameRandbedingungen>, baue<TEnEVFrameNormrechnung>, baue<TEnEVFrameSolarertrag>,
      baue<TEnEVFrameSimulation>};
  return bauer;
}
