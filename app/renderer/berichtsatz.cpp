/*
 * Lays out the rows of a report as pages of placed text, picture and line elements. The
 * constructor does the whole run: it prepares fonts and lookup tables, measures header and footer
 * to find the text area, places the title page and the sections, and adds header and footer last,
 * when the page count is known. On the way a rule turns each row into a block laid out from y = 0,
 * and platziere() moves that block to the current height m_y on the last page. The order matters,
 * since conditions and placeholders read the tables filled at the start.
 */
#include "app/renderer/berichtsatz.h"

#include <QColor>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "foundation/berichte/berichtzeilen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr double Abstand = 2 * SatzEinheitenProMm;  // between header, text area and footer
constexpr std::string_view Titelgruppe = "Titelseite";

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string_view getrimmt(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The comparison is exact: other spellings such as "TRUE", and the empty text, count as false.
bool wahr(std::string_view wert) { return wert == "T" || wert == "1" || wert == "true" || wert == "True"; }

// The entry of the row named `kurz` (its name after the group), or -1.
int eintragIndex(const TZeile& zeile, std::string_view kurz) {
  const std::string& gruppe = zeile.Bezeichner();
  for (int e = 0; e < zeile.Anzahl(); ++e) {
    const std::string& name = zeile.Name(e);
    // The length is compared first, which also keeps substr() within the name. For the group
    // "alles" and `kurz` "text", "alles.text" has 5 + 1 + 4 = 10 characters and its tail from
    // position 6 is compared.
    if (name.size() == gruppe.size() + 1 + kurz.size() && std::string_view(name).substr(gruppe.size() + 1) == kurz)
      return e;
  }
  return -1;
}

// Appends the elements of a block laid out from y = 0, moved down to y.
void haengeAn(std::vector<TSatzElement>& ziel, const std::vector<TSatzElement>& elemente, double y) {
  // Works on copies, so the block keeps its own coordinates. Frame and baseline must move
  // together, because text is drawn from the baseline and the rest from the frame.
  for (TSatzElement e : elemente) {
    e.Rahmen.translate(0, y);
    e.Basislinie += y;
    ziel.push_back(std::move(e));
  }
}

// True for an empty list, so a rule without names takes any row and a line without "mit" asks for
// nothing.
bool hatAlle(const TZeile& zeile, const std::vector<std::string>& namen) {
  return std::all_of(namen.begin(), namen.end(), [&](const std::string& n) { return eintragIndex(zeile, n) >= 0; });
}

}  // namespace

// What names resolve to while one row, header or footer is laid out.
struct TBerichtsatz::TKontext {
  const TBerichtsatz& satz;
  // Null while a header, a footer or the title page's condition is evaluated; names then resolve
  // to Booleans and variables only.
  const TZeile* zeile = nullptr;
  int seite = 0, seiten = 0;  // 0: not known yet

  // The value of a full name: the row's own entries, then the Boolean
  // entries of the table rows, then the variables; false when none has it.
  bool wert(std::string_view name, std::string& ergebnis) const {
    if (zeile)
      for (int e = 0; e < zeile->Anzahl(); ++e)
        if (zeile->Name(e) == name) {
          ergebnis = zeile->Wert(e);
          return true;
        }
    const std::string schluessel(name);
    for (const auto* tabelle : {&satz.m_booleans, &satz.m_variablen}) {
      auto g = tabelle->find(schluessel);
      if (g != tabelle->end()) {
        ergebnis = g->second;
        return true;
      }
    }
    return false;
  }

