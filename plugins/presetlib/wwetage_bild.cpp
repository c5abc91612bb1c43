// The floors and their group in the scheme.
#include <array>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/selbst.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/presetlib/wwetage.h"
#include "plugins/presetlib/wwetagegruppe.h"

namespace {

constexpr TFarbe Weiss = RGBFarbe(255, 255, 255);
constexpr const char* Ventilbild = "ABSPERRVENTIL.bmp";
// The display text from four floors on: left, below the bottom, font size.
constexpr std::array<int32_t, 3> Beschriftungswerte = {30, -140, 16};

std::unique_ptr<TBild> weissesBild(int32_t breite, int32_t hoehe) {
  std::unique_ptr<TBild> bild = NeuesBild(breite, hoehe);
  if (bild) bild->Zeichenflaeche().FuelleRechteck({0, 0, breite - 1, hoehe - 1}, Weiss);
  return bild;
}

void setzeSichtbar(TAbstractKomp* k, bool sichtbar) {
  if (auto* u = SelbstAls<TUrKomp>(k)) u->setSichtbar(sichtbar);
}

}  // namespace

void TWW_Etage::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  Kennung.ZeichenX = ursprung.X;
  Kennung.ZeichenY = ursprung.Y;
  std::unique_ptr<TBild> bild = weissesBild(Bildbreite, Bildhoehe);
  if (bild) {
    TZeichenflaeche& f = bild->Zeichenflaeche();
    zeichneRohr(f, 0, 68, 20, 68, rohrVoll);
    kopiereStandardbild(*bild, Ventilbild, 0, 66);
    zeichneRohr(f, 126, 70, 58, 72, rohrVoll);
  }
  setBild(std::move(bild));
  untenRechts = {ursprung.X + Bildbreite, ursprung.Y + Bildhoehe};
  // The heater below the supply pipe, the consumer on its right, level with
  // the floor's top.
  if (m_kessel != nullptr) m_kessel->initpaint({ursprung.X + 20, ursprung.Y + 50}, untenRechts, flag);
  if (m_verbraucher != nullptr)
    m_verbraucher->initpaint({untenRechts.X, untenRechts.Y - 100}, untenRechts, flag);
}

void TWW_EtagenWUES::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  Kennung.ZeichenX = ursprung.X;
  Kennung.ZeichenY = ursprung.Y - 100;
  std::unique_ptr<TBild> bild = weissesBild(Bildbreite, Bildhoehe);
  if (bild) zeichneEtagen(*bild, ursprung, flag);
  setBild(std::move(bild));
  untenRechts = {Kennung.ZeichenX + Bildbreite, Kennung.ZeichenY + Bildhoehe};
}

void TWW_EtagenWUES::zeichneEtagen(TBild& bild, TPunkt ursprung, bool flag) {
  TZeichenflaeche& f = bild.Zeichenflaeche();
  const int32_t anzahl = AnzahlEtagen();
  if (anzahl < 4) m_beschriftung.clear();
  for (TAbstractKomp* etage : m_etagen) setzeSichtbar(etage, true);
  const int32_t erste = ersteEtage(), letzte = letzteEtage();
  int32_t mittlere = -1;
  for (int32_t p = erste + 1; p < letzte; ++p) {
    if (m_etagen[static_cast<size_t>(p)] == nullptr) continue;
    if (anzahl > 3) setzeSichtbar(m_etagen[static_cast<size_t>(p)], false);
    else mittlere = p;
  }

  TPunkt position{ursprung.X + 20, ursprung.Y};
  TPunkt ende;
  const auto etage = [&](int32_t platz) {
    if (TAbstractKomp* k = Etage(static_cast<size_t>(platz))) k->initpaint(position, ende, flag);
  };
  const auto rohr = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) { zeichneRohr(f, x1, y1, x2, y2, rohrVoll); };
  switch (anzahl) {
    case 0:
      rohr(0, 118, 6, 118);
      break;
    case 1:
      position.Y -= 50;
      etage(erste);
      rohr(0, 118, 70, 118);
      break;
    case 2:
      position.Y -= 50;
      etage(erste);
      rohr(0, 118, 70, 118);
      position.Y -= 100;
      etage(letzte);
      rohr(0, 118, 70, 18);
      break;
    case 3:
      position.Y -= 150;
      etage(erste);
      position.Y += 100;
      etage(mittlere);
      position.Y += 100;
      etage(letzte);
      rohr(5, 118, 70, 18);
      rohr(5, 118, 70, 218);
      rohr(8, 118, 70, 118);
      rohr(0, 118, 6, 118);
      break;
    default:
      position.Y -= 150;
      etage(erste);
      rohr(5, 118, 70, 18);
      position.Y += 200;
      etage(letzte);
      rohr(5, 118, 70, 218);
      rohr(8, 118, 70, 118);
      m_beschriftung = "... " + std::to_string(anzahl) + " " + _("WohnungsuEbergabestationen") + " ...";
      m_beschriftungswerte = Beschriftungswerte;
      rohr(0, 118, 6, 118);
      break;
  }
}
