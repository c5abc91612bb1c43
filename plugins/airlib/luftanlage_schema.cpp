// The schemes of the air systems: the circuit at the left; right of it the
// picture of the supply duct that runs under the building (and, in
// recirculation, of the duct back from the building to the circuit's
// intake); the building standing on the supply duct; the boiler below
// beside the building with its flow and return rising into the building's
// floor. With hot water the circuit's water pipes lead to the air-to-water
// exchanger, the exchanger's to the store's lower coil; the consumer stands
// above the store and the boiler right of it, at its reheating coil.
//
// Every position follows from the circuit's picture (360 x 370): its supply
// duct ends at its right edge 83 to 102 pixels below its top, its intake
// duct 310 to 329, and its water pipes' centre lines 190 and 250 below its
// top.
#include <cstdlib>
#include <memory>
#include <optional>

#include "foundation/einstellungen/pfade.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/airlib/luftanlagetww.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr TPunkt Schema{760, 460};      // the scheme without the hot-water side [px]
constexpr TPunkt KreisAbstand{50, 50};  // the circuit from the origin
constexpr int32_t ZuluftOben = 83;  // the supply duct's top below the circuit's top
// The building's left edge right of the air picture's, without and with
// the hot-water side; the pictures tools/bilder draws end the supply duct 5
// pixels right of it and run the return duct 8 to 27 pixels right of it.
constexpr int32_t GebaeudeVersatz = 150, GebaeudeVersatzWW = 380;
// The walls of a building whose picture is empty, as the building's slices
// draw them.
constexpr TPunkt LeeresGebaeude{61, 47};
constexpr int32_t LeereWandLinks = 4, LeereWandRechts = 56;
constexpr TFarbe Wandfarbe = RGBFarbe(0x40, 0x40, 0x40);
// The boiler's flow and return stubs, 12 x 6 pixels, have their middles
// this far below its top; its picture shows them at its left edge. Without
// a radiator in the building the pipes rise into the building's floor this
// far right of its left edge, the pipe nearer the boiler rising nearer it.
constexpr int32_t KesselVorlauf = 15, KesselRuecklauf = 75;
constexpr int32_t KesselStutzenBreite = 12, KesselStutzenHoehe = 6;
constexpr int32_t GebaeudeRohrLinks = 38, GebaeudeRohrRechts = 48;
// The colours of the flow and the return stubs of the pictures.
constexpr TFarbe Vorlauffarbe = RGBFarbe(0xDC, 0x5E, 0x00), Ruecklauffarbe = RGBFarbe(0x20, 0x80, 0xE0);
// A radiator's stubs are looked for in the building's picture: the flow's
// in its left part, the return's in its right part [px, of 61].
constexpr int32_t StutzenSucheLinks = 20, StutzenSucheRechts = 40;
// A flow pipe that must pass over the radiator to its stub on the far
// side runs this far above the stub, and rises outside the building this
// far right of the picture's right edge [px].
constexpr int32_t UeberHeizkoerper = 9, AussenAmGebaeude = 3;
// Without hot water the boiler stands right of the building, below the
// supply duct.
constexpr TPunkt KesselAbstand{100, 150};
constexpr int32_t RohrGerade = 3;
constexpr int32_t RohrArt = 1;
// With hot water: the exchanger right of the circuit's water pipes, whose
// pipes' centre lines meet its edges 60 and 84 pixels below its top; the
// store right of it, its lower coil 45 and 19 pixels above its bottom (where
// a pipe is drawn from). The pipes between them turn halfway between the
// pictures, the exchanger's upper one right of its lower one, so that they
// do not cross [px].
constexpr TPunkt WTAbstand{380, 140};
constexpr int32_t KreisWasserOben = 190, KreisWasserUnten = 250;
constexpr int32_t SpeicherAbstand = 40, SpeicherOben = 180, SpeicherHoehe = 110;
constexpr int32_t SpeicherSolarOben = 45, SpeicherSolarUnten = 19;
constexpr int32_t WarmwasserBreite = GebaeudeVersatzWW - GebaeudeVersatz;

}  // namespace

std::string TLuftanlage::Luftbild() const {
  return std::string(m_parameter.Umluft != 0 ? "building_umluft" : "building_frischluft") +
         (m_mitWarmwasser ? "_mit_tww.bmp" : ".bmp");
}

