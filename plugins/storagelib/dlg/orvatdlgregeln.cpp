#include "plugins/storagelib/dlg/orvatdlgregeln.h"

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/kern/uebersetzung.h"

TOrvatAnsicht OrvatAnsicht(const OrvatParameter& p, uint8_t markierung) {
  const OrvatKreise& k = p.Kreise;
  TOrvatAnsicht a;
  a.KollektorOben = k.mitKollganz != 0;
  a.KollektorUnten = k.mitKollu != 0;
  a.BeladungOben = k.mitBelganz != 0;
  a.BeladungDT = p.Bildvariante != 2;
  a.BeladungUnten = k.mitBelu != 0 && p.mitWTunten == 0;
  a.NachheizungGanz = k.mitNHWT != 0 || k.mitNHganz != 0;
  a.NachheizungOben = k.mitNHo != 0;
  a.RegelungNachheizung = a.NachheizungGanz || a.NachheizungOben;
  a.Trinkwasser = k.mitWW != 0;
  a.Durchfluss = k.mitEnt != 0;
  a.Entnahme = k.mitEntR != 0;
  a.Beimischung = p.mitWTunten == 0;
  // With the monovalent heating the legionella control uses the heating's
  // own sensors.
  a.Legionellen = k.mitLeg != 0 && k.mitNHganz == 0;
  a.LegionellenAufDurchfluss = a.Legionellen && k.mitWW == 0;
  if (a.LegionellenAufDurchfluss && markierung == OrvatMesskennung) a.Legionellen = false;
  return a;
}

const NachheizungSatz& OrvatArbeitsheizung(const OrvatParameter& p) {
  return p.Kreise.mitNHo != 0 ? p.MRNHo : p.MRNHganz;
}

bool OrvatNichtDGVWKonform(bool sollwertUebernommen, uint8_t markierung, double wwSolltemperatur) {
  return sollwertUebernommen && markierung == OrvatMesskennung && wwSolltemperatur < 60;
}

std::string OrvatWWTemperaturText(double wwSolltemperatur) {
  return "   " + _("WW-Temperatur") + " : " + WertMitEinheit("T", -1, wwSolltemperatur);
}

