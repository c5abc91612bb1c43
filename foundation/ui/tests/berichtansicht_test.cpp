#include "foundation/ui/berichtansicht.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <functional>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundation/berichte/berichthtml.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/komponenten/urkomp.h"

namespace {

class TBerichtKomp : public TUrKomp {
 public:
  void SchreibeBericht(pugi::xml_node& bericht) override {
    TBerichtSchreiber s;
    pugi::xml_node felder = XMLGruppe(bericht);
    s.XMLZeile(felder, "Titel", "Speicher <300 l> & Co", "LL_TEXT");
    s.XMLTextWert(felder, "Volumen:", "300 l");
    s.XMLText1Wert1Wert2(felder, "Ertrag:", "1.234 kWh", "56 %");
  }
};

int tabellen(QTextDocument& dokument) {
  int anzahl = 0;
  for (QTextFrame* rahmen : dokument.rootFrame()->childFrames()) anzahl += qobject_cast<QTextTable*>(rahmen) != nullptr;
  return anzahl;
}

TEST(BerichtAnsicht, CaptionsAndValuesBecomeTableRowsWithValuesEscaped) {
  TBerichtKomp komp;
  for (const bool seite : {false, true}) {
    SCOPED_TRACE(seite ? "page" : "label");
    TVisualizeXMLKomp html;
    html.SetKomponente(&komp);
    html.SetHtmlSeite(seite);
    const std::string text = BerichtHtmlFuerQt(html.ErzeugeHtml());
    EXPECT_EQ(text.find("<ind"), std::string::npos);
    EXPECT_EQ(text.find("<div"), std::string::npos);
    EXPECT_EQ(text.find("<style"), std::string::npos);
    EXPECT_NE(text.find("&lt;300 l&gt; &amp; Co"), std::string::npos);
    EXPECT_EQ(text.find("font-size:12pt") != std::string::npos, !seite);

    TBerichtAnsicht ansicht;
    ansicht.ZeigeKomponente(&komp, seite);
    QTextDocument& dokument = *ansicht.document();
    EXPECT_EQ(tabellen(dokument), 1);
    auto* tabelle = qobject_cast<QTextTable*>(dokument.rootFrame()->childFrames().value(0));
    ASSERT_NE(tabelle, nullptr);
    ASSERT_EQ(tabelle->rows(), 2);
    EXPECT_EQ(tabelle->cellAt(0, 1).firstCursorPosition().block().text().toStdString(), "300 l");
    EXPECT_EQ(tabelle->cellAt(1, 2).firstCursorPosition().block().text().toStdString(), "56 %");
    EXPECT_TRUE(ansicht.toPlainText().contains("Speicher <300 l> & Co"));
  }
}

TEST(BerichtAnsicht, AValueWithoutCaptionOpensARowOfItsOwn) {
  const std::string f2 = "<font size = \"9\" face = \"Tahoma\">";
  const std::string text = BerichtHtmlFuerQt({
      "<ind x = \"420\"><div id = \"box2\">" + f2 + "a</font></div>",
      "<ind x = \"420\"><div id = \"box2\">" + f2 + "b</font></div>",
      "<br><br>" + f2 + "Zwischentext</font><br>",
  });
  TBerichtAnsicht ansicht;
  ansicht.setHtml(QString::fromStdString(text));
  auto* tabelle = qobject_cast<QTextTable*>(ansicht.document()->rootFrame()->childFrames().value(0));
  ASSERT_NE(tabelle, nullptr);
  EXPECT_EQ(tabelle->rows(), 2);
  EXPECT_TRUE(ansicht.toPlainText().contains("Zwischentext"));
}

}  // namespace
