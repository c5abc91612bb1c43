// The report frame: title page from the project's contacts and comment, the
// header/footer variables, groups and rows, saving and handing the report
// to the display.
#include "foundation/berichte/berichtrahmen.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/berichte/berichtanzeige.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/tests/benutzerumgebung.h"

namespace {

using Zeilen = std::vector<std::pair<std::string, std::string>>;

// Name and value of the first entry of every row of a container.
Zeilen zeilenVon(pugi::xml_node behaelter) {
  Zeilen zeilen;
  for (pugi::xml_node z : behaelter.children("Zeilen"))
    zeilen.emplace_back(z.attribute("Name").value(), z.attribute("Wert").value());
  return zeilen;
}

std::string rohtext(pugi::xml_node knoten) {
  std::ostringstream text;
  knoten.print(text, "", pugi::format_raw);
  return text.str();
}

// Remembers what it was asked to show.
class TAufzeichnendeAnzeige : public TBerichtanzeige {
 public:
  bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
    Auftraege.push_back(auftrag);
    XmlDaWaehrendAnzeige = std::filesystem::exists(auftrag.XmlDatei);
    return true;
  }
  std::vector<TBerichtauftrag> Auftraege;
  bool XmlDaWaehrendAnzeige = false;
};

class BerichtrahmenTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    projekt.Name = "Schule Nord";
    projekt.Ordner = pfad("projekte/Schule Nord");
    Pfade().Bilderpfad = pfad("programm/Images") + "/";
    Pfade().BinBilderpfad = pfad("programm/bin/Images") + "/";
  }
  void TearDown() override {
    SetzeUebersetzer({});
    SetzeBerichtanzeige(nullptr);
    Pfade().Bilderpfad.clear();
    Pfade().Vorschauhilfedatei.clear();
    BenutzerUmgebung::TearDown();
  }

  static Kontaktdetails kontakt(const std::string& name1, const std::string& ansprechpartner) {
    Kontaktdetails k;
    k.Texte = {name1,   "Planungsgruppe", "Frau",   ansprechpartner, "Hauptstr. 5",      "D",
               "79100", "Freiburg",       "0761 1", "0761 2",        "info@example.org", "haus.png"};
    return k;
  }
  void schreibeIni(const std::string& drucken) { schreibe(ProgrammIniDatei(), "[Drucken]\n" + drucken); }

  // The frame written for the project: the title page's rows and the header
  // group of a fresh frame.
  pugi::xml_node rahmen(bool ohneTitelseite = false) {
    bericht = std::make_unique<TXMLReport>(projekt);
    bericht->SetVariantenname("Variante A");
    bericht->SetOhneTitelseite(ohneTitelseite);
    EXPECT_TRUE(bericht->ErzeugeRahmen());
    return bericht->Wurzel();
  }
  Zeilen titelseite() { return zeilenVon(rahmen().child("Titelseite").child("Felder")); }
  std::string variable(const std::string& name) {
    for (pugi::xml_node gruppe : rahmen(true).children("Gruppe"))
      if (std::string(gruppe.child_value("Bezeichner")) == "KopfFussZeile")
        for (auto& [n, w] : zeilenVon(gruppe.child("Variablen")))
          if (n == name) return w;
    ADD_FAILURE() << "no variable " << name;
    return {};
  }

  Projekt projekt;
  std::unique_ptr<TXMLReport> bericht;
};

TEST_F(BerichtrahmenTest, TitlePageOfAProjectWithoutContactsAndComment) {
  EXPECT_EQ(titelseite(), (Zeilen{{"Zwischentitel", ""}, {"Zwischentitel2", ""}, {"text", ""}, {"leer", ""}}));
  EXPECT_STREQ(bericht->Wurzel().first_child().name(), "Titelseite");
  EXPECT_STREQ(bericht->Wurzel().first_child().child_value("Bezeichner"), "Titelseite");
}

