/*
 * Turns the time series of a result file into yearly charts and writes them as pictures.
 * LiesDreiDGrafik reads the file into a store of its own and hands record, values and
 * configuration to ZeigeDiagramm, which picks one builder by the kind of diagram. The builder
 * condenses each curve through verdichte into days, weeks or months and appends the series to its
 * chart. The Speichere methods then draw a finished chart twice, as a vector drawing and as a PNG.
 * Builders rely on m_record and m_werte being set before they run.
 */
#include "app/ergebnisgrafik/dreidgrafik.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/vektorzeichnung.h"

namespace {

// The value arrays are one place longer than these counts; the last place holds the figure for the
// whole year and is not plotted as a point.
constexpr size_t AnzahlWochen = 52, AnzahlTage = 365, AnzahlMonate = 12;
// Character heights [px] of the charts' texts: 8 points, and 7 points for
// the ventilation chart, at 96 pixels per inch.
constexpr int32_t Schrift8pt = 11, Schrift7pt = 9;

// A ratio's value: 0 over a zero denominator, or -1 when the numerator is
// negative.
double quotient(double zaehler, double nenner) {
  if (nenner != 0.0) return zaehler / nenner;
  return zaehler < 0.0 ? -1.0 : 0.0;
}

std::string klammer(const std::string& text) { return "[ " + text + " ]"; }

// The value as an axis writes it, to half its own size.
std::string jahreswert(double wert) { return FormatiereAchsenwert(wert, wert / 2); }

std::vector<std::string> monatsnamen() {
  std::vector<std::string> namen(AnzahlMonate);
  for (size_t m = 0; m < AnzahlMonate; ++m) MonatsKuerzel(static_cast<int>(m) + 1, namen[m]);
  return namen;
}

// Week w stands at the end of its week (day 7w), day d at the end of day d,
// so that day 365 closes the year.
std::vector<TDiagrammpunkt> wochenpunkte(const std::array<double, 53>& wochen) {
  std::vector<TDiagrammpunkt> punkte;
  // Week 1 lies at x = 7 and week 52 at x = 364, while the array counts from 0.
  for (size_t w = 1; w <= AnzahlWochen; ++w) punkte.push_back({7.0 * static_cast<double>(w), wochen[w - 1]});
  return punkte;
}

std::vector<TDiagrammpunkt> tagespunkte(const std::array<double, 366>& tage) {
  std::vector<TDiagrammpunkt> punkte;
  for (size_t d = 1; d <= AnzahlTage; ++d) punkte.push_back({static_cast<double>(d), tage[d - 1]});
  return punkte;
}

std::vector<TDiagrammpunkt> monatspunkte(const std::array<double, 13>& monate, double faktor) {
  std::vector<TDiagrammpunkt> punkte;
  // X is the index into the month names used as categories, 0 to 11. The factor undoes the scaling
  // of the stored monthly values.
  for (size_t m = 0; m < AnzahlMonate; ++m) punkte.push_back({static_cast<double>(m), monate[m] * faktor});
  return punkte;
}

// The count comes from the record and is used to index fixed arrays, hence the clamp.
int32_t anzahlKurven(const Tgr_Grafikrecord& r) { return std::clamp<int32_t>(r.AnzahlKurven, 0, MaxKurven); }

// Writes the chart under the given name as a vector drawing and beside it as a PNG with the
// extension replaced. A failure in one does not stop the other; the result is true if both were
// written.
bool speichere(const TDiagramm& diagramm, const std::string& datei) {
  const int32_t b = TDreiDGrafikform::Bildbreite, h = TDreiDGrafikform::Bildhoehe;
  bool gespeichert = true;
  std::unique_ptr<TBild> vektor = NeueVektorzeichnung(b, h);
  std::unique_ptr<TBild> bild = NeuesBild(b, h);
  for (auto [zeichnung, name] : {std::pair{vektor.get(), std::filesystem::path(datei)},
                                 std::pair{bild.get(), std::filesystem::path(datei).replace_extension(".png")}}) {
    if (zeichnung == nullptr) {
      gespeichert = false;
      continue;
    }
    diagramm.Zeichne(zeichnung->Zeichenflaeche(), {0, 0, b - 1, h - 1});
    // Speichern stands on the left so that it still runs after an earlier failure.
    gespeichert = zeichnung->Speichern(name.string()) && gespeichert;
  }
  return gespeichert;
}

}  // namespace

