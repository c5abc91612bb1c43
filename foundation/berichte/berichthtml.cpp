#include "foundation/berichte/berichthtml.h"

#include <string_view>
#include <utility>

#include <pugixml.hpp>

#include "foundation/berichte/berichtzeilen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/abstraktkomp.h"

namespace {

constexpr std::string_view Seitenkopf =
    "<html><head><style type=\"text/css\"> #box1 { position:absolute; left:20px}#box2 { position:absolute; "
    "left:300px}; #box3 { position:absolute; left:500px;}</style></head>";

// The value as HTML text: markup characters and both quotes as entities.
std::string maskiert(std::string_view wert) {
  std::string text;
  text.reserve(wert.size());
  for (char c : wert) {
    switch (c) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      case '"': text += "&quot;"; break;
      case '\'': text += "&#39;"; break;
      default: text += c; break;
    }
  }
  return text;
}

// The openings of the title font F1 and the text font F2 (without the closing
// ">") and the grey separator line S; the label needs larger sizes than a page.
struct TSchriften {
  std::string titel, text, trenner;
  explicit TSchriften(bool seite)
      : titel(seite ? "<font size = \"4\" face = \"Tahoma\"" : "<font size = \"12\" face = \"Tahoma\""),
        text(seite ? "<font size = \"2\" face = \"Tahoma\"" : "<font size = \"9\" face = \"Tahoma\""),
        trenner("<br>" + titel + " color = \"#CCCCCCCC\">" + std::string(125, '_') + "</font>") {}
};

// The line of one entry, or an empty text for entries the label does not show
// ("Zwischentitel2", "leer", "Bild", ...).
std::string htmlZeile(const TSchriften& f, std::string_view eintrag, const std::string& v) {
  if (eintrag == "Titel") return "<br>" + f.titel + "><b>" + v + "</font></b>" + f.trenner + "<br>";
  if (eintrag == "Zwischentitel") return "<br><br>" + f.text + "><b>" + v + "</font></b><br>";
  if (eintrag == "Einzeiler") return "<br><br>" + f.text + ">" + v + "</font><br>";
  if (eintrag == "text" || eintrag == "text1") return "<br><div id = \"box1\">" + f.text + ">" + v + " </font></div>";
  if (eintrag == "wert" || eintrag == "wert1")
    return "<ind x = \"420\"><div id = \"box2\">" + f.text + ">" + v + "</font></div>";
  if (eintrag == "wert2") return "<ind x = \"700\"><div id = \"box3\">" + f.text + ">" + v + "</font></div>";
  return {};
}

}  // namespace

const std::vector<std::string>& TVisualizeXMLKomp::ErzeugeHtml() {
  m_zeilen.clear();
  pugi::xml_document dokument;
  pugi::xml_node wurzel = dokument.append_child("Projektbericht");
  if (m_komponente) m_komponente->SchreibeBericht(wurzel);
  const TZeilenList zeilen = LiesZeilen(wurzel, TZeilenAuswahl::NurFelder);

  const TSchriften schriften(m_htmlSeite);
  if (m_htmlSeite) m_zeilen.emplace_back(Seitenkopf);
  for (int i = 0; i < zeilen.Count(); ++i) {
    const TZeile& zeile = zeilen.Zeile(i);
    for (int e = 0; e < zeile.Anzahl(); ++e) {
      // The entry name is the second point-separated field of the full name.
      std::string html = htmlZeile(schriften, LiesFeld(zeile.Name(e), 2, '.'), maskiert(zeile.Wert(e)));
      if (!html.empty()) m_zeilen.push_back(std::move(html));
    }
  }
  m_zeilen.push_back(schriften.trenner);
  return m_zeilen;
}
