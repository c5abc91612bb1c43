/*
 * Turns the XML of a report layout into a TBerichtLayout and raises a QuelException where it
 * cannot be read. Both entry points at the end parse with pugixml and hand the root element to a
 * TLeser made for that one layout. The reader takes the page and the styles first, because cells
 * store their style as an index into the finished list; header, footer, title page, sections and
 * shared rules follow in that order. Named rules are remembered as they are read, so a rule can
 * borrow lines only from one read before it.
 */
#include "app/renderer/berichtlayout.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include <pugixml.hpp>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"

namespace {

struct TPapier {
  std::string_view Name;
  double Breite, Hoehe;  // [mm], upright
};
// lies() swaps the two sides for "quer", so a new format must be entered with its shorter side
// first.
constexpr TPapier Papierformate[] = {{"A4", 210, 297}, {"A5", 148, 210}, {"A3", 297, 420}, {"Letter", 215.9, 279.4}};

// Reads one layout; every fault raises with the file's name.
class TLeser {
 public:
  explicit TLeser(std::string name) : m_name(std::move(name)) {}

  // Because this is [[noreturn]], ausrichtung() and stil() may end in a call to it without
  // returning a value.
  [[noreturn]] void fehler(const std::string& grund) const {
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Berichtsvorlage %s ist fehlerhaft: %s", {m_name, grund});
  }

  // A missing attribute gives `vorgabe` unchecked; a written one has to be a number from its first
  // to its last character.
  double zahl(pugi::xml_node knoten, const char* attribut, double vorgabe) const {
    const pugi::xml_attribute a = knoten.attribute(attribut);
    if (!a) return vorgabe;
    const char* text = a.value();
    char* ende = nullptr;
    const double wert = std::strtod(text, &ende);
    // strtod leaves `ende` at the start when it reads nothing, which catches an empty value, and
    // at the first unread character otherwise: "12mm" stops at "m" and is refused. Negative values
    // and values above 10000 are refused too.
    if (ende == text || *ende != '\0' || wert < 0 || wert > 10000)
      fehler(Format(_("\"%s\" ist keine guEltige Zahl fuEr %s.%s"),
                    {std::string(text), std::string(knoten.name()), std::string(attribut)}));
    return wert;
  }

  // Any other spelling, and a missing attribute, count as false without an error. Where absence
  // has to mean something else, the caller tests for the attribute first, as textstil() and the
  // title page do.
  static bool schalter(pugi::xml_node knoten, const char* attribut) {
    const std::string_view v = knoten.attribute(attribut).value();
    return v == "1" || v == "ja" || v == "true";
  }

  TAusrichtung ausrichtung(pugi::xml_node knoten) const {
    const std::string_view v = knoten.attribute("ausrichtung").value();
    if (v.empty() || v == "links") return TAusrichtung::Links;
    if (v == "mitte") return TAusrichtung::Mitte;
    if (v == "rechts") return TAusrichtung::Rechts;
    fehler(Format(_("unbekannte Ausrichtung \"%s\""), {std::string(v)}));
  }

  // Searches the styles already in `layout`, so lies() must have filled Stile before the first
  // cell is read. A cell without a style gets 0, the base font; of two styles with one name the
  // first is taken.
  int stil(const TBerichtLayout& layout, pugi::xml_node knoten) const {
    const std::string_view name = knoten.attribute("stil").value();
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < layout.Stile.size(); ++i)
      if (layout.Stile[i].Name == name) return static_cast<int>(i);
    fehler(Format(_("unbekannter Stil \"%s\""), {std::string(name)}));
  }

  // Splits at white space, so doubled blanks make no empty names: "text  wert" gives "text" and
  // "wert". An empty list gives an empty vector, which asks nothing of a row.
  static std::vector<std::string> namen(std::string_view liste) {
    std::vector<std::string> ergebnis;
    std::istringstream s{std::string(liste)};
    for (std::string name; s >> name;) ergebnis.push_back(name);
    return ergebnis;
  }

