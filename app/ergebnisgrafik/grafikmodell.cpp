/*
 * Builds a result graph from its definition record and value arrays, draws it on a canvas and
 * moves its time window. Baue has to run first, as it creates the axes, curves, legend and title
 * the rest works on. Kurven and YAchsen own their objects, which refer to each other by raw
 * pointers; a curve takes the slot of its index in Kurven on the axis that holds it. Zeitachse
 * points at one of the owned time axes, and the view and paging methods change its window and
 * request a repaint. ZeichneGrafik settles ranges and plot limits before it draws.
 */
#include "app/ergebnisgrafik/grafikmodell.h"

#include <algorithm>
#include <cmath>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// The texts the graph objects read by index.
constexpr const char* Lbtexte[] = {
    N_("Stunden"), N_("Tage"), N_("Wochen"), N_("Monat"), N_("Jahr"), N_("Datum"), N_("Uhrzeit"), N_("von"),
    N_("bis"), N_("Datum :"), N_("Zeitraum"), N_("akt. X-Wert:"), N_("Maximum :"), N_("h"), N_("Titel"),
    N_("Wochenwert:"), N_("Gesamtzeitraum"), N_("Monatswert"), N_("Tageswert"), N_("Gesamtwert"), N_("X- Wert"),
    N_("Y-Achse"), N_("&Tabelle"), N_("&Grafik"), N_("Akt.Datum:"), N_("&1. Achse"), N_("&2. Achse"),
    N_("&3. Achse"), N_("&4. Achse"), N_("&5. Achse"), N_("&6. Achse"), N_("&7. Achse"), N_("&8. Achse"),
    N_("Jahreswert :"), "",
    N_("Kein Standarddrucker vorhanden. Klicken Sie zum Installieren und auswaEhlen eines Standarddruckers im MenuE "
       "\"Start\" auf \"Einstellungen\" und dann auf \"Drucker\". Doppelklicken Sie anschlieSZend auf das Symbol "
       "\"Neuer Drucker\".")};
constexpr const char* Wochentage[] = {N_("Mo"), N_("Di"), N_("Mi"), N_("Do"), N_("Fr"), N_("Sa"), N_("So")};
constexpr TFarbe Weiss = 0xFFFFFF;
// Thirty days of 1440 minutes: a nominal month that turns a window width into a count of months,
// so 43200 gives 1. Real month lengths come from Monatsbreite and Monatslaengen.
constexpr double Monatsminuten = 43200;

template <size_t N>
std::string ausTabelle(const char* const (&tabelle)[N], int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= N) return {};
  return Uebersetze(tabelle[index]);
}

// A window of whole days pages from midnight to midnight; a shorter or
// longer one (a zoom) by its own width, else paging could not leave its day.
double gerastert(const TZeitachsensatz& z, double anfang) {
  return std::fmod(z.Fensterbreite, MinutenProTag) == 0.0 ? Mitternacht(anfang) : anfang;
}

// Looks at the calendar day alone, so a window that starts at noon on the 1st still pages by
// months.
bool amMonatsersten(double t) {
  TSimZeit uhr{};
  SetzeMinute(static_cast<int32_t>(std::trunc(t)), uhr);
  return uhr.Tag == 1;
}

}  // namespace

// The window is not owned and has to outlive the model. With null, Fenster() hands out
// m_ohneFenster, so callers need no check.
TGrafikModell::TGrafikModell(TGrafikFenster* fenster) : m_fenster(fenster) {}
TGrafikModell::~TGrafikModell() = default;

std::string TGrafikModell::Lbtext(int32_t index) { return ausTabelle(Lbtexte, index); }
std::string TGrafikModell::Wochentag(int32_t index) { return ausTabelle(Wochentage, index); }
std::string TGrafikModell::Monatsname(int32_t index) {
  std::string name;
  // Index 12 wraps round to January by 12 % 12 + 1 = 1; an index outside 0 to 12 leaves the name
  // empty.
  if (index >= 0 && index <= 12) MonatsKuerzel(index % 12 + 1, name);
  return name;
}