TEST_F(BerichtrahmenTest, ContactBlocksWithAndWithoutContactPerson) {
  const Zeilen kopf = {{"Zwischentitel", "Planer"},
                       {"Zwischentitel2", "Ingenieurbuero Sonne"},
                       {"Zwischentitel2", "Planungsgruppe"},
                       {"Zwischentitel2", ""},
                       {"text", "Hauptstr. 5"},
                       {"text", "D 79100 Freiburg"}};
  const Zeilen absatz = {{"text", ""}, {"leer", "."}, {"leer", ""}};
  const Zeilen ansprechpartner = {{"text", "Ansprechpartner:"}, {"text", "Frau Weber"}};
  const Zeilen fuss = {
      {"text", "Telefon: 0761 1"}, {"text", "Telefax: 0761 2"}, {"text", "E-Mail: info@example.org"}, {"text", ""}};
  const auto verkettet = [](std::initializer_list<Zeilen> teile) {
    Zeilen alle;
    for (const Zeilen& t : teile) alle.insert(alle.end(), t.begin(), t.end());
    return alle;
  };

  projekt.Planer = kontakt("Ingenieurbuero Sonne", "Weber");
  EXPECT_EQ(titelseite(), verkettet({kopf, absatz, ansprechpartner, absatz, fuss}));
  projekt.Planer = kontakt("Ingenieurbuero Sonne", "");
  EXPECT_EQ(titelseite(), verkettet({kopf, absatz, fuss}));

  // The building project follows the planner under its own heading.
  projekt.Bauvorhaben = kontakt("Schule Nord", "");
  const Zeilen seite = titelseite();
  ASSERT_EQ(seite.size(), 2 * (kopf.size() + absatz.size() + fuss.size()));
  EXPECT_EQ(seite[kopf.size() + absatz.size() + fuss.size()],
            (std::pair<std::string, std::string>{"Zwischentitel", "Bauvorhaben"}));
}

TEST_F(BerichtrahmenTest, CommentLines) {
  projekt.Kommentar = {"Erste Zeile"};
  EXPECT_EQ(titelseite(), (Zeilen{{"Zwischentitel", "Kommentar"},
                                  {"Zwischentitel2", "Erste Zeile"},
                                  {"Zwischentitel2", ""},
                                  {"text", ""},
                                  {"leer", "."},
                                  {"leer", ""}}));
  projekt.Kommentar = {"Erste", "Zweite", "Dritte"};
  const Zeilen seite = titelseite();
  ASSERT_EQ(seite.size(), 8u);
  EXPECT_EQ(seite[3], (std::pair<std::string, std::string>{"text", "Zweite"}));
  EXPECT_EQ(seite[4], (std::pair<std::string, std::string>{"text", "Dritte"}));
}

TEST_F(BerichtrahmenTest, LabelsAreTranslatedAndGetOneColon) {
  SetzeUebersetzer([](std::string_view text) -> std::string {
    if (text == "Telefon") return "Tel.:";
    if (text == "Telefax") return "Fax";
    if (text == "Projektbericht") return "Report:";
    if (text == ":") return " :";
    return std::string(text);
  });
  projekt.Planer = kontakt("Sonne", "");
  const Zeilen seite = titelseite();
  EXPECT_NE(std::find(seite.begin(), seite.end(), std::pair<std::string, std::string>{"text", "Tel.: 0761 1"}),
            seite.end());
  EXPECT_NE(std::find(seite.begin(), seite.end(), std::pair<std::string, std::string>{"text", "Fax : 0761 2"}),
            seite.end());
  EXPECT_EQ(variable("Projekttitel"), "Report: Schule Nord");
}

TEST_F(BerichtrahmenTest, WithoutTitlePageTheHeaderGroupComesFirst) {
  const pugi::xml_node wurzel = rahmen(true);
  EXPECT_FALSE(wurzel.child("Titelseite"));
  EXPECT_STREQ(wurzel.first_child().name(), "Gruppe");
  EXPECT_STREQ(wurzel.first_child().child_value("Bezeichner"), "KopfFussZeile");
  EXPECT_TRUE(wurzel.first_child().child("Variablen"));
  // The current container is the header's: rows written now are variables.
  EXPECT_EQ(bericht->Zeilenknoten(), wurzel.first_child().child("Variablen"));
}