  TLayoutzeile zeile(const TBerichtLayout& layout, pugi::xml_node knoten) const {
    TLayoutzeile z;
    z.Mit = namen(knoten.attribute("mit").value());
    z.Wenn = knoten.attribute("wenn").value();
    z.Abstand = zahl(knoten, "abstand", 0);
    for (pugi::xml_node k : knoten.children()) {
      if (k.type() != pugi::node_element) continue;
      const std::string_view art = k.name();
      TZelle c;
      if (art == "Zelle")
        c.Art = TZellenart::Text;
      else if (art == "Bild")
        c.Art = TZellenart::Bild;
      else
        fehler(Format(_("unbekannte Zelle <%s>"), {std::string(art)}));
      c.Breite = zahl(k, "breite", 0);
      c.Eintrag = k.attribute("eintrag").value();
      c.Text = k.attribute("text").value();
      c.Ausrichtung = ausrichtung(k);
      c.Stil = stil(layout, k);
      // For a picture this is the limit it is scaled into, 30 mm unless given. The layout pass
      // does not use the height of a text cell.
      c.Hoehe = zahl(k, "hoehe", c.Art == TZellenart::Bild ? 30 : 0);
      z.Zellen.push_back(std::move(c));
    }
    return z;
  }

  // The lines of a header, footer or rule: <Zeile>, or the one-cell lines
  // <Abstand> and <Linie>.
  std::vector<TLayoutzeile> zeilen(const TBerichtLayout& layout, pugi::xml_node knoten) const {
    std::vector<TLayoutzeile> ergebnis;
    // A null node has no children, so a layout without <Kopf>, <Fuss> or <Regeln> needs no test by
    // the caller and gets an empty list.
    for (pugi::xml_node k : knoten.children()) {
      if (k.type() != pugi::node_element) continue;
      const std::string_view art = k.name();
      if (art == "Zeile") {
        ergebnis.push_back(zeile(layout, k));
      } else if (art == "Abstand" || art == "Linie") {
        TLayoutzeile z;
        z.Mit = namen(k.attribute("mit").value());
        z.Wenn = k.attribute("wenn").value();
        TZelle c;
        c.Art = art == "Abstand" ? TZellenart::Abstand : TZellenart::Linie;
        // The height of a line is its thickness. The layout pass reserves three times that, so the
        // default of 0.2 mm takes up 0.6 mm.
        c.Hoehe = zahl(k, "hoehe", art == "Abstand" ? 3 : 0.2);
        z.Zellen.push_back(c);
        ergebnis.push_back(std::move(z));
      } else {
        fehler(Format(_("unbekanntes Element <%s> in <%s>"), {std::string(art), std::string(knoten.name())}));
      }
    }
    return ergebnis;
  }

  // A rule with "name" can lend its lines to later rules ("wie").
  std::vector<TRegel> regeln(const TBerichtLayout& layout, pugi::xml_node knoten) {
    std::vector<TRegel> ergebnis;
    for (pugi::xml_node k : knoten.children("Regel")) {
      TRegel r;
      r.Namen = namen(k.attribute("namen").value());
      r.Halten = schalter(k, "halten");
      // Only the lines are borrowed; the names and "halten" stay those of this rule. With "wie"
      // set, lines written inside this rule are not read.
      if (const std::string_view wie = k.attribute("wie").value(); !wie.empty()) {
        auto vorbild = m_benannt.find(std::string(wie));
        if (vorbild == m_benannt.end()) fehler(Format(_("die Regel \"%s\" ist nicht bekannt"), {std::string(wie)}));
        r.Zeilen = vorbild->second;
      } else {
        r.Zeilen = zeilen(layout, k);
      }
      // Stored once the lines are settled, so a rule that borrowed its lines can lend them on
      // under its own name. A name used again replaces the earlier lines for the rules that
      // follow.
      if (const std::string_view name = k.attribute("name").value(); !name.empty())
        m_benannt[std::string(name)] = r.Zeilen;
      ergebnis.push_back(std::move(r));
    }
    return ergebnis;
  }

  // Starts from a copy of `basis` and overrides only what is written; the name alone is never
  // inherited. Testing for the attribute before calling schalter() lets fett="0" switch off a bold
  // base, while leaving it out keeps the bold.
  TTextstil textstil(pugi::xml_node k, const TTextstil& basis) const {
    TTextstil s = basis;
    s.Name = k.attribute("name").value();
    if (k.attribute("familie")) s.Familie = k.attribute("familie").value();
    s.Groesse = zahl(k, "groesse", basis.Groesse);
    if (k.attribute("fett")) s.Fett = schalter(k, "fett");
    if (k.attribute("kursiv")) s.Kursiv = schalter(k, "kursiv");
    if (k.attribute("farbe")) s.Farbe = k.attribute("farbe").value();
    return s;
  }

