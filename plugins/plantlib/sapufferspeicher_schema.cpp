// The scheme of the buffer-store system with system controller: the solar
// circuit on the left, the store right of it with the controller's picture
// above, the boiler below the store, the two heating branches and the
// station right of the store; the selection of the controller's picture
// and the dialogs it leads to.
#include <cmath>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/komponentenbild.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t SchemaBreite = 700, SchemaHoehe = 420;  // [px]
constexpr const char* Reglerbild = "corvellregler.bmp";
constexpr int32_t ReglerRand = 10;  // the selectable rectangle is this much wider [px]
constexpr int32_t DialogDatenimport = -299;

// Where the pictures connect [px from their top left], as the picture tool
// draws them: the compact store's four connections, the boiler's flow and
// return at its left edge, the station's primary side at its left edge,
// the heating circuits' pipes at their bottom edge (supply, return; HT,
// then NT).
constexpr int32_t SpeicherBreite = 140;
constexpr int32_t SpeicherOben = 30, SpeicherUntenLinks = 190, SpeicherUntenRechts = 170;
constexpr int32_t KesselVorlauf = 15, KesselRuecklauf = 75;
constexpr int32_t StationVorlauf = 60, StationRuecklauf = 100, StationHoehe = 110;
constexpr int32_t HeizkreisHoehe = 120;
constexpr int32_t HeizkreisRohre[2][2] = {{10, 21}, {33, 44}};
constexpr int32_t Rohrmitte = 2;  // a pipe lies this far on either side of its course

// The places right of the store [px from its right edge].
constexpr TPunkt ReglerVersatz{5, -50};      // from the store's top left
constexpr int32_t SolarAbstand = 30;         // the store right of the circuit's pipes
constexpr int32_t StationX = 60, HeizkreisX = 220, KesselX = 310;
constexpr int32_t StationZulauf = 24, StationRuecklaufX = 12;  // the station's pipes turn down there, left of it
constexpr int32_t KesselRuecklaufX = 20;     // the boiler's return turns down there, left of it
constexpr int32_t HeizkreisAbstand = 10;     // the circuits' pipes above the store's top

int32_t gerundet(double x) { return static_cast<int32_t>(std::lround(x)); }

}  // namespace

