// The scheme of the combi-buffer system with a pool: the solar circuit on
// the left, the combination buffer beside it as the combi-buffer system on
// a solar circuit draws it (boiler, consumer and heating circuit around
// it), and below them the pool's solar exchanger, which the circuit's
// connection pipe feeds from the loop, with its return into the circuit's
// return through the three-way valve; the pool right of the exchanger with
// its auxiliary heating's exchanger above its corner.
#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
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
constexpr int32_t WTAbstand = 40;   // the exchanger right of the connection pipe [px]
constexpr int32_t WTUnterSpule = 8;  // its upper pipe at least this far below the coil's lower pipe [px]
constexpr const char* Ventil = "3wegeventil.bmp";

}  // namespace

void TSASBKombiPuffer::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schema.X, Schema.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  untenRechts = {ursprung.X + Schema.X, ursprung.Y + Schema.Y};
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

  // The exchanger below, its upper (return) pipe under the coil's lower
  // one, its lower (flow) pipe fed from the circuit's connection pipe.
  const TPunkt anschluss{kreis.Oben.X - AnschlussVersatz, ursprung.Y + KreisY + SolarkreisBildhoehe};
  const int32_t wtY = std::max(anschluss.Y, sp.Spule.Y + WTUnterSpule) - ExternerWTRohrObenY + SchemaRohrmitte;
  const TPunkt wt{sp.RuecklaufX + WTAbstand, wtY};
  TPunkt wtEnde;
  ZeichneKomponenteAn(m_solarWT, wt, wtEnde);
  ZeichnePoolAmFeld(bild, ursprung, {wtEnde.X, wtEnde.Y}, wtY - ursprung.Y, m_solarWT, m_pool, m_kesselWT,
                    m_nachheizung);
  if (bild == nullptr || m_solarWT == nullptr || !kreis.Vorhanden) return;
  const int32_t vorlauf = wtY + ExternerWTRohrUntenY, ruecklauf = wtY + ExternerWTRohrObenY;
  ZeichneSchemarohr(bild, ursprung, {anschluss.X - SchemaRohrmitte, anschluss.Y}, {wt.X, vorlauf - SchemaRohrmitte},
                    anschluss.X - SchemaRohrmitte);
  ZeichneSchemarohr(bild, ursprung, {sp.RuecklaufX - SchemaRohrmitte, sp.Spule.Y - SchemaRohrmitte},
                    {sp.RuecklaufX - SchemaRohrmitte, ruecklauf - SchemaRohrmitte});
  ZeichneSchemarohr(bild, ursprung, {sp.RuecklaufX - SchemaRohrmitte, ruecklauf - SchemaRohrmitte},
                    {wt.X, ruecklauf - SchemaRohrmitte});

  // The three-way valve where the pool's return meets the store's.
  const std::string datei = Pfade().StandardBitmapPfad + Ventil;
  std::unique_ptr<TBild> ventil = NeuesBild(0, 0);
  if (!ventil || !ventil->Laden(datei) || ventil->Breite() <= 0) {
    DebugMeldung("TSASBKombiPuffer: Ventilbild nicht lesbar: " + datei);
    return;
  }
  kopiereBildTransparent(*ventil, *bild, sp.RuecklaufX - ursprung.X - ventil->Breite() / 2,
                         sp.Spule.Y - ursprung.Y - ventil->Hoehe() / 2);
}
