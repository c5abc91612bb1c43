#include "plugins/plantlib/heizungsschema.h"

#include <algorithm>
#include <iterator>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

constexpr int32_t HeizkreisHoehe = 90;  // the circuits stand this far above the consumer's end [px]
// The circuits' pipes end this far inside the boiler's right edge, their
// return line this far below the supply line at the boiler's flow [px].
constexpr int32_t KesselEinzug = 20, RuecklaufAbstand = 15;
// The field's pairs: flow and return this far above the end of the field's
// band, the second pair turning down this far left of the buffer [px].
constexpr int32_t VorlaufHoehe = 45, RuecklaufHoehe = 19;
constexpr int32_t VorlaufBein = 6, RuecklaufBein = 12;
// Where the buffers' pictures connect [px from their top right corner, a
// pipe's centre line]: the outlet leaves the top, the heating buffer's
// three-way valve's port the right edge.
constexpr int32_t PufferAuslass = 10, PufferVentil = 102;
// The white gap ends this far right of the buffer's outlet [px].
constexpr int32_t LueckeHinterAuslass = 24;

// The field's heating exchanger stands this far below the store above it,
// clear of the store's label [px].
constexpr int32_t SpeicherBeschriftung = 18;

int32_t oben(int32_t mitte) { return mitte - SchemaRohrmitte; }

}  // namespace

TAbstractKomp* ZeichneHeizungstauscher(TAbstractKomp* feld, TPunkt feldende, TAbstractKomp* speicher,
                                       TPunkt speicherposition) {
  if (feld == nullptr || !GleichOhneGross(feld->getKennungPtr()->Klassenname.str(), ZeileKollektorfelder2WT.Klassenname))
    return nullptr;
  const auto& teile = feld->getUnterkomponenten();
  TAbstractKomp* wt =
      teile.size() > TKollektorfelder2WT::PlatzWTHzg ? teile[TKollektorfelder2WT::PlatzWTHzg].get() : nullptr;
  if (wt == nullptr || wt->getBild() == nullptr) return nullptr;
  const int32_t unterSpeicher =
      speicher != nullptr && speicher->getBild() != nullptr ? speicherposition.Y + speicher->getBild()->Hoehe() : 0;
  // Never higher than the field put it, so that it stays below the field's
  // first pair.
  const TPunkt w{feldende.X, std::max(wt->getKennungPtr()->ZeichenY, unterSpeicher + SpeicherBeschriftung)};
  TPunkt ende;
  ZeichneKomponenteAn(wt, w, ende);
  return wt;
}

void ZeichnePufferrohre(TZeichenflaeche& f, TPunkt a, TPunkt c, TPunkt kessel, int32_t ventil) {
  zeichneRohr(f, c.X, c.Y - 1, a.X, a.Y + oben(ventil), rohrVoll);
  const int32_t auslass = oben(a.X - PufferAuslass);
  zeichneRohr(f, auslass, a.Y + 2 * SchemaRohrmitte, kessel.X, kessel.Y, rohrVoll);
  ZeichneWeisseLuecke(f, {auslass + LueckeHinterAuslass, kessel.Y + 4});
}

void ZeichneHeizungspufferrohre(TZeichenflaeche& f, TPunkt a, TPunkt c, TPunkt kessel) {
  ZeichnePufferrohre(f, a, c, kessel, PufferVentil);
}

void ZeichneFeldpaare(TBild& bild, TPunkt ursprung, TPunkt feld, TPunkt speicher, TPunkt puffer, int32_t solartiefe,
                      TAbstractKomp* tauscher) {
  zeichneRohrpaar(bild, feld, ursprung, speicher.X + SolaranschlussEinzug);
  TZeichenflaeche& f = bild.Zeichenflaeche();
  const int32_t x = puffer.X - ursprung.X, y = feld.Y - ursprung.Y + 2 * AnbindungBandHoehe;
  const int32_t ziel[2] = {y - VorlaufHoehe + solartiefe, y - RuecklaufHoehe + solartiefe};
  int32_t von = 0, zeile[2] = {y - VorlaufHoehe, y - RuecklaufHoehe};
  if (tauscher != nullptr) {
    // The pair leaves the field's picture at its bottom and turns into the
    // exchanger's primary stubs; on from its secondary stubs.
    const TKomponentenKennung& w = *tauscher->getKennungPtr();
    const int32_t links = w.ZeichenX - ursprung.X, wy = w.ZeichenY - ursprung.Y;
    const int32_t stummel[2] = {wy + oben(ExternerWTRohrObenY), wy + oben(ExternerWTRohrUntenY)};
    const int32_t fx = feld.X - ursprung.X;  // the field's picture ends at y
    zeichneRohr(f, fx + Feld2WTHzgVorlaufX, y, links, stummel[0], rohrVoll);
    zeichneRohr(f, fx + Feld2WTHzgRuecklaufX, y, links, stummel[1], rohrVoll);
    von = links + tauscher->getBild()->Breite();
    std::copy(std::begin(stummel), std::end(stummel), std::begin(zeile));
  }
  // Down to the buffer the flow turns nearer it, up to it the return, so
  // that neither crosses the other.
  const bool abwaerts = ziel[0] > zeile[0];
  const int32_t bein[2] = {abwaerts ? VorlaufBein : RuecklaufBein, abwaerts ? RuecklaufBein : VorlaufBein};
  for (size_t i = 0; i < 2; ++i)
    zeichneRohrUmweg(f, von, zeile[i], x + SolaranschlussEinzug, ziel[i], rohrVoll, 0, x - bein[i]);
}