void TGrafikModell::Baue(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte, int32_t breite) {
  InitFeiertage(Feiertage);
  std::unique_ptr<TGrafikrecord> arbeit = WandleGrafikrecord(std::move(record));
  // Has to come before ErzeugeObjekte, because it changes the data step and count from which the
  // time axes are built.
  if (arbeit->Zeitachse.Monatswerte != 0) MonatsZuStundenwerte(werte, *arbeit);
  Anzeigen = arbeit->Anzeigen;
  ErzeugeObjekte(*arbeit);
  Legende->Gezeigt = arbeit->LegendeSichtbar;
  Titelfeld->Gezeigt = arbeit->TitelSichtbar;
  ErzeugeKurven(*arbeit);
  VerbindeKurvenwerte(werte);
  // Relies on ErzeugeKurven having given every curve an axis of its own; from here on curves may
  // share one.
  VereinigeAchsen();
  LetzteYAchse = 0;
  ErzeugeSchriften(breite);
}

void TGrafikModell::ErzeugeObjekte(const TGrafikrecord& record) {
  // Zoom states hold pointers to y axes, so they go before the axes they refer to are destroyed.
  Zoomstaende.clear();
  Kurven.clear();
  YAchsen.clear();
  Metaobjekt = std::make_unique<TMetaObj>(*this);
  Selektor.VerschiebenErlaubt = 1;
  // A selection from the former tree must not outlive its objects.
  Selektor.Auswahl = nullptr;
  Zeitgrafik = record.Zeitachsenflag;
  // All four calendar axes are built at once, so switching the view just redirects the Zeitachse
  // pointer and each view keeps its own window width.
  if (Zeitgrafik != 0) {
    Jahresachse = std::make_unique<TJahresAchse>(*this, record.Zeitachse);
    Tagesachse = std::make_unique<TTagesAchse>(*this, record.Zeitachse);
    Monatsachse = std::make_unique<TMonatsAchse>(*this, record.Zeitachse);
    Wochenachse = std::make_unique<TWochenAchse>(*this, record.Zeitachse);
    switch (record.Zeitachse.Art) {
      case 1: Zeitachse = Tagesachse.get(); break;
      case 2: Zeitachse = Wochenachse.get(); break;
      case 3: Zeitachse = Monatsachse.get(); break;
      default: Zeitachse = Jahresachse.get(); break;
    }
  } else {
    Xachse = std::make_unique<TXAchse>(*this, record.Zeitachse);
    Zeitachse = Xachse.get();
  }
  Legende = std::make_unique<TLegende>(*this);
  Titelfeld = std::make_unique<TTitelfeld>(*this, record.Titel);
}

void TGrafikModell::ErzeugeKurven(const TGrafikrecord& record) {
  // The count is clamped because the record's arrays and the curve slots of an axis are indexed
  // with it.
  for (int32_t c = 0; c < std::clamp(record.AnzahlKurven, 0, MaxKurven); ++c) {
    const auto i = static_cast<size_t>(c);
    std::unique_ptr<TKurve> kurve = record.Kurven[i].Verhaeltnis != 0 ? std::make_unique<TVerhaeltnisKurve>(*this)
                                                                      : std::make_unique<TKurve>(*this);
    kurve->Farbe = Kurvenfarben[i];
    kurve->Bereich = record.Achsen[i];
    kurve->Art = record.Kurven[i];
    kurve->Einheiten = record.Einheiten[i];
    kurve->Nummer = c + 1;
    auto achse = std::make_unique<TYAchse>(*this);
    achse->Bereich = record.Achsen[i];
    achse->Einheiten = record.Einheiten[i];
    // The slot is the curve's index in Kurven. As no two curves share an index, merging axes can
    // copy slots across without overwriting another curve.
    achse->Kurven[i] = kurve.get();
    kurve->Achse = achse.get();
    Kurven.push_back(std::move(kurve));
    YAchsen.push_back(std::move(achse));
  }
}

