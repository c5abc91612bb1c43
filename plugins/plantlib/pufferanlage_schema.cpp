// The scheme the buffer systems with a fresh-water station share.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/komponentenbild.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/presetlib/wwstation.h"

namespace {

constexpr int32_t SchemaBreite = 700, SchemaHoehe = 420;  // [px]
constexpr uint8_t DatenIdSpeicherbild = 31;               // the store's picture by the heat generator

// Where the pictures connect [px from their top left], as the picture tool
// draws them, besides the boiler and the heating circuit: the compact
// store's four connections and the station's primary side at its left
// edge.
constexpr int32_t SpeicherBreite = 140;
constexpr int32_t SpeicherOben = 30, SpeicherUntenLinks = 190, SpeicherUntenRechts = 170;
constexpr int32_t StationVorlauf = 60, StationRuecklauf = 100, StationHoehe = 110;

// The places right of the store [px from its right edge].
constexpr int32_t SolarAbstand = 30;  // the store right of the circuit's pipes
constexpr int32_t StationX = 60, HeizkreisX = 220, KesselX = 310;
constexpr int32_t StationZulauf = 24, StationRuecklaufX = 12;  // the station's pipes turn down there, left of it
constexpr int32_t KesselRuecklaufX = 20;                       // the boiler's return turns down there, left of it
constexpr int32_t HeizkreisAbstand = 10;                       // the circuits' pipes above the store's top

// The places right of the catalogue tank [px from its right edge], the
// tank right of where the collector side's pipes end.
constexpr int32_t KatalogKollektorAbstand = 20;
constexpr int32_t KatalogKesselX = 20, KatalogHeizkreisX = 100, KatalogStationX = 220;
constexpr int32_t PumpeVorHeizkreis = 12;  // the pump's centre left of the heating circuit [px]
constexpr const char* Pumpenbild = "Pumpelinks.bmp";

TStdSA& beginneSchema(TStdSA& anlage, TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  BeginneSchema(anlage, ursprung, untenRechts, flag, SchemaBreite, SchemaHoehe);
  return anlage;
}

// How far to the right the station's and the heating circuit's pipes reach
// on the supply line, the station's return line and the heating's return
// line (the store's edge for a line none reaches).
struct TLeitungsenden {
  int32_t Vorlauf, Ruecklauf, Heizungsruecklauf;
};

// The station at `w`, above the supply line `oben`: its supply down to that
// line, its return down to `unten`. The heating circuit at `h`, also above
// the line: each drawn branch's supply down to it, its return down to
// `zurueck`.
TLeitungsenden zeichneVerbraucher(const TSchemarohre& rohr, const TPufferkinder& kinder, int32_t rechts, TPunkt w,
                                  TPunkt h, int32_t oben, int32_t unten, int32_t zurueck) {
  TLeitungsenden enden{rechts, rechts, rechts};
  TPunkt a;
  ZeichneKomponenteAn(kinder.Station, w, a);
  if (kinder.Station != nullptr) {
    const int32_t zu = w.X - StationZulauf, ab = w.X - StationRuecklaufX;
    rohr({w.X, w.Y + StationVorlauf}, {zu, w.Y + StationVorlauf});
    rohr({zu, w.Y + StationVorlauf}, {zu, oben});
    rohr({w.X, w.Y + StationRuecklauf}, {ab, w.Y + StationRuecklauf});
    rohr({ab, w.Y + StationRuecklauf}, {ab, unten});
    enden.Vorlauf = zu;
    enden.Ruecklauf = ab;
  }
  const TPunkt heizkreis = ZeichnePufferheizkreis(rohr, kinder.Heizkreis, h, oben, zurueck);
  if (heizkreis.X > 0) {
    enden.Vorlauf = std::max(enden.Vorlauf, heizkreis.X);
    enden.Heizungsruecklauf = heizkreis.Y;
  }
  return enden;
}

}  // namespace

