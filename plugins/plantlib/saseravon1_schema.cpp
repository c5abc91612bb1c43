// The scheme of the manufacturer's buffer-store system: the collector field
// at the bottom left with its exchanger's pipes to the tank's collector
// connections, the boiler right of the tank on its top inlet and its
// return, the heating circuit above the boiler and the heater right of it,
// both on the tank's flows and returns as the tank's picture reports them,
// the consumer on the heater's tank and the manufacturer's logo above the
// tank.
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/katalogschema.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/planungshilfen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saseravon1.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/wwbereiter.h"

namespace {

// Wide enough for the consumer right of the heater with its tank, as our
// pictures are drawn [px].
constexpr int32_t Breite = 710, Hoehe = 280;
constexpr int32_t FeldY = 190;           // the field below the origin
constexpr int32_t SpeicherAbstand = 12;  // the tank right of the field's exchanger
constexpr int32_t SpeicherY = 100;       // the tank's top below the origin
// The tank's picture: its collector connections on the left edge, above its
// bottom (centre lines).
constexpr int32_t SpeicherHoehe = 170, KollektorVorlaufUeberBoden = 43, KollektorRuecklaufUeberBoden = 17;
constexpr int32_t KesselAbstand = 16, KesselUnterSpeicher = 50;  // the boiler right of the tank, lower
constexpr int32_t HeizkreisUeberKessel = 15;  // the heating circuit's left edge left of the boiler's right one
constexpr int32_t BereiterY = 40;             // the heater's top below the origin
constexpr int32_t VerbraucherY = 10;          // the consumer's top below the origin
constexpr const char* Logo = "seravonlogo.bmp";
constexpr TRechteck LogoRechteck{200, 0, 251, 74};

}  // namespace

TAbstractKomp* TSASeravon1::bereiterplatz(size_t index) const {
  if (wwbereiter == nullptr) return nullptr;
  const TKomponentenListe& plaetze = wwbereiter->getUnterkomponenten();
  return index < plaetze.size() ? plaetze[index].get() : nullptr;
}