void TGrafikModell::VerbindeKurvenwerte(Kurvenwerte& werte) {
  int32_t index = 0;
  // Each curve returns the index at which the next one goes on reading the value arrays.
  for (auto& k : Kurven) index = k->VerbindeDaten(werte, index);
}

// Compares the names of the selected units. With units kW, A, kW the third curve moves to slot 2
// of the first axis, and the emptied third axis is dropped by PruefeAchsen. The first axis keeps
// its own range; that of the dropped axis is lost.
void TGrafikModell::VereinigeAchsen() {
  for (size_t i = 0; i < YAchsen.size(); ++i) {
    for (size_t j = i + 1; j < YAchsen.size(); ++j) {
      TYAchse* a = YAchsen[i].get();
      TYAchse* b = YAchsen[j].get();
      if (a == nullptr || b == nullptr || a->Einheiten.Name() != b->Einheiten.Name()) continue;
      for (size_t s = 0; s < b->Kurven.size(); ++s) {
        if (b->Kurven[s] == nullptr) continue;
        a->Kurven[s] = b->Kurven[s];
        a->Kurven[s]->Achse = a;
        b->Kurven[s] = nullptr;
      }
    }
  }
  PruefeAchsen();
}

void TGrafikModell::PruefeAchsen() {
  for (auto& a : YAchsen) {
    if (!a) continue;
    // An axis without curves also counts as hidden here, but raeumeAchsenAuf removes it right
    // afterwards.
    a->Verborgen = std::all_of(a->Kurven.begin(), a->Kurven.end(),
                               [](const TKurve* k) { return k == nullptr || k->Art.Unsichtbar != 0; })
                       ? 1
                       : 0;
  }
  raeumeAchsenAuf();
}

void TGrafikModell::raeumeAchsenAuf() {
  const auto leer = [](const TYAchse* a) { return a == nullptr || !a->HatKurven(); };
  // A zoom puts back only the ranges of axes that are still there.
  for (TZoomstand& stand : Zoomstaende)
    std::erase_if(stand.Bereiche, [&](const TZoomstand::TBereich& b) { return leer(b.Achse); });
  // Has to follow the loop over the zoom states: leer calls HatKurven through their axis pointers,
  // which would dangle once the axes are gone.
  std::erase_if(YAchsen, [&](const std::unique_ptr<TYAchse>& a) { return leer(a.get()); });
}

void TGrafikModell::ErzeugeSchriften(int32_t breite) {
  // The height grows by a tenth of the base per size step. For a width of 600 the four sizes are
  // 11, 12, 13 and 14 pixels, each in a regular and a bold slot.
  for (int32_t k = 0; k < 4; ++k)
    for (int32_t w = 0; w < 2; ++w)
      Schriften[static_cast<size_t>(k * 2 + w)] = {Grundschrift, PixelGanz(breite / 60.0 + k * breite / 600.0) + 1,
                                                   w == 1};
}

void TGrafikModell::SetzeSchrift(TZeichenflaeche& c, int32_t groesse, int32_t gewicht) const {
  // The combined index is clamped, not its parts: size 5 ends at slot 7, the largest bold font,
  // while weight 2 at size 1 lands in slot 4, the next size up.
  const TGrafikSchrift& s = Schriften[static_cast<size_t>(std::clamp(groesse * 2 + gewicht, 0, 7))];
  c.SetzeSchrift(s.Name, -std::max(s.Hoehe, 1), s.Fett);
}

// A visible legend takes its strip from the right end. With limits 20 and 950, an area 1000 wide
// and a share of 0.2, the plot ends at 750 and f = 0.5 gives 385.
int32_t TGrafikModell::PlotX(double f) const {
  const bool legende = Legende && Legende->Gezeigt != 0;
  const double streifen = legende ? (Flaeche.Right - Flaeche.Left) * Legende->Breitenanteil : 0.0;
  return PixelGanz(PlotLinks + (PlotRechts - streifen - PlotLinks) * f);
}

