// The scheme of the combi-buffer system with a pool: the solar circuit on
// the left, the combination buffer beside it as the combi-buffer system on
// a solar circuit draws it (boiler, consumer and heating circuit around
// it), and below them the pool's solar exchanger, which the circuit's
// connection pipe feeds from the loop's flow, with its return into the
// circuit's return through the three-way valve; the pool right of the
// exchanger, below the store, with its auxiliary heating's exchanger above
// its corner.
#include <string>
#include <typeinfo>

#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/kombikreisanlage.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/poollib/sasbkombipuffer.h"
#include "plugins/poollib/warmwasserpool.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

constexpr TPunkt Schema{650, 420};  // [px]
constexpr int32_t KreisY = 40;      // the circuit below the origin [px]
// The exchanger and the pool this far below the circuit's connection pipe,
// clear of the store's label under its picture [px].
constexpr int32_t Beschriftungsraum = 20;
// The circuit's connection pipe leaves its last loop's picture this far
// left of the circuit's pipe ends, at the picture's bottom [px].
constexpr int32_t AnschlussVersatz = 30 - SchemaRohrmitte;
constexpr int32_t WTAbstand = 15;  // the exchanger right of the three-way valve [px]

}  // namespace

// Drawn at the scheme's size, and again larger when a picture reaches
// beyond it (a circuit of more loops, the pool's auxiliary heating).
void TSASBKombiPuffer::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  zeichneSchema(ursprung, untenRechts, Schema);
  if (typeid(*this) != typeid(TSASBKombiPuffer)) return;
  const TPunkt mehr = Schemaueberhang(*this);
  if (mehr.X > 0 || mehr.Y > 0) zeichneSchema(ursprung, untenRechts, {Schema.X + mehr.X, Schema.Y + mehr.Y});
}

void TSASBKombiPuffer::zeichneSchema(TPunkt ursprung, TPunkt& untenRechts, TPunkt groesse) {
  setBild(nullptr);
  setPosition(groesse.X, groesse.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  untenRechts = {ursprung.X + groesse.X, ursprung.Y + groesse.Y};
  if (typeid(*this) != typeid(TSASBKombiPuffer)) return;
  setzekomponenten();
  TBild* bild = getBild();

  const TKollektoranschluss kreis = ZeichneSolarkreisAn(m_solarkreis, {ursprung.X, ursprung.Y + KreisY});
  const TKombispeicherAmKreis sp =
      ZeichneKombispeicherAmKreis(*this, ursprung, kreis, m_speicher, [&](TPunkt s) {
        ZeichneUmKombispeicher(bild, ursprung, s,
                               {m_speicher, m_kessel, m_heizkreis, false, "",
                                [&](TPunkt speicher, int32_t rechts, const OrvatAnschlussorte&) {
                                  return ZeichneVerbraucherUeberKombispeicher(m_verbraucher, speicher, rechts);
                                }});
      });

  // The exchanger below the circuit's pipes and the store: its upper (hot)
  // pipe fed from the circuit's connection pipe, its lower one back into
  // the coil's return through the three-way valve between the return's
  // turn and the store, passing behind the flow.
  const TPunkt anschluss{kreis.Oben.X - AnschlussVersatz, ursprung.Y + KreisY + SolarkreisBildhoehe};
  const TPunkt ventilort{sp.RuecklaufX + (sp.Spule.X - sp.RuecklaufX) / 2, sp.Spule.Y};
  const TPunkt wt{ventilort.X + WTAbstand, anschluss.Y + Beschriftungsraum};
  TPunkt wtEnde;
  ZeichneKomponenteAn(m_solarWT, wt, wtEnde);
  ZeichnePoolAmFeld(bild, ursprung, {wtEnde.X, wt.Y}, wt.Y - ursprung.Y, m_solarWT, m_pool, m_kesselWT,
                    m_nachheizung);
  if (bild == nullptr || m_solarWT == nullptr || !kreis.Vorhanden) return;
  ZeichneSolarpoolRohre(*bild, ursprung, wt, anschluss, ventilort, "TSASBKombiPuffer");
}