  // Checks the parts between "&" from left to right and stops at the first that fails. An empty
  // condition is true, and empty parts are skipped.
  bool bedingung(std::string_view wenn) const {
    while (!wenn.empty()) {
      const std::size_t und = wenn.find('&');
      std::string_view teil = getrimmt(wenn.substr(0, und));
      wenn = und == std::string_view::npos ? std::string_view() : wenn.substr(und + 1);
      if (teil.empty()) continue;
      bool ergebnis;
      std::string w;
      // "!=" has to be looked for before "=", because "A!=B" contains both. The result of wert()
      // is not needed here: for an unknown name `w` stays empty, so "A!=1" holds and "A=1" does
      // not.
      if (const std::size_t ungleich = teil.find("!="); ungleich != std::string_view::npos) {
        wert(getrimmt(teil.substr(0, ungleich)), w);
        ergebnis = w != getrimmt(teil.substr(ungleich + 2));
      } else if (const std::size_t gleich = teil.find('='); gleich != std::string_view::npos) {
        wert(getrimmt(teil.substr(0, gleich)), w);
        ergebnis = w == getrimmt(teil.substr(gleich + 1));
      } else if (teil.front() == '!') {
        // A name that is not found counts as not true, so "!Name" holds for it.
        ergebnis = !(wert(getrimmt(teil.substr(1)), w) && wahr(w));
      } else {
        ergebnis = wert(teil, w) && wahr(w);
      }
      if (!ergebnis) return false;
    }
    return true;
  }

  // A layout text: translated, then every {Name} replaced by its value;
  // {Seite} and {Seiten} are the page and the page count.
  std::string text(const std::string& msgid) const {
    const std::string vorlage = msgid.empty() ? std::string() : Uebersetze(msgid);
    std::string ergebnis;
    std::size_t pos = 0;
    while (pos < vorlage.size()) {
      const std::size_t auf = vorlage.find('{', pos);
      const std::size_t zu = auf == std::string::npos ? auf : vorlage.find('}', auf);
      // A brace that is never closed is not a placeholder: the rest of the text is taken as
      // written.
      if (zu == std::string::npos) {
        ergebnis += vorlage.substr(pos);
        break;
      }
      ergebnis += vorlage.substr(pos, auf - pos);
      const std::string_view name = std::string_view(vorlage).substr(auf + 1, zu - auf - 1);
      std::string w;
      // While the page is unknown, as when header and footer are measured, "99" stands in so that
      // the text has the width of a two-digit number.
      if (name == "Seite")
        ergebnis += seite ? std::to_string(seite) : "99";
      else if (name == "Seiten")
        ergebnis += seiten ? std::to_string(seiten) : "99";
      else if (wert(name, w))
        ergebnis += w;
      // The search goes on in the template, not in the inserted value, so braces inside a value
      // are left alone. A name without a value leaves nothing behind.
      pos = zu + 1;
    }
    return ergebnis;
  }

  // The text a cell shows: the row's entry or the layout text.
  std::string zelle(const TZelle& z) const {
    // A cell that names an entry never falls back to its layout text: without a row, or when the
    // row lacks the entry, it is empty.
    if (!z.Eintrag.empty()) {
      const int e = zeile ? eintragIndex(*zeile, z.Eintrag) : -1;
      return e >= 0 ? zeile->Wert(e) : std::string();
    }
    return text(z.Text);
  }
};

