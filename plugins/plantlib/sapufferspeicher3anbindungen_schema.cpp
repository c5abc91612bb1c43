// The scheme of the buffer-store system with three connections: the solar
// circuit on the left with the solar store where its pipes end, the boiler
// store right of it fed at its bottom from the solar store's top. Each of
// the boiler store's four connections carries its own pipe: the supply
// leaves its upper left and runs over its top to the consumers on its
// right, the station and the heating circuit above, the circulation
// exchanger below; the boiler at the far right feeds its upper right and
// takes its return from its lower right. The consumers' returns run along
// the bottom back to the solar store, the boiler's below them.
#include "foundation/komponenten/komponentenbild.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher3anbindungen.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/presetlib/wwstation.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

constexpr int32_t SchemaBreite = 850, SchemaHoehe = 480;  // [px]
constexpr int32_t KreisVersatz = 80;                      // the solar circuit this far down
constexpr uint8_t DatenIdSpeicherbild = 31;               // the compact store picture

// Where the pictures connect [px from their top left], as the picture tool
// draws them, besides the boiler and the heating circuit: the compact
// store's four connections, the station's primary side and the plate
// exchanger's primary side at their left edges.
constexpr int32_t SpeicherBreite = 140;
constexpr int32_t SpeicherOben = 30, SpeicherUntenLinks = 190, SpeicherUntenRechts = 170;
constexpr int32_t StationVorlauf = 60, StationRuecklauf = 100, StationHoehe = 110;
constexpr int32_t WTVorlauf = ExternerWTRohrObenY, WTRuecklauf = ExternerWTRohrUntenY;

// The places [px]: the solar store right of the circuit's pipes, the boiler
// store right of the solar store and above it; right of the boiler store's
// right edge the station, the heating circuit, the exchanger and the boiler.
constexpr int32_t SolarAbstand = 30;
constexpr int32_t Kesselspeicherabstand = 40, Kesselspeicherhoehe = 128;  // its top above the solar store's
constexpr int32_t ZulaufX = 20;  // the solar store's outflow rises there, right of it
constexpr int32_t StationX = 40, HeizkreisX = 200, WTX = 40, KesselX = 300;
constexpr int32_t StationZulauf = 24, StationRuecklaufX = 12;  // the station's pipes turn there, left of it
constexpr int32_t WTZulauf = 24, WTRuecklaufX = 12;            // the exchanger's likewise
constexpr int32_t WTUnten = 30;                                // below the boiler store's top connections
constexpr int32_t HeizkreisAbstand = 10, StationAbstand = 6;   // their pictures above the supply line
// The supply leaves the boiler store's upper left, rises this far left of
// it and runs right this far above the store's picture.
constexpr int32_t VersorgungLinks = 10, VersorgungUeber = 2;
// The exchanger's heated circulation water rises this far right of the
// station's picture.
constexpr int32_t ZirkulationAbstand = 6;
// The boiler's return turns down 20 pixels left of it, runs this far below
// the consumers' return line and up again 8 pixels right of the boiler store.
constexpr int32_t KesselRuecklaufX = 20, KesselRuecklaufTiefe = 22, KesselRuecklaufSpeicher = 8;

}  // namespace

