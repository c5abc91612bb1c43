#include "plugins/plantlib/kollektorfeldschema.h"

#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

// Without its exchanger the field's pipes end at its picture's right edge,
// their centre lines this far below where it stands [px].
constexpr int32_t FeldrohrOben = 17, FeldrohrUnten = 43;

}  // namespace

TKollektoranschluss ZeichneKollektorfeldAn(TAbstractKomp* feld, TPunkt position, TPunkt* ende) {
  TPunkt feldende;
  ZeichneKomponenteAn(feld, position, feldende);
  if (ende != nullptr) *ende = feldende;
  if (feld == nullptr) return {};
  TAbstractKomp* wt = feld->findeKomponenteNachKennung(KollektorfeldWTGruppe, KollektorfeldWTKlasse, 0, "");
  if (wt != nullptr && wt != feld && wt->getBild() != nullptr) {
    const TKomponentenKennung& k = *wt->getKennungPtr();
    const int32_t x = k.ZeichenX + wt->getBild()->Breite();
    return {true, {x, k.ZeichenY + ExternerWTRohrObenY}, {x, k.ZeichenY + ExternerWTRohrUntenY}};
  }
  const int32_t x = feld->getBild() != nullptr ? position.X + feld->getBild()->Breite() : feldende.X;
  return {true, {x, position.Y + FeldrohrOben}, {x, position.Y + FeldrohrUnten}};
}

namespace {

constexpr int32_t FeldY = 190;              // the field below the origin [px]
constexpr int32_t SpeicherUeberFeld = 170;  // the store's top above the field's bottom [px]
constexpr int32_t SpeicherAbstand = 20;     // the store right of the collector side's pipes [px]
constexpr int32_t KesselAbstand = 20;       // the boiler right of the store [px]
constexpr int32_t BeinAbstand = 4;          // each of the two pipes' columns from their middle [px]

}  // namespace

TKatalogAnschluesse ZeichneFeldMitKatalogspeicher(const TSchemarohre& rohr, TAbstractKomp* feld,
                                                  TAbstractKomp* speicher, TPunkt ursprung, int32_t& rechts) {
  TPunkt feldende{ursprung.X, ursprung.Y + FeldY};
  const TKollektoranschluss kollektor = ZeichneKollektorfeldAn(feld, {ursprung.X, ursprung.Y + FeldY}, &feldende);
  TPunkt ende;
  const int32_t x = kollektor.Vorhanden ? kollektor.Oben.X + SpeicherAbstand : feldende.X + SpeicherAbstand;
  const TKatalogAnschluesse s = ZeichneKatalogspeicher(speicher, {x, feldende.Y - SpeicherUeberFeld}, ende);
  if (kollektor.Vorhanden && s.Orte.Kollektor.Vorhanden) {
    const auto [oben, unten] = s.mitten(s.Orte.Kollektor);
    // Each pipe turns in a column of its own: down to the store the lower
    // pipe turns nearer the field, up to it the upper one, so that neither
    // runs along the other nor crosses it.
    const int32_t bein = kollektor.Oben.X + SpeicherAbstand / 2;
    const int32_t seite = oben.Y > kollektor.Oben.Y ? BeinAbstand : -BeinAbstand;
    rohr.ueber(kollektor.Oben, oben, bein + seite);
    rohr.ueber(kollektor.Unten, unten, bein - seite);
  }
  rechts = speicher != nullptr ? ende.X : x;
  return s;
}

TPunkt ZeichneKatalogkessel(const TSchemarohre& rohr, TAbstractKomp* kessel, const TKatalogAnschluesse& s,
                            int32_t rechts, TPunkt* ende) {
  TPunkt a;
  const Speicheranschlusspaar& nh = s.Orte.Nachheizung;
  const TPunkt k{rechts + KesselAbstand, nh.Vorhanden ? s.mitte(nh.Oben).Y - KatalogkesselVorlauf : s.Speicher.Y};
  ZeichneKomponenteAn(kessel, k, a);
  if (ende != nullptr) *ende = a;
  if (kessel != nullptr && nh.Vorhanden) {
    const auto [vorlauf, ruecklauf] = s.mitten(nh);
    rohr(vorlauf, {k.X, vorlauf.Y});
    rohr.ueber({k.X, k.Y + KatalogkesselRuecklauf}, ruecklauf, rechts + KesselAbstand / 2);
  }
  return k;
}
