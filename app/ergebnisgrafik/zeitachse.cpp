#include "app/ergebnisgrafik/zeitachse.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ergebnisgrafik/ergebniszeilen.h"
#include "app/ergebnisgrafik/grafikmodell.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr TFarbe Rot = RGBFarbe(0xFF, 0, 0);
constexpr int32_t MinutenProMonat = 43200;

// Positions of a scale: start, start + schritt, ... while below (or at) the
// end; none for a step that is not positive, at most MaxTeilstriche.
template <typename F>
void jedePosition(double anfang, double ende, double schritt, bool endeEinschliessen, F f) {
  if (!(schritt > 0.0) || !std::isfinite(schritt) || !std::isfinite(anfang) || !std::isfinite(ende)) return;
  for (size_t k = 0; k < MaxTeilstriche; ++k) {
    const double v = anfang + static_cast<double>(k) * schritt;
    if (endeEinschliessen ? v > ende : v >= ende) break;
    f(v, static_cast<int32_t>(k));
  }
}

TZeitachsenDialoge*& zeitachsenDialoge() {
  static TZeitachsenDialoge* dialoge = nullptr;
  return dialoge;
}

TSimZeit uhrBei(double t) {
  TSimZeit uhr{};
  SetzeMinute(static_cast<int32_t>(std::clamp(std::trunc(t), -2e9, 2e9)), uhr);
  return uhr;
}

}  // namespace

TZeitachsenDialoge* SetzeZeitachsenDialoge(TZeitachsenDialoge* dialoge) {
  return std::exchange(zeitachsenDialoge(), dialoge);
}

TJahresAchse* Kalenderachse(TGrafikModell& modell, uint8_t art) {
  switch (art) {
    case 1: return modell.Tagesachse.get();
    case 2: return modell.Wochenachse.get();
    case 3: return modell.Monatsachse.get();
    case 4: return modell.Jahresachse.get();
    default: return nullptr;
  }
}

void ZeigeAnsicht(TGrafikModell& modell, uint8_t art) {
  switch (art) {
    case 1: modell.ZeigeTag(); break;
    case 2: modell.ZeigeWoche(); break;
    case 3: modell.ZeigeMonat(); break;
    case 4: modell.ZeigeJahr(); break;
    default: break;
  }
}

std::string Grafikdatum(double t, int32_t jahr) {
  constexpr int64_t Jahresminuten = 525600;
  const auto minute = static_cast<int64_t>(std::floor(std::clamp(t, -1e15, 1e15)));
  const int64_t jahre = (minute >= 0 ? minute : minute - Jahresminuten + 1) / Jahresminuten;
  TSimZeit uhr{};
  SetzeMinute(static_cast<int32_t>(minute - jahre * Jahresminuten), uhr);
  const int64_t basis = jahr > 0 ? jahr : DatumZuZeit(ZeitZuDatum(uhr)).Jahr;
  const TZahlenformat& format = Zahlenformat();
  return DatumZeitText(
      format.KurzesDatumsformat,
      KalenderZuDatum(static_cast<int32_t>(std::clamp<int64_t>(basis + jahre, 1, 9999)), uhr.Monat, uhr.Tag), format);
}

double Mitternacht(double t) { return t - static_cast<double>(static_cast<int64_t>(std::trunc(t)) % MinutenProTag); }

int32_t MonatVon(double t) { return std::clamp<int32_t>(uhrBei(t).Monat, 1, 12); }

double Monatsbreite(double t, int32_t n) {
  const int32_t erster = MonatVon(t);
  const int32_t letzter = std::min(erster + std::max(n, 1) - 1, 12);  // never past the year's end
  int32_t tage = 0;
  for (int32_t m = erster; m <= letzter; ++m) tage += Monatslaengen[static_cast<size_t>(m - 1)];
  return static_cast<double>(tage) * MinutenProTag;
}

// ---------------------------------------------------------------------------

TXAchse::TXAchse(TGrafikModell& modell, const TZeitachsensatz& satz) : TMetaObj(modell), Z(satz) {
  Wertbezeichnung = TGrafikModell::Lbtext(19);
  Gewicht = 0;
  Gewichte = 2;
  Schriftgroesse = 0;
  Groessen = 3;
  VorlaeufigesTrefferrechteck();
}