// Pixels count downwards, so f = 0 is the larger value. A visible legend lifts the bottom and
// leaves the top alone: with limits 800 and 200 and a band of 100, f = 0 gives 700, 0.5 gives 450
// and 1 gives 200.
int32_t TGrafikModell::PlotY(double f) const {
  const bool legende = Legende && Legende->Gezeigt != 0;
  const double band = legende ? (Flaeche.Bottom - Flaeche.Top) * Legende->Hoehenanteil : 0.0;
  return PixelGanz(PlotUnten - band + (band + PlotOben - PlotUnten) * f);
}

int32_t TGrafikModell::Linienbreite(int32_t gewicht) const {
  const int32_t breite = Flaeche.Right - Flaeche.Left;
  // Integer division: a weight of 1 on 1950 pixels gives 1950 * 2 / 1300 = 3.
  if (breite >= 1300) return std::max(breite * (gewicht + 1) / 1300, 1);
  return gewicht + 1;
}

void TGrafikModell::BereiteZeichnenVor() {
  int32_t balken = 0;
  // Visible bar curves are numbered from 1 in curve order. The total is known after this loop,
  // hence the second one that hands it to the curves.
  for (auto& k : Kurven)
    if (k->Art.Unsichtbar == 0 && k->Art.Darstellung == 1) k->Art.Balkenposition = ++balken;
  for (auto& k : Kurven) {
    k->Art.Balkenzahl = balken;
    k->BerechneLegendenwert();
  }
  for (auto& a : YAchsen) {
    if (a->Bereich.Automatisch != 0 && a->Verborgen == 0) {
      a->Autoskalieren();
      continue;
    }
    TAchsensatz& b = a->Bereich;
    // If both flags are set, the minimum wins because it is assigned last.
    if (b.SchnittBeiMax != 0) b.Schnittpunkt = b.Maximum;
    if (b.SchnittBeiMin != 0) b.Schnittpunkt = b.Minimum;
    // The range is widened to take in the crossing point: 10 to 50 with a crossing at 0 becomes 0
    // to 50.
    b.Minimum = std::min(b.Minimum, b.Schnittpunkt);
    b.Maximum = std::max(b.Maximum, b.Schnittpunkt);
  }
  // The first anchored axis decides how high the time axis lies. This needs the final range, so it
  // follows the scaling above.
  for (auto& a : YAchsen)
    if (a->Bereich.Anker != 0 && Zeitachse != nullptr) {
      Zeitachse->Hoehe = a->WertZuRel(a->Bereich.Schnittpunkt);
      break;
    }
  const auto raster = std::find_if(YAchsen.begin(), YAchsen.end(), [](const auto& a) { return a->Bereich.Raster != 0; });
  if (raster != YAchsen.end()) {
    // The first axis with a grid keeps it and moves to the end, so it is drawn after the other
    // axes. It is moved out before the erase, which would otherwise destroy it.
    std::unique_ptr<TYAchse> mitRaster = std::move(*raster);
    YAchsen.erase(raster);
    for (auto& a : YAchsen) a->Bereich.Raster = 0;
    YAchsen.push_back(std::move(mitRaster));
  }
}

