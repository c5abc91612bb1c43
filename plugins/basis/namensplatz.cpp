#include "plugins/basis/namensplatz.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

bool leer(const TRechteck& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

bool ueberlappen(const TRechteck& a, const TRechteck& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TRechteck verschoben(const TRechteck& r, int32_t dx, int32_t dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// The box of the written lines, with the first line at the point.
TRechteck zeilenrahmen(const TSchemaKomponente& k, TPunkt erste, const TZeichenflaeche& f) {
  std::optional<TRechteck> r;
  for (int z = 0; z < 2; ++z) {
    const std::string& text = k.Texte[static_cast<size_t>(z)];
    if (text.empty()) continue;
    const int32_t oben = erste.Y + z * k.Zeilenabstand;
    const TRechteck zeile{erste.X, oben, erste.X + f.TextBreite(text), oben + std::max(f.TextHoehe(text), 1)};
    r = r ? TRechteck{std::min(r->Left, zeile.Left), r->Top, std::max(r->Right, zeile.Right), zeile.Bottom} : zeile;
  }
  return r.value_or(TRechteck{});
}

class TNamensplaner {
 public:
  TNamensplaner(const std::vector<TSchemaKomponente>& k, const TZeichenflaeche& f, int32_t abstand,
                const TRechteck& zeichnung)
      : m_k(k), m_f(f), m_abstand(abstand), m_zeichnung(zeichnung) {}

  std::vector<TPunkt> Platziere() {
    std::vector<TPunkt> punkte;
    std::vector<bool> offen(m_k.size(), false);
    for (const TSchemaKomponente& k : m_k) punkte.push_back(k.Vorgabe);
    // Lines that are free where they stand keep their places; the others
    // then look for one, in the order of the tree.
    for (size_t i = 0; i < m_k.size(); ++i) {
      if (!schreibt(i)) continue;
      const TRechteck r = zeilenrahmen(m_k[i], m_k[i].Vorgabe, m_f);
      if (frei(r, i)) m_belegt.push_back(r);
      else offen[i] = true;
    }
    for (size_t i = 0; i < m_k.size(); ++i)
      if (offen[i]) {
        const TRechteck vorgabe = zeilenrahmen(m_k[i], m_k[i].Vorgabe, m_f);
        const std::optional<TRechteck> r = suche(i, vorgabe);
        const TRechteck gewaehlt = r.value_or(vorgabe);
        punkte[i] = {m_k[i].Vorgabe.X + gewaehlt.Left - vorgabe.Left, m_k[i].Vorgabe.Y + gewaehlt.Top - vorgabe.Top};
        m_belegt.push_back(gewaehlt);
      }
    return punkte;
  }

 private:
  bool schreibt(size_t i) const { return !m_k[i].Texte[0].empty() || !m_k[i].Texte[1].empty(); }

  bool frei(const TRechteck& r, size_t i) const {
    if (r.Left < m_zeichnung.Left || r.Top < m_zeichnung.Top || r.Right > m_zeichnung.Right ||
        r.Bottom > m_zeichnung.Bottom)
      return false;
    for (size_t j = 0; j < m_k.size(); ++j) {
      const TSchemaKomponente& k = m_k[j];
      if (leer(k.Bild) || !ueberlappen(r, k.Bild)) continue;
      if (j != i && !k.Hintergrund) return false;
      if (k.Gezeichnet && k.Gezeichnet(r)) return false;
    }
    for (const TRechteck& b : m_belegt)
      if (ueberlappen(r, {b.Left - m_abstand, b.Top - m_abstand, b.Right + m_abstand, b.Bottom + m_abstand}))
        return false;
    return true;
  }

  // The box moved sideways into the drawing.
  TRechteck hinein(const TRechteck& r) const {
    return verschoben(r, std::max(m_zeichnung.Left - r.Left, std::min(0, m_zeichnung.Right - r.Right)), 0);
  }

  std::optional<TRechteck> suche(size_t i, const TRechteck& vorgabe) const {
    const TRechteck& bild = leer(m_k[i].Bild) ? vorgabe : m_k[i].Bild;
    const int32_t b = vorgabe.Right - vorgabe.Left, h = vorgabe.Bottom - vorgabe.Top, a = m_abstand;
    const TRechteck unter{vorgabe.Left, bild.Bottom + a, vorgabe.Left + b, bild.Bottom + a + h};
    const TRechteck ueber{vorgabe.Left, bild.Top - a - h, vorgabe.Left + b, bild.Top - a};
    const TRechteck rechts{bild.Right + a, bild.Top, bild.Right + a + b, bild.Top + h};
    const TRechteck links{bild.Left - a - b, bild.Top, bild.Left - a, bild.Top + h};
    for (const TRechteck& r : {unter, ueber, rechts, links})
      if (frei(hinein(r), i)) return hinein(r);
    // The nearest free place below the picture, then above it.
    for (TRechteck r = hinein(unter); r.Bottom <= m_zeichnung.Bottom; r = verschoben(r, 0, 1))
      if (frei(r, i)) return r;
    for (TRechteck r = hinein(ueber); r.Top >= m_zeichnung.Top; r = verschoben(r, 0, -1))
      if (frei(r, i)) return r;
    return std::nullopt;
  }

  const std::vector<TSchemaKomponente>& m_k;
  const TZeichenflaeche& m_f;
  int32_t m_abstand;
  TRechteck m_zeichnung;
  std::vector<TRechteck> m_belegt;
};

}  // namespace

bool BildZeichnetIn(TBild& bild, TPunkt ursprung, double massstab, const TRechteck& kasten) {
  if (massstab <= 0.0) return false;
  // The picture's pixels under the box, each looked at once however the
  // scale shrinks the picture.
  const auto spalte = [&](int32_t x) { return static_cast<int32_t>(std::floor((x - ursprung.X) / massstab)); };
  const auto zeile = [&](int32_t y) { return static_cast<int32_t>(std::floor((y - ursprung.Y) / massstab)); };
  const int32_t x0 = std::max(0, spalte(kasten.Left)), x1 = std::min(bild.Breite(), spalte(kasten.Right - 1) + 1);
  const int32_t y0 = std::max(0, zeile(kasten.Top)), y1 = std::min(bild.Hoehe(), zeile(kasten.Bottom - 1) + 1);
  const TZeichenflaeche& f = bild.Zeichenflaeche();
  const std::optional<TFarbe> durchsichtig = bild.Transparenz();
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      const TFarbe farbe = f.Pixel(x, y);
      if (farbe != RGBFarbe(255, 255, 255) && farbe != durchsichtig) return true;
    }
  return false;
}

std::vector<TPunkt> PlatziereNamenszeilen(const std::vector<TSchemaKomponente>& komponenten,
                                          const TZeichenflaeche& flaeche, int32_t abstand,
                                          const TRechteck& zeichnung) {
  return TNamensplaner(komponenten, flaeche, abstand, zeichnung).Platziere();
}