void TXAchse::ZeigeDialog() {
  TZeitachsensatz z = Z;
  TZeitachsenDialoge* dialoge = zeitachsenDialoge();
  const bool angenommen = dialoge != nullptr && dialoge->ZeigeXAchseDlg(Modell, z);
  Ausgewaehlt = 0;
  if (!angenommen) return;
  Z = z;
  Modell.Fenster().Neuzeichnen();
}

void TXAchse::ZeigeMenue(TPunkt p) { Modell.Fenster().ZeigePopup(TGrafikFenster::TPopup::XAchse, p); }

std::array<bool, 5> TXAchse::ZeigeMenuezustand() const {
  return {Gewicht != 1, Gewicht == 1, Z.Raster == 0, Z.Raster == 1, Z.Raster == 2};
}

void TXAchse::Zeichne(TZeichenflaeche& c) {
  const int32_t y0 = Modell.PlotY(Hoehe);
  const TStift alt = c.Stift();
  c.SetzeStift({Farbe, Modell.Linienbreite(Gewicht), TStiftArt::Durchgezogen});
  c.Linie(Modell.PlotX(0), y0, Modell.PlotX(1), y0);
  c.SetzeStift(alt);
  if (Ausgewaehlt != 0)
    for (int i = 0; i <= 3; ++i) Quadrat(c, Modell.PlotX(i / 3.0), y0, 0x000000);
}

TXAchse::TSkala TXAchse::beginneSkala(TZeichenflaeche& c) {
  Modell.SetzeSchrift(c, Schriftgroesse, Gewicht);
  c.SetzeSchriftfarbe(Farbe);
  c.SetzePinsel({Hintergrund, true});
  TSkala s;
  s.Y0 = Modell.PlotY(Hoehe);
  s.Strich = Modell.PlotY(0) - Modell.PlotY(0.05);
  s.Texthoehe = c.TextHoehe("0");
  s.Luecke = c.TextBreite(" ");
  s.LetztesEnde = ZeitZuPixelX(Z.Fensteranfang) - s.Luecke;  // the first label may start right at the window start
  return s;
}

void TXAchse::strich(TZeichenflaeche& c, const TSkala& s, double t, int32_t laenge) const {
  const int32_t x = ZeitZuPixelX(t);
  const TStift alt = c.Stift();
  c.SetzeStift({Farbe, Modell.Linienbreite(Gewicht), TStiftArt::Durchgezogen});
  c.Linie(x, s.Y0, x, s.Y0 + laenge);
  c.SetzeStift(alt);
  rasterlinie(c, t);
}

void TXAchse::rasterlinie(TZeichenflaeche& c, double t) const {
  if (Z.Raster == 0 || t == Z.Fensteranfang) return;
  const int32_t x = ZeitZuPixelX(t);
  Rasterlinie(c, x, Modell.PlotY(0), x, Modell.PlotY(1), Z.Raster);
}

void TXAchse::beschrifte(TZeichenflaeche& c, TSkala& s, double t, const std::string& text, double platz) const {
  const int32_t breite = c.TextBreite(text);
  const int32_t x = ZeitZuPixelX(t);
  const int32_t xPlatz = platz > -1e299 ? ZeitZuPixelX(platz) : x;
  if (xPlatz - breite / 2 <= s.LetztesEnde + s.Luecke) return;
  c.Text(x - breite / 2, s.Y0 + s.Strich, text);
  s.LetztesEnde = std::max(x, xPlatz) - breite / 2 + breite;
}

void TXAchse::textUnterPlot(TZeichenflaeche& c, const TSkala& s, const std::string& text) const {
  const int32_t x = ZeitZuPixelX(Z.Fensteranfang + Z.Fensterbreite / 2);
  c.Text(x - c.TextBreite(text) / 2, Modell.PlotY(0) + s.Texthoehe + s.Strich, text);
}

void TXAchse::setzeTrefferrechteck(const TSkala& s, int32_t verschiebung) {
  Trefferrechteck = {Modell.PlotX(0) - verschiebung, s.Y0, Modell.PlotX(1) + verschiebung, s.Y0 + s.Texthoehe};
}