TPunkt ZeichnePufferheizkreis(const TSchemarohre& rohr, TAbstractKomp* heizkreis, TPunkt h, int32_t vorlauf,
                              int32_t ruecklauf) {
  TPunkt a;
  ZeichneKomponenteAn(heizkreis, h, a);
  TPunkt enden{0, 0};
  if (heizkreis == nullptr) return enden;
  // The branches the circuit draws, whether or not a run has set it up.
  uint8_t art = HeizkreisBeide;
  heizkreis->geturkompdata(DatenIdHeizkreisart, &art);
  const bool zweige[2] = {art != HeizkreisNurNT, art != HeizkreisNurHT};
  for (size_t i = 0; i < 2; ++i) {
    if (!zweige[i]) continue;
    const int32_t zu = h.X + SchemaHeizkreisRohre[i][0], ab = h.X + SchemaHeizkreisRohre[i][1];
    rohr({zu, h.Y + SchemaHeizkreisHoehe}, {zu, vorlauf});
    rohr({ab, h.Y + SchemaHeizkreisHoehe}, {ab, ruecklauf});
    enden.X = std::max(enden.X, zu);
    enden.Y = ab;
  }
  return enden;
}

void TSchemarohre::operator()(TPunkt a, TPunkt b) const {
  if (Bild == nullptr) return;
  const int32_t dx = a.Y == b.Y ? 0 : Rohrmitte, dy = a.Y == b.Y ? Rohrmitte : 0;
  zeichneRohr(Bild->Zeichenflaeche(), a.X - Ursprung.X - dx, a.Y - Ursprung.Y - dy, b.X - Ursprung.X - dx,
              b.Y - Ursprung.Y - dy, Art);
}

void TSchemarohre::ueber(TPunkt a, TPunkt b, int32_t x) const {
  if (a.Y == b.Y) return (*this)(a, b);
  (*this)(a, {x, a.Y});
  (*this)({x, a.Y}, {x, b.Y});
  (*this)({x, b.Y}, b);
}

TSchemarohre AufBild(TAbstractKomp* komponente) {
  if (komponente == nullptr) return {nullptr, {}};
  const TKomponentenKennung& k = *komponente->getKennungPtr();
  return {komponente->getBild(), {k.ZeichenX, k.ZeichenY}};
}

void ZeichneZapfleitung(const TSchemarohre& rohr, TAbstractKomp* tank, TPunkt anschluss) {
  if (tank == nullptr || tank->getBild() == nullptr) return;
  const TKomponentenKennung& k = *tank->getKennungPtr();
  const TPunkt auslass{k.ZeichenX + tank->getBild()->Breite() - SchemaRohrmitte, k.ZeichenY};
  const int32_t leitung = (anschluss.Y + auslass.Y) / 2;
  rohr(auslass, {auslass.X, leitung});
  rohr({auslass.X, leitung}, {anschluss.X, leitung});
  rohr({anschluss.X, leitung}, anschluss);
}

TSchemarohre BeginneSchema(TStdSA& anlage, TPunkt ursprung, TPunkt& untenRechts, bool flag, int32_t breite,
                           int32_t hoehe) {
  anlage.setBild(nullptr);
  anlage.setPosition(breite, hoehe);
  anlage.TStdSA::initpaint(ursprung, untenRechts, flag);
  untenRechts = {ursprung.X + breite, ursprung.Y + hoehe};
  return {anlage.getBild(), ursprung};
}

TKatalogAnschluesse ZeichneKatalogspeicher(TAbstractKomp* speicher, TPunkt position, TPunkt& ende) {
  TKatalogAnschluesse k;
  k.Speicher = position;
  ZeichneKomponenteAn(speicher, position, ende);
  if (speicher != nullptr) speicher->geturkompdata(DatenIdAnschlussorte, &k.Orte);
  return k;
}

TKollektoranschluss ZeichneSolarkreisAn(TAbstractKomp* kreis, TPunkt position) {
  TPunkt a;
  ZeichneKomponenteAn(kreis, position, a);
  const int32_t rohrende = a.X + 10;  // the circuit's pipes end 10 pixels right of its extent
  return {kreis != nullptr,
          {rohrende, position.Y + SolarkreisVorlaufY + Rohrmitte},
          {rohrende, position.Y + SolarkreisRuecklaufY + Rohrmitte}};
}

