/*
 * Builds small reports from XML strings, lays them out and checks which text lands on which page
 * and where. The helpers turn XML into rows, wrap a body in a standard page with header and
 * footer, and flatten the finished pages into lists or a map of texts. Most tests look at the
 * laid-out elements directly; the BerichtPdf tests also go through the paint pass and read the
 * written PDF back with outside tools. The last two run layouts loaded from files over report data
 * files, so they depend on the wording in those files.
 */
#include "app/renderer/berichtsatz.h"

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <map>
#include <memory>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include "app/renderer/berichtmaler.h"
#include "app/renderer/tests/pdftext.h"
#include "foundation/berichte/berichtzeilen.h"
#include "foundation/tests/testordner.h"

namespace {

// The parsed document ends with this function, while the returned list is used long after.
TZeilenList zeilen(const std::string& xml) {
  pugi::xml_document dokument;
  // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
  EXPECT_TRUE(dokument.load_string(xml.c_str()));
  return LiesZeilen(dokument.child("Projektbericht"), TZeilenAuswahl::FelderUndVariablen);
}

// A layout with a header and a footer naming the page, and the given body.
TBerichtLayout layout(const std::string& rumpf) {
  // The margins leave a text area of 170 by 257 mm, which later tests use in their sums. Without a
  // Projekttitel variable the header comes out as plain "Kopf", with the placeholder empty and no
  // trailing blank.
  return LiesBerichtLayout(
      "<Layout><Seite format=\"A4\" links=\"20\" rechts=\"20\" oben=\"20\" unten=\"20\"/>"
      "<Kopf><Zeile><Zelle text=\"Kopf {KopfFussZeile.Projekttitel}\"/></Zeile></Kopf>"
      "<Fuss><Zeile><Zelle text=\"Seite {Seite} von {Seiten}\"/></Zeile></Fuss>" +
          rumpf + "</Layout>",
      "test.lst");
}

// The rule applies to rows whose first entry is called "text". One test cuts the outer Regeln tags
// off by their length, so keep them exactly at both ends.
const std::string TextRegel = "<Regeln><Regel namen=\"text\"><Zeile><Zelle eintrag=\"text\"/></Zeile></Regel></Regeln>";

// The texts of a page in the order laid out.
std::vector<std::string> texte(const TBerichtsatz& satz, int seite) {
  // The expected lists rely on the order header, body, footer within a page.
  std::vector<std::string> t;
  for (const TSatzElement& e : satz.Seite(seite).Elemente)
    if (e.Art == TSatzElement::Text) t.push_back(e.Inhalt.toStdString());
  return t;
}

// Every text of the document with the page (from 0) it stands on.
std::map<std::string, int> seitenDerTexte(const TBerichtsatz& satz) {
  std::map<std::string, int> seiten;
  // Pages run upwards and overwrite, so a text that repeats keeps its last page: a header on pages
  // 0 and 1 is recorded as 1.
  for (int s = 0; s < satz.Seitenzahl(); ++s)
    for (const std::string& t : texte(satz, s)) seiten[t] = s;
  return seiten;
}

// One group with one row of one entry. The value goes into the XML unescaped, so it must not
// contain quotes, ampersands or angle brackets.
std::string zeile(const std::string& gruppe, const std::string& wert) {
  return "<Gruppe><Bezeichner>" + gruppe + "</Bezeichner><Felder><Zeilen Name=\"text\" Wert=\"" + wert +
         "\" Typ=\"LL_TEXT\"/></Felder></Gruppe>";
}

TEST(Berichtsatz, VariablenzeileDefiniertNurIhrenErstenEintrag) {
  const TZeilenList z = zeilen(
      "<Projektbericht><Gruppe><Bezeichner>KopfFussZeile</Bezeichner><Variablen>"
      "<Zeilen Name=\"Projekttitel\" Wert=\"Haus\" Typ=\"LL_TEXT\" Name1=\"Zwei\" Wert1=\"2\" Typ1=\"LL_TEXT\""
      " Name2=\"Drei\" Wert2=\"3\" Typ2=\"LL_TEXT\"/></Variablen></Gruppe></Projektbericht>");
  const TBerichtLayout l = LiesBerichtLayout(
      "<Layout><Kopf><Zeile><Zelle text=\"[{KopfFussZeile.Projekttitel}|{KopfFussZeile.Zwei}|"
      "{KopfFussZeile.Drei}]\"/></Zeile></Kopf></Layout>",
      "v.lst");
  // A variable's full name is its group and its name joined by a dot. Unknown names print as
  // nothing, which leaves the two bars side by side.
  EXPECT_EQ(texte(TBerichtsatz(l, z), 0), std::vector<std::string>{"[Haus||]"});
}

TEST(Berichtsatz, AbschnitteWaehlenGruppenInIhrerReihenfolge) {
  const TZeilenList z =
      zeilen("<Projektbericht>" + zeile("A", "a1") + zeile("B", "b1") + zeile("A", "a2") + "</Projektbericht>");
  struct Fall {
    std::string rumpf;
    std::vector<std::string> erwartet;
  };
  // The order of the sections decides between groups, the order of the data within one. So a1 and
  // a2 come together although b1 stands between them, and with B listed first b1 leads. A section
  // for a group without rows adds nothing.
  const Fall faelle[] = {
      {"<Abschnitt gruppe=\"A\"/>" + TextRegel, {"Kopf", "a1", "a2", "Seite 1 von 1"}},
      {TextRegel, {"Kopf", "a1", "b1", "a2", "Seite 1 von 1"}},  // no section: every row
      {"<Abschnitt gruppe=\"B\"/><Abschnitt gruppe=\"A\"/>" + TextRegel, {"Kopf", "b1", "a1", "a2", "Seite 1 von 1"}},
      {"<Abschnitt gruppe=\"C\"/>" + TextRegel, {"Kopf", "Seite 1 von 1"}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(texte(TBerichtsatz(layout(f.rumpf), z), 0), f.erwartet) << f.rumpf;
}

TEST(Berichtsatz, LeererBerichtIstEineSeiteMitKopfUndFuss) {
  // The rows are a temporary that is gone after this statement, so the calls on satz below must
  // work without them.
  const TBerichtsatz satz(layout("<Abschnitt gruppe=\"A\"/>"), zeilen("<Projektbericht/>"));
  ASSERT_EQ(satz.Seitenzahl(), 1);
  EXPECT_EQ(texte(satz, 0), (std::vector<std::string>{"Kopf", "Seite 1 von 1"}));
}

TEST(Berichtsatz, ZeilenWerdenNieGeteiltUndSeitenGezaehlt) {
  std::string xml = "<Projektbericht><Gruppe><Bezeichner>A</Bezeichner><Felder>";
  // The three entries of a row are printed on three lines with a gap between b and c, so a
  // careless page break would have several places to split it.
  for (int i = 0; i < 200; ++i) {
    const std::string n = std::to_string(i);
    xml += "<Zeilen Name=\"a\" Wert=\"r" + n + "a\" Typ=\"LL_TEXT\" Name1=\"b\" Wert1=\"r" + n +
           "b\" Typ1=\"LL_TEXT\" Name2=\"c\" Wert2=\"r" + n + "c\" Typ2=\"LL_TEXT\"/>";
  }
  xml += "</Felder></Gruppe></Projektbericht>";
  const TBerichtsatz satz(layout("<Abschnitt gruppe=\"A\"><Regel namen=\"a\"><Zeile><Zelle eintrag=\"a\"/></Zeile>"
                                 "<Zeile><Zelle eintrag=\"b\"/></Zeile><Abstand hoehe=\"2\"/>"
                                 "<Zeile><Zelle eintrag=\"c\"/></Zeile></Regel></Abschnitt>"),
                          zeilen(xml));
  // Several page breaks are needed for the checks below to mean anything.
  ASSERT_GT(satz.Seitenzahl(), 3);
  const auto seiten = seitenDerTexte(satz);
  for (int i = 0; i < 200; ++i) {
    const std::string n = "r" + std::to_string(i);
    ASSERT_TRUE(seiten.count(n + "a")) << n;
    EXPECT_EQ(seiten.at(n + "a"), seiten.at(n + "b")) << n;
    EXPECT_EQ(seiten.at(n + "a"), seiten.at(n + "c")) << n;
  }
  // The text area runs from 20 to 277 mm, about 567 to 7852 units. Header and footer are held to
  // it too, as the loop covers every element; one unit of tolerance is a tenth of a point.
  const double oben = 20 * SatzEinheitenProMm, unten = (297 - 20) * SatzEinheitenProMm;
  for (int s = 0; s < satz.Seitenzahl(); ++s) {
    const std::vector<std::string> t = texte(satz, s);
    // The footer is the last text of its page and already shows the final page count, which is
    // known only once all rows are placed.
    EXPECT_EQ(t.back(), "Seite " + std::to_string(s + 1) + " von " + std::to_string(satz.Seitenzahl()));
    for (const TSatzElement& e : satz.Seite(s).Elemente) {
      EXPECT_GE(e.Rahmen.top(), oben - 1);
      EXPECT_LE(e.Rahmen.bottom(), unten + 1);
    }
  }
}

TEST(Berichtsatz, UeberschriftBleibtBeiDerZeileDanach) {
  const std::string rumpf =
      "<Abschnitt gruppe=\"A\"><Regel namen=\"kopf\" halten=\"1\"><Zeile abstand=\"3\"><Zelle eintrag=\"kopf\"/>"
      "</Zeile></Regel><Regel namen=\"text\"><Zeile><Zelle eintrag=\"text\"/></Zeile></Regel></Abschnitt>";
  // Set once a break falls directly before the heading. If that never happened, the equality
  // checked in the loop would not have been put to the test.
  bool umgebrochen = false;
  // Enough filler counts that the heading once lands on the last line a page has.
  for (int fueller = 50; fueller < 80; ++fueller) {
    std::string xml = "<Projektbericht><Gruppe><Bezeichner>A</Bezeichner><Felder>";
    for (int i = 0; i < fueller; ++i) xml += "<Zeilen Name=\"text\" Wert=\"f" + std::to_string(i) + "\" Typ=\"\"/>";
    xml += "<Zeilen Name=\"kopf\" Wert=\"Heading\" Typ=\"\"/><Zeilen Name=\"text\" Wert=\"Danach\" Typ=\"\"/>";
    xml += "</Felder></Gruppe></Projektbericht>";
    const TBerichtsatz satz(layout(rumpf), zeilen(xml));
    const auto seiten = seitenDerTexte(satz);
    EXPECT_EQ(seiten.at("Heading"), seiten.at("Danach")) << fueller;
    // The last filler row is the heading's neighbour above. If the two are on different pages, the
    // heading has moved on together with "Danach".
    const int vorher = seiten.at("f" + std::to_string(fueller - 1));
    if (seiten.at("Heading") != vorher) umgebrochen = true;
  }
  EXPECT_TRUE(umgebrochen);
}

TEST(Berichtsatz, ZeileOhnePassendeRegelErscheintInGleichenSpalten) {
  // Three ways for a row to miss: no rule for its name, a rule whose only line asks for an entry
  // the row lacks, and a rule with no lines at all. The first two fall back to printing every
  // entry, the third prints nothing.
  const TZeilenList z = zeilen(
      "<Projektbericht><Gruppe><Bezeichner>A</Bezeichner><Felder>"
      "<Zeilen Name=\"fremd\" Wert=\"u1\" Typ=\"LL_IMAGE\" Name1=\"noch\" Wert1=\"u2\" Typ1=\"\"/>"
      "<Zeilen Name=\"text\" Wert=\"leer gelassen\" Typ=\"LL_TEXT\" Name1=\"b\" Wert1=\"B\" Typ1=\"LL_TEXT\"/>"
      "<Zeilen Name=\"versteckt\" Wert=\"geheim\" Typ=\"LL_TEXT\"/>"
      "</Felder></Gruppe></Projektbericht>");
  // The rule for "text" prints only rows with "c"; the rule for "versteckt"
  // has no lines and hides its rows.
  const TBerichtsatz satz(layout("<Abschnitt gruppe=\"A\"><Regel namen=\"text\"><Zeile mit=\"c\"><Zelle "
                                 "eintrag=\"text\"/></Zeile></Regel><Regel namen=\"versteckt\"/></Abschnitt>"),
                          z);
  // The fallback prints values as text whatever their type, even the LL_IMAGE entry u1.
  EXPECT_EQ(texte(satz, 0), (std::vector<std::string>{"Kopf", "u1", "u2", "leer gelassen", "B", "Seite 1 von 1"}));
  std::map<std::string, double> x;
  for (const TSatzElement& e : satz.Seite(0).Elemente) x[e.Inhalt.toStdString()] = e.Rahmen.left();
  // Two entries share the 170 mm equally, so the second column starts at 20 + 85 = 105 mm, about
  // 2976 units.
  const double links = 20 * SatzEinheitenProMm, mitte = links + 170 * SatzEinheitenProMm / 2;
  EXPECT_NEAR(x["u1"], links, 1);
  EXPECT_NEAR(x["u2"], mitte, 1);
  EXPECT_NEAR(x["B"], mitte, 1);
}

TEST(Berichtsatz, BedingungenAufVariablenBooleansUndEintraegen) {
  const TZeilenList z = zeilen(
      "<Projektbericht><Gruppe><Bezeichner>V</Bezeichner><Variablen>"
      "<Zeilen Name=\"Titel\" Wert=\"1\" Typ=\"LL_NUMERIC\"/><Zeilen Name=\"Logo\" Wert=\"T\" Typ=\"LL_BOOLEAN\"/>"
      "</Variablen></Gruppe><Gruppe><Bezeichner>X</Bezeichner><Felder>"
      "<Zeilen Name=\"Aktiv\" Wert=\"T\" Typ=\"LL_BOOLEAN\"/><Zeilen Name=\"Text\" Wert=\"T\" Typ=\"LL_TEXT\"/>"
      "</Felder></Gruppe><Gruppe><Bezeichner>Y</Bezeichner><Felder>"
      "<Zeilen Name=\"wert\" Wert=\"5\" Typ=\"LL_TEXT\"/></Felder></Gruppe></Projektbericht>");
  // Groups V and X belong to no section and are not printed, yet their variables and Booleans can
  // be asked for. Y.wert is plain text and still counts because it belongs to the row being
  // printed, while X.Text does not. An unknown name is false, so its negation is true. The
  // ampersand is escaped since the condition goes into an XML attribute.
  const std::pair<const char*, bool> faelle[] = {
      {"V.Titel=1", true}, {"V.Titel!=1", false}, {"V.Logo", true},
      {"!V.Logo", false},  {"X.Aktiv", true},     {"X.Aktiv &amp; V.Titel=0", false},
      {"Y.wert=5", true},  {"Unbekannt", false},  {"!Unbekannt", true},
      {"X.Text", false},  // only Boolean entries of other rows count
  };
  std::string regel = "<Abschnitt gruppe=\"Y\"><Regel namen=\"wert\">";
  // Each condition guards one line that prints "fall" and its index, so the presence of that text
  // is the condition's result.
  for (std::size_t i = 0; i < std::size(faelle); ++i)
    regel +=
        "<Zeile wenn=\"" + std::string(faelle[i].first) + "\"><Zelle text=\"fall" + std::to_string(i) + "\"/></Zeile>";
  regel += "</Regel></Abschnitt>";
  const auto seiten = seitenDerTexte(TBerichtsatz(layout(regel), z));
  for (std::size_t i = 0; i < std::size(faelle); ++i)
    EXPECT_EQ(seiten.count("fall" + std::to_string(i)) == 1, faelle[i].second) << faelle[i].first;
}

TEST(Berichtsatz, TextBrichtInSeinerZelleUm) {
  const std::string lang = "Ein langer Text, der in einer schmalen Spalte mehrere Zeilen braucht und umbricht";
  const TBerichtsatz satz(layout("<Regeln><Regel namen=\"text\"><Zeile><Zelle breite=\"20\" eintrag=\"text\"/>"
                                 "<Zelle eintrag=\"wert\" ausrichtung=\"rechts\"/></Zeile></Regel></Regeln>"),
                          zeilen("<Projektbericht><Gruppe><Bezeichner>A</Bezeichner><Felder><Zeilen Name=\"text\""
                                 " Wert=\"" +
                                 lang +
                                 "\" Typ=\"\" Name1=\"wert\" Wert1=\"42\" Typ1=\"\"/>"
                                 "</Felder></Gruppe></Projektbericht>"));
  // The first cell is 20 percent of 170 mm, that is 34 mm or about 964 units. The second cell
  // names no width and takes the rest.
  const double links = 20 * SatzEinheitenProMm, breite = 170 * SatzEinheitenProMm;
  int zeilenDesTexts = 0;
  // The top of the wrapped text's first line. The check on "42" needs it already set, so it relies
  // on the left cell's elements coming before the right cell's.
  double erste = 1e9;
  for (const TSatzElement& e : satz.Seite(0).Elemente) {
    // Header and footer span the full width and would break the narrow-column check.
    if (e.Inhalt.startsWith("Kopf") || e.Inhalt.startsWith("Seite")) continue;
    if (e.Inhalt == "42") {
      EXPECT_NEAR(e.Rahmen.right(), links + breite, 1);  // right-aligned in the rest of the line
      EXPECT_NEAR(e.Rahmen.top(), erste, 1);
      continue;
    }
    ++zeilenDesTexts;
    erste = std::min(erste, e.Rahmen.top());
    EXPECT_LE(e.Rahmen.right(), links + breite * 0.2 + 1) << e.Inhalt.toStdString();
  }
  // A minimum instead of an exact count, because where the lines break depends on the font.
  EXPECT_GE(zeilenDesTexts, 3);
}

TEST(Berichtsatz, TitelseiteNurWennDieVariableEsSagt) {
  // The substr drops the 8 characters of the opening Regeln tag and the 9 of the closing one, 17
  // together, so the bare rule can stand inside Titelseite.
  const std::string rumpf = "<Titelseite wenn=\"KopfFussZeile.Titel=1\" kopfUndFuss=\"0\">" +
                            TextRegel.substr(8, TextRegel.size() - 17) + "</Titelseite><Abschnitt gruppe=\"alles\"/>" +
                            TextRegel;
  for (const char* titel : {"1", "0"}) {
    // The variable that switches the title page on stands after the title's rows, so variables
    // have to be gathered before anything is laid out.
    const TZeilenList z = zeilen(
        std::string("<Projektbericht><Titelseite><Bezeichner>Titelseite</Bezeichner><Felder>"
                    "<Zeilen Name=\"text\" Wert=\"Planer\" Typ=\"LL_TEXT\"/></Felder></Titelseite>"
                    "<Gruppe><Bezeichner>KopfFussZeile</Bezeichner><Variablen><Zeilen Name=\"Titel\" Wert=\"") +
        titel + "\" Typ=\"LL_NUMERIC\"/></Variablen></Gruppe>" + zeile("alles", "Kollektor") + "</Projektbericht>");
    const TBerichtsatz satz(layout(rumpf), z);
    // Compared as std::string, since == on two char pointers would compare addresses.
    if (titel == std::string("1")) {
      // The title page shows no footer but is counted, so the body starts at "Seite 2 von 2". With
      // the switch off its row disappears altogether and does not slip into the body.
      ASSERT_EQ(satz.Seitenzahl(), 2);
      EXPECT_EQ(texte(satz, 0), std::vector<std::string>{"Planer"});
      EXPECT_EQ(texte(satz, 1), (std::vector<std::string>{"Kopf", "Kollektor", "Seite 2 von 2"}));
    } else {
      ASSERT_EQ(satz.Seitenzahl(), 1);
      EXPECT_EQ(texte(satz, 0), (std::vector<std::string>{"Kopf", "Kollektor", "Seite 1 von 1"}));
    }
  }
}

// The number of raster pictures in the PDF, by pdfimages.
int pdfRasterbilder(const std::string& datei) {
  int zeilen = 0;
  if (FILE* p = popen(("pdfimages -list '" + datei + "' 2>/dev/null").c_str(), "r")) {
    char puffer[512];
    while (fgets(puffer, sizeof puffer, p)) ++zeilen;
    pclose(p);
  }
  // One picture gives three lines and so 1. If the tool cannot run there is no output and the
  // result is -2, which matches no expected count and fails the test.
  return zeilen - 2;  // two heading lines
}

using BerichtPdf = TestMitOrdner;

TEST_F(BerichtPdf, EnthaeltNurDieZeilenDerGenanntenGruppen) {
  const TZeilenList z = zeilen("<Projektbericht>" + zeile("A", "Solarspeicher Lastgangprofil") +
                               zeile("B", "Geheimgruppe") + "</Projektbericht>");
  TBerichtsatz mitAbschnitt(layout("<Abschnitt gruppe=\"A\"/>" + TextRegel), z);
  ASSERT_TRUE(SchreibePdf(mitAbschnitt, pfad("a.pdf")));
  const std::string a = PdfText(pfad("a.pdf"));
  EXPECT_NE(a.find("Solarspeicher Lastgangprofil"), std::string::npos) << a;  // no "fi" ligature
  EXPECT_EQ(a.find("Geheimgruppe"), std::string::npos) << a;
  EXPECT_NE(a.find("Seite 1 von 1"), std::string::npos) << a;

  // Without a section both groups are printed, in the order of the data.
  TBerichtsatz ohneAbschnitt(layout(TextRegel), z);
  ASSERT_TRUE(SchreibePdf(ohneAbschnitt, pfad("alle.pdf")));
  const std::string alle = PdfText(pfad("alle.pdf"));
  EXPECT_LT(alle.find("Solarspeicher"), alle.find("Geheimgruppe")) << alle;

  // An output path in a folder that does not exist is reported by the return value, not by an
  // exception.
  EXPECT_FALSE(SchreibePdf(ohneAbschnitt, pfad("fehlt/ordner/x.pdf")));
}

TEST_F(BerichtPdf, BildeintraegeZeichnenWasDaIstUndSvgBleibtVektor) {
  QImage rot(40, 20, QImage::Format_RGB32);
  rot.fill(Qt::red);
  QByteArray png;
  QBuffer puffer(&png);
  puffer.open(QIODevice::WriteOnly);
  rot.save(&puffer, "PNG");
  const std::string svg =
      schreibe("schema.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"><rect width=\"40\" "
               "height=\"20\" fill=\"#00f\"/></svg>");
  // The same PNG bytes under two names: both must be drawn and stored as one raster picture, so
  // the extension plays no part.
  const std::string alsEmf = schreibe("anlage.emf", png.toStdString());
  const std::string alsPng = schreibe("bild.png", png.toStdString());
  const std::string bildRegel =
      "<Regeln><Regel namen=\"Bild\"><Zeile><Bild breite=\"50\" hoehe=\"20\" eintrag=\"Bild\"/></Zeile>"
      "</Regel></Regeln>";
  auto bericht = [&](const std::string& datei) {
    return zeilen("<Projektbericht><Gruppe><Bezeichner>A</Bezeichner><Felder><Zeilen Name=\"Bild\" Wert=\"" + datei +
                  "\" Typ=\"LL_IMAGE\"/></Felder></Gruppe></Projektbericht>");
  };
  for (const std::string& datei : {svg, alsEmf, alsPng}) {
    const TZeilenList z = bericht(datei);
    TBerichtsatz satz(layout(bildRegel), z);
    const auto& elemente = satz.Seite(0).Elemente;
    const auto bild = std::find_if(elemente.begin(), elemente.end(),
                                   [](const TSatzElement& e) { return e.Art == TSatzElement::Bild; });
    // Stops here if no picture was laid out, because the iterator is dereferenced below.
    ASSERT_NE(bild, elemente.end()) << datei;
    const double dpi = 72;
    const QImage seite = Seitenbild(satz, 0, dpi);
    // Converts units to pixels: 72 / 720 = 0.1, so a point at 1000 units lies at pixel 100.
    const QPointF mitte = bild->Rahmen.center() * (dpi / SatzEinheitenProZoll);
    // Only "not white" is asked, as the SVG is blue and the PNG red.
    EXPECT_NE(seite.pixelColor(mitte.toPoint()), QColor(Qt::white)) << datei;
    ASSERT_TRUE(SchreibePdf(satz, pfad("bild.pdf")));
    // The SVG must reach the PDF as drawing commands, hence no raster picture; each PNG counts as
    // one.
    EXPECT_EQ(pdfRasterbilder(pfad("bild.pdf")), datei == svg ? 0 : 1) << datei;
  }
  // An entry without a usable picture lays out no picture element at all, so the paint pass never
  // meets it.
  for (const std::string& nichts : {std::string(), std::string("-"), pfad("fehlt.png")}) {
    const TZeilenList z = bericht(nichts);
    const TBerichtsatz satz(layout(bildRegel), z);
    for (const TSatzElement& e : satz.Seite(0).Elemente) EXPECT_NE(e.Art, TSatzElement::Bild) << nichts;
  }
}

// The shipped presentation layout over the report data files of the report
// tests: each group where it belongs, the hidden parts hidden.
TEST(Berichtsatz, PresentationLayoutPlacesTheGroupsAndHidesWhatTheDataSwitchOff) {
  const TBerichtLayout kurzbericht = LadeBerichtLayout(QUEL_KURZBERICHT);
  const auto satz = [&](const char* datei) {
    pugi::xml_document dokument;
    EXPECT_TRUE(dokument.load_file((std::string(QUEL_BERICHTSDATEN) + "/" + datei).c_str())) << datei;
    // Handed out by pointer: the class deletes its copy operations and therefore has no move
    // either.
    return std::make_unique<TBerichtsatz>(
        kurzbericht, LiesZeilen(dokument.child("Projektbericht"), TZeilenAuswahl::FelderUndVariablen));
  };
  const auto mitSchema = satz("quel_schema.xml");
  const std::map<std::string, int> seiten = seitenDerTexte(*mitSchema);
  // Returns -1 for a text that is nowhere. The map's keys are whole laid-out lines, so a text that
  // wraps or has anything added to its line is not found.
  const auto seite = [&](const std::string& text) {
    const auto it = seiten.find(text);
    return it == seiten.end() ? -1 : it->second;
  };
  EXPECT_EQ(seite("Ergebnisse der Jahressimulation"), 0);
  EXPECT_EQ(seite("Deckungsanteil Warmwasser:"), 0);
  EXPECT_EQ(seite("Vorgaben"), 1);
  EXPECT_EQ(seite("Anlagenkomponenten"), 2);
  EXPECT_EQ(seite("Mit PruEfbericht"), 2);
  // The comparisons that follow lean on this one. If both texts were absent, -1 >= -1 would hold;
  // with the schema proven to be on page 2 or later, each of them also proves its own text is
  // there.
  EXPECT_GE(seite("Energiebilanzschema"), 2);
  EXPECT_GE(seite("Nutzenergie"), seite("Energiebilanzschema")) << "the legend after the schema";
  EXPECT_GE(seite("Glossar"), seite("Energiebilanzschema"));
  EXPECT_GE(seite("Energie, die durch die Nutzer verbraucht wird"), seite("Glossar"));
  EXPECT_EQ(seite("GebaEude"), -1) << "no building";

  const auto ohneSchema = satz("quel_warmwasser.xml");
  const std::map<std::string, int> ohne = seitenDerTexte(*ohneSchema);
  EXPECT_EQ(ohne.count("Energiebilanzschema"), 0u);
  EXPECT_EQ(ohne.count("Glossar"), 0u);
  // Shows that the report still has its other parts, so the two absences above do not come from an
  // empty result.
  EXPECT_EQ(ohne.count("Vorgaben"), 1u);
}

// The shipped layout of the energy-saving regulation report over the data
// file of its report test: the results with the notice on the first page,
// the building and both boundary-condition tables on the second, and the
// same through the PDF.
TEST_F(BerichtPdf, EnEVLayoutPrintsResultsThenBoundaryConditions) {
  pugi::xml_document dokument;
  ASSERT_TRUE(dokument.load_file(QUEL_ENEVBERICHT_DATEN));
  TBerichtsatz satz(LadeBerichtLayout(QUEL_ENEVBERICHT),
                    LiesZeilen(dokument.child("Projektbericht"), TZeilenAuswahl::FelderUndVariablen));
  // The footer texts "von 2" below depend on this count, so the test ends here if it differs.
  ASSERT_EQ(satz.Seitenzahl(), 2);
  const std::map<std::string, int> seiten = seitenDerTexte(satz);
  const auto seite = [&](const std::string& text) {
    const auto it = seiten.find(text);
    return it == seiten.end() ? -1 : it->second;
  };
  // Texts stand on the last page that shows them: the header's on both.
  for (const char* text : {"Ermittlung des Solarertrags", "Simulation", "Jährlicher Solarertrag", "1803",
                           "Hilfsenergie Solarpumpe", "Seite 1 von 2"})
    EXPECT_EQ(seite(text), 0) << text;
  // A 1 leaves open whether the first page shows the text too, as the header does. The 0 in the
  // loop before is stricter: a second appearance on page 1 would have replaced it.
  for (const char* text : {"Projektbericht: Schule Nord", "Typ A", "Klimadaten", "Gebäudetyp:", "2,75 m",
                           "Heizwärmebedarf", "Randbedingungen", "Konversionsfaktor:", "Seite 2 von 2"})
    EXPECT_EQ(seite(text), 1) << text;

  ASSERT_TRUE(SchreibePdf(satz, pfad("enev.pdf")));
  const std::string text = PdfText(pfad("enev.pdf"));
  // Here find accepts fragments of a line, unlike the map above, so pieces of longer sentences can
  // be looked for. The umlaut must also survive the way into the PDF and back.
  for (const char* t : {"Planungswerten", "Jährlicher Solarertrag", "thermische Solaranlagen", "Planungswerte aus",
                        "WW-Speicher, Solarvolumen:", "235,48 l"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

}  // namespace
