/*
 * Lays out an energy flow diagram as bands whose thickness is proportional to their energy, and
 * draws it with labels. LadeFlussliste sorts the entries into three groups, one per column of the
 * picture; BerechneDiagramm sums the supplies into the scale and has BildeBaender create the
 * bands, which Zeichne then paints. BerechneDiagrammIn wraps this in a search for the largest
 * layout that fits a picture. A list must be loaded before the layout is computed, and the layout
 * computed before drawing; a new list does not change bands already built.
 */
#include "app/bilanz/senkey.h"

#include <algorithm>
#include <cmath>

#include "app/bilanz/senkeybeschriftung.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr TFarbe Gelb = RGBFarbe(255, 255, 0);
constexpr TFarbe Rot = RGBFarbe(255, 0, 0);
constexpr TFarbe Gruen = RGBFarbe(0, 128, 0);
constexpr TFarbe Blau = RGBFarbe(0, 0, 255);

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int32_t R(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// The six points of a straight band.
std::vector<TPunkt> sechseck(const TsenkeyRec& r, int32_t kopf, int32_t kerbe) {
  const int32_t x1 = r.left, y1 = r.top, x2 = r.right, h = r.bottom - r.top;
  // A flow rounded to no thickness yields no outline, which Zeichne and Umfang then pass over.
  if (h == 0) return {};
  // The lower edge uses twice the halved height so that tip and notch sit exactly in the middle: a
  // height of 7 gives a centre at 3 and an edge at 6.
  return {{x1, y1}, {x2, y1}, {x2 + kopf, y1 + h / 2}, {x2, y1 + 2 * (h / 2)}, {x1, y1 + 2 * (h / 2)}, {x1 + kerbe, y1 + h / 2}};
}

// The energy of a flow-list value [Wh] in whole kWh.
std::string kWh(double wh) { return ZahlMitTausendern(0, 0, wh / 1000.0) + " kWh"; }

}  // namespace

void Tstdsenkeyobj::Zeichne(TZeichenflaeche& flaeche) const {
  const std::vector<TPunkt> punkte = Umriss();
  if (punkte.empty()) return;
  flaeche.SetzeStift(TStift{0, 1});
  flaeche.SetzePinsel(TPinsel{Daten.farbe, false});
  flaeche.Polygon(punkte);
}

std::vector<TPunkt> TSOleft::Umriss() const {
  // With Kerbe set, the notch is a quarter of the band's length instead of the stored value;
  // BildeBaender sets it for the first column.
  return sechseck(Daten, Daten.head, Kerbe != 0 ? (Daten.right - Daten.left) / 4 : Daten.notch);
}

std::vector<TPunkt> TSOright::Umriss() const {
  return sechseck(Daten, (Daten.right - Daten.left) / 4, Daten.notch);
}

// A band that comes from above and turns to the right. Points 0 to 19 follow one curve, 20 is the
// lower right corner, 21 to 39 lead back along the other curve, and 40 is the notch in the upper
// end. Its shaft is as wide as the band is thick, so it starts depth pixels above top and spans
// left to left + h.
std::vector<TPunkt> TSOoutDown::Umriss() const {
  const TsenkeyRec& r = Daten;
  const int32_t x1 = r.left, y1 = r.top, x2 = r.right, y2 = r.bottom, h = y2 - y1, d = r.depth;
  if (h == 0 || x1 == x2) return {};
  std::vector<TPunkt> p(41);
  TCurveB2N kurve;
  kurve.SetzeKontrollpunkte({x1, y1 - d}, {x1, y2}, {x2, y2});
  kurve.BerechnePunkte(p, 0, 19);
  p[20] = {x2, y2};
  kurve.SetzeKontrollpunkte({x2, y1}, {x1 + h, y1}, {x1 + h, y1 - d});
  kurve.BerechnePunkte(p, 21, 39);
  p[40] = {x1 + h - h / 2, y1 - d + h / 4};
  return p;
}