// The solar circuit at the origin; the store where the circuit's flow meets
// its upper left connection and its lower left one takes the return; from
// its right connections the supply and return lines run to the boiler on
// the right, the station and the heating circuits above them take their
// water there. Every pipe runs along its course's centre line.
TPunkt ZeichnePufferanlage(TStdSA& anlage, const TPufferkinder& kinder, TPunkt ursprung, TPunkt& untenRechts,
                           bool flag) {
  TKollektoranschluss kreis;
  return ZeichnePufferanlage(anlage, kinder, ursprung, untenRechts, flag, {SchemaBreite, SchemaHoehe}, kreis);
}

TPunkt ZeichnePufferanlage(TStdSA& anlage, const TPufferkinder& kinder, TPunkt ursprung, TPunkt& untenRechts,
                           bool flag, TPunkt groesse, TKollektoranschluss& kreis) {
  const TSchemarohre rohr{BeginneSchema(anlage, ursprung, untenRechts, flag, groesse.X, groesse.Y)};

  kreis = ZeichneSolarkreisAn(kinder.Solarkreis, ursprung);
  const int32_t rohrende = kreis.Oben.X, vorlauf = kreis.Oben.Y, ruecklauf = kreis.Unten.Y;
  const TPunkt sp{rohrende + SolarAbstand, vorlauf - SpeicherOben};
  TPunkt a;
  ZeichneKomponenteAn(kinder.Speicher, sp, a);
  const int32_t rechts = sp.X + SpeicherBreite;
  const int32_t oben = sp.Y + SpeicherOben, unten = sp.Y + SpeicherUntenRechts;

  // The circuit's flow straight in, its return down to the lower connection.
  if (kreis.Vorhanden && kinder.Speicher != nullptr) {
    rohr({rohrende, vorlauf}, {sp.X, vorlauf});
    rohr.ueber({rohrende, ruecklauf}, {sp.X, sp.Y + SpeicherUntenLinks}, rohrende + SolarAbstand / 2);
  }

  // The boiler at the end of the supply line; its return down to the
  // return line.
  const TPunkt k{rechts + KesselX, oben - SchemaKesselVorlauf};
  ZeichneKomponenteAn(kinder.Kessel, k, a);
  const int32_t kesselRuecklauf = k.X - KesselRuecklaufX;
  rohr({rechts, oben}, {k.X, oben});
  rohr({k.X, k.Y + SchemaKesselRuecklauf}, {kesselRuecklauf, k.Y + SchemaKesselRuecklauf});
  rohr({kesselRuecklauf, k.Y + SchemaKesselRuecklauf}, {kesselRuecklauf, unten});
  rohr({rechts, unten}, {kesselRuecklauf, unten});

  zeichneVerbraucher(rohr, kinder, rechts, {rechts + StationX, oben - StationHoehe - 20},
                     {rechts + HeizkreisX, sp.Y - HeizkreisAbstand - SchemaHeizkreisHoehe}, oben, unten, unten);
  return sp;
}

