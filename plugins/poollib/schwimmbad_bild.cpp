// The pool in the scheme: its class picture, the hall over an indoor pool,
// and while a run is shown its water in the colour of its temperature.
#include <exception>
#include <string>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/poollib/schwimmbad.h"

namespace {

// The hall, drawn without its white over the class picture's top left.
constexpr const char* Hallenbild = "Hallenbad.bmp";
constexpr const char* Hallenbadname = "Hallenbad";

// The water on the class picture (120 x 80): from x 7 and y 40 to x 112 and
// 8 pixels above the bottom, right and bottom edges excluded.
constexpr int32_t WasserLinks = 7, WasserOben = 40, WasserRechts = 112, WasserRandUnten = 8;

}  // namespace

void TSchwimmbad::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  m_arbeitsbild.reset();
  TStdKomp::initpaint(ursprung, untenRechts, flag);
  if (Parameter.freibad != 0) return;
  Kennung.Name = Hallenbadname;
  if (TBild* bild = getBild()) kopiereStandardbild(*bild, Hallenbild, 0, 0);
}

void TSchwimmbad::bereiteAnimationVor() {
  m_zeichenfehlerGemeldet = false;
  const TBild* bild = getBild();
  if (bild == nullptr) return;
  m_wasserflaeche = {WasserLinks, WasserOben, WasserRechts, bild->Hoehe() - WasserRandUnten};
  m_arbeitsbild = NeuesBild(bild->Breite(), bild->Hoehe());
}

void TSchwimmbad::paintsimul(TZeichenflaeche* flaeche) {
  TBild* bild = getBild();
  if (flaeche == nullptr || bild == nullptr || !getSichtbar()) return;
  try {
    TZeichenflaeche* arbeit = Arbeitskopie(m_arbeitsbild, *bild);
    if (arbeit == nullptr) return;
    if (m_kopplung != nullptr && m_kopplung->tBecken > 0) {
      const TRechteck& w = m_wasserflaeche;
      arbeit->FuelleRechteck({w.Left, w.Top, w.Right - 1, w.Bottom - 1}, Temperaturfarbe(m_kopplung->tBecken));
    }
    flaeche->KopiereBild(m_bereich, *m_arbeitsbild);
  } catch (const std::exception& fehler) {
    // Drawing never ends the run; one note per run is enough.
    if (m_zeichenfehlerGemeldet) return;
    m_zeichenfehlerGemeldet = true;
    DebugMeldung("Error Visualisierung: " + Kennung.Name.str() + ": " + fehler.what());
  }
}