// The positions matter: SetzeFarben picks colours by number, and ZeigeMonatsbalken gives curve i
// colour i.
const std::array<TFarbe, 8> TDreiDGrafikform::Farbpalette = {
    RGBFarbe(220, 94, 0),   RGBFarbe(253, 202, 0),   RGBFarbe(235, 235, 235), RGBFarbe(157, 255, 214),
    RGBFarbe(255, 128, 64), RGBFarbe(200, 255, 255), RGBFarbe(255, 255, 255), RGBFarbe(255, 255, 0)};

TDreiDGrafikform::TDreiDGrafikform() {
  for (TDiagramm* d : {&Chart1, &Chart2, &Chart3, &CHART_Ventilation}) d->Schrifthoehe = Schrift8pt;
  Chart1.XAchse.Art = Chart2.XAchse.Art = TXAchsenart::Jahrestage;
  Chart3.Links.Raster = true;
}

// --- values ---------------------------------------------------------------

const TGr_Einheitensatz& TDreiDGrafikform::einheiten(int32_t kurve) const {
  return m_record->Einheiten[static_cast<size_t>(kurve)];
}

std::string TDreiDGrafikform::einheitentext(int32_t kurve) const {
  const TGr_Einheitensatz& e = einheiten(kurve);
  // The index comes from the record, so it is held within the unit arrays before use.
  const auto i = static_cast<size_t>(std::clamp<int32_t>(e.Einheitenindex, 0, MaxEinheiten - 1));
  return Uebersetze(e.Namen[i]);
}

bool TDreiDGrafikform::istVerhaeltnis(int32_t kurve) const {
  return m_record->Kurven[static_cast<size_t>(kurve)].Verhaeltnis != 0;
}

// True if the chosen unit is flagged for averaging. A ratio is never averaged, because verdichte
// forms it from two sums.
bool TDreiDGrafikform::mittelt(int32_t kurve) const {
  const TGr_Einheitensatz& e = einheiten(kurve);
  const auto i = static_cast<size_t>(std::clamp<int32_t>(e.Einheitenindex, 0, MaxEinheiten - 1));
  return e.Mittelwert[i] != 0 && !istVerhaeltnis(kurve);
}

// Walks through the series of a curve with a simulation clock that starts at the first time of the
// axis and advances by one data step per value. It ends at the shorter of the recorded count and
// the first series; where the second series is shorter, its value counts as 0. A negative count
// gives no calls.
template <typename F>
void TDreiDGrafikform::jederWert(int32_t kurve, F&& fn) const {
  if (!m_record) return;
  const TKurvenreihen& reihen = m_werte[static_cast<size_t>(kurve)];
  const TGr_Zeitachse& achse = m_record->Zeitachse;
  TSimZeit zeit{};
  zeit.Schritt = static_cast<int32_t>(std::lround(achse.Datenschritt));
  SetzeMinute(static_cast<int32_t>(std::lround(achse.Erstzeit)), zeit);
  const size_t anzahl = std::min(static_cast<size_t>(std::max(achse.Anzahl, 0)), reihen.Reihe1.size());
  for (size_t r = 0; r < anzahl; ++r) {
    fn(zeit, reihen.Reihe1[r], r < reihen.Reihe2.size() ? reihen.Reihe2[r] : 0.0f);
    NaechsterSchritt(zeit);
  }
}