// A band that enters from the left and turns down, ending in an arrow tip. Points 2 to 18 and 22
// to 38 are the two curves, 19 to 21 the tip and 40 the notch on the left. The tip lies depth + h
// / 2 below bottom: a thickness of 20 and a depth of 30 reach 50 pixels further down.
std::vector<TPunkt> TSOInDown::Umriss() const {
  const TsenkeyRec& r = Daten;
  const int32_t x1 = r.left, y1 = r.top, x2 = r.right, y2 = r.bottom, h = y2 - y1, d = r.depth;
  if (x1 == x2 || h == 0) return {};
  std::vector<TPunkt> p(41);
  TCurveB2N kurve;
  p[0] = p[1] = {x1, y1};
  kurve.SetzeKontrollpunkte({x1 + d, y1}, {x2, y1}, {x2, y2 + d});
  kurve.BerechnePunkte(p, 2, 18);
  p[19] = {x2, y2 + d};
  p[20] = {x2 - h / 2, y2 + d + h / 2};
  p[21] = {x2 - 2 * (h / 2), y2 + d};
  kurve.SetzeKontrollpunkte(p[21], {x2 - 2 * (h / 2), y2}, {x1 + d, y2});
  kurve.BerechnePunkte(p, 22, 38);
  p[39] = {x1, y2};
  p[40] = {x1 + r.notch, y1 + h / 2};
  return p;
}

// Right and Bottom lie one past the last point, so a single point (3, 4) gives 3, 4, 4, 5; no
// points give no rectangle.
std::optional<TRechteck> Huelle(const std::vector<TPunkt>& punkte) {
  std::optional<TRechteck> h;
  for (const TPunkt& p : punkte)
    h = !h ? TRechteck{p.X, p.Y, p.X + 1, p.Y + 1}
           : TRechteck{std::min(h->Left, p.X), std::min(h->Top, p.Y), std::max(h->Right, p.X + 1),
                       std::max(h->Bottom, p.Y + 1)};
  return h;
}

// Even-odd rule: a ray from the point flips the state at each edge it crosses. An edge counts if
// exactly one end has Y > y, so a shared corner is not counted twice and level edges, which would
// divide by 0, drop out.
bool ImPolygon(double x, double y, const std::vector<TPunkt>& p) {
  bool innen = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].Y > y) != (p[j].Y > y) && x < p[j].X + (y - p[j].Y) * (p[i].X - p[j].X) / double(p[i].Y - p[j].Y))
      innen = !innen;
  return innen;
}

TSenkeyRahmen SenkeyRahmen(int32_t breite, int32_t hoehe) {
  // The bands run to 1.6 times the width given here: in a picture 1000 wide they start at 100 and
  // the third column's shafts end at 100 + 1.6 * 500 = 900, leaving room for tips.
  return {{R(0.1 * breite), R(0.2 * hoehe)}, {R(0.5 * breite), R(0.5 * hoehe)}};
}

// Note the order: a weights V and b weights P. P (10, 0), V (0, 20), a 0.5 and b 1 give (10, 10).
TPunkt PunktLinearkombination(TPunkt P, TPunkt V, double a, double b) {
  return {R(b * P.X + a * V.X), R(b * P.Y + a * V.Y)};
}

void TCurveB2N::SetzeKontrollpunkte(TPunkt p0, TPunkt p1, TPunkt p2) {
  m_punkte = {{{double(p0.X), double(p0.Y)}, {double(p1.X), double(p1.Y)}, {double(p2.X), double(p2.Y)}}};
}

void TCurveB2N::BerechnePunkte(std::vector<TPunkt>& punkte, int first, int last) const {
  // Returns without writing for last up to 3 or an empty span, which would divide by 0 below. The
  // callers here end at 18, 19, 38 or 39.
  if (last <= 3 || last == first) return;
  for (int i = first; i <= last; ++i) {
    // t runs from 0 at first to 1 at last, both included; the powers of t times the basis matrix
    // give the weights of the three control points.
    const double t = static_cast<double>(i - first) / (last - first);
    const TvecR v{t * t, t, 1.0};
    TvecR gewicht{};
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j) gewicht[k] += v[j] * Basis[j][k];
    double x = 0, y = 0;
    for (int k = 0; k < 3; ++k) {
      x += gewicht[k] * m_punkte[k][0];
      y += gewicht[k] * m_punkte[k][1];
    }
    punkte.at(static_cast<size_t>(i)) = {R(x), R(y)};
  }
}