TLuftanlage::TLuftschema TLuftanlage::zeichneLuftschema(TPunkt ursprung, int32_t zusatzbreite) {
  setBild(nullptr);
  setPosition(Schema.X + zusatzbreite - 20, Schema.Y - 20);
  TPunkt ende;
  TStdSA::initpaint(ursprung, ende, true);
  TLuftschema s;
  s.Kreis = {ursprung.X + KreisAbstand.X, ursprung.Y + KreisAbstand.Y};
  ZeichneKomponenteAn(SolarAirCircuit, s.Kreis, s.KreisEnde);
  const TPunkt luftbild{s.KreisEnde.X, s.Kreis.Y};
  if (TBild* bild = getBild(); bild != nullptr) {
    std::unique_ptr<TBild> luft = NeuesBild(0, 0);
    if (luft && luft->Laden(Pfade().BinBilderpfad + Luftbild())) kopiereBildTransparent(*luft, *bild, luftbild.X - ursprung.X, luftbild.Y - ursprung.Y);
  }
  s.Gebaeude = {luftbild.X + GebaeudeVersatz + zusatzbreite, s.Kreis.Y};
  // The building stands on the supply duct: its picture's height first.
  ZeichneKomponenteAn(Building, s.Gebaeude, ende);
  const int32_t hoehe = ende.Y - s.Gebaeude.Y;
  s.Gebaeude.Y = s.Kreis.Y + ZuluftOben - (hoehe > 0 ? hoehe : LeeresGebaeude.Y);
  ZeichneKomponenteAn(Building, s.Gebaeude, ende);
  // A building without ventilation, heating and cooling has an empty
  // picture; its walls and floor show where the ducts lead.
  if (TBild* bild = getBild(); bild != nullptr && hoehe <= 0) {
    TZeichenflaeche& f = bild->Zeichenflaeche();
    const TPunkt g{s.Gebaeude.X - ursprung.X, s.Gebaeude.Y - ursprung.Y};
    const TStift vorher = f.Stift();
    f.SetzeStift({Wandfarbe, 2, TStiftArt::Durchgezogen});
    for (int32_t x : {LeereWandLinks, LeereWandRechts}) f.Linie(g.X + x, g.Y, g.X + x, g.Y + LeeresGebaeude.Y);
    f.Linie(g.X + LeereWandLinks, g.Y + LeeresGebaeude.Y - 1, g.X + LeereWandRechts, g.Y + LeeresGebaeude.Y - 1);
    f.SetzeStift(vorher);
  }
  return s;
}

void TLuftanlage::zeichneKessel(const TLuftschema& s, bool verbergen) {
  auto* k = dynamic_cast<TUrKomp*>(kessel);
  if (k == nullptr) return;
  k->setSichtbar(!verbergen);
  if (verbergen) return;
  TPunkt ende;
  const TPunkt position{s.Gebaeude.X + KesselAbstand.X, s.Kreis.Y + KesselAbstand.Y};
  ZeichneKomponenteAn(kessel, position, ende);
  zeichneHeizungsrohre(s, position, ende);
}

namespace {

bool aehnlich(TFarbe a, TFarbe b) {
  const auto kanal = [](TFarbe c, int verschiebung) { return static_cast<int>((c >> verschiebung) & 0xFF); };
  for (int v : {0, 8, 16})
    if (std::abs(kanal(a, v) - kanal(b, v)) > 8) return false;
  return true;
}

// The end of a stub of the colour in the picture's columns von..bis (bis
// excluded), looked for from the bottom, below the ventilation's arrows of
// warm air: its lowest row and there its outermost column, leftmost or
// rightmost.
std::optional<TPunkt> stutzenende(TBild& bild, TFarbe farbe, int32_t von, int32_t bis, bool links) {
  const TZeichenflaeche& f = bild.Zeichenflaeche();
  for (int32_t y = bild.Hoehe() - 1; y >= 0; --y)
    for (int32_t i = 0; i < bis - von; ++i) {
      const int32_t x = links ? von + i : bis - 1 - i;
      if (aehnlich(f.Pixel(x, y), farbe)) return TPunkt{x, y};
    }
  return std::nullopt;
}

}  // namespace