  TBerichtLayout lies(pugi::xml_node wurzel) {
    if (std::strcmp(wurzel.name(), "Layout") != 0) fehler(_("die Wurzel ist nicht \"Layout\""));
    TBerichtLayout layout;
    if (pugi::xml_node seite = wurzel.child("Seite")) {
      const std::string_view format = seite.attribute("format").as_string("A4");
      const TPapier* papier = nullptr;
      for (const TPapier& p : Papierformate)
        if (p.Name == format) papier = &p;
      if (!papier) fehler(Format(_("unbekanntes Seitenformat \"%s\""), {std::string(format)}));
      // Every value other than "quer" means upright, without an error.
      const bool quer = std::string_view(seite.attribute("ausrichtung").value()) == "quer";
      layout.Breite = quer ? papier->Hoehe : papier->Breite;
      layout.Hoehe = quer ? papier->Breite : papier->Hoehe;
      // The member defaults of TBerichtLayout serve as fallback for margins that are not written.
      layout.Links = zahl(seite, "links", layout.Links);
      layout.Rechts = zahl(seite, "rechts", layout.Rechts);
      layout.Oben = zahl(seite, "oben", layout.Oben);
      layout.Unten = zahl(seite, "unten", layout.Unten);
      // More than 20 mm must remain in each direction. On upright A5, 148 mm wide, the left and
      // right margins together must therefore stay below 128 mm.
      if (layout.Links + layout.Rechts >= layout.Breite - 20 || layout.Oben + layout.Unten >= layout.Hoehe - 20)
        fehler(_("die RaEnder lassen keinen Platz fuEr Text"));
    }
    TTextstil basis;
    basis.Familie = "DejaVu Sans";
    if (pugi::xml_node schrift = wurzel.child("Schrift")) {
      basis = textstil(schrift, basis);
      if (basis.Groesse <= 0) fehler(_("die Schrift hat keine GroEsZe"));
    }
    // The base font goes in first and without a name: stil() returns index 0 for cells that name
    // no style.
    basis.Name.clear();
    layout.Stile.push_back(basis);
    for (pugi::xml_node k : wurzel.children("Stil")) {
      // Each style builds on the base font, not on the style before it.
      TTextstil s = textstil(k, basis);
      if (s.Name.empty() || s.Groesse <= 0) fehler(_("ein Stil ohne Namen oder GroEsZe"));
      layout.Stile.push_back(std::move(s));
    }
    layout.Kopf = zeilen(layout, wurzel.child("Kopf"));
    layout.Fuss = zeilen(layout, wurzel.child("Fuss"));
    if (pugi::xml_node titel = wurzel.child("Titelseite")) {
      layout.Titelseite.Vorhanden = true;
      layout.Titelseite.Wenn = titel.attribute("wenn").value();
      // A missing attribute keeps header and footer on the title page; a written one decides
      // through schalter().
      layout.Titelseite.KopfUndFuss = !titel.attribute("kopfUndFuss") || schalter(titel, "kopfUndFuss");
      layout.Titelseite.Regeln = regeln(layout, titel);
    }
    for (pugi::xml_node k : wurzel.children("Abschnitt")) {
      TAbschnitt a;
      a.Gruppe = k.attribute("gruppe").value();
      if (a.Gruppe.empty()) fehler(_("ein Abschnitt ohne Gruppe"));
      a.NeueSeite = schalter(k, "neueSeite");
      a.Ueberschrift = k.attribute("ueberschrift").value();
      a.Regeln = regeln(layout, k);
      layout.Abschnitte.push_back(std::move(a));
    }
    // Read last, so the shared rules can borrow from the title page and the sections, but not the
    // other way round.
    layout.Regeln = regeln(layout, wurzel.child("Regeln"));
    return layout;
  }

 private:
  std::string m_name;
  // Lines by rule name, gathered over all calls of regeln() for one layout. A reader used for a
  // second layout would still know the names of the first.
  std::map<std::string, std::vector<TLayoutzeile>> m_benannt;
};

}  // namespace

TBerichtLayout LiesBerichtLayout(const std::string& xml, const std::string& name) {
  TLeser leser(name);
  pugi::xml_document dokument;
  const pugi::xml_parse_result ergebnis = dokument.load_string(xml.c_str());
  if (!ergebnis) leser.fehler(ergebnis.description());
  return leser.lies(dokument.document_element());
}

TBerichtLayout LadeBerichtLayout(const std::string& datei) {
  TLeser leser(datei);
  pugi::xml_document dokument;
  const std::optional<std::string> text = LeseTextdatei(datei);
  // Must come before the text is used, since an empty optional holds nothing to parse.
  if (!text) leser.fehler(_("die Datei fehlt"));
  const pugi::xml_parse_result ergebnis = dokument.load_buffer(text->data(), text->size());
  if (!ergebnis) leser.fehler(ergebnis.description());
  return leser.lies(dokument.document_element());
}