void TSASeravon1::initpaint(TPunkt o, TPunkt& untenRechts, bool flag) {
  const TSchemarohre rohr = BeginneSchema(*this, o, untenRechts, flag, Breite, Hoehe);
  TPunkt ende;
  const TKollektoranschluss feld = ZeichneKollektorfeldAn(kollfeld, {o.X, o.Y + FeldY}, &ende);

  // The tank drawn with the branches the heating circuit draws, and where
  // its picture's pipes leave.
  uint8_t art = HeizkreisBeide;
  if (heizkreis != nullptr) heizkreis->geturkompdata(DatenIdHeizkreisart, &art);
  const bool ht = art != HeizkreisNurNT, nt = art != HeizkreisNurHT;
  TPufferauslegung zeilen{};
  zeilen.mitHTKreis = ht ? 1 : 0;
  zeilen.mitNTKreis = nt ? 1 : 0;
  if (pufferspeicher != nullptr) pufferspeicher->seturkompdata(DatenIdPufferbild, &zeilen);
  const TPunkt sp{(feld.Vorhanden ? feld.Oben.X : ende.X) + SpeicherAbstand, o.Y + SpeicherY};
  ZeichneKomponenteAn(pufferspeicher, sp, ende);
  if (pufferspeicher == nullptr) return;
  const int32_t rechts = ende.X;
  const auto zeile = [&](int32_t z) { return sp.Y + z + SchemaRohrmitte; };
  if (feld.Vorhanden) {
    rohr.ueber(feld.Oben, {sp.X, sp.Y + SpeicherHoehe - KollektorVorlaufUeberBoden}, feld.Oben.X + SpeicherAbstand / 3);
    rohr.ueber(feld.Unten, {sp.X, sp.Y + SpeicherHoehe - KollektorRuecklaufUeberBoden},
               feld.Oben.X + 2 * SpeicherAbstand / 3);
  }

  // The boiler: its flow over the tank's top into its top inlet, its return
  // from the tank's boiler return.
  const TPunkt k{rechts + KesselAbstand, sp.Y + KesselUnterSpeicher};
  ZeichneKomponenteAn(kessel, k, ende);
  const int32_t kesselRechts = kessel != nullptr ? ende.X : k.X;
  if (kessel != nullptr && zeilen.KesselRLZeile > 0) {
    const int32_t bein = rechts + KesselAbstand / 2, ueber = sp.Y - 3 * KesselAbstand / 5;
    const int32_t einlass = rechts - PufferbildKesselVLRand + SchemaRohrmitte;
    rohr({k.X, k.Y + SchemaKesselVorlauf}, {bein, k.Y + SchemaKesselVorlauf});
    rohr({bein, k.Y + SchemaKesselVorlauf}, {bein, ueber});
    rohr({bein, ueber}, {einlass, ueber});
    rohr({einlass, ueber}, {einlass, sp.Y});
    rohr.ueber({rechts, zeile(zeilen.KesselRLZeile)}, {k.X, k.Y + SchemaKesselRuecklauf},
               rechts + 4 * KesselAbstand / 5);
  }

  const TPunkt h{kesselRechts - HeizkreisUeberKessel, o.Y};
  ZeichneKomponenteAn(heizkreis, h, ende);
  const int32_t heizkreisRechts = heizkreis != nullptr ? ende.X : h.X;
  const TPunkt w{heizkreisRechts, o.Y + BereiterY};
  ZeichneKomponenteAn(wwbereiter, w, ende);
  const int32_t bereiterRechts = wwbereiter != nullptr ? ende.X : w.X;

  // The flows: the upper one to the high-temperature branch and the
  // heater's exchanger, the middle one (or without it the upper one) to the
  // low-temperature branch.
  const int32_t htvl = zeile(zeilen.Bildzeilen[1]);
  const int32_t ntvl = zeilen.mitNTVorlauf != 0 ? zeile(zeilen.Bildzeilen[0]) : htvl;
  const int32_t hkUnten = h.Y + SchemaHeizkreisHoehe;
  const auto hkRohr = [&](int zweig, int seite) { return h.X + SchemaHeizkreisRohre[zweig][seite]; };
  const int32_t letztesRohr = hkRohr(1, 1);
  TAbstractKomp* wt = bereiterplatz(TWWbereiterBiv::PlatzWT);
  if (heizkreis != nullptr) {
    if (ht) {
      rohr({hkRohr(0, 0), htvl}, {hkRohr(0, 0), hkUnten});
      rohr({rechts, htvl}, {hkRohr(0, 0), htvl});
    }
    if (nt) {
      const int32_t ueber = ntvl == htvl ? htvl : htvl + 2 * SchemaKesselVorlauf / 3;
      if (ntvl != htvl) {
        rohr({rechts, ntvl}, {rechts + 4, ntvl});
        rohr({rechts + 4, ntvl}, {rechts + 4, ueber});
        rohr({rechts + 4, ueber}, {hkRohr(1, 0), ueber});
      } else {
        rohr({rechts, htvl}, {hkRohr(1, 0), htvl});
      }
      rohr({hkRohr(1, 0), ueber}, {hkRohr(1, 0), hkUnten});
    }
  }
  // The returns: the diverted (or upper) inlet takes the heater's and the
  // high-temperature branch's, or the low-temperature one's when it is
  // alone and the tank diverts; otherwise the low-temperature return enters
  // below.
  const int32_t rl = zeile(zeilen.Bildzeilen[3]), rlu = zeile(zeilen.Bildzeilen[4]);
  if (heizkreis != nullptr) {
    if (ht) rohr({hkRohr(0, 1), hkUnten}, {hkRohr(0, 1), rl});
    if (nt) {
      const int32_t ziel = zeilen.mitRLUV != 0 && !ht ? rl : rlu;
      rohr({letztesRohr, hkUnten}, {letztesRohr, ziel});
      rohr({rechts, ziel}, {letztesRohr, ziel});
    }
  }
  if (wt != nullptr && wt->getBild() != nullptr) {
    const TKomponentenKennung& kw = *wt->getKennungPtr();
    const TPunkt zu{kw.ZeichenX, kw.ZeichenY + ExternerWTRohrObenY},
        ab{kw.ZeichenX, kw.ZeichenY + ExternerWTRohrUntenY};
    const int32_t beinZu = pruefeGanzzahlMinimum(zu.X - 10, letztesRohr + 12, false);
    const int32_t beinAb = pruefeGanzzahlMinimum(zu.X - 20, letztesRohr + 6, false);
    rohr({rechts, htvl}, {beinZu, htvl});
    rohr({beinZu, htvl}, {beinZu, zu.Y});
    rohr({beinZu, zu.Y}, zu);
    rohr({rechts, rl}, {beinAb, rl});
    rohr({beinAb, rl}, {beinAb, ab.Y});
    rohr({beinAb, ab.Y}, ab);
  }

  // The consumer right of the heater, above its tank, on the hot water
  // that leaves the tank's picture at its top right.
  TAbstractKomp* tank = bereiterplatz(TWWbereiter::PlatzTank);
  const TPunkt v{bereiterRechts + 1, o.Y + VerbraucherY};
  ZeichneKomponenteAn(verbraucher, v, ende);
  if (verbraucher != nullptr)
    ZeichneZapfleitung(rohr, tank, {v.X + SchemaVerbraucherAnschluss.X, v.Y + SchemaVerbraucherAnschluss.Y});
  ZeichneKaltwasserzulauf(rohr, tank);

  if (TBild* bild = getBild()) zeichneBilddatei(*bild, Logo, LogoRechteck);
}
