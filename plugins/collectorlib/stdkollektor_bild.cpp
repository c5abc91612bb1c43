// The collector in the scheme: its class picture (or its maker's), and while
// a variant runs the array's face in three bands coloured after the
// temperatures of its three cells.
#include <cmath>
#include <exception>
#include <vector>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/stdkollektor.h"

namespace {

// The pictures of the manufacturer that draws its collectors itself, in the
// folder of the extra pictures.
constexpr const char* VentrixRoehrenbild = "Ventrix_Roehrenkollektor.bmp";
constexpr const char* VentrixFlachbild = "Ventrix_Flachkollektor.bmp";

}  // namespace

std::array<std::vector<TPunkt>, 3> KollektorBaender() {
  // The face spans from this corner along its lower edge (towards the
  // inlet) and up its side [pixels of the class picture].
  constexpr double X0 = 57, Y0 = 100;
  constexpr double UnterkanteX = -75, UnterkanteY = -7;
  constexpr double SeiteX = 40, SeiteY = -90;
  const auto punkt = [](double anteil, double seite) {
    return TPunkt{static_cast<int32_t>(std::lround(X0 + anteil * UnterkanteX + seite * SeiteX)),
                  static_cast<int32_t>(std::lround(Y0 + anteil * UnterkanteY + seite * SeiteY))};
  };
  std::array<std::vector<TPunkt>, 3> baender;
  // Band 0 lies at the inlet's end of the lower edge, band 2 at the corner.
  for (int band = 0; band < 3; ++band) {
    const double von = (3 - band) / 3.0, bis = (2 - band) / 3.0;
    baender[static_cast<size_t>(band)] = {punkt(von, 0), punkt(bis, 0), punkt(bis, 1), punkt(von, 1)};
  }
  return baender;
}

void TStdKollektor::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  if (Kennung.Hersteller.str().find("Ventrix") != std::string::npos) {
    Kennung.AlternativesBild = 1;
    const bool roehre = Kennung.Klassenname.str().find("Troehre") != std::string::npos;
    Kennung.AlternativerBildname = roehre ? VentrixRoehrenbild : VentrixFlachbild;
  }
  TStdKomp::initpaint(ursprung, untenRechts, true);
}

void TStdKollektor::paintsimul(TZeichenflaeche* flaeche) {
  TBild* bild = getBild();
  if (flaeche == nullptr || bild == nullptr || !m_laufbild || !getSichtbar()) return;
  try {
    TZeichenflaeche* kopie = Arbeitskopie(m_laufbild, *bild);
    if (kopie == nullptr) return;
    const TZellen& t = m_zustand.Zellen;
    const double temperaturen[3] = {t.T1, t.T2, t.T3};
    const std::array<std::vector<TPunkt>, 3> baender = KollektorBaender();
    TStilGesichert stil(*kopie);
    for (size_t i = 0; i < baender.size(); ++i) {
      const TFarbe farbe = Temperaturfarbe(temperaturen[i]);
      kopie->SetzeStift({farbe, 1, TStiftArt::Durchgezogen});
      kopie->SetzePinsel({farbe, false});
      kopie->Polygon(baender[i]);
    }
    flaeche->KopiereBild(m_bereich, *m_laufbild);
  } catch (const std::exception& fehler) {
    // Drawing never ends the run; one note per run is enough.
    if (m_zeichenfehlerGemeldet) return;
    m_zeichenfehlerGemeldet = true;
    DebugMeldung("Error Visualisierung: " + Kennung.Name.str() + ": " + fehler.what());
  }
}

void TStdKollektor::nachrechne(int32_t wert) {
  m_laufbild.reset();
  TStdKomp::nachrechne(wert);
}
