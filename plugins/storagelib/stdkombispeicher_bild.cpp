// The combination tanks on the system scheme: the class picture with the
// immersed exchanger, the collector, cold-water, boiler and heating pipes
// and the sensor marks; products of one manufacturer bring whole pictures of
// their own, chosen by the heating side.
#include <exception>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/storagelib/speicherzeichnen.h"
#include "plugins/storagelib/stdkombispeicher.h"

namespace {

// The exchanger pictures of WTZeichnen.
constexpr int32_t BildWTKombi = 5;    // the exchanger tank's finned exchanger
constexpr int32_t BildInnentank = 6;  // the inner tank
constexpr int32_t WendelHinten = 3;   // coil: back lines only, from the left
constexpr int32_t WendelVorn = 4;     // coil: front lines only, from the left
constexpr int32_t WendelGanz = 2;     // coil: both, back lines from the left

}  // namespace

bool TStdKombiSpeicher::istTankInTank() const { return GleichOhneGross(Kennung.Klassenname.str(), "TKombiSpTank"); }

std::vector<Sensormarke> TStdKombiSpeicher::sammleFuehler() const {
  const TKombiParameter& p = *m_kombi;
  std::vector<Sensormarke> marken = {{0, p.HFKeinaus}, {0, p.HFKab}, {2, p.HFBein}, {2, p.HFBaus}};
  if (m_mitHeizung) {
    if (p.Hzgpuffer) marken.push_back({2, p.HFHzgBein});
    marken.push_back({2, p.Hzgpuffer ? double{p.HFHzgBaus} : double{p.HFUVHzg}});
  }
  return marken;
}

void TStdKombiSpeicher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  m_bild.reset();
  // One manufacturer's products show their own picture of the whole store,
  // drawn for the heating side the system gives it.
  if (Kennung.AlternativesBild != 0 && Kennung.Hersteller.str().find("Pelko") != std::string::npos) {
    ursprung.Y -= 3;
    const TKombiParameter& p = *m_kombi;
    Kennung.AlternativerBildname = Herstellerbilder[!m_mitHeizung ? 1 : p.Hzgpuffer ? 2 : 0];
  }
  TStandardspeicher2::initpaint(ursprung, untenRechts, flag);
  if (!flag || Kennung.AlternativesBild != 0 || !m_bild) return;
  try {
    zeichneAnschluesse(*m_bild);
  } catch (const std::exception& fehler) {
    DebugMeldung(Kennung.Name.str() + ": Speicherbild unvollstaendig: " + fehler.what());
  }
}

void TStdKombiSpeicher::zeichneAnschluesse(TBild& bild) {
  m_anschlussorte = {};
  const TKombiParameter& p = *m_kombi;
  const auto y = [&](double h) { return HoeheZuPixel(bild.Hoehe(), 12, h); };
  const std::string klasse = Kennung.Klassenname.str();
  const bool tank = istTankInTank();
  const int32_t ganz = tank ? BildInnentank : GleichOhneGross(klasse, "TKombiSpWT") ? BildWTKombi : 0;
  WTZeichnen(bild, y(1), y(0), ganz);
  // The collector coil on top of it: in the tank-in-tank store its back
  // lines first and its front lines over them.
  if (tank) {
    WTZeichnen(bild, y(p.HWTuVL), y(p.HWTuRL), WendelHinten);
    WTZeichnen(bild, y(p.HWTuVL), y(p.HWTuRL), WendelVorn);
  } else {
    WTZeichnen(bild, y(p.HWTuVL), y(p.HWTuRL), WendelGanz);
  }
  m_anschlussorte.Kollektor = ZeichneAnschlusspaar(bild, false, p.HWTuRL, p.HWTuVL);

  // The cold-water inlet at the edge, where a fresh-water station's return
  // meets it.
  const TPunkt kalt = ZeichneKaltwasser(bild, y(0), true);
  m_anschlussorte.Trinkwasser = {true, ZeichneRohrRechts(bild), kalt};

  // The boiler and the heating leave to the right; their pipes end at the
  // picture's edge at these shares of its rows.
  const auto rechts = [&](double d1, double d2, double h1, double h2, int32_t layout) {
    return ZeichneWTAnschluesse(bild, y(d1), y(d2), h1, h2, layout);
  };
  if (p.Hzgpuffer) {
    m_anschlussorte.Nachheizung = rechts(0.25, 0.35, p.HBRL, p.HBVL, 0);
    if (p.BrennerUmlenkventil) rechts(0.25, 0.25, p.HBVLM, p.HBVLM, 0);
  } else {
    m_anschlussorte.Nachheizung = rechts(0.35, 0.45, p.HBRL, p.HBVL, 0);
  }
  if (m_mitHeizung) {
    if (p.Hzgpuffer)
      m_anschlussorte.Entladung = rechts(0.49, 0.595, p.HHzgIn, p.HHzgOut, 2);
    else
      m_anschlussorte.Entladung = rechts(0.7, 0.7, p.HHzgIn, p.HHzgIn, 0);
  }
  ZeichneFuehler(bild, sammleFuehler());
}