TBerichtsatz::TBerichtsatz(const TBerichtLayout& layout, const TZeilenList& zeilen)
    : m_layout(layout), m_zeilen(zeilen) {
  // m_schriften keeps the order of Stile, so one style index serves both lists.
  for (const TTextstil& s : m_layout.Stile) {
    QFont schrift(qtext(s.Familie));
    // The size is set in layout units, not in points, so that measuring does not depend on a
    // device's resolution; the painter is scaled later. With 720 units to the inch, 9 pt become 9
    // * 720 / 72 = 90.
    schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(s.Groesse * SatzEinheitenProZoll / 72.0))));
    schrift.setBold(s.Fett);
    schrift.setItalic(s.Kursiv);
    schrift.setHintingPreference(QFont::PreferNoHinting);
    schrift.setKerning(false);
    // No ligatures: a PDF's text stays searchable and copyable letter by letter.
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    m_schriften.push_back(schrift);
  }

  std::vector<int> tabellenzeilen;
  for (int i = 0; i < zeilen.Count(); ++i) {
    const TZeile& z = zeilen.Zeile(i);
    if (z.IstVariable()) {
      // A variable row defines its first entry only.
      m_variablen[z.Name(0)] = z.Wert(0);
      continue;
    }
    tabellenzeilen.push_back(i);
    for (int e = 0; e < z.Anzahl(); ++e)
      if (z.Typ(e) == "LL_BOOLEAN") m_booleans[z.Name(e)] = z.Wert(e);
  }

  // A trial run only for the heights. It needs the fonts and both lookup tables, so it cannot move
  // further up.
  const TKontext ohneZeile{*this};
  const double kopf = setzeZeilen(m_layout.Kopf, ohneZeile).Hoehe;
  const double fuss = setzeZeilen(m_layout.Fuss, ohneZeile).Hoehe;
  // The gap is added only when there is something to keep apart. With a top margin of 12 mm and a
  // header of 10 mm the text starts at 12 + 10 + 2 = 24 mm; without a header it starts at 12 mm.
  m_oben = m_layout.Oben * SatzEinheitenProMm + (kopf > 0 ? kopf + Abstand : 0);
  m_unten = (m_layout.Hoehe - m_layout.Unten) * SatzEinheitenProMm - (fuss > 0 ? fuss + Abstand : 0);

  auto gruppe = [&](std::string_view name) {
    std::vector<int> auswahl;
    for (int i : tabellenzeilen)
      if (zeilen.Zeile(i).Bezeichner() == name) auswahl.push_back(i);
    return auswahl;
  };

  bool titelGedruckt = false;
  if (m_layout.Titelseite.Vorhanden && ohneZeile.bedingung(m_layout.Titelseite.Wenn)) {
    neueSeite(m_layout.Titelseite.KopfUndFuss);
    setzeRows(gruppe(Titelgruppe), {&m_layout.Titelseite.Regeln}, nullptr);
    titelGedruckt = true;
  }

  neueSeite(true);
  if (m_layout.Abschnitte.empty()) {
    // No section names a group: every table row, in document order.
    std::vector<int> alle;
    // Title rows are left out only if the title page was printed; otherwise they appear here among
    // the others.
    for (int i : tabellenzeilen)
      if (!(titelGedruckt && zeilen.Zeile(i).Bezeichner() == Titelgruppe)) alle.push_back(i);
    setzeRows(alle, {&m_layout.Regeln}, nullptr);
  }
  for (const TAbschnitt& a : m_layout.Abschnitte) {
    const std::vector<int> auswahl = gruppe(a.Gruppe);
    // The test for elements avoids a blank page when the section would start on an empty one
    // anyway, such as the first.
    if (a.NeueSeite && !m_seiten.back().Elemente.empty()) neueSeite(true);
    TBlock ueberschrift;
    if (!a.Ueberschrift.empty()) {
      int stil = 0;
      // Without a style of this name the heading uses the base font, index 0.
      for (std::size_t s = 0; s < m_layout.Stile.size(); ++s)
        if (m_layout.Stile[s].Name == "ueberschrift") stil = static_cast<int>(s);
      double hoehe = 0;
      const double breite = (m_layout.Breite - m_layout.Links - m_layout.Rechts) * SatzEinheitenProMm;
      setzeText(ueberschrift, qtext(Uebersetze(a.Ueberschrift)), stil, TAusrichtung::Links,
                m_layout.Links * SatzEinheitenProMm, breite, 0, hoehe);
      // Leaves 2 mm between the heading and the first row.
      ueberschrift.Hoehe = hoehe + SatzEinheitenProMm * 2;
    }
    // The section's own rules stand first because setzeRow() takes the first one that fits.
    setzeRows(auswahl, {&a.Regeln, &m_layout.Regeln}, a.Ueberschrift.empty() ? nullptr : &ueberschrift);
  }
  setzeKopfUndFuss();
}

TBerichtsatz::~TBerichtsatz() = default;

