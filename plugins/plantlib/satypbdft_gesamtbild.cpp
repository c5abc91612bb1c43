// The directly fired two-store systems' scheme as one picture of the whole
// system, which the host may ask for in place of the component pictures.
#include "foundation/komponenten/kennung.h"
#include "plugins/plantlib/satypbdft.h"

namespace {

constexpr uint8_t DatenIdAlternativesBild = 33;
constexpr TFarbe Weiss = RGBFarbe(255, 255, 255);

void setzeBild(TAbstractKomp& k, const char* name) {
  TAlternativesBild bild;
  bild.Flag = 1;
  bild.Name = name;
  k.seturkompdata(DatenIdAlternativesBild, &bild);
}

void legeAb(TAbstractKomp* k, const char* name) {
  if (k == nullptr) return;
  const TKomponentenKennung& kennung = *k->getKennungPtr();
  if (kennung.AlternativesBild == 0 || kennung.AlternativerBildname.str() != name) return;
  TAlternativesBild ohne;
  k->seturkompdata(DatenIdAlternativesBild, &ohne);
}

// The component at `ort` with the empty picture, white left out; returns
// the picture's lower right corner (`ort` without a component or picture).
TPunkt zeichneFlaeche(TAbstractKomp* k, TPunkt ort) {
  if (k == nullptr) return ort;
  setzeBild(*k, DFTKomponentenflaeche);
  TPunkt ecke = ort;
  k->initpaint(ort, ecke, true);
  TBild* bild = k->getBild();
  if (bild == nullptr) return ort;
  bild->SetzeTransparenz(Weiss);
  return {ort.X + bild->Breite(), ort.Y + bild->Hoehe()};
}

}  // namespace

void TSAtypB_DFTBasis::zeichneGesamtbild(TPunkt ursprung, TPunkt& untenRechts) {
  setzeBild(*this, Gesamtbild());
  TStdSA::initpaint(ursprung, untenRechts, true);
  zeichneAufGesamtbild(ursprung);
}

void TSAtypB_DFTBasis::legeGesamtbildAb() {
  legeAb(this, Gesamtbild());
  for (TAbstractKomp* k : {m_kreis, m_solarspeicher, m_bereitschaftsspeicher}) legeAb(k, DFTKomponentenflaeche);
}

void TSAtypB_DFT::zeichneAufGesamtbild(TPunkt ursprung) {
  const TPunkt kreis = zeichneFlaeche(m_kreis, ursprung);
  const TPunkt vorwaerm = zeichneFlaeche(m_solarspeicher, {ursprung.X, kreis.Y});
  zeichneFlaeche(m_bereitschaftsspeicher, {vorwaerm.X, kreis.Y});
}
