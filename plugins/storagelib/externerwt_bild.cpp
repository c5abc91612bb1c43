// The external heat exchanger in the scheme: its picture with pumps, speed
// control and admixing valve, and the colour bands of its two sides while a
// variant runs.
#include <cmath>
#include <exception>
#include <string>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/storagelib/externerwt.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

// The variants' own pictures.
constexpr const char* BildMitFuehler = "waermetauscher_mit_fuehler.bmp";  // extra pictures
constexpr const char* BildLuftWasser = "airwater_hx";                    // standard pictures, ".bmp"

// Pictures copied onto the exchanger, and where.
struct TZusatzbild {
  const char* Datei;
  int32_t X, Y;
};
constexpr TZusatzbild PumpeLinksBild{"wtpumpelinks.bmp", 10, 33};
// The right pump uses the same bitmap as the left one, only 50 pixels further right.
constexpr TZusatzbild PumpeRechtsBild{"wtpumpelinks.bmp", 60, 33};
constexpr TZusatzbild Pumpenregelung{"WTPumpenregelung.bmp", 55, 18};
constexpr TZusatzbild Beimischventil{"Beimischung.bmp", 0, 11};

constexpr int32_t BandLinks = 32, BandOben = 9;  // where the first band begins [pixels]

void kopiereZusatzbild(TBild& ziel, const TZusatzbild& zusatz) { kopiereStandardbild(ziel, zusatz.Datei, zusatz.X, zusatz.Y); }

}  // namespace

TFarbbaender LegeFarbbaenderFest(int32_t bildbreite, int32_t bildhoehe) {
  TFarbbaender b;
  // A height of 100 gives a span of 70, and 14 is the first divisor found from 30 down, so 14
  // bands of 5 pixels. A height of 101 gives 71, a prime: 2 bands of 35 remain, with one pixel
  // left over.
  const auto spanne = static_cast<int32_t>(std::nearbyint(bildhoehe * 0.7));
  b.Anzahl = 2;
  for (int32_t n = 30; n >= 2; --n)
    if (spanne % n == 0) {
      b.Anzahl = n;
      break;
    }
  b.Hoehe = spanne / b.Anzahl;
  b.Breite = bildbreite / 8;
  return b;
}

void TexternerWT::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  // Discards the picture with its copied additions, so pumps or valves of an earlier run do not
  // linger on it.
  m_bild.reset();
  if (mitFuehler) {
    Kennung.AlternativesBild = 1;
    Kennung.AlternativerBildname = BildMitFuehler;
  }
  if (LuftWasser) {
    // Comes after the sensor variant and resets AlternativesBild, so air-water wins if both flags
    // are set.
    Kennung.AlternativesBild = 0;
    PumpeLinks = false;
    m_bilddatei = BildLuftWasser;
  }
  // The base always gets true; the caller's flag decides only about the additions below.
  TStdKomp::initpaint(ursprung, untenRechts, true);
  if (!flag || mitFuehler || !m_bild) return;
  if (PumpeLinks) kopiereZusatzbild(*m_bild, PumpeLinksBild);
  if (Parameter.PumpeRechts != 0) kopiereZusatzbild(*m_bild, PumpeRechtsBild);
  if (Drehzahlregelung) kopiereZusatzbild(*m_bild, Pumpenregelung);
  if (Beimischung) kopiereZusatzbild(*m_bild, Beimischventil);
}

void TexternerWT::paintsimul(TZeichenflaeche* flaeche) {
  if (flaeche == nullptr || !m_bild) return;
  try {
    const int32_t breite = m_bild->Breite(), hoehe = m_bild->Hoehe();
    // The bands depend on the picture size, so they are laid out again whenever the working
    // picture is replaced.
    if (!m_arbeitsbild || m_arbeitsbild->Breite() != breite || m_arbeitsbild->Hoehe() != hoehe) {
      m_arbeitsbild = NeuesBild(breite, hoehe);
      m_baender = LegeFarbbaenderFest(breite, hoehe);
    }
    if (!m_arbeitsbild || m_schritt == nullptr) return;
    TZeichenflaeche& arbeit = m_arbeitsbild->Zeichenflaeche();
    // Starting from a fresh copy removes the bands of the previous step, so the plain picture
    // shows when the primary flow is 0.
    arbeit.KopiereBild({0, 0, breite, hoehe}, *m_bild);
    const TexternerWTSchritt& s = *m_schritt;
    const TFarbbaender& b = m_baender;
    if (s.WpPrimaer > 0 && b.Anzahl > 1) {
      for (int32_t k = 0; k < b.Anzahl; ++k) {
        // Runs from 0 at the top band to 1 at the last, which is why at least two bands are
        // needed. With three bands, TMisch 60 and TPrimAus 20 give 60, 40 and 20.
        const double anteil = static_cast<double>(k) / (b.Anzahl - 1);
        const int32_t oben = BandOben + k * b.Hoehe, unten = BandOben + (k + 1) * b.Hoehe - 1;
        arbeit.FuelleRechteck({BandLinks, oben, BandLinks + b.Breite - 1, unten},
                              Temperaturfarbe(TMisch + (s.TPrimAus - TMisch) * anteil));
        // The secondary column starts with its outlet at the top, beside the primary inlet,
        // because the flows run in opposite directions.
        arbeit.FuelleRechteck({BandLinks + b.Breite, oben, BandLinks + 2 * b.Breite - 1, unten},
                              Temperaturfarbe(s.TSekAus + (s.TSekEin - s.TSekAus) * anteil));
      }
    }
    flaeche->KopiereBild(m_bereich, *m_arbeitsbild);
  } catch (const std::exception& fehler) {
    // Drawing never ends the run; one note per run is enough.
    if (m_zeichenfehlerGemeldet) return;
    m_zeichenfehlerGemeldet = true;
    DebugMeldung("Error Visualisierung: " + Kennung.Name.str() + ": " + fehler.what());
  }
}

void TexternerWT::nachrechne(int32_t wert) {
  m_arbeitsbild.reset();
  // The step record belongs to the owner, so the pointer is not kept beyond the run; paintsimul
  // then returns without drawing.
  m_schritt = nullptr;
  TStdKomp::nachrechne(wert);
}