QSizeF TBerichtsatz::Seitengroesse() const {
  return {m_layout.Breite * SatzEinheitenProMm, m_layout.Hoehe * SatzEinheitenProMm};
}

QColor TBerichtsatz::Farbe(int stil) const {
  const QColor farbe(qtext(m_layout.Stile.at(static_cast<std::size_t>(stil)).Farbe));
  // A colour text Qt cannot read, or an empty one, is drawn black.
  return farbe.isValid() ? farbe : QColor(Qt::black);
}

// Wraps `text` into `breite` and adds one element per line to `block`. `hoehe` is only ever
// raised, so cells called one after another with the same variable leave the height of the tallest
// in it.
void TBerichtsatz::setzeText(TBlock& block, const QString& text, int stil, TAusrichtung ausrichtung, double x,
                             double breite, double y, double& hoehe) {
  const QFont& schrift = m_schriften.at(static_cast<std::size_t>(stil));
  const QFontMetricsF metrik(schrift);
  const double zeilenhoehe = metrik.lineSpacing();
  // Empty text still takes the height of one line, so a line made of empty cells does not
  // collapse.
  if (text.isEmpty()) {
    hoehe = std::max(hoehe, zeilenhoehe);
    return;
  }
  QTextLayout satz(text, schrift);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  satz.setTextOption(option);
  satz.beginLayout();
  double zy = 0;
  for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
    // A cell can have no width left, so at least one unit is given to the line.
    zeile.setLineWidth(std::max(1.0, breite));
    TSatzElement e;
    e.Art = TSatzElement::Text;
    e.Inhalt = text.mid(zeile.textStart(), zeile.textLength()).trimmed();
    const double w = metrik.horizontalAdvance(e.Inhalt);
    double links = x;
    if (ausrichtung == TAusrichtung::Rechts) links = x + breite - w;
    if (ausrichtung == TAusrichtung::Mitte) links = x + (breite - w) / 2;
    e.Rahmen = QRectF(links, y + zy, w, zeilenhoehe);
    e.Basislinie = y + zy + metrik.ascent();
    e.Stil = stil;
    block.Elemente.push_back(std::move(e));
    zy += zeilenhoehe;
  }
  satz.endLayout();
  hoehe = std::max(hoehe, zy);
}