// Each pipe leaves the boiler at its stub on the side facing the building
// (the boiler's picture has its stubs on the left: on its right they are
// drawn) and runs below the building. With a radiator in the building the
// flow rises to the radiator's flow stub and the return to its return stub;
// a flow whose stub lies beyond the return's, seen from the boiler, passes
// outside the building's far wall and over the radiator, so that the two
// do not cross. Without one they rise into the floor, the pipe that leaves
// the boiler higher nearer it.
void TLuftanlage::zeichneHeizungsrohre(const TLuftschema& s, TPunkt kessel, TPunkt kesselEnde) {
  TBild* bild = getBild();
  if (bild == nullptr) return;
  const TPunkt o{Kennung.ZeichenX, Kennung.ZeichenY};
  const TSchemarohre rohr{bild, o, RohrGerade};
  const bool rechts = kessel.X > s.Gebaeude.X;
  const int32_t vorlauf = kessel.Y + KesselVorlauf, ruecklauf = kessel.Y + KesselRuecklauf;
  int32_t kante = rechts ? kessel.X : kesselEnde.X;
  if (!rechts) {
    TZeichenflaeche& f = bild->Zeichenflaeche();
    for (const auto& [y, farbe] : {std::pair{vorlauf, Vorlauffarbe}, std::pair{ruecklauf, Ruecklauffarbe}}) {
      const int32_t oben = y - KesselStutzenHoehe / 2 - o.Y;
      f.FuelleRechteck({kante - o.X, oben, kante - o.X + KesselStutzenBreite - 1, oben + KesselStutzenHoehe - 1}, farbe);
    }
    kante += KesselStutzenBreite;
  }
  const int32_t boden = s.Kreis.Y + ZuluftOben;

  TBild* haus = Building != nullptr ? Building->getBild() : nullptr;
  std::optional<TPunkt> warm, kalt;
  if (haus != nullptr) {
    warm = stutzenende(*haus, Vorlauffarbe, 0, StutzenSucheLinks, true);
    kalt = stutzenende(*haus, Ruecklauffarbe, StutzenSucheRechts, haus->Breite(), false);
  }
  if (!warm || !kalt) {
    const int32_t nah = rechts ? GebaeudeRohrRechts : GebaeudeRohrLinks;
    const int32_t fern = rechts ? GebaeudeRohrLinks : GebaeudeRohrRechts;
    for (const auto& [y, x] : {std::pair{vorlauf, nah}, std::pair{ruecklauf, fern}}) {
      const int32_t xg = s.Gebaeude.X + x + Rohrmitte;
      rohr({kante, y}, {xg, y});
      rohr({xg, y}, {xg, boden});
    }
    return;
  }
  // The legs' middles under the stubs' outer ends, the pipe within the stub.
  const int32_t xw = s.Gebaeude.X + warm->X + Rohrmitte, yw = s.Gebaeude.Y + warm->Y;
  const int32_t xk = s.Gebaeude.X + kalt->X - Rohrmitte + 1, yk = s.Gebaeude.Y + kalt->Y;
  rohr({kante, ruecklauf}, {xk, ruecklauf});
  rohr({xk, ruecklauf}, {xk, yk});
  if (!rechts) {
    rohr({kante, vorlauf}, {xw, vorlauf});
    rohr({xw, vorlauf}, {xw, yw});
    return;
  }
  const int32_t aussen = s.Gebaeude.X + haus->Breite() + AussenAmGebaeude + Rohrmitte, ueber = yw - UeberHeizkoerper;
  rohr({kante, vorlauf}, {aussen, vorlauf});
  rohr({aussen, vorlauf}, {aussen, ueber});
  rohr({aussen, ueber}, {xw, ueber});
  rohr({xw, ueber}, {xw, yw});
}

void TSAAir1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  const TLuftschema s = zeichneLuftschema(ursprung, 0);
  zeichneKessel(s, !mitKessel());
  untenRechts = {ursprung.X + Schema.X, ursprung.Y + Schema.Y};
}

void TSAAirTWW::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  const TLuftschema s = zeichneLuftschema(ursprung, WarmwasserBreite);
  TBild* bild = getBild();
  const TPunkt o{Kennung.ZeichenX, Kennung.ZeichenY};
  const TPunkt wt{s.Kreis.X + WTAbstand.X, s.Kreis.Y + WTAbstand.Y};
  TPunkt wtEnde;
  ZeichneKomponenteAn(WT, wt, wtEnde);
  const TPunkt speicher{wtEnde.X + SpeicherAbstand, s.Kreis.Y + SpeicherOben};
  TPunkt kesselEnde;
  const TPunkt kesselposition = ZeichneKesselAmSpeicher(bild, o, WWspbiv, kessel, speicher, kesselEnde);
  TPunkt ende;
  ZeichneKomponenteAn(Warmwasserverbraucher, VerbraucherUeberSpeicher(speicher), ende);
  if (bild != nullptr) {
    TZeichenflaeche& f = bild->Zeichenflaeche();
    const int32_t kreisrand = s.KreisEnde.X - o.X, wtLinks = wt.X - o.X, wtRechts = wtEnde.X - o.X;
    const int32_t speicherLinks = speicher.X - o.X, speicherUnten = speicher.Y + SpeicherHoehe - o.Y;
    const int32_t mitte = (kreisrand + wtLinks) / 2, spalt = speicherLinks - wtRechts;
    const int32_t wtOben = wt.Y + ExternerWTRohrObenY - Rohrmitte - o.Y, wtUnten = wt.Y + ExternerWTRohrUntenY - Rohrmitte - o.Y;
    zeichneRohrUmweg(f, kreisrand, s.Kreis.Y + KreisWasserOben - Rohrmitte - o.Y, wtLinks, wtOben, RohrArt, 0, mitte);
    zeichneRohrUmweg(f, kreisrand, s.Kreis.Y + KreisWasserUnten - Rohrmitte - o.Y, wtLinks, wtUnten, RohrArt, 0, mitte);
    zeichneRohrUmweg(f, wtRechts, wtOben, speicherLinks, speicherUnten - SpeicherSolarOben, RohrArt, 0,
                     wtRechts + 2 * spalt / 3);
    zeichneRohrUmweg(f, wtRechts, wtUnten, speicherLinks, speicherUnten - SpeicherSolarUnten, RohrArt, 0,
                     wtRechts + spalt / 3);
  }
  if (mitKessel()) zeichneHeizungsrohre(s, kesselposition, kesselEnde);
  untenRechts = {ursprung.X + Schema.X + WarmwasserBreite, ursprung.Y + Schema.Y};
}
