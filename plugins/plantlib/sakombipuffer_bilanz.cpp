// The combi-buffer system after a run: its annual summary, its part of the
// energy balance (exchange id 7) and the balance check.
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/sakombipuffer.h"

// The boiler heats only the store, and all heating heat leaves through it.
void TSAKombipuffer::fuelleSpeicherbilanz(TEnergiebilanz& w) {
  w[10] = m_ergrecs[PufKesselSpeicher]->Jahr;
  w[23] = m_ergrecs[PufSpeicherHeizung]->Jahr;
}

void TSAKombipuffer::getmaininfo(TMainInfo& info) {
  info.TrennungWW_hzg_nichtmgl = true;
  trageQuotientEin(PufDeckungGes, info.DeckungGes);
  trageQuotientEin(PufNutzungsgrad, info.Nutzungsgrad);
  info.ESolarWW = m_ergrecs[PufSolar]->Jahr;
  trageKombiinfoEin(info, PufEinsparung, PufCO2, m_ergrecs[PufSolar]->Jahr);
  TStdSA::getmaininfo(info);
}

// In came the collector loop's heat and the boiler's, less what the store
// kept; out went the hot water, the circulation, the heating circuits'
// heat and the store's losses. The collector loop's heat is the solar heat.
void TSAKombipuffer::bilanzpruefen(void* daten) { PruefeHeizungsbilanz(*this, m_brennstoff, daten, false); }