void TGrafikModell::ZeichneGrafik(TZeichenflaeche& c, const TRechteck& r, bool monochrom) {
  Flaeche = r;
  const int32_t w = r.Right - r.Left, h = r.Bottom - r.Top;
  c.FuelleRechteck(r, Weiss);
  // Before Baue there is no time axis, and no title or legend either, so the white background is
  // all that can be drawn.
  if (Zeitachse == nullptr) return;
  BereiteZeichnenVor();
  // On a width of 1000 the plot runs from 20 to 950 on the screen and from 100 to 900 in an
  // output.
  PlotLinks = r.Left + PixelGanz((Bildschirm ? 0.02 : 0.1) * w);
  PlotRechts = r.Left + PixelGanz((Bildschirm ? 0.95 : 0.9) * w);
  PlotUnten = r.Top + PixelGanz(0.8 * h);
  PlotOben = r.Top + PixelGanz(0.2 * h);
  Zeitachse->SetzeZeichenflaeche(r);
  Titelfeld->SetzeZeichenflaeche(r);
  Legende->SetzeZeichenflaeche(r);
  const auto sichtbar = [](const auto& a) { return a->Verborgen == 0; };
  if (std::any_of(YAchsen.begin(), YAchsen.end(), [&](const auto& a) { return sichtbar(a) && a->Bereich.Rechts != 0; }))
    PlotRechts += PixelGanz(0.02 * w);
  // Without a visible left axis no room is needed for its labels, so the left margin becomes a
  // fixed 5 percent. This also applies when no axis is visible.
  if (std::none_of(YAchsen.begin(), YAchsen.end(), [&](const auto& a) { return sichtbar(a) && a->Bereich.Rechts == 0; }))
    PlotLinks = r.Left + PixelGanz(0.05 * w);

  c.SetzePinsel({Weiss, true});  // texts on a transparent background
  // Set up once, when a canvas is at hand, and ahead of the axes and curves, since PlotX and PlotY
  // subtract the legend's share of the area.
  if (Legende->Gezeigt != 0 && Legende->Eingerichtet == 0) Legende->Einrichten(c, monochrom);
  for (auto& k : Kurven) k->SetzeZeichenflaeche(r);
  for (auto& a : YAchsen) {
    if (!sichtbar(a)) continue;
    a->SetzeZeichenflaeche(r);
    a->ZeichneYAchse(c, monochrom);
  }
  // Bars come first, then the grid, then the other curves, so that bars cover neither the grid nor
  // a line.
  for (auto& k : Kurven)
    if (k->Art.Unsichtbar == 0 && k->Art.Darstellung == 1) k->ZeichneKurve(c, monochrom);
  for (auto& a : YAchsen)
    if (a->Bereich.Raster != 0) a->ZeichneRaster(c);
  for (auto& k : Kurven)
    if (k->Art.Unsichtbar == 0 && k->Art.Darstellung != 1) k->ZeichneKurve(c, monochrom);
  if (Titelfeld->Gezeigt != 0) Titelfeld->Zeichne(c);
  Zeitachse->Zeichne(c);
  Zeitachse->ZeichneSkala(c);
  Legende->ZeichneLegende(c, false, monochrom);
  if (Legende->Gezeigt != 0) Legende->ZeichneLegende(c, true, monochrom);
  ErstesLayout = false;
}

// Plot limits and Flaeche keep the values of the output rectangle until the next ZeichneGrafik;
// fonts and the screen flag are put back here.
void TGrafikModell::ZeichneAusgabe(TZeichenflaeche& c, const TRechteck& r, bool monochrom, int32_t bildschirmbreite) {
  Selektor.HebeAuswahlAuf();
  Selektor.Auswahl = nullptr;
  ErzeugeSchriften(r.Right - r.Left);
  Bildschirm = false;
  ZeichneGrafik(c, r, monochrom);
  Bildschirm = true;
  ErzeugeSchriften(bildschirmbreite);
}

int32_t TGrafikModell::IndexVon(const TKurve& kurve) const {
  for (size_t i = 0; i < Kurven.size(); ++i)
    if (Kurven[i].get() == &kurve) return static_cast<int32_t>(i);
  return -1;
}

