#include "app/bilanz/senkeybeschriftung.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/zeichenhilfen.h"

namespace {

// How a label stands at its point.
enum class TAnker { LinksMitte, RechtsMitte, LinksOben, RechtsOben, LinksUnten, MitteOben, MitteUnten };

// A place for a label; `imBand`: inside its own straight band, which it
// may cover.
struct TPlatz {
  TPunkt Punkt;
  TAnker Anker;
  bool ImBand = false;
};

// The lines of a label and their widest width.
struct TFassung {
  std::vector<std::string> Zeilen;
  int32_t Breite = 0;
};

TRechteck rechteckAm(const TPlatz& platz, int32_t b, int32_t h) {
  const int32_t x = platz.Punkt.X, y = platz.Punkt.Y;
  switch (platz.Anker) {
    case TAnker::LinksMitte: return {x, y - h / 2, x + b, y - h / 2 + h};
    case TAnker::RechtsMitte: return {x - b, y - h / 2, x, y - h / 2 + h};
    case TAnker::LinksOben: return {x, y, x + b, y + h};
    case TAnker::RechtsOben: return {x - b, y, x, y + h};
    case TAnker::LinksUnten: return {x, y - h, x + b, y};
    case TAnker::MitteOben: return {x - b / 2, y, x - b / 2 + b, y + h};
    case TAnker::MitteUnten: return {x - b / 2, y - h, x - b / 2 + b, y};
  }
  return {};
}

TRechteck verschoben(TRechteck r, int32_t dx, int32_t dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }
TRechteck erweitert(TRechteck r, int32_t rand) { return {r.Left - rand, r.Top - rand, r.Right + rand, r.Bottom + rand}; }

bool ueberlappen(const TRechteck& a, const TRechteck& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool liegtIn(const TRechteck& r, const TRechteck& bild) {
  return r.Left >= bild.Left && r.Top >= bild.Top && r.Right <= bild.Right && r.Bottom <= bild.Bottom;
}

// Whether the line from a to b passes through the box (edges included).
bool streckeTrifft(TPunkt a, TPunkt b, const TRechteck& r) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {double(a.X - r.Left), double(r.Right - a.X), double(a.Y - r.Top), double(r.Bottom - a.Y)};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// Whether the lines a-b and c-d meet (ends included).
bool streckenSchneiden(TPunkt a, TPunkt b, TPunkt c, TPunkt d) {
  const auto seite = [](TPunkt p, TPunkt q, TPunkt r) {
    const int64_t k = int64_t(q.X - p.X) * (r.Y - p.Y) - int64_t(q.Y - p.Y) * (r.X - p.X);
    return (k > 0) - (k < 0);
  };
  const auto zwischen = [](TPunkt p, TPunkt q, TPunkt r) {
    return std::min(p.X, q.X) <= r.X && r.X <= std::max(p.X, q.X) && std::min(p.Y, q.Y) <= r.Y &&
           r.Y <= std::max(p.Y, q.Y);
  };
  const int s1 = seite(a, b, c), s2 = seite(a, b, d), s3 = seite(c, d, a), s4 = seite(c, d, b);
  if (s1 != s2 && s3 != s4) return true;
  return (s1 == 0 && zwischen(a, b, c)) || (s2 == 0 && zwischen(a, b, d)) || (s3 == 0 && zwischen(c, d, a)) ||
         (s4 == 0 && zwischen(c, d, b));
}

bool trifftPolygon(const TRechteck& r, const std::vector<TPunkt>& p) {
  if (p.empty()) return false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if (streckeTrifft(p[j], p[i], r)) return true;
  return ImPolygon((r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0, p);
}

TFassung fassung(const TZeichenflaeche& f, std::vector<std::string> zeilen) {
  TFassung fa{std::move(zeilen), 0};
  for (const std::string& z : fa.Zeilen) fa.Breite = std::max(fa.Breite, f.TextBreite(z));
  return fa;
}

// The name's words, as many on a line as fit the width; a word wider than
// it is shortened.
std::vector<std::string> umbrochen(const TZeichenflaeche& f, const std::string& name, int32_t breite) {
  std::vector<std::string> zeilen;
  for (const std::string& wort : ZerlegeString(name, ' ')) {
    if (wort.empty()) continue;
    if (!zeilen.empty() && f.TextBreite(zeilen.back() + " " + wort) <= breite) zeilen.back() += " " + wort;
    else zeilen.push_back(kuerzeTextMitPunkten(wort, f, breite, ""));
  }
  return zeilen;
}

// The ways to write a label, most compact first: one line, the name over
// the energy, and, with a width to break to, the name's words over the
// energy. No line is wider than `hoechstens`.
std::vector<TFassung> fassungen(const TZeichenflaeche& f, const TsenkeyRec& r, int32_t hoechstens, int32_t umbruch) {
  std::vector<TFassung> ergebnis;
  const std::string zeile = r.name + " " + r.wert;
  if (f.TextBreite(zeile) <= hoechstens) ergebnis.push_back(fassung(f, {zeile}));
  ergebnis.push_back(fassung(f, {kuerzeTextMitPunkten(r.name, f, hoechstens, " "), r.wert}));
  if (umbruch > 0) {
    std::vector<std::string> zeilen = umbrochen(f, r.name, std::min(umbruch, hoechstens));
    zeilen.push_back(r.wert);
    ergebnis.push_back(fassung(f, std::move(zeilen)));
  }
  return ergebnis;
}

class TBeschrifter {
 public:
  TBeschrifter(TZeichenflaeche& flaeche, const std::vector<std::unique_ptr<Tstdsenkeyobj>>& baender, int32_t schrift,
               const TRechteck& bild)
      : m_f(flaeche), m_baender(baender), m_schrift(schrift) {
    for (const auto& b : baender) {
      m_umrisse.push_back(b->Umriss());
      m_huellen.push_back(Huelle(m_umrisse.back()).value_or(TRechteck{0, 0, 0, 0}));
    }
    const int32_t h = m_f.TextHoehe("Ag");
    m_zeilenhoehe = h > 0 ? h : std::abs(schrift);
    m_abstand = SenkeyRand(schrift);
    m_bild = erweitert(bild, -m_abstand);  // a margin at the edges
    m_hoechstens = std::max((bild.Right - bild.Left) * 2 / 5, 1);
  }

  std::vector<TSenkeyBeschriftung> Beschrifte() {
    // The straight bands first (their labels mostly lie inside them), then
    // the bent ones in list order: the thin losses, which come first, have
    // the least room between their neighbours.
    std::vector<size_t> folge;
    for (const bool geradeZuerst : {true, false})
      for (size_t i = 0; i < m_baender.size(); ++i)
        if (gerade(*m_baender[i]) == geradeZuerst && !m_umrisse[i].empty()) folge.push_back(i);
    // A label that finds no free place, or only one whose line crosses
    // other bands, is placed first in a further round (three at most); the
    // round with the fewest such labels is kept, a label with no free place
    // counting twice.
    std::vector<std::optional<TSenkeyBeschriftung>> bestes;
    size_t wenigste = 2 * folge.size() + 1;
    for (size_t runde = 0; runde <= std::min<size_t>(folge.size(), 3); ++runde) {
      std::vector<std::optional<TSenkeyBeschriftung>> platziert(m_baender.size());
      m_belegt.clear();
      m_linien.clear();
      size_t mangel = 0, erster = folge.size();
      for (size_t n = 0; n < folge.size(); ++n) {
        const size_t i = folge[n];
        bool durchBaender = false;
        platziert[i] = platziere(i, durchBaender);
        const size_t fehlt = !platziert[i] ? 2 : durchBaender ? 1 : 0;
        if (!platziert[i]) platziert[i] = notplatz(i);
        if (fehlt > 0) erster = std::min(erster, n);
        mangel += fehlt;
        m_belegt.push_back(platziert[i]->Rechteck);
        if (platziert[i]->Linie) m_linien.push_back(*platziert[i]->Linie);
      }
      if (mangel < wenigste) {
        wenigste = mangel;
        bestes = std::move(platziert);
      }
      if (mangel == 0) break;
      std::rotate(folge.begin(), folge.begin() + static_cast<std::ptrdiff_t>(erster),
                  folge.begin() + static_cast<std::ptrdiff_t>(erster) + 1);
    }
    std::vector<TSenkeyBeschriftung> ergebnis;
    for (auto& p : bestes)
      if (p) ergebnis.push_back(std::move(*p));
    return ergebnis;
  }

 private:
  static bool gerade(const Tstdsenkeyobj& b) {
    return dynamic_cast<const TSOleft*>(&b) != nullptr || dynamic_cast<const TSOright*>(&b) != nullptr;
  }

  // Where a band's label may stand, in the order tried.
  std::vector<TPlatz> plaetze(const Tstdsenkeyobj& band, int32_t& umbruch) const {
    const TsenkeyRec& r = band.Daten;
    const int32_t h = r.bottom - r.top, a = m_abstand, halb = std::abs(m_schrift) / 2;
    umbruch = 0;
    if (gerade(band)) {
      const bool kerbe = dynamic_cast<const TSOleft*>(&band) != nullptr && band.Kerbe != 0;
      const int32_t x = r.left + (kerbe ? (r.right - r.left) / 4 : r.notch) + halb;
      umbruch = r.right - a - x;
      return {{{x, r.top + h / 2}, TAnker::LinksMitte, true},
              {{x, r.top - a}, TAnker::LinksUnten},
              {{x, r.bottom + a}, TAnker::LinksOben},
              {{r.left - a, r.top + h / 2}, TAnker::RechtsMitte}};
    }
    if (dynamic_cast<const TSOoutDown*>(&band) != nullptr) {
      const int32_t oben = r.top - r.depth;
      return {{{r.left - a, oben}, TAnker::RechtsOben},
              {{r.left + h + a, oben}, TAnker::LinksOben},
              {{r.left + h / 2, oben - a}, TAnker::MitteUnten}};
    }
    const int32_t schulter = r.bottom + r.depth, spitze = schulter + h / 2;
    return {{{r.right + a, schulter}, TAnker::LinksMitte},
            {{r.right + a, schulter}, TAnker::LinksOben},
            {{r.right - h / 2, spitze + a}, TAnker::MitteOben},
            {{r.right - h - a, schulter}, TAnker::RechtsMitte}};
  }

  bool frei(const TRechteck& r, size_t index, const TPlatz& platz) const {
    if (!liegtIn(r, m_bild)) return false;
    if (platz.ImBand) {
      const TsenkeyRec& d = m_baender[index]->Daten;
      if (r.Top < d.top || r.Bottom > d.bottom || r.Right > d.right - m_abstand) return false;
    }
    const TRechteck mitRand = erweitert(r, m_abstand / 2);
    for (const TRechteck& belegt : m_belegt)
      if (ueberlappen(mitRand, belegt)) return false;
    for (const std::array<TPunkt, 2>& linie : m_linien)
      if (streckeTrifft(linie[0], linie[1], mitRand)) return false;
    for (size_t j = 0; j < m_umrisse.size(); ++j)
      if (!(j == index && platz.ImBand) && ueberlappen(erweitert(r, 1), m_huellen[j]) && trifftPolygon(r, m_umrisse[j]))
        return false;
    return true;
  }

  TSenkeyBeschriftung beschriftung(const TFassung& fa, const TRechteck& r) const {
    return {fa.Zeilen, r, m_zeilenhoehe, std::nullopt};
  }

  // The label's box at the place; beside a band, moved sideways into the
  // picture where it would stand out of it.
  TRechteck groesse(const TFassung& fa, const TPlatz& platz) const {
    const TRechteck r = rechteckAm(platz, fa.Breite, m_zeilenhoehe * static_cast<int32_t>(fa.Zeilen.size()));
    if (platz.ImBand) return r;
    return verschoben(r, std::max(m_bild.Left - r.Left, std::min(0, m_bild.Right - r.Right)), 0);
  }

  // The label at the first free place; none when there is none.
  // `durchBaender`: its line crosses other bands.
  std::optional<TSenkeyBeschriftung> platziere(size_t index, bool& durchBaender) const {
    const Tstdsenkeyobj& band = *m_baender[index];
    int32_t umbruch = 0;
    const std::vector<TPlatz> orte = plaetze(band, umbruch);
    const std::vector<TFassung> arten = fassungen(m_f, band.Daten, m_hoechstens, umbruch);
    for (const TFassung& fa : arten)
      for (const TPlatz& ort : orte)
        if (const TRechteck r = groesse(fa, ort); frei(r, index, ort)) return beschriftung(fa, r);
    // Nowhere free beside the band: the nearest free place above or below
    // one of them, with a line to where it would have stood, or else the
    // nearest one aside and above or below it, the line then slanting. A
    // line that crosses no other band is taken where there is one.
    const int32_t schritt = std::max(m_zeilenhoehe / 2, 1);
    const int32_t hoehe = m_bild.Bottom - m_bild.Top, breite = m_bild.Right - m_bild.Left;
    for (const bool quer : {false, true}) {
      durchBaender = quer;
      const auto versuche = [&](const TPlatz& ort, const TFassung& fa, int32_t dx, int32_t dy) {
        std::optional<TSenkeyBeschriftung> b;
        if (const TRechteck r = verschoben(groesse(fa, ort), dx, dy); !ort.ImBand && frei(r, index, ort))
          if (TSenkeyBeschriftung mit = mitLinie(beschriftung(fa, r), ort.Punkt);
              linieFrei(*mit.Linie) && (quer || linieNeben(*mit.Linie, index)))
            b = mit;
        return b;
      };
      for (int32_t weg = schritt; weg <= hoehe; weg += schritt)
        for (const TPlatz& ort : orte)
          for (const TFassung& fa : arten)
            for (const int32_t dy : {weg, -weg})
              if (auto b = versuche(ort, fa, 0, dy)) return *b;
      for (int32_t weg = 2 * schritt; weg <= std::max(hoehe, breite) / 2; weg += 2 * schritt)
        for (const TPlatz& ort : orte)
          for (const TFassung& fa : arten)
            for (int32_t seite = 4 * schritt; seite <= weg; seite += 4 * schritt)
              for (const int32_t dx : {seite, -seite})
                for (const int32_t dy : {weg, -weg, 0})
                  if (auto b = versuche(ort, fa, dx, dy)) return *b;
    }
    return std::nullopt;
  }

  // A label with no free place: at its band's first place, moved into the
  // picture.
  TSenkeyBeschriftung notplatz(size_t index) const {
    const Tstdsenkeyobj& band = *m_baender[index];
    int32_t umbruch = 0;
    const std::vector<TPlatz> orte = plaetze(band, umbruch);
    const TFassung fa = fassungen(m_f, band.Daten, m_hoechstens, umbruch).back();
    TRechteck r = groesse(fa, orte.front());
    r = verschoben(r, std::max(m_bild.Left - r.Left, std::min(0, m_bild.Right - r.Right)),
                   std::max(m_bild.Top - r.Top, std::min(0, m_bild.Bottom - r.Bottom)));
    return beschriftung(fa, r);
  }

  // A line crosses no other label (the labels placed so far).
  bool linieFrei(const std::array<TPunkt, 2>& linie) const {
    for (const TRechteck& belegt : m_belegt)
      if (streckeTrifft(linie[0], linie[1], erweitert(belegt, m_abstand / 2))) return false;
    return true;
  }

  // A line of the band's label crosses no other band.
  bool linieNeben(const std::array<TPunkt, 2>& linie, size_t index) const {
    for (size_t j = 0; j < m_umrisse.size(); ++j) {
      const std::vector<TPunkt>& p = m_umrisse[j];
      const TRechteck strecke{std::min(linie[0].X, linie[1].X) - 1, std::min(linie[0].Y, linie[1].Y) - 1,
                              std::max(linie[0].X, linie[1].X) + 2, std::max(linie[0].Y, linie[1].Y) + 2};
      if (j == index || p.empty() || !ueberlappen(strecke, m_huellen[j])) continue;
      for (size_t i = 0, k = p.size() - 1; i < p.size(); k = i++)
        if (streckenSchneiden(linie[0], linie[1], p[k], p[i])) return false;
    }
    return true;
  }

  // The label with a line from the point to the nearest point of its box.
  static TSenkeyBeschriftung mitLinie(TSenkeyBeschriftung b, TPunkt punkt) {
    const TRechteck& r = b.Rechteck;
    const TPunkt naechster{std::clamp(punkt.X, r.Left, r.Right - 1), std::clamp(punkt.Y, r.Top, r.Bottom - 1)};
    b.Linie = std::array<TPunkt, 2>{punkt, naechster};
    return b;
  }

  TZeichenflaeche& m_f;
  const std::vector<std::unique_ptr<Tstdsenkeyobj>>& m_baender;
  int32_t m_schrift;
  TRechteck m_bild;
  std::vector<std::vector<TPunkt>> m_umrisse;
  std::vector<TRechteck> m_huellen;  // the outlines' bounding boxes
  std::vector<TRechteck> m_belegt;
  std::vector<std::array<TPunkt, 2>> m_linien;  // the lines of the labels placed so far
  int32_t m_zeilenhoehe = 0, m_abstand = 0, m_hoechstens = 0;
};

}  // namespace

int32_t SenkeyRand(int32_t schrift) { return std::max(2, std::abs(schrift) / 4); }

std::vector<TSenkeyBeschriftung> SenkeyBeschriftungen(TZeichenflaeche& flaeche,
                                                      const std::vector<std::unique_ptr<Tstdsenkeyobj>>& baender,
                                                      int32_t schrift, const TRechteck& bild) {
  flaeche.SetzeSchrift("", -schrift, false);
  return TBeschrifter(flaeche, baender, schrift, bild).Beschrifte();
}

void ZeichneSenkeyBeschriftungen(TZeichenflaeche& flaeche, const std::vector<TSenkeyBeschriftung>& beschriftungen) {
  flaeche.SetzePinsel(TPinsel{0xFFFFFF, true});
  flaeche.SetzeSchriftfarbe(0);
  flaeche.SetzeStift(TStift{RGBFarbe(96, 96, 96), 1});
  for (const TSenkeyBeschriftung& b : beschriftungen) {
    if (b.Linie) flaeche.Linie((*b.Linie)[0].X, (*b.Linie)[0].Y, (*b.Linie)[1].X, (*b.Linie)[1].Y);
    for (size_t i = 0; i < b.Zeilen.size(); ++i)
      flaeche.Text(b.Rechteck.Left, b.Rechteck.Top + static_cast<int32_t>(i) * b.Zeilenhoehe, b.Zeilen[i]);
  }
}