// The collector side drawn by the system; the store drawn once to learn
// where its connections leave its picture, then where its upper collector
// connection lies on the upper pipe. On its right the boiler at its
// auxiliary heating's connections, the heating circuit and the station
// above the supply line from its top outlet; the station's return to its
// bottom outlet, the heating's to its middle entry.
void ZeichneKatalogpufferanlage(TStdSA& anlage, const TPufferkinder& kinder, TPunkt ursprung, TPunkt& untenRechts,
                                bool flag, const std::function<TKollektoranschluss(TPunkt)>& kollektorseite,
                                bool pumpe) {
  TBild* bild = beginneSchema(anlage, ursprung, untenRechts, flag).getBild();
  const TSchemarohre rohr{bild, ursprung};
  const TKollektoranschluss kollektor = kollektorseite(ursprung);

  TPunkt a;
  const int32_t x = kollektor.Oben.X + KatalogKollektorAbstand;
  TKatalogAnschluesse s = ZeichneKatalogspeicher(kinder.Speicher, {x, 0}, a);
  const int32_t oberer = s.Orte.Kollektor.Vorhanden ? s.Orte.Kollektor.Oben.Y + Rohrmitte : SpeicherOben;
  s = ZeichneKatalogspeicher(kinder.Speicher, {x, kollektor.Oben.Y - oberer}, a);
  const TPunkt sp = s.Speicher;
  const int32_t rechts = a.X;
  if (kollektor.Vorhanden && s.Orte.Kollektor.Vorhanden) {
    const auto [oben, unten] = s.mitten(s.Orte.Kollektor);
    const int32_t bein = kollektor.Oben.X + KatalogKollektorAbstand / 2;
    rohr.ueber(kollektor.Oben, oben, bein);
    rohr.ueber(kollektor.Unten, unten, bein);
  }

  // The boiler's flow straight into the upper connection, its return down
  // to the lower one (connections on the store's right edge only).
  const Speicheranschlusspaar& nh = s.Orte.Nachheizung;
  const bool rechtsNH = nh.Vorhanden && nh.Oben.X > 0 && nh.Unten.X > 0;
  const int32_t kesselY = rechtsNH ? s.mitte(nh.Oben).Y - SchemaKesselVorlauf : sp.Y + SpeicherOben;
  const TPunkt k{rechts + KatalogKesselX, kesselY};
  ZeichneKomponenteAn(kinder.Kessel, k, a);
  if (kinder.Kessel != nullptr && rechtsNH) {
    const auto [vorlauf, ruecklauf] = s.mitten(nh);
    rohr(vorlauf, {k.X, vorlauf.Y});
    rohr.ueber({k.X, k.Y + SchemaKesselRuecklauf}, ruecklauf, rechts + KatalogKesselX / 2);
  }

  const Speicheranschlusspaar& ent = s.Orte.Entladung;
  if (!ent.Vorhanden) {
    ZeichneKomponenteAn(kinder.Station, {rechts + KatalogStationX, sp.Y}, a);
    ZeichneKomponenteAn(kinder.Heizkreis, {rechts + KatalogHeizkreisX, sp.Y}, a);
    return;
  }
  const auto [oben, unten] = s.mitten(ent);
  const int32_t mitte = s.Orte.mitMitteneintritt ? s.mitte(s.Orte.Mitteneintritt).Y : unten.Y;
  const TPunkt h{rechts + KatalogHeizkreisX, sp.Y - HeizkreisAbstand - SchemaHeizkreisHoehe};
  const TLeitungsenden enden = zeichneVerbraucher(
      rohr, kinder, rechts, {rechts + KatalogStationX, oben.Y - StationHoehe - 20}, h, oben.Y, unten.Y, mitte);
  if (enden.Vorlauf > rechts) rohr(oben, {enden.Vorlauf, oben.Y});
  if (enden.Ruecklauf > rechts) rohr(unten, {enden.Ruecklauf, unten.Y});
  if (enden.Heizungsruecklauf > rechts) rohr({rechts, mitte}, {enden.Heizungsruecklauf, mitte});

  // The heating circuit's pump on its return, left of the circuit.
  const std::string datei = Pfade().StandardBitmapPfad + Pumpenbild;
  if (!pumpe || enden.Heizungsruecklauf <= rechts || bild == nullptr || !IstDatei(datei)) return;
  std::unique_ptr<TBild> symbol = NeuesBild(1, 1);
  if (!symbol || !symbol->Laden(datei)) return;
  const TPunkt p{h.X - PumpeVorHeizkreis - symbol->Breite() / 2 - ursprung.X, mitte - symbol->Hoehe() / 2 - ursprung.Y};
  bild->Zeichenflaeche().KopiereBild({p.X, p.Y, p.X + symbol->Breite(), p.Y + symbol->Hoehe()}, *symbol);
}

TPunkt PufferheizungAmRuecklauf(TPunkt sp) {
  const int32_t rechts = sp.X + SpeicherBreite;
  const int32_t heizung = rechts + HeizkreisX + SchemaHeizkreisRohre[1][1],
                kessel = rechts + KesselX - KesselRuecklaufX;
  return {(heizung + kessel) / 2, sp.Y + SpeicherUntenRechts};
}

void WaehlePufferbilder(const TPufferkinder& k) {
  if (k.Station != nullptr) {
    uint8_t ein = 1;
    k.Station->seturkompdata(DatenIdNurVerrohrung, &ein);
  }
  if (k.Speicher == nullptr || k.Kessel == nullptr) return;
  uint8_t bild = TSAPufferspeicher::Speicherbildart(k.Kessel->getKennungPtr()->Typ.str());
  k.Speicher->seturkompdata(DatenIdSpeicherbild, &bild);
}