bool TGrafikModell::EigeneAchse(TKurve& kurve) {
  const int32_t index = IndexVon(kurve);
  if (index < 0) return false;
  const auto slot = static_cast<size_t>(index);
  TYAchse* alt = kurve.Achse;
  // The slot is cleared before the count below, which has to see just the curves left on the old
  // axis.
  if (alt != nullptr) alt->Kurven[slot] = nullptr;
  auto neu = std::make_unique<TYAchse>(*this);
  neu->Kurven[slot] = &kurve;
  neu->Einheiten = kurve.Einheiten;
  neu->Bereich = kurve.Bereich;
  TYAchse* achse = neu.get();
  YAchsen.insert(YAchsen.begin(), std::move(neu));
  kurve.Achse = achse;
  // A single curve left behind now has the old axis to itself, so it is marked like one with its
  // own axis.
  if (alt != nullptr && std::count_if(alt->Kurven.begin(), alt->Kurven.end(), [](TKurve* k) { return k != nullptr; }) == 1)
    for (TKurve* k : alt->Kurven)
      if (k != nullptr) k->Art.EigeneAchse = 1;
  const bool angenommen = achse->ZeigeDialog();
  // Waits until the old axis is no longer used here, as this destroys it if it has become empty.
  raeumeAchsenAuf();
  return angenommen;
}

void TGrafikModell::GemeinsameAchse(TKurve& kurve) {
  const int32_t index = IndexVon(kurve);
  if (index < 0) return;
  TYAchse* ziel = nullptr;
  // The loop runs on after a match, so the last fitting axis wins. EigeneAchse inserts at the
  // front, which puts its new axes behind older ones in this choice.
  for (auto& a : YAchsen)
    if (a.get() != kurve.Achse && a->Einheiten.Name() == kurve.Einheiten.Name()) ziel = a.get();
  if (ziel == nullptr) return;
  const auto slot = static_cast<size_t>(index);
  kurve.Einheiten.Einheitenindex = ziel->Einheiten.Einheitenindex;
  ziel->Kurven[slot] = &kurve;
  for (TKurve* k : ziel->Kurven)
    if (k != nullptr) k->Art.EigeneAchse = 0;
  if (kurve.Achse != nullptr) kurve.Achse->Kurven[slot] = nullptr;
  kurve.Achse = ziel;
  PruefeAchsen();
}

// ---------------------------------------------------------------------------
// Paging

void TGrafikModell::klemme(TXAchse& a, bool auchAmEnde) const {
  TZeitachsensatz& z = a.Z;
  if (auchAmEnde ? z.Fensteranfang + z.Fensterbreite >= z.Endzeit : z.Fensteranfang + z.Fensterbreite > z.Endzeit)
    z.Fensteranfang = z.Endzeit - z.Fensterbreite;
  // Checked last, so a window wider than the data begins at Erstzeit: range 0 to 1440 and width
  // 10080 give -8640 first, then 0.
  if (z.Fensteranfang < z.Erstzeit) z.Fensteranfang = z.Erstzeit;
}

void TGrafikModell::wechsle(TXAchse& achse) {
  Zeitachse = &achse;
  Fenster().Neuzeichnen();
}

void TGrafikModell::ZeigeTag() {
  if (!Tagesachse || Zeitachse == nullptr) return;
  Tagesachse->Z.Fensteranfang = Zeitachse->Z.Fensteranfang;
  wechsle(*Tagesachse);
}

void TGrafikModell::ZeigeWoche() {
  if (!Wochenachse || Zeitachse == nullptr) return;
  Wochenachse->Z.Fensteranfang = Zeitachse->Z.Fensteranfang;
  klemme(*Wochenachse, false);
  wechsle(*Wochenachse);
}

void TGrafikModell::ZeigeMonat() {
  if (!Monatsachse || Zeitachse == nullptr) return;
  TZeitachsensatz& z = Monatsachse->Z;
  z.Fensteranfang = Zeitachse->Z.Fensteranfang;
  // A window starting on the 1st is fitted to real month lengths; any other start keeps its width.
  if (amMonatsersten(z.Fensteranfang))
    z.Fensterbreite = Monatsbreite(z.Fensteranfang, PixelGanz(z.Fensterbreite / Monatsminuten));
  klemme(*Monatsachse, false);
  wechsle(*Monatsachse);
}

void TGrafikModell::ZeigeJahr() {
  if (!Jahresachse || Zeitachse == nullptr) return;
  Jahresachse->Z.Fensteranfang = Zeitachse->Z.Fensteranfang;
  klemme(*Jahresachse, true);
  wechsle(*Jahresachse);
}

