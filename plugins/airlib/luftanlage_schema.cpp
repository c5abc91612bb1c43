// The schemes of the air systems: the circuit at the left, the picture of
// the air into the building (and, in recirculation, back) right of it, the
// building beside it and the boiler below left of the building.
#include <memory>

#include "foundation/einstellungen/pfade.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/zeichenfunktionen.h"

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

}  // namespace

TLuftanlage::TLuftschema TLuftanlage::zeichneLuftschema(TPunkt ursprung, const char* frischluft,
                                                        const char* umluft) {
  setBild(nullptr);
  setPosition(Schema.X - 20, Schema.Y - 20);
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
  s.Gebaeude = {luftbild.X + Luftbildbreite, s.Kreis.Y + GebaeudeTiefe};
  if (m_gebaeudestart.MechanischeLueftung == 0) s.Gebaeude.Y += m_gebaeudestart.Bildhoehe;
  return s;
}

void TLuftanlage::zeichneKessel(const TLuftschema& s, bool verbergen) {
  auto* k = dynamic_cast<TUrKomp*>(kessel);
  if (k == nullptr) return;
  if (verbergen) {
    k->setSichtbar(false);
    return;
  }
  k->setSichtbar(true);
  TPunkt ende;
  const TPunkt position{s.Gebaeude.X + KesselAbstand.X, s.Gebaeude.Y + KesselAbstand.Y};
  ZeichneKomponenteAn(kessel, position, ende);
  TBild* bild = getBild();
  if (bild == nullptr) return;
  const TPunkt o{Kennung.ZeichenX, Kennung.ZeichenY};
  for (int32_t dy : {KesselVorlauf, KesselRuecklauf})
    zeichneRohr(bild->Zeichenflaeche(), ende.X - o.X, position.Y + dy - o.Y, s.Gebaeude.X - o.X,
                position.Y + dy - o.Y, RohrArt);
}

void TLuftanlage::zeichneGebaeude(const TLuftschema& s) {
  TPunkt ende;
  ZeichneKomponenteAn(Building, s.Gebaeude, ende);
}

void TSAAir1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  const TLuftschema s = zeichneLuftschema(ursprung, "building_frischluft.bmp", "building_umluft.bmp");
  zeichneKessel(s, !mitKessel());
  zeichneGebaeude(s);
  untenRechts = {ursprung.X + Schema.X, ursprung.Y + Schema.Y};
}