void Tsenkey::LadeFlussliste(const Flussliste& liste) {
  // Creates the groups even for an empty list, which lets BerechneDiagramm tell an empty list from
  // one that was not loaded.
  for (auto& g : m_gruppen) g.emplace();
  const std::string typ = _("Typ");
  int trenner = 0;
  for (const TsenkeyEintrag& e : liste) {
    if (e.Markierung == "=") {
      ++trenner;
      continue;
    }
    // Entries after the third "=" are dropped, as is the heading row of the first group, known by
    // the translated "Typ" in its mark column.
    if (trenner > 2 || (trenner == 0 && e.Markierung == typ)) continue;
    m_gruppen[static_cast<size_t>(trenner)]->push_back(e);
  }
}

double Tsenkey::wert(const TsenkeyEintrag& eintrag) const {
  double zahl = 0.0;
  // The whole trimmed text must be a number with the program's decimal separator; trailing
  // characters raise the error too.
  if (!LiesZahlGanz(Trim(eintrag.Wert), Zahlenformat().Dezimaltrenner, zahl))
    throw Enub_StrToFloatError(Format(_("%s kann nicht als Zahl interpretiert werden"), {eintrag.Wert}));
  return zahl;
}

TSenkeyFehler Tsenkey::BerechneDiagramm(TPunkt ursprung, TPunkt groesse, bool melden) {
  TSenkeyFehler fehler = TSenkeyFehler::Keiner;
  double summe = 0.0;
  if (!m_gruppen[0]) {
    fehler = TSenkeyFehler::KeineListe;
  } else if (m_gruppen[0]->empty()) {
    fehler = TSenkeyFehler::LeereListe;
  } else {
    // The scale is the total supply: "++" of the first group and "+o" of the second. Supplies that
    // join in the third group are not part of it.
    for (const TsenkeyEintrag& e : *m_gruppen[0])
      if (e.Markierung == "++") summe += wert(e);
    for (const TsenkeyEintrag& e : *m_gruppen[1])
      if (e.Markierung == "+o") summe += wert(e);
    if (!(summe > 0.0)) fehler = TSenkeyFehler::Skalierung;
  }
  // Old bands go before the error is reported, so a failed calculation does not leave the former
  // diagram on show.
  GibBaenderFrei();
  if (fehler != TSenkeyFehler::Keiner) {
    if (melden) {
      const char* text = fehler == TSenkeyFehler::KeineListe   ? "Datalist=nil?"
                         : fehler == TSenkeyFehler::LeereListe ? "Datalist leer?"
                                                               : "Skalierung?";
      ZeigeNachricht(text);
    }
    return fehler;
  }
  m_baender = std::make_unique<std::vector<std::unique_ptr<Tstdsenkeyobj>>>();
  BildeBaender(ursprung, groesse, summe);
  // A twentieth of the height: labels of whole names and energies need
  // more room than short names.
  m_schrifthoehe = groesse.Y / 20;
  return fehler;
}