TEST_F(BerichtrahmenTest, HeaderVariablesInTheirOrder) {
  const std::string logo = pfad("logo.png");
  schreibe(logo, "png");
  schreibeIni("Zeile1=Solar GmbH\nFirmenlogo=" + logo + "\n");
  projekt.Bauvorhaben = kontakt("Schule Nord", "");
  bericht = std::make_unique<TXMLReport>(projekt);
  bericht->SetVariantenname("Variante A");
  bericht->SetTitel(true);
  bericht->SetOhneTitelseite(true);
  ASSERT_TRUE(bericht->ErzeugeRahmen());
  const auto zeile = [](const std::string& name, const std::string& wert, const std::string& typ) {
    return "<Zeilen Name=\"" + name + "\" Wert=\"" + wert + "\" Typ=\"" + typ + "\"/>";
  };
  const std::string erwartet =
      "<Projektbericht><Gruppe><Bezeichner>KopfFussZeile</Bezeichner><Variablen>" +
      zeile("Hintergrundbild", Pfade().BinBilderpfad + "hintergrundbild.jpg", "LL_DRAWING") +
      zeile("Projekttitel", "Projektbericht: Schule Nord", "LL_TEXT") +
      zeile("QuelVersion", "Quelvo Pro 5.0 (R 3)", "LL_TEXT") + zeile("Name1", "Solar GmbH", "LL_TEXT") +
      zeile("Name2", "-", "LL_TEXT") + zeile("Projektname", "Schule Nord", "LL_TEXT") +
      zeile("Variantenname", "Variante A", "LL_TEXT") + zeile("Seite", "Seite", "LL_TEXT") +
      zeile("von", "von", "LL_TEXT") + zeile("Titel", "1", "LL_NUMERIC") + zeile("Bild1Anzeigen", "T", "LL_BOOLEAN") +
      zeile("Bild1", logo, "LL_DRAWING") + zeile("Bild2", Pfade().Bilderpfad + "haus.png", "LL_DRAWING") +
      zeile("Bild3", "", "LL_DRAWING") + zeile("Bild4Anzeigen", "F", "LL_BOOLEAN") + zeile("Bild4", "", "LL_DRAWING") +
      zeile("LogoAnzeigen", "T", "LL_BOOLEAN") + zeile("Logo", logo, "LL_DRAWING") +
      "</Variablen></Gruppe></Projektbericht>";
  EXPECT_EQ(rohtext(bericht->Wurzel()), erwartet);
}

TEST_F(BerichtrahmenTest, LogoSettings) {
  const std::string logo = pfad("logo.png");
  struct Fall {
    const char* ini;
    bool dateiDa;
    const char *bild1Anzeigen, *logoAnzeigen;
    bool bild1IstPfad, logoIstPfad;
  };
  const Fall faelle[] = {
      {"", true, "T", "T", true, true},                          // shown by default
      {"", false, "T", "F", true, false},                        // missing file: Bild1 keeps the path
      {"FirmenlogoAnzeigen=0\n", true, "F", "F", false, false},  // switched off
  };
  for (const Fall& f : faelle) {
    std::filesystem::remove(logo);
    if (f.dateiDa) schreibe(logo, "png");
    schreibeIni(std::string(f.ini) + "Firmenlogo=" + logo + "\n");
    SCOPED_TRACE(std::string(f.ini) + (f.dateiDa ? "with file" : "without file"));
    EXPECT_EQ(variable("Bild1Anzeigen"), f.bild1Anzeigen);
    EXPECT_EQ(variable("Bild1"), f.bild1IstPfad ? logo : "");
    EXPECT_EQ(variable("LogoAnzeigen"), f.logoAnzeigen);
    EXPECT_EQ(variable("Logo"), f.logoIstPfad ? logo : "-");
  }
  // Without any setting there is no logo to show.
  std::filesystem::remove(ProgrammIniDatei());
  EXPECT_EQ(variable("LogoAnzeigen"), "F");
  EXPECT_EQ(variable("Logo"), "-");
}