void TGrafikModell::SeiteVor() {
  if (Zeitachse == nullptr) return;
  TZeitachsensatz& z = Zeitachse->Z;
  if (z.Endzeit - z.Fensteranfang > z.Fensterbreite) {
    // Decided before the start moves. The old width then gives the number of months and the new
    // start their lengths, so a window on January goes on to the whole of February.
    const bool monatsweise = Zeitgrafik != 0 && z.Art == 3 && amMonatsersten(z.Fensteranfang);
    z.Fensteranfang += z.Fensterbreite;
    if (monatsweise) z.Fensterbreite = Monatsbreite(z.Fensteranfang, PixelGanz(z.Fensterbreite / Monatsminuten));
    // The last page ends flush with the data instead of running past it.
    if (z.Fensteranfang + z.Fensterbreite >= z.Endzeit) z.Fensteranfang = z.Endzeit - z.Fensterbreite;
    z.Fensteranfang = gerastert(z, z.Fensteranfang);
  }
  Fenster().Neuzeichnen();
}

void TGrafikModell::SeiteZurueck() {
  if (Zeitachse == nullptr) return;
  TZeitachsensatz& z = Zeitachse->Z;
  if (z.Endzeit - z.Erstzeit > z.Fensterbreite) {
    if (Zeitgrafik != 0 && z.Art == 3 && amMonatsersten(z.Fensteranfang)) {
      const int32_t n = std::max(PixelGanz(z.Fensterbreite / Monatsminuten), 1);
      const int32_t monat = MonatVon(z.Fensteranfang);
      // Going back would cross into the previous year, so the window goes to the start of the data
      // and keeps its width.
      if (monat - n < 1) {
        z.Fensteranfang = z.Erstzeit;
      } else {
        int32_t tage = 0;
        // Adds up the months before the current one. From April 1 with n = 2 these are February
        // and March, 28 + 31 = 59 days or 84960 minutes, which leads to February 1.
        for (int32_t m = monat - n; m < monat; ++m) tage += Monatslaengen[static_cast<size_t>(m - 1)];
        z.Fensterbreite = static_cast<double>(tage) * MinutenProTag;
      }
    }
    z.Fensteranfang = gerastert(z, std::max(z.Fensteranfang - z.Fensterbreite, z.Erstzeit));
  }
  Fenster().Neuzeichnen();
}

void TGrafikModell::SeiteAnfang() {
  if (Zeitachse == nullptr) return;
  // Goes to midnight of the first day, which can lie before Erstzeit if the data start later that
  // day.
  Zeitachse->Z.Fensteranfang = Mitternacht(Zeitachse->Z.Erstzeit);
  Fenster().Neuzeichnen();
}

void TGrafikModell::SeiteEnde() {
  if (Zeitachse == nullptr) return;
  TZeitachsensatz& z = Zeitachse->Z;
  if (z.Endzeit - z.Fensteranfang > z.Fensterbreite) {
    if (Zeitgrafik != 0 && z.Art == 3 && amMonatsersten(z.Fensteranfang)) {
      const int32_t n = std::max(PixelGanz(z.Fensterbreite / Monatsminuten), 1);
      // Endzeit lies one step past the last value, so a step is taken off to get the month of that
      // value. Hourly data ending at 525600 give 525540, still in December.
      const double laenge =
          Monatslaengen[static_cast<size_t>(MonatVon(z.Endzeit - z.Datenschritt) - 1)] * static_cast<double>(MinutenProTag);
      // All n months are counted with the length of the last one. For n = 1 in December that is
      // 525600 - 44640 = 480960, December 1.
      z.Fensteranfang = z.Endzeit - n * laenge;
      z.Fensterbreite = z.Endzeit - z.Fensteranfang;
    }
    z.Fensteranfang = gerastert(z, z.Endzeit - z.Fensterbreite);
  }
  Fenster().Neuzeichnen();
}