// Sorts the steps into N - 1 compartments and puts the year into the last place. `fach` names the
// compartment of a step, and a negative number leaves the step out. The target is overwritten, so
// repeating the call does not add up.
template <size_t N, typename F>
void TDreiDGrafikform::verdichte(int32_t kurve, std::array<double, N>& ziel, F&& fach, double skala,
                                 bool mittel) const {
  constexpr size_t faecher = N - 1;  // the last place holds the year
  std::array<double, faecher> zaehler{}, nenner{};
  std::array<int32_t, faecher> schritte{};
  int32_t werte = 0;
  jederWert(kurve, [&](const TSimZeit& z, float s1, float s2) {
    const int32_t f = fach(z);
    if (f < 0) return;
    const auto k = static_cast<size_t>(f);
    // The scale acts on both sums and therefore cancels out in a ratio.
    zaehler[k] += s1 * skala, nenner[k] += s2 * skala, ++schritte[k], ++werte;
  });
  const bool verhaeltnis = istVerhaeltnis(kurve);
  mittel = mittel && mittelt(kurve);
  double summe = 0, summe2 = 0;
  for (size_t k = 0; k < faecher; ++k) {
    // A ratio divides the sums, not the single steps: 1/2 and 3/4 give 4/6 = 0.667, not the mean
    // 0.625. A compartment without steps has the mean 0.
    ziel[k] = verhaeltnis ? quotient(zaehler[k], nenner[k])
              : mittel    ? (schritte[k] > 0 ? zaehler[k] / schritte[k] : 0.0)
                          : zaehler[k];
    summe += zaehler[k], summe2 += nenner[k];
  }
  // The year is formed from the steps again, not from the compartments. With 10 and 20 in one
  // month and 60 in the next, the monthly means are 15 and 60, but the yearly mean is 90 / 3 = 30.
  ziel[faecher] = verhaeltnis ? quotient(summe, summe2) : mittel ? (werte > 0 ? summe / werte : 0.0) : summe;
}

// Takes one value per day instead of a sum, which requires a step that divides the day evenly. A
// step of 60 minutes does; one of 7 leaves 5 minutes over, so a message appears and the days stay
// 0.
void TDreiDGrafikform::Tageswerte(int32_t kurve) {
  const int32_t schritt = m_record ? static_cast<int32_t>(std::lround(m_record->Zeitachse.Datenschritt)) : 0;
  const bool teiltTag = schritt > 0 && MinutenProTag % schritt == 0;
  if (!teiltTag) ZeigeNachricht(_("Fehler in Werteberechnen365"));
  // The value of the step that ends a day: the one after which the clock
  // reaches midnight.
  verdichte(
      kurve, Tage[static_cast<size_t>(kurve)],
      [&](const TSimZeit& z) {
        // With a step of 60 this is the step at minute 1380, since 1380 + 60 = 1440. The other
        // steps return -1 and are skipped.
        return teiltTag && z.MinuteDesTages + schritt == MinutenProTag ? z.TagDesJahres - 1 : -1;
      },
      1.0, false);
}

// Sums or means per week, depending on unit and curve. Days and weeks count from 1, compartments
// from 0.
void TDreiDGrafikform::Wochenwerte(int32_t kurve) {
  verdichte(
      kurve, Wochen[static_cast<size_t>(kurve)], [](const TSimZeit& z) { return TagZuWoche(z.TagDesJahres) - 1; }, 1.0,
      true);
}

// Sums and means are kept in thousands, which the chart builders undo with the factor 1000; ratios
// are not affected by the scale.
void TDreiDGrafikform::Monatswerte(int32_t kurve) {
  // A month's mean divides by its steps, whatever their length.
  verdichte(
      kurve, Monate[static_cast<size_t>(kurve)], [](const TSimZeit& z) { return z.Monat - 1; }, 1.0 / 1000, true);
}

// --- charts ---------------------------------------------------------------

void TDreiDGrafikform::SetzeFarben() {
  m_tageslinie = Farbpalette[0];
  // A single curve gets the main colour; with several, that colour is left to the total area in
  // ZeigeWochenflaechen. The choice depends on the record, so it has to be set beforehand.
  m_solarflaeche = m_record && m_record->AnzahlKurven == 1 ? Farbpalette[0] : Farbpalette[1];
  m_wochenlinien = {Farbpalette[1], Farbpalette[5], Farbpalette[0]};
  Chart1.Plotfarbe = Farbpalette[6];
  Chart2.Plotfarbe = Farbpalette[2];
}

