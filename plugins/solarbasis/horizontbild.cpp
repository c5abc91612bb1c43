#include "plugins/solarbasis/horizontbild.h"

#include <cmath>
#include <string>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

// The days whose sun paths are drawn, and their labels.
struct TSonnentag {
  int Tag;
  const char* Beschriftung;
};
constexpr TSonnentag Sonnentage[] = {
    {81, N_("Tages- und Nachtgleiche")},
    {355, N_("Tiefster Sonnenstand")},
    {172, N_("Sonnengang beim hoEchsten Sonnenstand")},
};
constexpr int Beschriftungshoehe = 10;  // font of the sun paths' labels [pixels]

int ganz(double v) { return static_cast<int>(std::lround(v)); }

// Chart pixels moved onto the surface.
struct TVerschiebung {
  TPunkt Ursprung;
  TPunkt operator()(int x, int y) const { return {Ursprung.X + x, Ursprung.Y + y}; }
};

void linie(TZeichenflaeche& f, TPunkt a, TPunkt b) { f.Linie(a.X, a.Y, b.X, b.Y); }

void zeichneHorizont(TZeichenflaeche& f, const TVerschiebung& v, const THorizontdiagramm& d,
                     const TVerschattungsparameter& p) {
  const auto r = [&](int azimut) { return std::nearbyint(p.Horizont[azimut + 180]); };
  f.SetzePinsel({FarbeGrau, false, TPinselArt::Voll});
  for (int a = -180; a < 180; ++a) {
    f.SetzeStift({FarbeGrau, 1});
    f.Polygon({v(d.x(a), d.Hoehe), v(d.x(a), d.y(r(a))), v(d.x(a + 1), d.y(r(a + 1))), v(d.x(a + 1), d.Hoehe)});
    if (r(a + 1) <= 0) continue;
    f.SetzeStift({FarbeSchwarz, 2});
    linie(f, v(d.x(a), d.y(r(a))), v(d.x(a + 1), d.y(r(a + 1))));
  }
}

void zeichneHindernisse(TZeichenflaeche& f, const TVerschiebung& v, const THorizontdiagramm& d,
                        const TVerschattungsparameter& p, THindernisflaechen& flaechen) {
  const int breite = f.Stift().Breite;
  for (int platz = 1; platz <= MaxHindernisse; ++platz) {
    const TVerschattungsobjekt& o = p.Objekte[platz - 1];
    if (o.Art == 0) continue;
    const bool haus = o.Art == HindernisHaus;
    const TFarbe farbe = haus ? FarbeRot : FarbeGruen;
    f.SetzeStift({farbe, 3});
    f.SetzePinsel({farbe, false, haus ? TPinselArt::VorwaertsDiagonal : TPinselArt::RueckwaertsDiagonal});
    const int von = d.x(o.AzimutVon), bis = d.x(o.AzimutBis), oben = d.y(o.Hoehenwinkel), unten = d.y(0);
    f.Polygon({v(von, unten), v(von, oben), v(bis, oben), v(bis, unten)});
    flaechen[platz - 1] = {von, oben, bis, unten};
  }
  f.SetzeStift({FarbeSchwarz, breite});
  f.SetzePinsel({FarbeWeiss, false, TPinselArt::Voll});
}

void zeichneSonnenbahn(TZeichenflaeche& f, const TVerschiebung& v, const THorizontdiagramm& d, double breitengrad,
                       int flaechenbreite, const TSonnentag& tag) {
  const TSonnenbahn bahn = Sonnenbahn(breitengrad, tag.Tag);
  if (bahn.Art == TSonnenbahn::TArt::Keine) return;
  const int mittag = d.y(bahn.Mittagshoehe);
  if (bahn.Art == TSonnenbahn::TArt::Waagerecht) {
    linie(f, v(d.x(-180), mittag), v(d.x(180), mittag));
    return;
  }
  f.SetzeSchrift("", -Beschriftungshoehe, false);
  const std::string text = Uebersetze(tag.Beschriftung);
  int x = d.x(5);
  if (2 * f.TextBreite(text) >= flaechenbreite) x -= 60;
  const TPunkt beschriftung = v(x, mittag - 15);
  f.Text(beschriftung.X, beschriftung.Y, text);
  f.SetzeSchrift("", 0, false);

  TPunkt nachmittag = v(d.x(0), mittag), vormittag = nachmittag;
  for (const TSonnenpunkt& s : bahn.Nachmittag) {
    const TPunkt n = v(d.x(s.Azimut), d.y(s.Hoehe)), m = v(d.x(-s.Azimut), d.y(s.Hoehe));
    linie(f, nachmittag, n);
    linie(f, vormittag, m);
    nachmittag = n;
    vormittag = m;
  }
}

void zeichneRaster(TZeichenflaeche& f, const TRechteck& c, bool nordhalbkugel) {
  const int w = c.Right - c.Left, h = c.Bottom - c.Top;
  const auto senkrecht = [&](int k) { return c.Left + ganz(w * k / 4.0); };
  const auto waagerecht = [&](int k) { return c.Top + ganz(h * k / 2.0); };
  f.SetzeStift({FarbeSchwarz, 1, TStiftArt::Gestrichelt});
  for (int k : {0, 1, 3, 4}) f.Linie(senkrecht(k), c.Top, senkrecht(k), c.Bottom);
  for (int k : {0, 1}) f.Linie(c.Left, waagerecht(k), c.Right, waagerecht(k));
  f.SetzeStift({FarbeSchwarz, 1});
  f.Linie(senkrecht(2), c.Top, senkrecht(2), c.Bottom);
  const char* hoehen[] = {"90", "45", "0"};
  for (int k = 0; k < 3; ++k) f.Text(senkrecht(2) - 15, waagerecht(k) - 8, std::string(hoehen[k]) + "°");
  f.Linie(c.Left, c.Bottom, c.Right, c.Bottom);
  const auto richtungen = Himmelsrichtungen(nordhalbkugel);
  for (int k = 0; k < 5; ++k) {
    const std::string text = Uebersetze(richtungen[static_cast<size_t>(k)]);
    f.Text(senkrecht(k) - 4 * static_cast<int>(text.size()), c.Bottom + 5, text);
  }
}

}  // namespace

void ZeichneHorizontbild(TZeichenflaeche& flaeche, const TRechteck& box, int flaechenbreite,
                         const TVerschattungsparameter& parameter, bool nordhalbkugel,
                         THindernisflaechen& hindernisflaechen) {
  const THorizontdiagramm d{box.Right - box.Left, box.Bottom - box.Top};
  const TVerschiebung v{{box.Left, box.Top}};
  flaeche.SetzeSchrift("", 0, false);
  flaeche.SetzeSchriftfarbe(FarbeSchwarz);
  flaeche.FuelleRechteck({box.Left, box.Top, box.Right - 1, box.Bottom - 1}, FarbeWeiss);
  zeichneHorizont(flaeche, v, d, parameter);
  zeichneHindernisse(flaeche, v, d, parameter, hindernisflaechen);
  for (const TSonnentag& tag : Sonnentage)
    zeichneSonnenbahn(flaeche, v, d, parameter.Breitengrad, flaechenbreite, tag);
  zeichneRaster(flaeche, box, nordhalbkugel);
}

void ZeichneGummiband(TZeichenflaeche& flaeche, const TRechteck& box, TPunkt von, TPunkt bis) {
  flaeche.SetzeStift({FarbeSchwarz, 1, TStiftArt::Gestrichelt});
  flaeche.Linie(box.Left + von.X, box.Top + von.Y, box.Left + bis.X, box.Top + bis.Y);
}
