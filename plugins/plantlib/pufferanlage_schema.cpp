// The scheme the buffer systems with a fresh-water station share.
#include "foundation/komponenten/komponentenbild.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/presetlib/wwstation.h"

namespace {

constexpr int32_t SchemaBreite = 700, SchemaHoehe = 420;  // [px]
constexpr uint8_t DatenIdSpeicherbild = 31;  // the store's picture by the heat generator

// Where the pictures connect [px from their top left], as the picture tool
// draws them: the compact store's four connections, the boiler's flow and
// return at its left edge, the station's primary side at its left edge,
// the heating circuits' pipes at their bottom edge (supply, return; HT,
// then NT).
constexpr int32_t SpeicherBreite = 140;
constexpr int32_t SpeicherOben = 30, SpeicherUntenLinks = 190, SpeicherUntenRechts = 170;
constexpr int32_t KesselVorlauf = 15, KesselRuecklauf = 75;
constexpr int32_t StationVorlauf = 60, StationRuecklauf = 100, StationHoehe = 110;
constexpr int32_t HeizkreisHoehe = 120;
constexpr int32_t HeizkreisRohre[2][2] = {{10, 21}, {33, 44}};
constexpr int32_t Rohrmitte = 2;  // a pipe lies this far on either side of its course

// The places right of the store [px from its right edge].
constexpr int32_t SolarAbstand = 30;         // the store right of the circuit's pipes
constexpr int32_t StationX = 60, HeizkreisX = 220, KesselX = 310;
constexpr int32_t StationZulauf = 24, StationRuecklaufX = 12;  // the station's pipes turn down there, left of it
constexpr int32_t KesselRuecklaufX = 20;     // the boiler's return turns down there, left of it
constexpr int32_t HeizkreisAbstand = 10;     // the circuits' pipes above the store's top

}  // namespace

// The solar circuit at the origin; the store where the circuit's flow meets
// its upper left connection and its lower left one takes the return; from
// its right connections the supply and return lines run to the boiler on
// the right, the station and the heating circuits above them take their
// water there. Every pipe runs along its course's centre line.
TPunkt ZeichnePufferanlage(TStdSA& anlage, const TPufferkinder& kinder, TPunkt ursprung, TPunkt& untenRechts,
                           bool flag) {
  anlage.setBild(nullptr);
  anlage.setPosition(SchemaBreite, SchemaHoehe);
  anlage.TStdSA::initpaint(ursprung, untenRechts, flag);
  TBild* bild = anlage.getBild();
  // Pipes between absolute points, horizontal or vertical.
  const auto rohr = [&](TPunkt a, TPunkt b) {
    if (bild == nullptr) return;
    const int32_t dx = a.Y == b.Y ? 0 : Rohrmitte, dy = a.Y == b.Y ? Rohrmitte : 0;
    zeichneRohr(bild->Zeichenflaeche(), a.X - ursprung.X - dx, a.Y - ursprung.Y - dy, b.X - ursprung.X - dx,
                b.Y - ursprung.Y - dy, rohrVoll);
  };

  TPunkt a = ursprung;
  ZeichneKomponenteAn(kinder.Solarkreis, ursprung, a);
  const int32_t rohrende = a.X + 10;  // the circuit's pipes end 10 pixels right of its extent
  const int32_t vorlauf = ursprung.Y + SolarkreisVorlaufY + Rohrmitte, ruecklauf = ursprung.Y + SolarkreisRuecklaufY + Rohrmitte;
  const TPunkt sp{rohrende + SolarAbstand, vorlauf - SpeicherOben};
  ZeichneKomponenteAn(kinder.Speicher, sp, a);
  const int32_t rechts = sp.X + SpeicherBreite;
  const int32_t oben = sp.Y + SpeicherOben, unten = sp.Y + SpeicherUntenRechts;

  // The circuit's flow straight in, its return down to the lower connection.
  if (kinder.Solarkreis != nullptr && kinder.Speicher != nullptr) {
    rohr({rohrende, vorlauf}, {sp.X, vorlauf});
    const int32_t x = rohrende + SolarAbstand / 2;
    rohr({rohrende, ruecklauf}, {x, ruecklauf});
    rohr({x, ruecklauf}, {x, sp.Y + SpeicherUntenLinks});
    rohr({x, sp.Y + SpeicherUntenLinks}, {sp.X, sp.Y + SpeicherUntenLinks});
  }

  // The boiler at the end of the supply line; its return down to the
  // return line.
  const TPunkt k{rechts + KesselX, oben - KesselVorlauf};
  ZeichneKomponenteAn(kinder.Kessel, k, a);
  const int32_t kesselRuecklauf = k.X - KesselRuecklaufX;
  rohr({rechts, oben}, {k.X, oben});
  rohr({k.X, k.Y + KesselRuecklauf}, {kesselRuecklauf, k.Y + KesselRuecklauf});
  rohr({kesselRuecklauf, k.Y + KesselRuecklauf}, {kesselRuecklauf, unten});
  rohr({rechts, unten}, {kesselRuecklauf, unten});

  // The station above the lines, its supply from the supply line, its
  // return to the return line.
  const TPunkt w{rechts + StationX, oben - StationHoehe - 20};
  ZeichneKomponenteAn(kinder.Station, w, a);
  if (kinder.Station != nullptr) {
    const int32_t zu = w.X - StationZulauf, zurueck = w.X - StationRuecklaufX;
    rohr({w.X, w.Y + StationVorlauf}, {zu, w.Y + StationVorlauf});
    rohr({zu, w.Y + StationVorlauf}, {zu, oben});
    rohr({w.X, w.Y + StationRuecklauf}, {zurueck, w.Y + StationRuecklauf});
    rohr({zurueck, w.Y + StationRuecklauf}, {zurueck, unten});
  }

  // The heating circuits above the lines, each drawn branch's supply and
  // return down to them.
  const TPunkt h{rechts + HeizkreisX, sp.Y - HeizkreisAbstand - HeizkreisHoehe};
  ZeichneKomponenteAn(kinder.Heizkreis, h, a);
  if (kinder.Heizkreis != nullptr) {
    // The branches the circuit draws, whether or not a run has set it up.
    uint8_t art = HeizkreisBeide;
    kinder.Heizkreis->geturkompdata(DatenIdHeizkreisart, &art);
    const bool zweige[2] = {art != HeizkreisNurNT, art != HeizkreisNurHT};
    for (size_t i = 0; i < 2; ++i) {
      if (!zweige[i]) continue;
      rohr({h.X + HeizkreisRohre[i][0], h.Y + HeizkreisHoehe}, {h.X + HeizkreisRohre[i][0], oben});
      rohr({h.X + HeizkreisRohre[i][1], h.Y + HeizkreisHoehe}, {h.X + HeizkreisRohre[i][1], unten});
    }
  }
  untenRechts = {ursprung.X + SchemaBreite, ursprung.Y + SchemaHoehe};
  return sp;
}

TPunkt PufferheizungAmRuecklauf(TPunkt sp) {
  const int32_t rechts = sp.X + SpeicherBreite;
  const int32_t heizung = rechts + HeizkreisX + HeizkreisRohre[1][1], kessel = rechts + KesselX - KesselRuecklaufX;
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