void TDreiDGrafikform::SetzeAchsenstil() {
  Chart1.RechteAchsenlinie = false;
  Chart1.Legende.Rahmen = false;
  Chart1.Links.Raster = Chart1.XAchse.Raster = false;
  Chart2.RechteAchsenlinie = false;
  Chart2.Rasterstift = {Farbpalette[6], 1, TStiftArt::Durchgezogen};
  Chart2.Links.Raster = Chart2.XAchse.Raster = true;
  Chart2.Achsenlinienbreite = 1;
  Chart1.TitelSichtbar = Chart2.TitelSichtbar = false;
}

// Takes ownership of the record and builds the one chart the configuration asks for. Without a
// record the configuration is stored but nothing is drawn. The builders append their series and
// nothing here clears them, so a second call on the same form would add to the first;
// LiesDreiDGrafik creates a new form for each file.
void TDreiDGrafikform::ZeigeDiagramm(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                                     const TGrafikKonfNeu& konfiguration) {
  m_record = std::move(record);
  m_werte = std::move(werte);
  m_konfiguration = konfiguration;
  if (!m_record) return;
  // A title from the configuration takes precedence; an empty one leaves the title of the record.
  if (!konfiguration.Titel.empty()) m_record->Titel = konfiguration.Titel;
  Chart1.Rechts.Titel = Chart2.Rechts.Titel = konfiguration.Achsentitel;
  SetzeFarben();
  SetzeAchsenstil();
  switch (konfiguration.Diagrammart) {
    case 0:
      ZeigeMonatsbalken();
      break;
    case 1:
      ZeigeWochenflaechen();
      break;
    case 2:
      ZeigeTageslinien();
      break;
    case 4:
      ZeigeWochenlinien();
      break;
    case 5:
      ZeigeLueftung();
      break;
    default:
      break;  // kind 3 and unknown kinds draw nothing
  }
}

// Follows the switch in ZeigeDiagramm and must be changed together with it. It goes by the
// configured kind, so the chart returned can be without series.
const TDiagramm* TDreiDGrafikform::GebautesDiagramm() const {
  switch (m_konfiguration.Diagrammart) {
    case 0: return &Chart3;
    case 1:
    case 4: return &Chart1;
    case 2: return &Chart2;
    case 5: return &CHART_Ventilation;
    default: return nullptr;
  }
}

void TDreiDGrafikform::ZeigeMonatsbalken() {
  Chart3.Titel = m_record->Titel;
  Chart3.Links.Titel = m_konfiguration.Achsentitel;
  // Without a configured axis title the unit of the first curve stands in brackets, and the chart
  // title is hidden until SpeichereChart3 shows it again.
  if (m_konfiguration.Achsentitel.empty() && anzahlKurven(*m_record) > 0) {
    Chart3.Links.Titel = klammer(einheitentext(0));
    Chart3.Links.Automatisch = true;
    Chart3.TitelSichtbar = false;
  }
  Chart3.XAchse.Kategorien = monatsnamen();
  // Option 2 stacks the bars; option 1, tested below, draws even those curves as bars that are
  // recorded as lines.
  Chart3.BalkenGestapelt = m_konfiguration.Balkenoption == 2;
  for (int32_t i = 0; i < anzahlKurven(*m_record); ++i) {
    Monatswerte(i);
    // Monthly values are in thousands: a sum or mean goes back to the
    // values' unit; a ratio is a fraction, shown in the curve's unit
    // (a percent unit has the factor 0.01).
    const TGr_Einheitensatz& e = einheiten(i);
    const double f = e.Faktoren[static_cast<size_t>(std::clamp<int32_t>(e.Einheitenindex, 0, MaxEinheiten - 1))];
    // A monthly sum of 5000 is held as 5 and becomes 5000 again. A ratio of 0.25 in a unit with
    // factor 0.01 becomes 0.25 / 0.01 = 25. A factor of 0 leaves the ratio as it is.
    const double faktor = istVerhaeltnis(i) ? (f != 0 ? 1.0 / f : 1.0) : 1000.0;
    const auto& kurve = m_record->Kurven[static_cast<size_t>(i)];
    TDiagrammreihe reihe;
    reihe.Art = kurve.Darstellung != 0 || m_konfiguration.Balkenoption == 1 ? TReihenart::Balken : TReihenart::Linie;
    reihe.Farbe = Farbpalette[static_cast<size_t>(i)];
    // Place 12 is the value of the whole year, given in the legend beside the name.
    reihe.Titel = Uebersetze(kurve.Bezeichnung) + " " + jahreswert(Monate[static_cast<size_t>(i)][12] * faktor) + " " +
                  einheitentext(i);
    reihe.Punkte = monatspunkte(Monate[static_cast<size_t>(i)], faktor);
    Chart3.Reihen.push_back(std::move(reihe));
  }
}

