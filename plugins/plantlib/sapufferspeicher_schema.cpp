// The scheme of the buffer-store system with system controller: the solar
// circuit on the left, the store right of it with the controller's picture
// above, the boiler below the store, the two heating branches and the
// station right of the store; the selection of the controller's picture
// and the dialogs it leads to.
#include <cmath>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/komponentenbild.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t SchemaBreite = 650, SchemaHoehe = 280;  // [px]
constexpr const char* Reglerbild = "corvellregler.bmp";
constexpr TPunkt SpeicherVersatz{10, -94};   // from the circuit's anchor [px]
constexpr TPunkt ReglerVersatz{5, -50};      // from the store's position [px]
constexpr int32_t ReglerRand = 10;           // the selectable rectangle is this much wider [px]
constexpr int32_t KesselUnterSpeicher = 30;  // [px]
constexpr TPunkt HeizkreisVersatz{30, -155};
constexpr int32_t ZweiterHeizkreis = -90;
constexpr int32_t StationUeberKreis = -33;
constexpr int32_t DialogDatenimport = -299;

int32_t gerundet(double x) { return static_cast<int32_t>(std::lround(x)); }

}  // namespace

void TSAPufferspeicher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, flag);
  TBild* bild = getBild();
  const auto rohr = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (bild != nullptr) zeichneRohr(bild->Zeichenflaeche(), x1, y1, x2, y2, rohrVoll);
  };

  TPunkt a = ursprung;
  ZeichneKomponenteAn(Solarkreis, ursprung, a);
  const int32_t ys = a.Y;
  const TPunkt speicher{a.X + SpeicherVersatz.X, a.Y + SpeicherVersatz.Y};
  ZeichneKomponenteAn(pufferspeicher, speicher, a);

  // The controller's picture above the store.
  m_reglerRechteck = {};
  const std::string datei = Pfade().StandardBitmapPfad + Reglerbild;
  if (bild != nullptr && IstDatei(datei)) {
    std::unique_ptr<TBild> regler = NeuesBild(1, 1);
    if (regler && regler->Laden(datei)) {
      const TPunkt p{speicher.X + ReglerVersatz.X - ursprung.X, speicher.Y + ReglerVersatz.Y - ursprung.Y};
      bild->Zeichenflaeche().KopiereBild({p.X, p.Y, p.X + regler->Breite(), p.Y + regler->Hoehe()}, *regler);
      m_reglerRechteck = {speicher.X + ReglerVersatz.X, speicher.Y + ReglerVersatz.Y,
                          speicher.X + ReglerVersatz.X + regler->Breite() + ReglerRand,
                          speicher.Y + ReglerVersatz.Y + regler->Hoehe()};
    }
  }

  const TPunkt s = a;
  TPunkt e = s;
  ZeichneKomponenteAn(kessel, {s.X, speicher.Y + KesselUnterSpeicher}, e);
  const TPunkt so{s.X - ursprung.X, s.Y - ursprung.Y};
  rohr(so.X, so.Y - 45, s.X + 150, so.Y - 45);
  rohr(so.X, so.Y - 19, so.X + 160, so.Y - 19);

  TPunkt k = s;
  ZeichneKomponenteAn(heizkreis, {s.X + HeizkreisVersatz.X, s.Y + HeizkreisVersatz.Y}, k);
  const int32_t kreisX = s.X + HeizkreisVersatz.X;
  const bool erster = m_parameter.Heizzweig1 != 0, zweiter = m_parameter.Heizzweig2 != 0;
  if (bild != nullptr)
    zeichneAnschlussrohre(*bild, erster, zweiter, {kreisX - ursprung.X, k.Y - ursprung.Y + 20}, so, 8);
  const int32_t d = zweiter ? 95 : erster ? 75 : 0;
  rohr(so.X + d - 60, so.Y - 63, so.X - 1, so.Y - 53);
  rohr(so.X + d - 60, so.Y - 53, so.X + d, so.Y - 68);
  rohr(so.X + d, so.Y - 76, so.X - 1, so.Y - 76);
  (void)ZweiterHeizkreis;

  TPunkt w = s;
  ZeichneKomponenteAn(FWstation, {s.X, ys + StationUeberKreis}, w);
  untenRechts = {ursprung.X + SchemaBreite, ursprung.Y + SchemaHoehe};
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
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(DialogSAPufferspeicher, *this, code, daten);
  if (code == 1) {
    TPunkt ende;
    initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
  }
}
