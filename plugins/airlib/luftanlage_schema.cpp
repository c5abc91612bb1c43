// The schemes of the air systems: the circuit at the left, the picture of
// the air into the building (and, in recirculation, back) right of it, the
// building beside it and the boiler below left of the building.
#include <memory>

#include "foundation/einstellungen/pfade.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/airlib/luftanlagetww.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr TPunkt Schema{760, 460};         // the scheme [px]
constexpr TPunkt KreisAbstand{50, 50};     // the circuit from the origin
constexpr int32_t Luftbildversatz = 10;    // the air picture overlaps the circuit's right edge by this
constexpr int32_t Luftbildbreite = 150;    // [px]
constexpr int32_t GebaeudeTiefe = 34;      // the building below the circuit's top
// The boiler left of the building and below its top; its flow and return
// leave its right edge this far below its top.
constexpr TPunkt KesselAbstand{-90, 170};
constexpr int32_t KesselVorlauf = 14, KesselRuecklauf = 30;
constexpr int32_t RohrArt = 1;
// With hot water: the exchanger right of the circuit's water pipes, which
// leave the circuit's picture at x = 352, y = 190 and 250; the store's lower
// coil connects at its left edge 45 and 19 pixels above its bottom; the
// building stands this much further right.
constexpr TPunkt WTAbstand{372, 150};
constexpr int32_t KreisWasserX = 352, KreisWasserOben = 190, KreisWasserUnten = 250;
constexpr int32_t SpeicherAbstand = 40, SpeicherHoehe = 110, SpeicherSolarOben = 45, SpeicherSolarUnten = 19;
constexpr int32_t WarmwasserBreite = 330;

}  // namespace

TLuftanlage::TLuftschema TLuftanlage::zeichneLuftschema(TPunkt ursprung, const char* frischluft, const char* umluft,
                                                        int32_t zusatzbreite) {
  setBild(nullptr);
  setPosition(Schema.X + zusatzbreite - 20, Schema.Y - 20);
  TPunkt ende;
  TStdSA::initpaint(ursprung, ende, true);
  TLuftschema s;
  s.Kreis = {ursprung.X + KreisAbstand.X, ursprung.Y + KreisAbstand.Y};
  ZeichneKomponenteAn(SolarAirCircuit, s.Kreis, s.KreisEnde);
  const TPunkt luftbild{s.KreisEnde.X - Luftbildversatz, s.Kreis.Y};
  if (TBild* bild = getBild(); bild != nullptr) {
    std::unique_ptr<TBild> luft = NeuesBild(0, 0);
    const std::string datei = Pfade().BinBilderpfad + (m_parameter.Umluft != 0 ? umluft : frischluft);
    if (luft && luft->Laden(datei)) kopiereBildTransparent(*luft, *bild, luftbild.X - ursprung.X, luftbild.Y - ursprung.Y);
  }
  s.Gebaeude = {luftbild.X + Luftbildbreite + zusatzbreite, s.Kreis.Y + GebaeudeTiefe};
  if (m_gebaeudestart.MechanischeLueftung == 0) s.Gebaeude.Y += m_gebaeudestart.Bildhoehe;
  return s;
}

void TLuftanlage::zeichneKessel(const TLuftschema& s, bool verbergen) {
  auto* k = dynamic_cast<TUrKomp*>(kessel);
  if (k == nullptr) return;
  k->setSichtbar(!verbergen);
  if (verbergen) return;
  TPunkt ende;
  const TPunkt position{s.Gebaeude.X + KesselAbstand.X, s.Gebaeude.Y + KesselAbstand.Y};
  ZeichneKomponenteAn(kessel, position, ende);
  zeichneHeizungsrohre(s, position, ende);
}

void TLuftanlage::zeichneHeizungsrohre(const TLuftschema& s, TPunkt kessel, TPunkt kesselEnde) {
  TBild* bild = getBild();
  if (bild == nullptr) return;
  const TPunkt o{Kennung.ZeichenX, Kennung.ZeichenY};
  for (int32_t dy : {KesselVorlauf, KesselRuecklauf})
    zeichneRohr(bild->Zeichenflaeche(), kesselEnde.X - o.X, kessel.Y + dy - o.Y, s.Gebaeude.X - o.X,
                kessel.Y + dy - o.Y, RohrArt);
}

void TLuftanlage::zeichneGebaeude(const TLuftschema& s) {
  TPunkt ende;
  ZeichneKomponenteAn(Building, s.Gebaeude, ende);
}

void TSAAir1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  const TLuftschema s = zeichneLuftschema(ursprung, "building_frischluft.bmp", "building_umluft.bmp", 0);
  zeichneKessel(s, !mitKessel());
  zeichneGebaeude(s);
  untenRechts = {ursprung.X + Schema.X, ursprung.Y + Schema.Y};
}

// The hot-water side beside the circuit's water pipes: the exchanger, the
// store right of it with the consumer above, the boiler right of the store
// at its reheating coil; the building further right.
void TSAAirTWW::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  const TLuftschema s = zeichneLuftschema(ursprung, "building_frischluft_mit_tww.bmp", "building_umluft_mit_tww.bmp",
                                          WarmwasserBreite);
  TBild* bild = getBild();
  const TPunkt o{Kennung.ZeichenX, Kennung.ZeichenY};
  const TPunkt wt{s.Kreis.X + WTAbstand.X, s.Kreis.Y + WTAbstand.Y};
  TPunkt wtEnde;
  ZeichneKomponenteAn(WT, wt, wtEnde);
  const TPunkt speicher{wtEnde.X + SpeicherAbstand, wt.Y + ExternerWTRohrUntenY + SpeicherSolarUnten - SpeicherHoehe};
  TPunkt kesselEnde;
  const TPunkt kesselposition = ZeichneKesselAmSpeicher(bild, o, WWspbiv, kessel, speicher, kesselEnde);
  TPunkt ende;
  ZeichneKomponenteAn(Warmwasserverbraucher, VerbraucherUeberSpeicher(speicher), ende);
  if (bild != nullptr) {
    TZeichenflaeche& f = bild->Zeichenflaeche();
    // The circuit's water pipes to the exchanger, the exchanger's to the
    // store's lower coil.
    for (const auto& [kreis, wtRohr] : {std::pair{KreisWasserOben, ExternerWTRohrObenY},
                                        std::pair{KreisWasserUnten, ExternerWTRohrUntenY}})
      zeichneRohr(f, s.Kreis.X + KreisWasserX - o.X, s.Kreis.Y + kreis - o.Y, wt.X - o.X, wt.Y + wtRohr - o.Y, RohrArt);
    for (const auto& [wtRohr, speicherRohr] : {std::pair{ExternerWTRohrObenY, SpeicherSolarOben},
                                               std::pair{ExternerWTRohrUntenY, SpeicherSolarUnten}})
      zeichneRohr(f, wtEnde.X - o.X, wt.Y + wtRohr - o.Y, speicher.X - o.X,
                  speicher.Y + SpeicherHoehe - speicherRohr - o.Y, RohrArt);
  }
  if (mitKessel()) zeichneHeizungsrohre(s, kesselposition, kesselEnde);
  zeichneGebaeude(s);
  untenRechts = {ursprung.X + Schema.X + WarmwasserBreite, ursprung.Y + Schema.Y};
}