TSenkeyFehler Tsenkey::BerechneDiagrammIn(const TRechteck& bild, bool melden) {
  const TSenkeyRahmen rahmen = SenkeyRahmen(bild.Right - bild.Left, bild.Bottom - bild.Top);
  const TPunkt ursprung{bild.Left + rahmen.Ursprung.X, bild.Top + rahmen.Ursprung.Y};
  const TPunkt groesse = rahmen.Groesse;
  const TSenkeyFehler fehler = BerechneDiagramm(ursprung, groesse, melden);
  if (fehler != TSenkeyFehler::Keiner) return fehler;
  // Later layouts overwrite the font height with a twentieth of their own height. The value of the
  // full layout is kept, as the margin was made for it, and put back at the end.
  const int32_t schrift = m_schrifthoehe;
  const int32_t rand = SenkeyRand(schrift);
  const TRechteck innen{bild.Left + rand, bild.Top + rand, bild.Right - rand, bild.Bottom - rand};
  const auto passt = [&] {
    const std::optional<TRechteck> u = Umfang();
    // No outline counts as fitting, so past the test below Umfang has a value.
    return !u || (u->Left >= innen.Left && u->Top >= innen.Top && u->Right <= innen.Right && u->Bottom <= innen.Bottom);
  };
  if (passt() || groesse.Y <= 1) return fehler;
  const auto lege = [&](int32_t hoehe) {
    // Width follows height to keep the proportions: 500 by 300 tried at a height of 150 becomes
    // 250 wide. The origin stays where it is.
    BerechneDiagramm(ursprung, {R(double(groesse.X) * hoehe / groesse.Y), hoehe});
    return passt();
  };
  // The first guess: the room from the origin to the edges over the room the
  // bands take there. The layout is nearly proportional to its size; the
  // guess is then moved to the largest height that fits.
  const TRechteck u = *Umfang();
  double anteil = 1.0;
  const auto begrenze = [&](double raum, double bedarf) {
    // The tightest side wins: 300 pixels of room for bands that need 400 lower the share to 0.75.
    if (bedarf > raum && bedarf > 0.0) anteil = std::min(anteil, std::max(raum, 0.0) / bedarf);
  };
  begrenze(innen.Right - ursprung.X, u.Right - ursprung.X);
  begrenze(innen.Bottom - ursprung.Y, u.Bottom - ursprung.Y);
  begrenze(ursprung.X - innen.Left, ursprung.X - u.Left);
  begrenze(ursprung.Y - innen.Top, ursprung.Y - u.Top);
  int32_t hoehe = std::clamp(static_cast<int32_t>(anteil * groesse.Y), 1, groesse.Y - 1);
  if (lege(hoehe)) {
    while (hoehe + 1 < groesse.Y && lege(hoehe + 1)) ++hoehe;
    // The last trial of the loop may have left a layout one step too high, so the fitting one is
    // computed again.
    lege(hoehe);
  } else {
    while (hoehe > 1 && !lege(hoehe - 1)) --hoehe;
    // The loop stops when hoehe - 1 fits, and that layout is already in place; this brings the
    // number in line with it. If height 1 was reached without a fit, it becomes 0 and marks the
    // failure.
    --hoehe;
  }
  // Nothing fits at all: the full layout, which the labels still keep to.
  if (hoehe < 1) BerechneDiagramm(ursprung, groesse);
  m_schrifthoehe = schrift;
  return fehler;
}

std::optional<TRechteck> Tsenkey::Umfang() const {
  std::vector<TPunkt> punkte;
  if (m_baender)
    for (const auto& band : *m_baender) {
      const std::vector<TPunkt> umriss = band->Umriss();
      punkte.insert(punkte.end(), umriss.begin(), umriss.end());
    }
  return Huelle(punkte);
}