void TXAchse::ZeichneSkala(TZeichenflaeche& c) {
  TSkala s = beginneSkala(c);
  const double ende = Z.Fensteranfang + Z.Fensterbreite;
  const auto e = static_cast<size_t>(std::clamp(Z.Zeiteinheit, 0, static_cast<int32_t>(MaxEinheiten) - 1));
  const double einheit = Z.Faktoren[e] > 0 ? Z.Faktoren[e] : 1.0;
  int32_t neben = 0;
  if (Z.Nebenintervall > 0)
    neben = std::clamp(PixelGanz(Z.Hauptintervall / Z.Nebenintervall) - 1, 0, static_cast<int32_t>(MaxTeilstriche));
  jedePosition(Z.Fensteranfang, ende, Z.Hauptintervall, true, [&](double v, int32_t) {
    strich(c, s, v, s.Strich);
    beschrifte(c, s, v, FormatiereAchsenwert(v / einheit, Z.Hauptintervall / einheit));
    for (int32_t i = 1; i <= neben && v + i * Z.Nebenintervall <= ende; ++i)
      strich(c, s, v + i * Z.Nebenintervall, s.Strich / 2);
  });
  textUnterPlot(c, s, Uebersetze(Z.Namen[e]));
  setzeTrefferrechteck(s);
}

void TXAchse::FuelleTabelle(std::vector<TTabellenspalte>& spalten) const {
  const auto e = static_cast<size_t>(std::clamp(Z.Zeiteinheit, 0, static_cast<int32_t>(MaxEinheiten) - 1));
  const double einheit = Z.Faktoren[e] > 0 ? Z.Faktoren[e] : 1.0;
  TTabellenspalte spalte = {"", Wertbezeichnung, TGrafikModell::Lbtext(20) + " [" + Uebersetze(Z.Namen[e]) + "]"};
  jedePosition(Z.Fensteranfang + Z.Zeichenschritt, Z.Fensteranfang + Z.Fensterbreite, Z.Zeichenschritt, true,
               [&](double v, int32_t) { spalte.push_back(FormatiereAchsenwert(v / einheit, Z.Hauptintervall / einheit)); });
  spalten.push_back(std::move(spalte));
}

// ---------------------------------------------------------------------------

namespace {

// The defaults of a calendar view, W and D at least one data step.
void kalendervorgaben(TXAchse& a, int32_t text, double breite, double zeichenschritt, uint8_t art, double haupt,
                      double neben, int32_t einheit) {
  a.Wertbezeichnung = TGrafikModell::Lbtext(text);
  a.Z.Fensterbreite = std::max(breite, a.Z.Datenschritt);
  a.Z.Zeichenschritt = std::max(zeichenschritt, a.Z.Datenschritt);
  a.Z.Art = art;
  a.Z.Hauptintervall = haupt;
  a.Z.Nebenintervall = neben;
  a.Z.Zeiteinheit = einheit;
}

}  // namespace

TJahresAchse::TJahresAchse(TGrafikModell& modell, const TZeitachsensatz& satz) : TXAchse(modell, satz) {
  kalendervorgaben(*this, 33, 525600, 43200, 4, 43200, 10080, 4);
  SetzeZeit(1, 1, 0, 0, static_cast<int32_t>(Z.Zeichenschritt), Uhr);
  SetzeMinute(0, Uhr);
}

TMonatsAchse::TMonatsAchse(TGrafikModell& modell, const TZeitachsensatz& satz) : TJahresAchse(modell, satz) {
  kalendervorgaben(*this, 17, 43200, 1440, 3, 10080, 1440, 2);
  Uhr.Schritt = static_cast<int32_t>(Z.Zeichenschritt);
}

TWochenAchse::TWochenAchse(TGrafikModell& modell, const TZeitachsensatz& satz) : TJahresAchse(modell, satz) {
  kalendervorgaben(*this, 15, 10080, 60, 2, 1440, 1440, 1);
  Uhr.Schritt = static_cast<int32_t>(Z.Zeichenschritt);
}

