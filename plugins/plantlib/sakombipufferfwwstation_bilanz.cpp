// The evaluation of the buffer store with fresh-water station and heating
// after a run: the 69-value energy balance, the balance check and the
// annual summary; its scheme.

#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/satypa.h"

void TSAKombiPufferFWWstation::fuelleEnergiebilanz(TEnergiebilanz& werte) {
  FuellePufferenergiebilanz(Kennung.Name.str(), kinder(), werte);
}

void TSAKombiPufferFWWstation::bilanzpruefen(void* daten) {
  PruefePufferbilanz(*this, Solarkreis, m_brennstoff, daten);
}

void TSAKombiPufferFWWstation::getmaininfo(TMainInfo& info) {
  PufferanlageInMainInfo(*this, kinder(), m_brennstoff, info);
}

void TSAKombiPufferFWWstation::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  ZeichnePufferanlage(*this, kinder(), ursprung, untenRechts, flag);
}