// Adds up the curves except "E-ZusatzHzg" into one area and, if that curve exists among several,
// stacks it on top. With 30 from the sum and 20 from that curve, the upper edge lies at 50.
void TDreiDGrafikform::ZeigeWochenflaechen() {
  const int32_t n = anzahlKurven(*m_record);
  if (n == 0) return;
  int32_t k = -1;
  // Stops at the first match, ignoring case; k stays -1 if there is none, and the loop below then
  // adds up all curves.
  for (int32_t i = 0; i < n && k < 0; ++i)
    if (GleichOhneGross(m_record->Kurven[static_cast<size_t>(i)].Bezeichnung, Uebersetze("E-ZusatzHzg"))) k = i;
  std::array<double, 53> solar{};
  for (int32_t i = 0; i < n; ++i) {
    Wochenwerte(i);
    if (i == k) continue;
    // Runs up to and including place 52, so that the yearly total for the title is added up as
    // well.
    for (size_t w = 0; w <= AnzahlWochen; ++w) solar[w] += Wochen[static_cast<size_t>(i)][w];
  }
  Chart1.Links.Titel = klammer(einheitentext(0)) + "  " + _("je Woche");
  TDiagrammreihe flaeche;
  flaeche.Art = TReihenart::Flaeche;
  flaeche.Titel = _("Energie Solarsystem") + " " + jahreswert(solar[AnzahlWochen]) + " " + einheitentext(0);
  flaeche.Farbe = m_solarflaeche;
  flaeche.Punkte = wochenpunkte(solar);
  Chart1.Reihen.push_back(std::move(flaeche));
  if (n > 1 && k >= 0) {
    // Stacked on the solar area, its top is the total consumption.
    const auto& zusatz = Wochen[static_cast<size_t>(k)];
    TDiagrammreihe gesamt;
    gesamt.Art = TReihenart::Flaeche;
    // The points hold the upper part alone, but the title names the sum of both parts, to match
    // the edge that is seen.
    gesamt.Titel = _("Gesamtenergieverbrauch") + " " + jahreswert(zusatz[AnzahlWochen] + solar[AnzahlWochen]) + " " +
                   einheitentext(k);
    gesamt.Farbe = Farbpalette[0];
    gesamt.Punkte = wochenpunkte(zusatz);
    Chart1.Reihen.push_back(std::move(gesamt));
  }
}

void TDreiDGrafikform::ZeigeTageslinien() {
  for (int32_t i = 0; i < anzahlKurven(*m_record); ++i) {
    Tageswerte(i);
    // Set anew for each curve, so the axis ends up with the unit of the last one.
    Chart2.Links.Titel = klammer(einheitentext(i));
    TDiagrammreihe linie;
    linie.Titel = m_record->Kurven[static_cast<size_t>(i)].Bezeichnung;
    linie.Farbe = m_tageslinie;
    linie.Punkte = tagespunkte(Tage[static_cast<size_t>(i)]);
    Chart2.Reihen.push_back(std::move(linie));
  }
}

void TDreiDGrafikform::ZeigeWochenlinien() {
  const int32_t n = anzahlKurven(*m_record);
  if (n == 0) return;
  Chart1.Links.Titel = klammer(einheitentext(0)) + " " + _("je Woche");
  for (int32_t i = 0; i < n; ++i) {
    Wochenwerte(i);
    std::string name = m_record->Kurven[static_cast<size_t>(i)].Bezeichnung;
    // Known curve names get a readable title, regardless of case; others keep the recorded name.
    const std::string gross = Grossbuchstaben(name);
    if (gross == "E-ZUSATZHZG")
      name = _("Energielieferung Kesselanlage");
    else if (gross == "E-SK")
      name = _("Energie Solarsystem");
    else if (gross == "GESAMTNUTZENERGIE")
      name = _("Nutzenergie");
    TDiagrammreihe linie;
    linie.Titel = name + "  " + jahreswert(Wochen[static_cast<size_t>(i)][AnzahlWochen]) + " " + einheitentext(0);
    // There are three line colours; curves from the third onwards share the last.
    linie.Farbe = m_wochenlinien[static_cast<size_t>(std::min(i, 2))];
    linie.Linienbreite = 2;
    linie.Punkte = wochenpunkte(Wochen[static_cast<size_t>(i)]);
    Chart1.Reihen.push_back(std::move(linie));
  }
}

