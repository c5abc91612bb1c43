/*
 * Parses layout XML and checks the structure that comes out, then the errors. One document
 * exercises page, styles, header, title page, sections and general rules together; a table of
 * broken documents follows, each of which must raise QuelException with the number for damaged
 * data and a message naming the culprit. The fixture's folder serves only to name a file that does
 * not exist.
 */
#include "app/renderer/berichtlayout.h"

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/tests/testordner.h"

namespace {

using BerichtLayout = TestMitOrdner;

TEST_F(BerichtLayout, LiestSeiteStileZeilenUndRegeln) {
  const TBerichtLayout l = LiesBerichtLayout(R"(<Layout>
      <Seite format="A5" ausrichtung="quer" links="10" rechts="11" oben="12" unten="13"/>
      <Schrift familie="DejaVu Serif" groesse="10"/>
      <Stil name="fett" fett="1"/>
      <Kopf><Zeile><Zelle breite="50" text="{KopfFussZeile.Projekttitel}" stil="fett"/></Zeile><Linie/></Kopf>
      <Titelseite wenn="KopfFussZeile.Titel=1" kopfUndFuss="0"><Regel namen="text"/></Titelseite>
      <Abschnitt gruppe="Tabelle" neueSeite="1" ueberschrift="Kosten">
        <Regel name="paar" namen="Text Wert" halten="1">
          <Zeile mit="Text" wenn="!X" abstand="2"><Zelle breite="60" eintrag="Text"/>
            <Zelle eintrag="Wert" ausrichtung="rechts"/></Zeile>
          <Abstand hoehe="4"/>
        </Regel>
        <Regel namen="TextF" wie="paar"/>
      </Abschnitt>
      <Regeln><Regel namen=""><Zeile><Bild eintrag="Bild" breite="30" hoehe="20"/></Zeile></Regel></Regeln>
    </Layout>)",
                                             "test.lst");
  EXPECT_DOUBLE_EQ(l.Breite, 210);  // A5 turned
  EXPECT_DOUBLE_EQ(l.Hoehe, 148);
  EXPECT_DOUBLE_EQ(l.Unten, 13);
  // The base font from Schrift takes index 0 and the named styles follow, so "fett" becomes 1.
  // Cells hold this index instead of the name.
  ASSERT_EQ(l.Stile.size(), 2u);
  EXPECT_EQ(l.Stile[0].Familie, "DejaVu Serif");
  EXPECT_TRUE(l.Stile[1].Fett);
  EXPECT_DOUBLE_EQ(l.Stile[1].Groesse, 10);  // inherited from the base font
  // A Linie directly under Kopf becomes a layout line of its own with a single cell, which makes
  // two entries here.
  ASSERT_EQ(l.Kopf.size(), 2u);
  EXPECT_EQ(l.Kopf[0].Zellen[0].Stil, 1);
  EXPECT_EQ(l.Kopf[1].Zellen[0].Art, TZellenart::Linie);
  EXPECT_TRUE(l.Titelseite.Vorhanden);
  EXPECT_FALSE(l.Titelseite.KopfUndFuss);
  EXPECT_TRUE(l.Titelseite.Regeln[0].Zeilen.empty());
  ASSERT_EQ(l.Abschnitte.size(), 1u);
  const TAbschnitt& a = l.Abschnitte[0];
  EXPECT_TRUE(a.NeueSeite);
  EXPECT_EQ(a.Ueberschrift, "Kosten");
  ASSERT_EQ(a.Regeln.size(), 2u);
  EXPECT_EQ(a.Regeln[0].Namen, (std::vector<std::string>{"Text", "Wert"}));
  EXPECT_TRUE(a.Regeln[0].Halten);
  EXPECT_EQ(a.Regeln[0].Zeilen[0].Wenn, "!X");
  EXPECT_EQ(a.Regeln[0].Zeilen[0].Zellen[1].Ausrichtung, TAusrichtung::Rechts);
  // The two are the Zeile and the Abstand, since a gap counts as a line too. The rule keeps its
  // own names and borrows only the lines.
  EXPECT_EQ(a.Regeln[1].Zeilen.size(), 2u);  // lent by "paar"
  EXPECT_EQ(l.Regeln[0].Zeilen[0].Zellen[0].Art, TZellenart::Bild);
}

TEST_F(BerichtLayout, FehlerNennenDateiUndGrund) {
  struct Fall {
    const char* xml;
    const char* grund;
  };
  const Fall faelle[] = {
      {"<Layout><Seite", "test.lst"},
      {"<Bericht/>", "Wurzel"},
      {"<Layout><Seite format=\"B7\"/></Layout>", "B7"},
      {"<Layout><Seite links=\"viel\"/></Layout>", "viel"},
      {"<Layout><Seite links=\"150\" rechts=\"100\"/></Layout>", "RaEnder"},
      {"<Layout><Regeln><Regel><Zeile><Zelle stil=\"fehlt\"/></Zeile></Regel></Regeln></Layout>", "fehlt"},
      {"<Layout><Regeln><Regel><Zeile><Knopf/></Zeile></Regel></Regeln></Layout>", "Knopf"},
      {"<Layout><Regeln><Regel wie=\"unbekannt\"/></Regeln></Layout>", "unbekannt"},
      {"<Layout><Abschnitt/></Layout>", "Gruppe"},
  };
  // Each message must contain the offending word; for the unparsable document that is the source
  // name passed as the second argument.
  for (const Fall& f : faelle) {
    try {
      LiesBerichtLayout(f.xml, "test.lst");
      // Reached only when a broken document was accepted. It records the failure and lets the
      // remaining cases run.
      ADD_FAILURE() << f.xml;
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerDatenBeschaedigt);
      EXPECT_NE(std::string(e.what()).find(f.grund), std::string::npos) << f.xml << ": " << e.what();
    }
  }
  // A missing file raises the same exception type as bad content, so callers can catch both
  // together.
  EXPECT_THROW(LadeBerichtLayout(pfad("fehlt.lst")), QuelException);
}

}  // namespace
