// The exchanger combination tank on the system scheme: the combination
// tanks' picture and, with circulation, the circulation symbol on the row of
// the cold-water inlet, where the circulation return joins the drinking
// water on its way into the exchanger.
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/speicherzeichnen.h"

void TKombiSpWT::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TStdKombiSpeicher::initpaint(ursprung, untenRechts, flag);
  // A product's own picture stands as it is.
  if (!flag || !m_bild || Kennung.AlternativesBild != 0 || !mitZirkulationsanschluss()) return;
  ZeichneZirkulation(*m_bild, HoeheZuPixel(m_bild->Hoehe(), 12, m_parameter.Kombi.HKW));
}