// Builds the ventilation chart from monthly values: air change on the right axis, energy on the
// left. Curves are found by name, so the order in the record does not matter, and series without
// their curve are left out.
void TDreiDGrafikform::ZeigeLueftung() {
  // The five series in drawing order; the value of a month is taken from
  // the curves named in `kurven` (their sum).
  struct TLueftungsreihe {
    TFarbe Farbe;
    const char* Titel;
    std::vector<const char*> Kurven;
    bool Rechts;
    const char* Kurve;  // the curve whose presence shows the series
  };
  static const TLueftungsreihe reihen[] = {
      {RGBFarbe(117, 151, 193), N_("Luftwechsel durch Luftkollektoren"), {"LW Luko"}, true, "LW Luko"},
      {RGBFarbe(29, 89, 165), N_("Luftwechsel durch gesamte erzwungene LuEftung"), {"LW Lftg"}, true, "LW Lftg"},
      {RGBFarbe(253, 202, 0), N_("solare LuftheizwaErme zum GebaEude"), {"E-Luko"}, false, "E-Luko"},
      {RGBFarbe(241, 142, 6), N_("Energie der WaErmeruEckgewinnung"), {"E-Luko", "E-WRG"}, false, "E-WRG"},
      {RGBFarbe(220, 94, 0), N_("Energie durch gesamte erzwungene LuEftung"), {"E-Lftg"}, false, "E-Lftg"},
  };
  // Positions in the table above; they have to move with its rows.
  constexpr size_t Solarwaerme = 2, Waermerueckgewinnung = 3;
  TDiagramm& d = CHART_Ventilation;
  // Compares with the translated name, case included, and gives -1 if the record has no such
  // curve.
  const auto kurveVon = [&](const char* name) {
    for (int32_t i = 0; i < anzahlKurven(*m_record); ++i)
      if (m_record->Kurven[static_cast<size_t>(i)].Bezeichnung == Uebersetze(name)) return i;
    return -1;
  };
  // All months are computed first, because one series can draw on two curves.
  for (int32_t i = 0; i < anzahlKurven(*m_record); ++i) Monatswerte(i);
  if (const int32_t luko = kurveVon("E-Luko"); luko >= 0) d.Links.Titel = klammer(einheitentext(luko));
  d.Titel = m_record->Titel;
  d.Rechts.Titel = klammer(_("Luftwechsel"));
  d.XAchse.Kategorien = monatsnamen();
  std::array<double, std::size(reihen)> groesste{};
  // Table position of each series added. Skipped rows shift the series: without the two air-change
  // curves, heat recovery is at place 1 of the chart, not 3.
  std::vector<size_t> gezeigt;
  for (size_t s = 0; s < std::size(reihen); ++s) {
    if (kurveVon(reihen[s].Kurve) < 0) continue;
    std::array<double, 13> werte{};
    // Heat recovery is drawn as the sum of solar heat and recovered heat; a missing summand counts
    // as 0.
    for (const char* name : reihen[s].Kurven)
      if (const int32_t i = kurveVon(name); i >= 0)
        for (size_t m = 0; m < AnzahlMonate; ++m) werte[m] += Monate[static_cast<size_t>(i)][m];
    TDiagrammreihe reihe;
    reihe.Art = TReihenart::Balken;
    reihe.Titel = _(reihen[s].Titel);
    reihe.Farbe = reihen[s].Farbe;
    reihe.RechteAchse = reihen[s].Rechts;
    reihe.Punkte = monatspunkte(werte, 1000.0);
    groesste[s] =
        std::max_element(reihe.Punkte.begin(), reihe.Punkte.end(), [](auto& a, auto& b) { return a.Y < b.Y; })->Y;
    d.Reihen.push_back(std::move(reihe));
    gezeigt.push_back(s);
  }
  // Without heat recovery its series would only repeat the solar heat.
  const auto rueckgewinnung = std::find(gezeigt.begin(), gezeigt.end(), Waermerueckgewinnung);
  // Equal maxima are taken as the sign that recovery added nothing. If solar heat is not shown its
  // maximum is 0, so a recovery series whose maximum is 0 goes too.
  if (rueckgewinnung != gezeigt.end() && groesste[Waermerueckgewinnung] == groesste[Solarwaerme]) {
    // Erases by place in the chart, which is why the place in `gezeigt` is used and not the table
    // position.
    d.Reihen.erase(d.Reihen.begin() + (rueckgewinnung - gezeigt.begin()));
  }
  // Both axes by hand, a tenth above and below the values, zeros level.
  const auto spanne = [&](bool rechts, double& minimum, double& maximum) {
    // Starting at 0 keeps the zero line within both ranges. Values from -10 to 200 give -11 to
    // 220; an axis without values gets 0 to 1. This runs after the erasing, so a dropped series no
    // longer counts.
    double lo = 0, hi = 0;
    for (const TDiagrammreihe& r : d.Reihen)
      if (r.RechteAchse == rechts)
        for (const TDiagrammpunkt& p : r.Punkte) lo = std::min(lo, p.Y), hi = std::max(hi, p.Y);
    maximum = hi > 0 ? 1.1 * hi : 1.0;
    minimum = lo < 0 ? 1.1 * lo : 0.0;
  };
  d.Links.Automatisch = d.Rechts.Automatisch = false;
  spanne(false, d.Links.Minimum, d.Links.Maximum);
  spanne(true, d.Rechts.Minimum, d.Rechts.Maximum);
  d.NullinienAusrichten = true;
  d.Schrifthoehe = Schrift7pt;
  d.Links.Raster = d.Rechts.Raster = false;
  d.Legende.Spalten = 2;
}

