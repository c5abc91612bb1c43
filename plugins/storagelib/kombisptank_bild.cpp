// The tank-in-tank store on the system scheme: the combination tanks'
// picture and, for the standard model, the circulation symbol at the top of
// the inner tank's middle zone.
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/speicherzeichnen.h"

void TKombiSpTank::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TStdKombiSpeicher::initpaint(ursprung, untenRechts, flag);
  if (!m_bild || !mitZirkulationsanschluss() || m_parameter.Kombi.Modell_4_2) return;
  ZeichneZirkulationLinks(*m_bild, HoeheZuPixel(m_bild->Hoehe(), 12, m_parameter.HKoZ23));
}