// The solar circuit at the origin; the store where the circuit's flow meets
// its upper left connection and its lower left one takes the return; from
// its right connections the supply and return lines run to the boiler on
// the right, the station and the heating circuits above them take their
// water there. Every pipe runs along its course's centre line.
void TSAPufferspeicher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, flag);
  TBild* bild = getBild();
  // Pipes between absolute points, horizontal or vertical.
  const auto rohr = [&](TPunkt a, TPunkt b) {
    if (bild == nullptr) return;
    const int32_t dx = a.Y == b.Y ? 0 : Rohrmitte, dy = a.Y == b.Y ? Rohrmitte : 0;
    zeichneRohr(bild->Zeichenflaeche(), a.X - ursprung.X - dx, a.Y - ursprung.Y - dy, b.X - ursprung.X - dx,
                b.Y - ursprung.Y - dy, rohrVoll);
  };

  TPunkt a = ursprung;
  ZeichneKomponenteAn(Solarkreis, ursprung, a);
  const int32_t rohrende = a.X + 10;  // the circuit's pipes end 10 pixels right of its extent
  const int32_t vorlauf = ursprung.Y + SolarkreisVorlaufY + Rohrmitte, ruecklauf = ursprung.Y + SolarkreisRuecklaufY + Rohrmitte;
  const TPunkt sp{rohrende + SolarAbstand, vorlauf - SpeicherOben};
  ZeichneKomponenteAn(pufferspeicher, sp, a);
  const int32_t rechts = sp.X + SpeicherBreite;
  const int32_t oben = sp.Y + SpeicherOben, unten = sp.Y + SpeicherUntenRechts;

  // The circuit's flow straight in, its return down to the lower connection.
  if (Solarkreis != nullptr && pufferspeicher != nullptr) {
    rohr({rohrende, vorlauf}, {sp.X, vorlauf});
    const int32_t x = rohrende + SolarAbstand / 2;
    rohr({rohrende, ruecklauf}, {x, ruecklauf});
    rohr({x, ruecklauf}, {x, sp.Y + SpeicherUntenLinks});
    rohr({x, sp.Y + SpeicherUntenLinks}, {sp.X, sp.Y + SpeicherUntenLinks});
  }

  // The controller's picture above the store.
  m_reglerRechteck = {};
  const std::string datei = Pfade().StandardBitmapPfad + Reglerbild;
  if (bild != nullptr && IstDatei(datei)) {
    std::unique_ptr<TBild> regler = NeuesBild(1, 1);
    if (regler && regler->Laden(datei)) {
      const TPunkt p{sp.X + ReglerVersatz.X, sp.Y + ReglerVersatz.Y};
      bild->Zeichenflaeche().KopiereBild(
          {p.X - ursprung.X, p.Y - ursprung.Y, p.X - ursprung.X + regler->Breite(), p.Y - ursprung.Y + regler->Hoehe()},
          *regler);
      m_reglerRechteck = {p.X, p.Y, p.X + regler->Breite() + ReglerRand, p.Y + regler->Hoehe()};
    }
  }

  // The boiler at the end of the supply line; its return down to the
  // return line.
  const TPunkt k{rechts + KesselX, oben - KesselVorlauf};
  ZeichneKomponenteAn(kessel, k, a);
  const int32_t kesselRuecklauf = k.X - KesselRuecklaufX;
  rohr({rechts, oben}, {k.X, oben});
  rohr({k.X, k.Y + KesselRuecklauf}, {kesselRuecklauf, k.Y + KesselRuecklauf});
  rohr({kesselRuecklauf, k.Y + KesselRuecklauf}, {kesselRuecklauf, unten});
  rohr({rechts, unten}, {kesselRuecklauf, unten});

  // The station above the lines, its supply from the supply line, its
  // return to the return line.
  const TPunkt w{rechts + StationX, oben - StationHoehe - 20};
  ZeichneKomponenteAn(FWstation, w, a);
  if (FWstation != nullptr) {
    const int32_t zu = w.X - StationZulauf, zurueck = w.X - StationRuecklaufX;
    rohr({w.X, w.Y + StationVorlauf}, {zu, w.Y + StationVorlauf});
    rohr({zu, w.Y + StationVorlauf}, {zu, oben});
    rohr({w.X, w.Y + StationRuecklauf}, {zurueck, w.Y + StationRuecklauf});
    rohr({zurueck, w.Y + StationRuecklauf}, {zurueck, unten});
  }

  // The heating circuits above the lines, each drawn branch's supply and
  // return down to them.
  const TPunkt h{rechts + HeizkreisX, sp.Y - HeizkreisAbstand - HeizkreisHoehe};
  ZeichneKomponenteAn(heizkreis, h, a);
  if (heizkreis != nullptr) {
    // The branches the circuit draws, whether or not a run has set it up.
    uint8_t art = HeizkreisBeide;
    heizkreis->geturkompdata(DatenIdHeizkreisart, &art);
    const bool zweige[2] = {art != HeizkreisNurNT, art != HeizkreisNurHT};
    for (size_t i = 0; i < 2; ++i) {
      if (!zweige[i]) continue;
      rohr({h.X + HeizkreisRohre[i][0], h.Y + HeizkreisHoehe}, {h.X + HeizkreisRohre[i][0], oben});
      rohr({h.X + HeizkreisRohre[i][1], h.Y + HeizkreisHoehe}, {h.X + HeizkreisRohre[i][1], unten});
    }
  }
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
  // Drawn anew after OK, and after any dialog that changed something: a
  // store chosen from the library stays chosen when the dialog is cancelled.
  if (code % DialogParameterGeaendert == DialogOK || code >= DialogParameterGeaendert) {
    TPunkt ende;
    initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
  }
}