bool TDreiDGrafikform::SpeichereChart1(const std::string& datei) {
  // The legend is switched on for the picture and stays on in the chart afterwards.
  Chart1.Legende.Sichtbar = true;
  return speichere(Chart1, datei);
}

bool TDreiDGrafikform::SpeichereChart2(const std::string& datei) {
  Chart2.Legende.Sichtbar = true;
  return speichere(Chart2, datei);
}

bool TDreiDGrafikform::SpeichereChart3(const std::string& datei) {
  Chart3.TitelSichtbar = true;
  return speichere(Chart3, datei);
}

bool TDreiDGrafikform::SpeichereChartVentilation(const std::string& datei) {
  return speichere(CHART_Ventilation, datei);
}

// Reads one result file and returns the form with its chart built. The result is null if reading
// fails or leaves no report or record in the store.
std::unique_ptr<TDreiDGrafikform> LiesDreiDGrafik(const std::string& datei, std::vector<std::string>& auswahl,
                                                  const std::vector<std::string>* namen,
                                                  const TGrafikKonfNeu& konfiguration) {
  // The reader hands its curves to a store of this call, whatever target
  // the program has installed for graphs.
  struct TEigeneAblage {
    // The order of the members counts: Ablage must exist before its address is installed as the
    // target. The destructor puts the previous target back on every way out, including the early
    // return.
    TGrafikablage Ablage;
    TErgebnisgrafikZiel* Vorher = SetzeErgebnisgrafikZiel(&Ablage);
    ~TEigeneAblage() { SetzeErgebnisgrafikZiel(Vorher); }
  } eigene;
  TDatei_inBaum leser(auswahl);
  leser.DreiD = 1;
  if (!leser.ZeigeErgebnisgrafik(datei, &konfiguration, namen) || !eigene.Ablage.Bericht || !eigene.Ablage.Record)
    return nullptr;
  auto form = std::make_unique<TDreiDGrafikform>();
  // Record and values are moved out of the store, which ends with this function; the form owns
  // them from here on.
  form->ZeigeDiagramm(std::move(eigene.Ablage.Record), std::move(eigene.Ablage.Werte), konfiguration);
  return form;
}
