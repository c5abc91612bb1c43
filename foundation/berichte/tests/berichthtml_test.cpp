#include "foundation/berichte/berichthtml.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundation/berichte/berichtxml.h"
#include "foundation/komponenten/urkomp.h"

namespace {

using Zeilen = std::vector<std::string>;

// A component whose report section is whatever the test writes.
class TBerichtKomp : public TUrKomp {
public:
  std::function<void(pugi::xml_node)> Schreibe = [](pugi::xml_node) {};
  void SchreibeBericht(pugi::xml_node& bericht) override { Schreibe(bericht); }
};

const std::string Unterstriche(125, '_');
const std::string TrennerLabel =
    "<br><font size = \"12\" face = \"Tahoma\" color = \"#CCCCCCCC\">" + Unterstriche + "</font>";
const std::string TrennerSeite =
    "<br><font size = \"4\" face = \"Tahoma\" color = \"#CCCCCCCC\">" + Unterstriche + "</font>";
const std::string Seitenkopf =
    "<html><head><style type=\"text/css\"> #box1 { position:absolute; left:20px}#box2 { position:absolute; "
    "left:300px}; #box3 { position:absolute; left:500px;}</style></head>";

Zeilen html(TBerichtKomp& komp, bool seite) {
  TVisualizeXMLKomp ansicht;
  ansicht.SetKomponente(&komp);
  ansicht.SetHtmlSeite(seite);
  return ansicht.ErzeugeHtml();
}

TEST(BerichtHtml, EmptySectionGivesOnlyTheFrame) {
  TBerichtKomp komp;
  EXPECT_EQ(html(komp, false), (Zeilen{TrennerLabel}));
  EXPECT_EQ(html(komp, true), (Zeilen{Seitenkopf, TrennerSeite}));
  TVisualizeXMLKomp ohneKomponente;
  EXPECT_EQ(ohneKomponente.ErzeugeHtml(), (Zeilen{TrennerLabel}));
}

TEST(BerichtHtml, RendersEachKnownEntryAsOneLine) {
  TBerichtKomp komp;
  komp.Schreibe = [](pugi::xml_node bericht) {
    TBerichtSchreiber s;
    pugi::xml_node felder = XMLGruppe(bericht);
    s.XMLZeile(felder, "Titel", "Speicher", "LL_TEXT");
    s.XMLZeileErgaenzen("Bild", "-", "LL_IMAGE");  // pictures, spacing and level-2 titles are not shown
    s.XMLZeileErgaenzen("leer1", ".", "LL_TEXT");
    s.XMLZeile(felder, "Zwischentitel", "Hydraulik", "LL_TEXT");
    s.XMLZeileErgaenzen("Zwischentitel2", "Pumpe", "LL_TEXT");
    s.XMLZeile(felder, "Einzeiler", "Bivalent", "LL_TEXT");
    s.XMLTextWert(felder, "Volumen:", "300 l");
    s.XMLText1Wert1Wert2(felder, "Ertrag:", "1.234 kWh", "56 %");
    // Variables are not part of the view.
    pugi::xml_node gruppe = bericht.append_child("Gruppe");
    gruppe.append_child("Bezeichner").text().set("Anlagenbild");
    s.XMLZeile(gruppe.append_child("Variablen"), "Titel", "versteckt", "LL_TEXT");
  };
  const std::string f1 = "<font size = \"12\" face = \"Tahoma\"";
  const std::string f2 = "<font size = \"9\" face = \"Tahoma\"";
  EXPECT_EQ(html(komp, false), (Zeilen{
                                   "<br>" + f1 + "><b>Speicher</font></b>" + TrennerLabel + "<br>",
                                   "<br><br>" + f2 + "><b>Hydraulik</font></b><br>",
                                   "<br><br>" + f2 + ">Bivalent</font><br>",
                                   "<br><div id = \"box1\">" + f2 + ">Volumen: </font></div>",
                                   "<ind x = \"420\"><div id = \"box2\">" + f2 + ">300 l</font></div>",
                                   "<br><div id = \"box1\">" + f2 + ">Ertrag: </font></div>",
                                   "<ind x = \"420\"><div id = \"box2\">" + f2 + ">1.234 kWh</font></div>",
                                   "<ind x = \"700\"><div id = \"box3\">" + f2 + ">56 %</font></div>",
                                   TrennerLabel,
                               }));
  // Page mode: the style block first and the smaller font sizes 4 and 2.
  const Zeilen seite = html(komp, true);
  ASSERT_EQ(seite.size(), 10u);
  EXPECT_EQ(seite[0], Seitenkopf);
  EXPECT_EQ(seite[1], "<br><font size = \"4\" face = \"Tahoma\"><b>Speicher</font></b>" + TrennerSeite + "<br>");
  EXPECT_EQ(seite[2], "<br><br><font size = \"2\" face = \"Tahoma\"><b>Hydraulik</font></b><br>");
}

TEST(BerichtHtml, EscapesMarkupInValues) {
  TBerichtKomp komp;
  komp.Schreibe = [](pugi::xml_node bericht) {
    TBerichtSchreiber s;
    s.XMLTextWert(XMLGruppe(bericht), "<b>\"A\" & 'B'</b>", "<script>x</script>");
  };
  const Zeilen zeilen = html(komp, false);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_NE(zeilen[0].find(">&lt;b&gt;&quot;A&quot; &amp; &#39;B&#39;&lt;/b&gt; </font>"), std::string::npos)
      << zeilen[0];
  EXPECT_NE(zeilen[1].find(">&lt;script&gt;x&lt;/script&gt;</font>"), std::string::npos) << zeilen[1];
}

TEST(BerichtHtml, ErrorsOfTheSectionReachTheCaller) {
  TBerichtKomp komp;
  komp.Schreibe = [](pugi::xml_node) { throw std::runtime_error("Bericht"); };
  EXPECT_THROW(html(komp, false), std::runtime_error);
}

}  // namespace
