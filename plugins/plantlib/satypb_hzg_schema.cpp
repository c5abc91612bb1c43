// The scheme picture of the type-B system with space heating: the collector
// field at the bottom left with the two pipe pairs of its loop, the standby
// store on the solar store with the boiler right of the solar store and the
// consumer right of the standby store, as the type-B system draws them; the
// heating buffer right of the boiler with the heating circuits above it,
// their pipes and the field's second pair as the type-A system with space
// heating draws them.
#include "foundation/kern/stringfunktionen.h"
#include "plugins/plantlib/heizungsschema.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/plantlib/satypb_hzg.h"

namespace {

// [px], tall enough for the field's heating exchanger below the store's
// label.
constexpr int32_t SchemaBreite = 600, SchemaHoehe = 380;
constexpr int32_t SpeicherHoehe = 170;        // the solar store stands this far above the field's end [px]
// The circuits' pipes join the boiler this far inside its right edge and
// this far below its top, level with its flow [px].
constexpr int32_t AnschlussEinzug = 20, AnschlussTiefe = 13;
constexpr int32_t PufferAbstand = 60;         // the buffer lies this far below the solar store's top [px]
constexpr int32_t HeizkreisHoehe = 150;       // the circuits stand this far above the buffer [px]

}  // namespace

void TSAtypB_Hzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Classes built on this one draw their own schemes.
  if (!GleichOhneGross(Kennung.Klassenname.str(), "TSAtypB_Hzg")) return;
  TBild* bild = getBild();

  const TPunkt feld{ursprung.X, ursprung.Y + SchemaFeldAbstand};
  TPunkt e;
  ZeichneKomponenteAn(m_kollektorfeld, feld, e);
  const TPunkt solar{e.X, e.Y - SpeicherHoehe};
  const TKesselLage kessel =
      ZeichneTypBSpeicher(bild, ursprung, m_solarspeicher, m_bereitschaftsspeicher, m_kessel, m_verbraucher, solar);
  TAbstractKomp* tauscher = ZeichneHeizungstauscher(m_kollektorfeld, e, m_solarspeicher, solar);
  // The buffer right of the boiler, so that it covers none of it.
  const TPunkt puffer{kessel.Ende.X, solar.Y + PufferAbstand};
  TPunkt pufferEnde;
  ZeichneKomponenteAn(m_puffer, puffer, pufferEnde);
  const TPunkt kreis{pufferEnde.X, puffer.Y - HeizkreisHoehe};
  TPunkt kreisEnde;
  ZeichneKomponenteAn(m_heizkreis, kreis, kreisEnde);
  if (bild == nullptr) return;
  const auto relativ = [ursprung](TPunkt p) { return TPunkt{p.X - ursprung.X, p.Y - ursprung.Y}; };
  if (m_kollektorfeld != nullptr) ZeichneFeldpaare(*bild, ursprung, feld, solar, puffer, 0, tauscher);
  const TPunkt anschluss = relativ({kessel.Ende.X - AnschlussEinzug, kessel.An.Y + AnschlussTiefe});
  ZeichneHeizkreisrohre(*bild, {m_heizkreis, relativ(kreis), relativ(kreisEnde)},
                        {m_puffer, relativ({pufferEnde.X, puffer.Y})}, anschluss,
                        m_parameter.Heizkreis2vorhanden != 0, m_parameter.Heizkreis1vorhanden != 0,
                        ZeichneHeizungspufferrohre);
}