THeizungsschemaPunkte ZeichneHeizungsschema(TBild* bild, TPunkt ursprung, const THeizungsschema& s,
                                            TPufferrohre pufferrohre) {
  const TPunkt feld{ursprung.X, ursprung.Y + SchemaFeldAbstand};
  TPunkt e;
  ZeichneKomponenteAn(s.Feld, feld, e);
  THeizungsschemaPunkte punkte{e, {}};

  const TPunkt speicher{e.X, e.Y - s.Speicherhoehe};
  TPunkt kesselEnde;
  const TPunkt kessel = ZeichneKesselAmSpeicher(bild, ursprung, s.Speicher, s.Kessel, speicher, kesselEnde);
  TPunkt verbraucherEnde;
  ZeichneKomponenteAn(s.Verbraucher, VerbraucherUeberSpeicher(speicher), verbraucherEnde);
  TAbstractKomp* tauscher = ZeichneHeizungstauscher(s.Feld, e, s.Speicher, speicher);
  // The buffer where the boiler's picture ends, so that it covers none of it.
  punkte.Puffer = {kesselEnde.X, verbraucherEnde.Y + s.Puffertiefe};
  TPunkt pufferEnde;
  ZeichneKomponenteAn(s.Puffer, punkte.Puffer, pufferEnde);
  const TPunkt kreis{pufferEnde.X + s.Kreisversatz, verbraucherEnde.Y - HeizkreisHoehe};
  TPunkt kreisEnde;
  ZeichneKomponenteAn(s.Heizkreis, kreis, kreisEnde);
  if (bild == nullptr) return punkte;
  const auto relativ = [ursprung](TPunkt p) { return TPunkt{p.X - ursprung.X, p.Y - ursprung.Y}; };

  if (s.Feld != nullptr) ZeichneFeldpaare(*bild, ursprung, feld, speicher, punkte.Puffer, s.Solartiefe, tauscher);

  const TPunkt p = relativ({kesselEnde.X - KesselEinzug, kessel.Y + oben(SchemaKesselVorlauf)});
  ZeichneHeizkreisrohre(*bild, {s.Heizkreis, relativ(kreis), relativ(kreisEnde)},
                        {s.Puffer, relativ({pufferEnde.X, punkte.Puffer.Y})}, p, s.ErsterKreis, s.ZweiterKreis,
                        pufferrohre);
  return punkte;
}

void ZeichneHeizkreisrohre(TBild& bild, const TSchemateil& kreis, const TSchemateil& puffer, TPunkt p, bool erster,
                           bool zweiter, TPufferrohre pufferrohre) {
  TZeichenflaeche& f = bild.Zeichenflaeche();
  if (kreis.Komponente != nullptr) {
    uint8_t art = HeizkreisBeide;
    kreis.Komponente->geturkompdata(DatenIdHeizkreisart, &art);
    const auto& rohre = SchemaHeizkreisRohre[art == HeizkreisNurNT ? 1 : 0];
    const int32_t unten = kreis.Position.Y + SchemaHeizkreisHoehe;
    zeichneRohr(f, kreis.Position.X + oben(rohre[0]), unten - 1, p.X - 1, p.Y, rohrVoll);
    if (puffer.Komponente != nullptr)
      pufferrohre(f, puffer.Position, {kreis.Position.X + oben(rohre[1]), unten}, {p.X - 1, p.Y + RuecklaufAbstand});
  }
  zeichneAnschlussrohreLinks(bild, erster, zweiter, p, kreis.Ende);
}
