// The scheme of the combi-buffer system with a pool: the solar circuit on
// the left, the combination buffer beside it as the combi-buffer system on
// a solar circuit draws it (boiler, consumer and heating circuit around
// it), and below them the pool's solar exchanger, which the circuit's
// connection pipe feeds from the loop's flow, with its return into the
// circuit's return through the three-way valve; the pool right of the
// exchanger, below the store, with its auxiliary heating's exchanger above
// its corner.
#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/farben.h"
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

constexpr TPunkt Schema{650, 400};  // [px]
constexpr int32_t KreisY = 40;      // the circuit below the origin [px]
// The circuit's connection pipe leaves its last loop's picture this far
// left of the circuit's pipe ends, at the picture's bottom [px].
constexpr int32_t AnschlussVersatz = 30 - SchemaRohrmitte;
constexpr int32_t WTAbstand = 15;  // the exchanger right of the three-way valve [px]
constexpr int32_t Luecke = 6;      // half the gap in the pool's return where the flow passes it [px]
constexpr const char* Ventil = "3wegeventil.bmp";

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
  const TPunkt wt{ventilort.X + WTAbstand, anschluss.Y};
  TPunkt wtEnde;
  ZeichneKomponenteAn(m_solarWT, wt, wtEnde);
  ZeichnePoolAmFeld(bild, ursprung, {wtEnde.X, wt.Y}, wt.Y - ursprung.Y, m_solarWT, m_pool, m_kesselWT,
                    m_nachheizung);
  if (bild == nullptr || m_solarWT == nullptr || !kreis.Vorhanden) return;
  // Courses along the pipes' centre lines; the drawing takes a pipe's top left.
  const auto rohr = [&](TPunkt a, TPunkt b, int32_t bein = 0) {
    ZeichneSchemarohr(bild, ursprung, {a.X - SchemaRohrmitte, a.Y - SchemaRohrmitte},
                      {b.X - SchemaRohrmitte, b.Y - SchemaRohrmitte}, bein > 0 ? bein - SchemaRohrmitte : 0);
  };
  const int32_t vorlauf = wt.Y + ExternerWTRohrObenY, ruecklauf = wt.Y + ExternerWTRohrUntenY;
  rohr(ventilort, {ventilort.X, ruecklauf});
  rohr({ventilort.X, ruecklauf}, {wt.X, ruecklauf});
  bild->Zeichenflaeche().FuelleRechteck({ventilort.X - Luecke - ursprung.X, vorlauf - Luecke - ursprung.Y,
                                         ventilort.X + Luecke - ursprung.X, vorlauf + Luecke - ursprung.Y},
                                        FarbeWeiss);
  rohr(anschluss, {wt.X, vorlauf}, anschluss.X);

  // The three-way valve where the pool's return meets the store's.
  const std::string datei = Pfade().StandardBitmapPfad + Ventil;
  std::unique_ptr<TBild> ventil = NeuesBild(0, 0);
  if (!ventil || !ventil->Laden(datei) || ventil->Breite() <= 0) {
    DebugMeldung("TSASBKombiPuffer: Ventilbild nicht lesbar: " + datei);
    return;
  }
  kopiereBildTransparent(*ventil, *bild, ventilort.X - ursprung.X - ventil->Breite() / 2,
                         ventilort.Y - ursprung.Y - ventil->Hoehe() / 2);
}
