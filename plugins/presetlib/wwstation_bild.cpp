// The fresh-water station's scheme picture and report section.
#include <pugixml.hpp>

#include "foundation/berichte/berichtxml.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/presetlib/berichtbildsichern.h"
#include "plugins/presetlib/wwstation.h"

namespace {

constexpr int32_t Bildbreite = 140, Bildhoehe = 110;
// The consumer stands this far right of and above the picture's origin.
constexpr TPunkt Verbraucherort{18, -20};
// The supply leaves the piping's picture here and rises at this column to
// the consumer's hot-water pipe [px].
constexpr TPunkt Versorgungsende{76, 65};
constexpr int32_t Steigrohr = 84;
constexpr TFarbe Weiss = RGBFarbe(255, 255, 255);
// The hot-water line to the consumer [px from the picture's top left], its
// upper edge, and the branch from the riser along it to the right edge.
constexpr int32_t Warmwasserleitung = Verbraucherort.Y + WWVerbraucherAnschluss.Y;
static_assert(StationZirkulationsabgang.X == Bildbreite && StationZirkulationsabgang.Y == Warmwasserleitung + 2);

}  // namespace

void TWWstation::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  Kennung.ZeichenX = ursprung.X;
  Kennung.ZeichenY = ursprung.Y;
  std::unique_ptr<TBild> bild = NeuesBild(Bildbreite, Bildhoehe);
  if (bild) {
    bild->Zeichenflaeche().FuelleRechteck({0, 0, Bildbreite - 1, Bildhoehe - 1}, Weiss);
    kopiereStandardbild(*bild, m_nurVerrohrung ? "nurverrohrung_keinwt.bmp" : "waermetauscher_mit_fuehler.bmp", 0, 50);
  }
  if (m_verbraucher != nullptr) {
    TPunkt ende;
    m_verbraucher->initpaint({ursprung.X + Verbraucherort.X, ursprung.Y + Verbraucherort.Y}, ende, flag);
  }
  if (bild) {
    // The supply rises beside the consumer and turns left under its
    // picture into the consumer's hot-water pipe (zeichneRohr takes the
    // pipes' upper left edges, two off their middles).
    const TPunkt anschluss{Verbraucherort.X + WWVerbraucherAnschluss.X - 2, Warmwasserleitung};
    TZeichenflaeche& f = bild->Zeichenflaeche();
    if (m_verbraucher != nullptr) zeichneRohr(f, anschluss.X, anschluss.Y, Steigrohr + 4, anschluss.Y, rohrVoll);
    if (m_zirkulationsabgang) zeichneRohr(f, Steigrohr, anschluss.Y, Bildbreite, anschluss.Y, rohrVoll);
    zeichneRohr(f, Steigrohr, anschluss.Y, Versorgungsende.X, Versorgungsende.Y, rohrVoll);
    kopiereStandardbild(*bild, "Kaltwasseralt.bmp", 84, 90);
    if (m_wwAuslegung.Zirkulation != 0) kopiereStandardbild(*bild, "Zirkulation.bmp", 94, 90);
    setBild(std::move(bild));
  }
  untenRechts = {ursprung.X + Bildbreite, ursprung.Y + Bildhoehe};
}

void TWWstation::SchreibeBericht(pugi::xml_node& bericht) {
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", BerichtbildSichern(*this), "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "?", "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Hersteller")), Kennung.Hersteller.str());
  s.XMLTextWert(felder, MitDoppelpunkt(_("Typ")), Uebersetze(Kennung.Typ.str()));
}