TBerichtsatz::TBlock TBerichtsatz::setzeZeilen(const std::vector<TLayoutzeile>& zeilen, const TKontext& kontext) {
  TBlock block;
  const double links = m_layout.Links * SatzEinheitenProMm;
  const double textbreite = (m_layout.Breite - m_layout.Links - m_layout.Rechts) * SatzEinheitenProMm;
  for (const TLayoutzeile& zeile : zeilen) {
    // "mit" is checked only against a row; in headers and footers it has no effect.
    if (kontext.zeile && !hatAlle(*kontext.zeile, zeile.Mit)) continue;
    if (!kontext.bedingung(zeile.Wenn)) continue;
    // Tells setzeRow() that a line was printed even if its height is zero.
    ++block.Zeilen;
    const double y = block.Hoehe + zeile.Abstand * SatzEinheitenProMm;
    double hoehe = 0, x = links;
    for (std::size_t i = 0; i < zeile.Zellen.size(); ++i) {
      const TZelle& z = zeile.Zellen[i];
      // A cell without a width takes what is left of the text width: after one of 40 per cent it
      // gets 60. If the cells before it already fill the line it gets 0, not a negative width.
      const double breite = z.Breite > 0 ? textbreite * z.Breite / 100 : std::max(0.0, links + textbreite - x);
      switch (z.Art) {
        case TZellenart::Text: {
          // Left-aligned text keeps a gap to the cell beside it, so that a
          // caption as wide as its column does not run into the value.
          const bool abstand = z.Ausrichtung == TAusrichtung::Links && i + 1 < zeile.Zellen.size();
          const double satzbreite = abstand ? std::max(0.0, breite - Zellenabstand) : breite;
          setzeText(block, qtext(kontext.zelle(z)), z.Stil, z.Ausrichtung, x, satzbreite, y, hoehe);
          break;
        }
        case TZellenart::Bild: {
          const std::string datei = kontext.zelle(z);
          const QSizeF natur = m_bilder.Groesse(datei);
          // Leaves only the switch: nothing is drawn for a picture without a size, but x still
          // advances and the next cells keep their columns.
          if (natur.isEmpty()) break;
          // Fits the picture into cell width and largest height with its proportions kept,
          // enlarging small ones too: 800 x 400 in a box of 300 x 300 becomes 300 x 150.
          const QSizeF groesse = natur.scaled(QSizeF(breite, z.Hoehe * SatzEinheitenProMm), Qt::KeepAspectRatio);
          TSatzElement e;
          e.Art = TSatzElement::Bild;
          // This is the picture's left edge and hides the outer `links`, the left edge of the text
          // area.
          double links = x;
          if (z.Ausrichtung == TAusrichtung::Mitte) links = x + (breite - groesse.width()) / 2;
          if (z.Ausrichtung == TAusrichtung::Rechts) links = x + breite - groesse.width();
          e.Rahmen = QRectF(QPointF(links, y), groesse);
          e.Datei = datei;
          block.Elemente.push_back(std::move(e));
          hoehe = std::max(hoehe, groesse.height());
          break;
        }
        case TZellenart::Abstand:
          hoehe = std::max(hoehe, z.Hoehe * SatzEinheitenProMm);
          break;
        case TZellenart::Linie: {
          TSatzElement e;
          e.Art = TSatzElement::Linie;
          const double dicke = z.Hoehe * SatzEinheitenProMm;
          // Spans the whole text width wherever its cell stands. It is drawn one thickness down
          // and three are reserved, so one stays free above and one below.
          e.Rahmen = QRectF(links, y + dicke, textbreite, dicke);
          block.Elemente.push_back(std::move(e));
          hoehe = std::max(hoehe, 3 * dicke);
          break;
        }
      }
      x += breite;
    }
    // The next line starts below the tallest cell; y already holds the space above this line.
    block.Hoehe = y + hoehe;
  }
  return block;
}

TBerichtsatz::TBlock TBerichtsatz::setzeRow(const std::vector<const std::vector<TRegel>*>& regelsaetze,
                                            const TKontext& kontext, bool& halten) {
  const TRegel* gewaehlt = nullptr;
  for (const std::vector<TRegel>* regeln : regelsaetze)
    for (const TRegel& regel : *regeln)
      if (!gewaehlt && hatAlle(*kontext.zeile, regel.Namen)) gewaehlt = &regel;
  if (gewaehlt) {
    halten = gewaehlt->Halten;
    TBlock block = setzeZeilen(gewaehlt->Zeilen, kontext);
    if (block.Zeilen > 0 || gewaehlt->Zeilen.empty()) return block;  // a rule without lines hides its rows
  }
  // No rule takes the row, or its rule prints nothing of it: its values in
  // equal columns, so nothing written is lost.
  halten = false;
  TBlock block;
  const TZeile& zeile = *kontext.zeile;
  const double textbreite = (m_layout.Breite - m_layout.Links - m_layout.Rechts) * SatzEinheitenProMm;
  // A text width of 175 mm and five entries give columns of 35 mm.
  const double breite = textbreite / zeile.Anzahl();
  double hoehe = 0;
  for (int e = 0; e < zeile.Anzahl(); ++e)
    setzeText(block, qtext(zeile.Wert(e)), 0, TAusrichtung::Links, m_layout.Links * SatzEinheitenProMm + e * breite,
              breite, 0, hoehe);
  block.Hoehe = hoehe;
  return block;
}