void TSAPufferspeicher3anbindungen::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  // The compact store pictures, whose connections the pipes meet, and the
  // station with its pipes only.
  for (TAbstractKomp* speicher : {pufferspeicher, KesselPufferSpeicher}) {
    if (speicher == nullptr || kessel == nullptr) continue;
    uint8_t bild = Speicherbildart(kessel->getKennungPtr()->Typ.str());
    speicher->seturkompdata(DatenIdSpeicherbild, &bild);
  }
  const bool zirkulationsWT = m_parameter.ZirkWT != 0 && WT_zirk != nullptr;
  if (FWstation != nullptr) {
    uint8_t ein = 1, abgang = zirkulationsWT ? 1 : 0;
    FWstation->seturkompdata(DatenIdNurVerrohrung, &ein);
    FWstation->seturkompdata(DatenIdZirkulationsabgang, &abgang);
  }

  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, flag);
  const TSchemarohre rohr{getBild(), ursprung};
  const auto zug = [&](std::initializer_list<TPunkt> punkte) {
    const TPunkt* vorher = nullptr;
    for (const TPunkt& p : punkte) {
      if (vorher != nullptr) rohr(*vorher, p);
      vorher = &p;
    }
  };

  // The solar circuit and the solar store where its pipes end.
  const TPunkt kreis{ursprung.X, ursprung.Y + KreisVersatz};
  TPunkt a = kreis;
  ZeichneKomponenteAn(Solarkreis, kreis, a);
  const int32_t rohrende = a.X + 10;
  const int32_t vorlauf = kreis.Y + SolarkreisVorlaufY + SchemaRohrmitte,
                ruecklauf = kreis.Y + SolarkreisRuecklaufY + SchemaRohrmitte;
  const TPunkt s{rohrende + SolarAbstand, vorlauf - SpeicherOben};
  ZeichneKomponenteAn(pufferspeicher, s, a);
  if (Solarkreis != nullptr && pufferspeicher != nullptr) {
    rohr({rohrende, vorlauf}, {s.X, vorlauf});
    const int32_t x = rohrende + SolarAbstand / 2;
    zug({{rohrende, ruecklauf}, {x, ruecklauf}, {x, s.Y + SpeicherUntenLinks}, {s.X, s.Y + SpeicherUntenLinks}});
  }
  const int32_t sRechts = s.X + SpeicherBreite;

  // The boiler store, fed at its bottom from the solar store's top.
  const TPunkt p{sRechts + Kesselspeicherabstand, s.Y - Kesselspeicherhoehe};
  ZeichneKomponenteAn(KesselPufferSpeicher, p, a);
  const int32_t x1 = sRechts + ZulaufX;
  zug({{sRechts, s.Y + SpeicherOben},
       {x1, s.Y + SpeicherOben},
       {x1, p.Y + SpeicherUntenLinks},
       {p.X, p.Y + SpeicherUntenLinks}});
  const int32_t rechts = p.X + SpeicherBreite;
  const int32_t oben = p.Y + SpeicherOben, kesselruecklauf = p.Y + SpeicherUntenRechts;
  const int32_t versorgung = p.Y - VersorgungUeber, ruecklaufleitung = s.Y + SpeicherUntenRechts;

  // The supply line over the boiler store, the return line back to the
  // solar store's lower right: as far right as a consumer's pipe reaches.
  int32_t versorgungsende = rechts, ruecklaufende = sRechts;
  const auto zulauf = [&](int32_t x, int32_t y, int32_t ziel) {
    zug({{x, y}, {ziel, y}, {ziel, versorgung}});
    versorgungsende = std::max(versorgungsende, ziel);
  };
  const auto abfluss = [&](int32_t x, int32_t y, int32_t ziel) {
    zug({{x, y}, {ziel, y}, {ziel, ruecklaufleitung}});
    ruecklaufende = std::max(ruecklaufende, ziel);
  };

  // The station above the supply line.
  const TPunkt w{rechts + StationX, versorgung - StationAbstand - StationHoehe};
  ZeichneKomponenteAn(FWstation, w, a);
  if (FWstation != nullptr) {
    zulauf(w.X, w.Y + StationVorlauf, w.X - StationZulauf);
    abfluss(w.X, w.Y + StationRuecklauf, w.X - StationRuecklaufX);
  }

  // The circulation exchanger below them while it serves; the water it
  // heats rises right of the station into the station's hot-water line.
  if (zirkulationsWT) {
    const TPunkt t{rechts + WTX, oben + WTUnten};
    ZeichneKomponenteAn(WT_zirk, t, a);
    zulauf(t.X, t.Y + WTVorlauf, t.X - WTZulauf);
    abfluss(t.X, t.Y + WTRuecklauf, t.X - WTRuecklaufX);
    if (FWstation != nullptr) {
      const TPunkt abgang{w.X + StationZirkulationsabgang.X, w.Y + StationZirkulationsabgang.Y};
      const int32_t x = abgang.X + ZirkulationAbstand;
      // A pipe leaves out its end's pixel: it ends one under the station.
      zug({{a.X, t.Y + WTVorlauf}, {x, t.Y + WTVorlauf}, {x, abgang.Y}, {abgang.X - 1, abgang.Y}});
    }
  }

  // The heating circuits above the supply line, each drawn branch's supply
  // down to it and its return down to the return line.
  const TPunkt h{rechts + HeizkreisX, versorgung - HeizkreisAbstand - SchemaHeizkreisHoehe};
  const TPunkt heizung = ZeichnePufferheizkreis(rohr, heizkreis, h, versorgung, ruecklaufleitung);
  versorgungsende = std::max(versorgungsende, heizung.X);
  ruecklaufende = std::max(ruecklaufende, heizung.Y);

  // The boiler right of the consumers, level with the boiler store's top;
  // its flow into the store's upper right, its return below the consumers'
  // back to the store's lower right.
  const TPunkt k{rechts + KesselX, oben - SchemaKesselVorlauf};
  ZeichneKomponenteAn(kessel, k, a);
  if (kessel != nullptr && KesselPufferSpeicher != nullptr) {
    rohr({rechts, oben}, {k.X, oben});
    const int32_t x = k.X - KesselRuecklaufX, unten = ruecklaufleitung + KesselRuecklaufTiefe;
    const int32_t zurueck = rechts + KesselRuecklaufSpeicher;
    zug({{k.X, k.Y + SchemaKesselRuecklauf},
         {x, k.Y + SchemaKesselRuecklauf},
         {x, unten},
         {zurueck, unten},
         {zurueck, kesselruecklauf},
         {rechts, kesselruecklauf}});
  }
  if (KesselPufferSpeicher != nullptr && versorgungsende > rechts)
    zug({{p.X, oben},
         {p.X - VersorgungLinks, oben},
         {p.X - VersorgungLinks, versorgung},
         {versorgungsende, versorgung}});
  if (pufferspeicher != nullptr && ruecklaufende > sRechts)
    rohr({sRechts, ruecklaufleitung}, {ruecklaufende, ruecklaufleitung});
  untenRechts = {ursprung.X + SchemaBreite, ursprung.Y + SchemaHoehe};
}