TTagesAchse::TTagesAchse(TGrafikModell& modell, const TZeitachsensatz& satz) : TJahresAchse(modell, satz) {
  kalendervorgaben(*this, 18, 1440, satz.Datenschritt, 1, 60, 60, satz.Datenschritt >= 60 ? 1 : 0);
  Uhr.Schritt = static_cast<int32_t>(Z.Zeichenschritt);
}

std::string TJahresAchse::datum(double t) const { return Grafikdatum(t, Z.Jahr); }

std::string Zeitraumtext(const TZeitachsensatz& z) {
  const std::string erster = Grafikdatum(z.Fensteranfang, z.Jahr);
  const std::string letzter = Grafikdatum(z.Fensteranfang + z.Fensterbreite - z.Datenschritt, z.Jahr);
  if (z.Art == 1 && erster == letzter) return TGrafikModell::Lbtext(9) + " " + erster;
  return TGrafikModell::Lbtext(10) + " " + erster + " - " + letzter;
}

bool TJahresAchse::EineEinheit() const {
  const double einheit = Z.Art == 1 ? 1440 : Z.Art == 2 ? 10080 : 525600;
  return Z.Fensterbreite / einheit == 1.0;
}

bool TMonatsAchse::EineEinheit() const {
  return PixelGanz(Z.Fensterbreite / MinutenProMonat) == 1 && uhrBei(Z.Fensteranfang).Tag == 1;
}

void TJahresAchse::ZeigeDialog() {
  TZeitachsensatz z = Z;
  TZeitachsenDialoge* dialoge = zeitachsenDialoge();
  const bool angenommen = dialoge != nullptr && dialoge->ZeigeZeitAchseDlg(Modell, z);
  Ausgewaehlt = 0;
  TJahresAchse* ziel = Kalenderachse(Modell, z.Art);
  if (!angenommen || ziel == nullptr) return;
  if (Modell.Zeitachse != nullptr) Modell.Zeitachse->Z.Fensteranfang = z.Fensteranfang;
  ziel->Z.Fensteranfang = z.Fensteranfang;
  ziel->Z.Fensterbreite = z.Fensterbreite;
  ziel->Z.Zeichenschritt = z.Zeichenschritt;
  ziel->Z.Zeiteinheit = z.Zeiteinheit;
  ZeigeAnsicht(Modell, z.Art);
}

void TJahresAchse::ZeichneSkala(TZeichenflaeche& c) {
  TSkala s = beginneSkala(c);
  double v = Z.Fensteranfang;
  const double ende = Z.Fensteranfang + Z.Fensterbreite;
  for (int32_t i = 0; i < 1000 && v < ende; ++i) {
    const int32_t monat = MonatVon(v);
    const double laenge = Monatslaengen[static_cast<size_t>(monat - 1)] * static_cast<double>(MinutenProTag);
    strich(c, s, v, s.Strich);
    beschrifte(c, s, v + laenge / 2, TGrafikModell::Monatsname(monat - 1));
    v += laenge;
  }
  if (Modell.Anzeigen != 0) textUnterPlot(c, s, Zeitraumtext(Z));
  setzeTrefferrechteck(s, s.Strich / 2);
}

void TMonatsAchse::ZeichneSkala(TZeichenflaeche& c) {
  if (uhrBei(Z.Fensteranfang).Tag == 1)
    Z.Fensterbreite = Monatsbreite(Z.Fensteranfang, PixelGanz(Z.Fensterbreite / MinutenProMonat));
  TSkala s = beginneSkala(c);
  const double ende = Z.Fensteranfang + Z.Fensterbreite;
  int32_t neben = 0;
  if (Z.Nebenintervall > 0)
    neben = std::clamp(PixelGanz(Z.Hauptintervall / Z.Nebenintervall) - 1, 0, static_cast<int32_t>(MaxTeilstriche));
  jedePosition(Z.Fensteranfang, ende, Z.Hauptintervall, true, [&](double v, int32_t) {
    strich(c, s, v, s.Strich);
    // Every tick falls on the same weekday: its date tells them apart.
    const int32_t tag = (static_cast<int32_t>(std::trunc(v)) / MinutenProTag + 4) % 7;
    beschrifte(c, s, v + Z.Nebenintervall / 2, TGrafikModell::Wochentag(tag) + " " + DatumText(uhrBei(v)),
               v + Z.Hauptintervall / 2);
    for (int32_t i = 1; i <= neben && v + i * Z.Nebenintervall <= ende; ++i)
      strich(c, s, v + i * Z.Nebenintervall, s.Strich / 2);
  });
  textUnterPlot(c, s, Zeitraumtext(Z));
  setzeTrefferrechteck(s);
}

