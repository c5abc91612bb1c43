#include "app/ergebnisgrafik/zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ergebnisgrafik/grafikmodell.h"
#include "app/ergebnisgrafik/zeitachsenwahl.h"

namespace {

constexpr double Tag = 1440, Jahr = 525600;

// Minute t to the nearest multiple of `schritt` counted from `null`.
double naechsterSchritt(double t, double null, double schritt) {
  return null + std::nearbyint((t - null) / schritt) * schritt;
}

// Minute t to the nearest start of a month of the clock's calendar.
double naechsterMonatsanfang(double t) {
  const double jahre = std::floor(t / Jahr);
  const double imJahr = t - jahre * Jahr;
  double beste = 0;
  for (int32_t tage : Monatsanfaenge)
    if (std::fabs(tage * Tag - imJahr) < std::fabs(beste - imJahr)) beste = tage * Tag;
  return jahre * Jahr + beste;
}

// The length of the month that begins at minute t.
double monatslaengeAb(double t) {
  const double imJahr = t - std::floor(t / Jahr) * Jahr;
  for (size_t m = 0; m < 12; ++m)
    if (imJahr < Monatsanfaenge[m + 1] * Tag) return Monatslaengen[m] * Tag;
  return Monatslaengen[11] * Tag;
}

uint8_t passendeAnsicht(const TZeitachsensatz& z, double breite) {
  const uint8_t gewuenscht = breite <= 2 * Tag ? 1 : breite <= 42 * Tag ? 2 : breite <= 183 * Tag ? 3 : 4;
  const std::vector<uint8_t> angeboten = AngeboteneAnsichten(z);
  for (uint8_t art : angeboten)
    if (art >= gewuenscht) return art;
  return angeboten.empty() ? 0 : angeboten.back();
}

// The range of an axis over the values between v1 and v2, its ticks on the
// steps a tidy scaling of that range would take. Where the axes crossed
// below (above) the range, they cross at its bottom (top), widened to the
// tick there: the time axis stays at the plot's edge, as before the zoom,
// and the ticks, counted from the crossing, keep round values.
TAchsensatz gezoomt(const TYAchse& achse, double v1, double v2) {
  TAchsensatz b = achse.Bereich;
  b.Minimum = std::min(v1, v2);
  b.Maximum = std::max(v1, v2);
  b.Automatisch = 0;
  TAchsensatz schritte = b;
  SkaliereAchse(schritte, achse.Einheiten.Faktor());
  b.Hauptintervall = schritte.Hauptintervall;
  b.Nebenintervall = schritte.Nebenintervall;
  const double h = b.Hauptintervall;
  if (b.Schnittpunkt < b.Minimum) {
    if (h > 0) b.Minimum = std::floor(b.Minimum / h) * h;
    b.Schnittpunkt = b.Minimum;
  } else if (b.Schnittpunkt > b.Maximum) {
    if (h > 0) b.Maximum = std::ceil(b.Maximum / h) * h;
    b.Schnittpunkt = b.Maximum;
  }
  return b;
}

void setzeBereich(TYAchse& achse, const TAchsensatz& bereich) {
  achse.Bereich = bereich;
  for (TKurve* k : achse.Kurven)
    if (k != nullptr) k->Bereich = bereich;
}

}  // namespace

TZoomfenster Zoomfenster(const TZeitachsensatz& z, bool kalender, double von, double bis) {
  const double lo = std::clamp(std::min(von, bis), z.Erstzeit, z.Endzeit);
  const double hi = std::clamp(std::max(von, bis), z.Erstzeit, z.Endzeit);
  const double schritt = z.Datenschritt > 0 ? z.Datenschritt : 1;
  const uint8_t art = kalender ? passendeAnsicht(z, hi - lo) : z.Art;
  if (art == 0) return {};
  double anfang = 0, ende = 0;
  if (!kalender || art == 1) {
    anfang = naechsterSchritt(lo, z.Erstzeit, schritt);
    ende = std::max(naechsterSchritt(hi, z.Erstzeit, schritt), anfang + schritt);
  } else if (art == 2) {
    anfang = naechsterSchritt(lo, 0, Tag);
    ende = std::max(naechsterSchritt(hi, 0, Tag), anfang + Tag);
  } else {
    anfang = naechsterMonatsanfang(lo);
    ende = std::max(naechsterMonatsanfang(hi), anfang + monatslaengeAb(anfang));
  }
  return {art, anfang, ende - anfang};
}

bool Zoome(TGrafikModell& m, TPunkt a, TPunkt b) {
  if (m.Zeitachse == nullptr || !m.Metaobjekt || std::abs(a.X - b.X) < MinZoomPixel ||
      std::abs(a.Y - b.Y) < MinZoomPixel)
    return false;
  const auto imPlot = [&m](TPunkt p) {
    return TPunkt{std::clamp(p.X, m.PlotX(0), m.PlotX(1)), std::clamp(p.Y, m.PlotY(1), m.PlotY(0))};
  };
  a = imPlot(a), b = imPlot(b);
  const bool kalender = m.Zeitgrafik != 0;
  const TZoomfenster f =
      Zoomfenster(m.Zeitachse->Z, kalender, m.Metaobjekt->PixelXZuZeit(a.X), m.Metaobjekt->PixelXZuZeit(b.X));
  TXAchse* ziel = kalender ? Kalenderachse(m, f.Art) : m.Zeitachse;
  if (ziel == nullptr || !(f.Breite > 0)) return false;

  // A summed quantity grows with the drawing step: the values under the
  // frame are taken to the step of the view zoomed into.
  const double alt = m.Zeitachse->Z.Zeichenschritt, neu = ziel->Z.Zeichenschritt;
  const double schritte = alt > 0 && neu > 0 ? neu / alt : 1.0;
  TZoomstand stand{m.Zeitachse, ziel, ziel->Z.Fensteranfang, ziel->Z.Fensterbreite, {}};
  for (auto& achse : m.YAchsen) {
    if (!achse || achse->Verborgen != 0) continue;
    const double f = achse->Einheiten.Mittelt() ? 1.0 : schritte;
    stand.Bereiche.push_back({achse.get(), achse->Bereich});
    setzeBereich(*achse, gezoomt(*achse, achse->PixelYZuWert(a.Y) * f, achse->PixelYZuWert(b.Y) * f));
  }
  m.Zoomstaende.push_back(std::move(stand));
  ziel->Z.Fensteranfang = f.Anfang;
  ziel->Z.Fensterbreite = f.Breite;
  m.Zeitachse = ziel;
  m.Fenster().Neuzeichnen();
  return true;
}

bool ZoomZurueck(TGrafikModell& m) {
  if (m.Zoomstaende.empty()) return false;
  const TZoomstand stand = std::move(m.Zoomstaende.back());
  m.Zoomstaende.pop_back();
  stand.Achse->Z.Fensteranfang = stand.Anfang;
  stand.Achse->Z.Fensterbreite = stand.Breite;
  m.Zeitachse = stand.Zeitachse;
  for (const TZoomstand::TBereich& b : stand.Bereiche) setzeBereich(*b.Achse, b.Bereich);
  m.Fenster().Neuzeichnen();
  return true;
}