void Tsenkey::BildeBaender(TPunkt ursprung, TPunkt groesse, double skala) {
  // Without entries in the third group no band is built for the other columns either.
  if (m_gruppen[2]->empty()) return;
  const int32_t X0 = ursprung.X, Y0 = ursprung.Y;
  const double W = groesse.X;
  // Pixels per unit of energy: a height of 300 for a supply of 600 gives 0.5, so a flow of 240 is
  // 120 thick and labelled 40 %.
  const double f = groesse.Y / skala;
  const auto t = [&](const TsenkeyEintrag& e) { return R(wert(e) * f); };
  // At a width of 500 the columns span 0 to 195, 205 to 495 and 505 to 800 from the origin, with a
  // gap of 5 on either side of each border.
  const int32_t spalte1 = R(0.4 * W), spalte2 = R(1.0 * W), ende = R(1.6 * W), fuge = R(0.01 * W);

  const auto neu = [&](std::unique_ptr<Tstdsenkeyobj> band, const TsenkeyEintrag& e, TFarbe farbe, int32_t left,
                       int32_t top, int32_t right, int32_t dicke, int32_t depth) {
    TsenkeyRec r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = top + dicke;
    r.depth = depth;
    r.name = e.Name;
    r.wert = kWh(wert(e));
    r.prozent = std::to_string(R(100.0 * wert(e) / skala)) + " %";
    r.farbe = farbe;
    band->SetzeDaten(r);
    m_baender->push_back(std::move(band));
    // The top edge is returned so that M can follow the highest band so far.
    return r.top;
  };

  // Thickness of the supplies joining in the second column. The first column starts lower by this
  // amount, which leaves room for them above it.
  int32_t O = 0;
  for (const TsenkeyEintrag& e : *m_gruppen[1])
    if (e.Markierung == "+o") O += t(e);

  int32_t M = Y0;
  int32_t a1 = 0;
  for (const TsenkeyEintrag& e : *m_gruppen[0]) {
    if (e.Markierung != "++") continue;
    auto band = std::make_unique<TSOleft>();
    band->Kerbe = 1;
    const int32_t dicke = t(e);
    M = std::min(M, neu(std::move(band), e, Gelb, X0, Y0 + O + a1, X0 + spalte1 - fuge, dicke, 25));
    a1 += dicke;
  }

  // Each further downward band turns inside the one before it, by that
  // band's thickness and the gap between the columns, so that thin flows
  // side by side are seen as flows of their own.
  const int32_t Y1 = M + O;
  int32_t ao = 0, a2 = 0, au = 0;
  for (const TsenkeyEintrag& e : *m_gruppen[1]) {
    const int32_t dicke = t(e);
    if (e.Markierung == "+o") {
      // Each further joining band starts to the right of the one before by its thickness, so their
      // shafts from above stand side by side.
      const int32_t left = X0 + ao + spalte1 + fuge, right = X0 + spalte2 - fuge;
      M = std::min(M, neu(std::make_unique<TSOoutDown>(), e, e.Solar ? Gelb : Rot, left, Y1 - ao - dicke, right, dicke,
                          (right - left) / 3));
      ao += dicke;
    } else if (e.Markierung == "->") {
      neu(std::make_unique<TSOleft>(), e, Gruen, X0 + spalte1 + fuge, Y1 + a2, X0 + spalte2 - fuge, dicke, 30);
      a2 += dicke;
    } else if (e.Markierung == "-u") {
      const int32_t left = X0 + spalte1 + fuge, right = X0 + spalte2 - au;
      neu(std::make_unique<TSOInDown>(), e, Blau, left, Y1 + a2, right, dicke, (right - left) / 3);
      // Forward and downward bands share this offset and stack in list order, so the order of the
      // entries decides which lies higher.
      a2 += dicke;
      au += dicke + fuge;
    }
  }

  const int32_t Y2 = M;
  int32_t a3 = 0, au3 = 0;
  for (const TsenkeyEintrag& e : *m_gruppen[2]) {
    const int32_t dicke = t(e);
    const int32_t left = X0 + spalte2 + fuge;
    if (e.Markierung == "+o") {
      neu(std::make_unique<TSOoutDown>(), e, e.Solar ? Gelb : Rot, left, Y2 - dicke, X0 + ende, dicke, 30);
      a3 += dicke;
    } else if (e.Markierung == "->>") {
      neu(std::make_unique<TSOright>(), e, Gruen, left, Y2 + a3, X0 + ende, dicke, 30);
      a3 += dicke;
    } else if (e.Markierung == "-u") {
      const int32_t right = X0 + ende - au3;
      neu(std::make_unique<TSOInDown>(), e, Blau, left, Y2 + a3, right, dicke, (right - left) / 3);
      a3 += dicke;
      au3 += dicke + fuge;
    }
  }
}

void Tsenkey::Zeichne(TZeichenflaeche& flaeche, const TRechteck& bild) const {
  if (!m_baender) return;
  for (const auto& band : *m_baender) band->Zeichne(flaeche);
  // Labels come after the last band so that no band paints over them.
  ZeichneSenkeyBeschriftungen(flaeche, SenkeyBeschriftungen(flaeche, *m_baender, m_schrifthoehe, bild));
}

void Tsenkey::GibBaenderFrei() { m_baender.reset(); }
