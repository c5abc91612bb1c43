// The scheme of the buffer-store system with system controller: the solar
// circuit on the left, the store right of it with the controller's picture
// above, the boiler below the store, the two heating branches and the
// station right of the store; the selection of the controller's picture
// and the dialogs it leads to.
#include <cmath>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/komponentenbild.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr const char* Reglerbild = "corvellregler.bmp";
constexpr int32_t ReglerRand = 10;       // the selectable rectangle is this much wider [px]
constexpr TPunkt ReglerVersatz{5, -50};  // from the store's top left

int32_t gerundet(double x) { return static_cast<int32_t>(std::lround(x)); }

}  // namespace

// The family's scheme, then the controller's picture above the store.
void TSAPufferspeicher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const TPunkt sp = ZeichnePufferanlage(*this, kinder(), ursprung, untenRechts, flag);
  m_reglerRechteck = {};
  TBild* bild = getBild();
  const std::string datei = Pfade().StandardBitmapPfad + Reglerbild;
  if (bild == nullptr || !IstDatei(datei)) return;
  std::unique_ptr<TBild> regler = NeuesBild(1, 1);
  if (!regler || !regler->Laden(datei)) return;
  const TPunkt p{sp.X + ReglerVersatz.X, sp.Y + ReglerVersatz.Y};
  bild->Zeichenflaeche().KopiereBild(
      {p.X - ursprung.X, p.Y - ursprung.Y, p.X - ursprung.X + regler->Breite(), p.Y - ursprung.Y + regler->Hoehe()},
      *regler);
  m_reglerRechteck = {p.X, p.Y, p.X + regler->Breite() + ReglerRand, p.Y + regler->Hoehe()};
}

void TSAPufferspeicher::resize(TPunkt ursprung, double zoom) {
  TStdSA::resize(ursprung, zoom);
  m_zoom = Massstab();
  const TRechteck& r = m_reglerRechteck;
  m_reglerSkaliert = {gerundet(r.Left * m_zoom) + ursprung.X, gerundet(r.Top * m_zoom) + ursprung.Y,
                      gerundet(r.Right * m_zoom) + ursprung.X, gerundet(r.Bottom * m_zoom) + ursprung.Y};
}

void TSAPufferspeicher::paint(TZeichenflaeche* flaeche) {
  TStdSA::paint(flaeche);
  if (flaeche == nullptr || !m_reglerGewaehlt) return;
  TStilGesichert stil(*flaeche);
  flaeche->SetzeStift({0, 1, TStiftArt::Gepunktet});
  flaeche->SetzePinsel({0xFFFFFF, true});
  flaeche->Rechteck(m_reglerSkaliert);
}

bool TSAPufferspeicher::isSelected(TPunkt punkt, TAbstractKomp*& gefunden) {
  m_reglerGewaehlt = false;
  const bool getroffen = TStdSA::isSelected(punkt, gefunden);
  if (m_ausgewaehlt && m_reglerSkaliert.Enthaelt(punkt)) m_reglerGewaehlt = true;
  return getroffen;
}

void TSAPufferspeicher::showdialog(int32_t& code, void* daten) {
  if (m_reglerGewaehlt) {
    showregeldialog();
    return;
  }
  oeffneSystemdialog(code, daten, DialogSAPufferspeicher);
}