void TBerichtsatz::setzeRows(const std::vector<int>& zeilen, const std::vector<const std::vector<TRegel>*>& regelsaetze,
                             const TBlock* ueberschrift) {
  std::vector<TBlock> bloecke;
  std::vector<bool> halten;
  bloecke.reserve(zeilen.size());
  // All blocks are laid out before the first is placed, because a held row needs the height of
  // those after it.
  for (int i : zeilen) {
    TKontext kontext{*this, &m_zeilen.Zeile(i)};
    bool h = false;
    bloecke.push_back(setzeRow(regelsaetze, kontext, h));
    halten.push_back(h);
  }
  const double platz = m_unten - m_oben;
  // The height a block needs on its page: with the block after it when it
  // is held to it.
  auto noetig = [&](std::size_t i) {
    double h = bloecke[i].Hoehe;
    // Follows a chain of held rows as long as the sum fits an empty page. With room for 100 and
    // heights 10 (held), 20 (held) and 80, the result is 30, since 110 would fit nowhere.
    for (std::size_t j = i; halten[j] && j + 1 < bloecke.size() && h + bloecke[j + 1].Hoehe <= platz; ++j)
      h += bloecke[j + 1].Hoehe;
    return h;
  };
  if (ueberschrift) {
    const double mitErster = ueberschrift->Hoehe + (bloecke.empty() ? 0 : noetig(0));
    // The heading moves to a new page together with the first row, but only if something already
    // stands on this page and both fit on an empty one.
    if (m_y + mitErster > m_unten && m_y > m_oben && mitErster <= platz) neueSeite(true);
    platziere(*ueberschrift);
  }
  for (std::size_t i = 0; i < bloecke.size(); ++i) {
    // At the top of a page no further page is begun, so a block taller than the text area is
    // placed there instead of leaving an empty page before it.
    if (m_y + noetig(i) > m_unten && m_y > m_oben) neueSeite(true);
    platziere(bloecke[i]);
  }
}

// The two lists grow together: entry s of m_kopfUndFuss belongs to page s. The text area starts at
// m_oben on pages without a header as well.
void TBerichtsatz::neueSeite(bool kopfUndFuss) {
  m_seiten.emplace_back();
  m_kopfUndFuss.push_back(kopfUndFuss);
  m_y = m_oben;
}

// Does not check the space left; the caller has to begin a new page first where one is needed.
void TBerichtsatz::platziere(const TBlock& block) {
  haengeAn(m_seiten.back().Elemente, block.Elemente, m_y);
  m_y += block.Hoehe;
}

void TBerichtsatz::setzeKopfUndFuss() {
  if (m_seiten.empty()) neueSeite(true);
  const int seiten = Seitenzahl();
  for (int s = 0; s < seiten; ++s) {
    if (!m_kopfUndFuss[static_cast<std::size_t>(s)]) continue;
    // Pages count from 0 inside and from 1 in print, as 0 means "not known" in the context.
    const TKontext kontext{*this, nullptr, s + 1, seiten};
    const TBlock kopf = setzeZeilen(m_layout.Kopf, kontext);
    const TBlock fuss = setzeZeilen(m_layout.Fuss, kontext);
    // The header first, the footer last, so that the page reads in order.
    std::vector<TSatzElement>& ziel = m_seiten[static_cast<std::size_t>(s)].Elemente;
    std::vector<TSatzElement> seite;
    seite.reserve(ziel.size() + kopf.Elemente.size() + fuss.Elemente.size());
    const double oben = m_layout.Oben * SatzEinheitenProMm;
    // The footer stands on the bottom margin and grows upwards: on a page of 297 mm with a margin
    // of 12 mm, a footer of 10 mm starts at 275 mm.
    const double fussOben = (m_layout.Hoehe - m_layout.Unten) * SatzEinheitenProMm - fuss.Hoehe;
    haengeAn(seite, kopf.Elemente, oben);
    std::move(ziel.begin(), ziel.end(), std::back_inserter(seite));
    haengeAn(seite, fuss.Elemente, fussOben);
    ziel = std::move(seite);
  }
}