TEST_F(BerichtrahmenTest, ContactPictureWheneverTheBuildingProjectIsFilledIn) {
  EXPECT_EQ(variable("Bild2"), "");
  projekt.Bauvorhaben = kontakt("Schule Nord", "");
  EXPECT_EQ(variable("Bild2"), Pfade().Bilderpfad + "haus.png");
  projekt.Planer = kontakt("Sonne", "Weber");
  EXPECT_EQ(variable("Bild2"), Pfade().Bilderpfad + "haus.png");
  // A building project without a picture names none, not the pictures folder.
  projekt.Bauvorhaben.Texte[kfBild].clear();
  EXPECT_EQ(variable("Bild2"), "");
  // A planner alone gives no picture: only the building project has one.
  projekt.Bauvorhaben = Kontaktdetails{};
  EXPECT_EQ(variable("Bild2"), "");
}

// The roof picture needs the switch and a job file of roof area 1; a roof
// result that cannot be read leaves it out but not the report.
TEST_F(BerichtrahmenTest, PhotoPlanningPictureOfAPlannedRoof) {
  const std::string ordner = projekt.Ordner + "/";
  const std::string gut = "<PROJECT><Ebene Neigung=\"30°\"><Polygon ModulID=\"1\" ModulMenge=\"12\"/></Ebene></PROJECT>";
  const struct {
    const char* name;
    const char* drucken;
    bool auftrag;
    std::string ergebnis;  // empty: none
    bool bild;
  } faelle[] = {
      {"planned roof", "Pictavoactiv=1\n", true, gut, true},
      {"switch off by default", "", true, gut, false},
      {"switch off", "Pictavoactiv=0\n", true, gut, false},
      {"no job file", "Pictavoactiv=1\n", false, gut, false},
      {"job file without result", "Pictavoactiv=1\n", true, "", true},
      {"malformed result", "Pictavoactiv=1\n", true, "<PROJECT><Ebene>", false},
      {"count not whole", "Pictavoactiv=1\n", true,
       "<PROJECT><Ebene Neigung=\"30°\"><Polygon ModulMenge=\"1,5\"/></Ebene></PROJECT>", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove_all(projekt.Ordner);
    std::filesystem::create_directories(projekt.Ordner);
    schreibeIni(f.drucken);
    if (f.auftrag) schreibe(ordner + "Inifile1.ini", "[Param]\nAction=New\n");
    if (!f.ergebnis.empty()) schreibe(ordner + "DachflaEche1.xml", f.ergebnis);
    EXPECT_EQ(variable("Bild4Anzeigen"), f.bild ? "T" : "F");
    EXPECT_EQ(variable("Bild4"), f.bild ? ordner + "DachflaEche1_nach.jpg" : "");
    EXPECT_EQ(variable("LogoAnzeigen"), "F");  // the rows after it are still written
  }
}

TEST_F(BerichtrahmenTest, GroupsAndRows) {
  rahmen(true);
  bericht->NeueFeldergruppe("Tabelle");
  bericht->SchreibeZeile("Text", "Kapitalwert:", "LL_TEXT");
  bericht->Schreiber().XMLZeileErgaenzen("Wert", "12 €", "LL_TEXT");
  bericht->NeueVariablengruppe("Anlagenbild");
  bericht->SchreibeZeile("Bild", "", "LL_TEXT");
  const pugi::xml_node tabelle = bericht->Wurzel().child("Gruppe").next_sibling("Gruppe");
  EXPECT_EQ(rohtext(tabelle),
            "<Gruppe><Bezeichner>Tabelle</Bezeichner><Felder><Zeilen Name=\"Text\" Wert=\"Kapitalwert:\" "
            "Typ=\"LL_TEXT\" Name1=\"Wert\" Wert1=\"12 €\" Typ1=\"LL_TEXT\"/></Felder></Gruppe>");
  EXPECT_EQ(rohtext(tabelle.next_sibling()),
            "<Gruppe><Bezeichner>Anlagenbild</Bezeichner><Variablen><Zeilen Name=\"Bild\" Wert=\"\" "
            "Typ=\"LL_TEXT\"/></Variablen></Gruppe>");
  EXPECT_EQ(bericht->Gruppe(), tabelle.next_sibling());

  // A second frame writes title page and header once more.
  ASSERT_TRUE(bericht->ErzeugeRahmen());
  int kopfgruppen = 0;
  for (pugi::xml_node g : bericht->Wurzel().children("Gruppe"))
    kopfgruppen += std::string(g.child_value("Bezeichner")) == "KopfFussZeile";
  EXPECT_EQ(kopfgruppen, 2);
}

TEST_F(BerichtrahmenTest, AFrameWithoutRootReportsFailure) {
  TXMLReport ohneWurzel(projekt);
  ohneWurzel.SetWurzel(pugi::xml_node());
  EXPECT_FALSE(ohneWurzel.ErzeugeRahmen());
}

TEST_F(BerichtrahmenTest, SavesUtf8WithAPlainDeclaration) {
  projekt.Name = "Grüne Wiese";
  rahmen(true);
  bericht->SetXmlDatei(pfad("bericht.xml"));
  ASSERT_TRUE(bericht->Speichere());
  const std::string text = lies(pfad("bericht.xml"));
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<Projektbericht>", 0), 0u) << text.substr(0, 60);
  EXPECT_NE(text.find("Wert=\"Grüne Wiese\""), std::string::npos);

  bericht->SetXmlDatei(pfad("fehlt/ordner/bericht.xml"));
  EXPECT_FALSE(bericht->Speichere());
}

TEST_F(BerichtrahmenTest, ShowingHandsTheReportToTheDisplay) {
  Pfade().Sprache = "deu";
  Pfade().Vorschauhilfedatei = "/hilfe/vorschau.chm";
  const std::string xml = pfad("quel.xml");
  rahmen(true);
  bericht->SetProjektdatei("/programm/Reports/Kurzbericht.lst");
  bericht->SetXmlDatei(xml);
  ASSERT_TRUE(bericht->Speichere());

  TAufzeichnendeAnzeige anzeige;
  SetzeBerichtanzeige(&anzeige);
  EXPECT_TRUE(bericht->ZeigeBericht(true));
  ASSERT_EQ(anzeige.Auftraege.size(), 1u);
  const TBerichtauftrag& a = anzeige.Auftraege[0];
  EXPECT_EQ(a.XmlDatei, xml);
  EXPECT_EQ(a.Projektdatei, "/programm/Reports/Kurzbericht.lst");
  EXPECT_EQ(a.Sprache, "deu");
  EXPECT_EQ(a.Exportordner, projekt.Ordner + "/Projektbericht");
  EXPECT_EQ(a.Variantenname, "Variante A");
  EXPECT_TRUE(a.HilfeKnopf);
  EXPECT_EQ(a.Hilfedatei, "/hilfe/vorschau.chm");
  EXPECT_EQ(a.Hilfekontext, 1);
  EXPECT_FALSE(a.WerteUebersetzen);
  EXPECT_TRUE(anzeige.XmlDaWaehrendAnzeige);
  EXPECT_FALSE(std::filesystem::exists(xml));

  // Without a display (a run without windows) nothing is shown; the data
  // file is still deleted when asked, and kept otherwise.
  SetzeBerichtanzeige(nullptr);
  ASSERT_TRUE(bericht->Speichere());
  EXPECT_FALSE(bericht->ZeigeBericht(false));
  EXPECT_TRUE(std::filesystem::exists(xml));
  EXPECT_FALSE(bericht->ZeigeBericht(true));
  EXPECT_FALSE(std::filesystem::exists(xml));
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

}  // namespace
