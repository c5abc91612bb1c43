// The thermosiphon system's scheme picture and its notice while it runs.
//
// The system brings its own picture (collector, store and the gravity loop
// between them, and the pipes on to heater and consumer); the heater and the
// consumer draw their pictures into the places it leaves for them, and the
// number of systems stands below. Manufacturers' systems draw the same
// picture, since no product pictures ship.
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypsiphon.h"

namespace {

constexpr const char* Schemabild = "satypsiphon.bmp";  // of the extra pictures
constexpr TPunkt Ausdehnung{350, 200};                   // of the picture [px]
constexpr TPunkt KesselVersatz{150, 20};                 // from the origin [px]
constexpr TPunkt VerbraucherVersatz{200, 8};             // from the origin [px]
constexpr int32_t TextLinks = 50, TextUeberBoden = 50;   // the count's line in the picture [px]
constexpr TPunkt HinweisOrt{50, 50};                     // of the notice while the system runs [px]

}  // namespace

void TSATypSiphon::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  Kennung.AlternativesBild = 1;
  Kennung.AlternativerBildname = Schemabild;
  setPosition(Ausdehnung.X, Ausdehnung.Y);
  TStdSA::initpaint(ursprung, untenRechts, flag);
  TPunkt ende;
  ZeichneKomponenteAn(m_kessel, {ursprung.X + KesselVersatz.X, ursprung.Y + KesselVersatz.Y}, ende);
  ZeichneKomponenteAn(m_verbraucher, {ursprung.X + VerbraucherVersatz.X, ursprung.Y + VerbraucherVersatz.Y}, ende);
  TBild* bild = getBild();
  if (bild == nullptr) return;
  TZeichenflaeche& f = bild->Zeichenflaeche();
  f.SetzeSchriftfarbe(RGBFarbe(0, 0, 0));
  f.Text(TextLinks, bild->Hoehe() - TextUeberBoden,
         _("Anzahl der Anlagen") + ": " + ZahlText(m_parameter.AnzahlAnlagen));
}

void TSATypSiphon::paintsimul(TZeichenflaeche* flaeche) {
  if (flaeche == nullptr) return;
  flaeche->Text(HinweisOrt.X, HinweisOrt.Y,
                _("In diesem System ist es leider nicht moEglich die Systemtemperaturen darzustellen!"));
}
