// The combi-buffer system after a run: its annual summary, its part of the
// energy balance (exchange id 7) and the balance check.
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/sakombipuffer.h"

// The boiler heats only the store, and all heating heat leaves through it.
void TSAKombipuffer::fuelleSpeicherbilanz(TEnergiebilanz& w) {
  w[10] = m_ergrecs[PufKesselSpeicher]->Jahr;
  w[23] = m_ergrecs[PufSpeicherHeizung]->Jahr;
}

void TSAKombipuffer::getmaininfo(TMainInfo& info) {
  const auto quotient = [this](TPuffererergebnis i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  info.TrennungWW_hzg_nichtmgl = true;
  quotient(PufDeckungGes, info.DeckungGes);
  quotient(PufNutzungsgrad, info.Nutzungsgrad);
  const TSystemdaten& block = Systemdatenblock();
  TrageEinsparungEin(info, *m_ergrecs[PufEinsparung], m_brennstoff, m_ergrecs[PufSolar]->Jahr, einsparungsheizwert(),
                     block);
  info.CO2Einsparung = m_ergrecs[PufCO2]->Jahr;
  info.ESolarWW = m_ergrecs[PufSolar]->Jahr;
  info.PufferSpohne = true;
  info.WWSp2ohne = true;
  info.Heizungohne = false;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  info.Speicherumschichtung = false;
  info.Warmwasservorrang = leseBlock().WWVorrang != 0;
  info.SBTyp = 0;
  for (TAbstractKomp* k :
       {m_kollektorfeld, m_verbraucher, m_heizkreis, Wetterkomponente, m_heizwaerme, m_kessel, m_speicher})
    if (k != nullptr) k->getmaininfo(info);
  TStdSA::getmaininfo(info);
}

// In came the collector loop's heat and the boiler's, less what the store
// kept; out went the hot water, the circulation, the heating circuits'
// heat and the store's losses. The collector loop's heat is the solar heat.
void TSAKombipuffer::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [&](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = wert("E-KK");
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, m_brennstoff);
    SchliesseHeizspeicherbilanz(satz, wert);
  });
}