void TWochenAchse::ZeichneSkala(TZeichenflaeche& c) {
  TSkala s = beginneSkala(c);
  // A window longer than a week (a zoom) repeats the weekdays: each day then
  // carries its date too.
  const bool mitDatum = Z.Fensterbreite > 7 * MinutenProTag;
  jedePosition(Z.Fensteranfang, Z.Fensterbreite + Z.Fensteranfang, Z.Hauptintervall, false, [&](double v, int32_t) {
    strich(c, s, v, s.Strich);
    const int32_t wochentag = ((static_cast<int32_t>(std::trunc(v)) / MinutenProTag) % 7 + 4) % 7;
    const TSimZeit uhr = uhrBei(v);
    const bool feiertag = Tagesart(uhr, Modell.Feiertage) != wochentag;
    c.SetzeSchriftfarbe(feiertag ? Rot : Farbe);
    const std::string name = TGrafikModell::Wochentag(wochentag);
    beschrifte(c, s, v + Z.Hauptintervall / 2, mitDatum ? name + " " + DatumText(uhr) : name);
  });
  c.SetzeSchriftfarbe(Farbe);
  textUnterPlot(c, s, Zeitraumtext(Z));
  setzeTrefferrechteck(s);
}

void TTagesAchse::ZeichneSkala(TZeichenflaeche& c) {
  TSkala s = beginneSkala(c);
  // Ticks at the whole hours after the window start, labelled by the hour of
  // the day (a zoomed window need not start at midnight).
  const double erste = std::ceil(Z.Fensteranfang / 60) * 60;
  jedePosition(erste, Z.Fensteranfang + Z.Fensterbreite, 60, true, [&](double v, int32_t) {
    if (v == Z.Fensteranfang) return;
    strich(c, s, v, s.Strich);
    const double tagesminute = v - std::floor(v / MinutenProTag) * MinutenProTag;
    beschrifte(c, s, v, std::to_string(static_cast<int32_t>(tagesminute / 60)));
  });
  textUnterPlot(c, s, Zeitraumtext(Z));
  setzeTrefferrechteck(s);
}

void TJahresAchse::FuelleTabelle(std::vector<TTabellenspalte>& spalten) const {
  const bool minuten = Z.Zeiteinheit <= 1;
  TTabellenspalte links = {"", "", minuten ? TGrafikModell::Lbtext(9) : TGrafikModell::Lbtext(7)};
  TTabellenspalte rechts = {"", EineEinheit() ? Wertbezeichnung : TGrafikModell::Lbtext(16),
                            minuten ? TGrafikModell::Lbtext(6) : TGrafikModell::Lbtext(8)};
  const double ende = Z.Fensteranfang + Z.Fensterbreite;
  double v = Z.Fensteranfang;
  for (size_t k = 0; k < 8760 && v <= ende && Z.Zeichenschritt > 0; ++k) {
    SetzeMinute(static_cast<int32_t>(std::trunc(v)), Uhr);
    if (minuten) {
      links.push_back(datum(v));
      std::string zeit = UhrzeitText(Uhr);
      std::replace(zeit.begin(), zeit.end(), ' ', '0');
      rechts.push_back(zeit);
      v += std::nearbyint(Z.Zeichenschritt);
    } else {
      const double schritt = Z.Zeiteinheit == 4
                                 ? Monatslaengen[static_cast<size_t>(Uhr.Monat - 1)] * static_cast<double>(MinutenProTag)
                                 : Z.Zeichenschritt;
      links.push_back(datum(v));
      v += schritt;
      rechts.push_back(datum(v));
    }
  }
  spalten.push_back(std::move(links));
  spalten.push_back(std::move(rechts));
}
