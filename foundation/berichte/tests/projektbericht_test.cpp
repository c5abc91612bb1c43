// The presentation report's data file over crafted summaries: whole files
// against the golden files of daten/ (paths of the test's folder written as
// "@TEMP@"), and the rows each case is about.
#include "foundation/berichte/projektbericht.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundation/berichte/anlagenstatuszeilen.h"
#include "foundation/berichte/berichtanzeige.h"
#include "foundation/berichte/berichtdaten.h"
#include "foundation/berichte/berichtrahmen.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/berichte/tests/berichtumgebung.h"
#include "foundation/berichte/tests/goldvergleich.h"

namespace {

// One row: its entries' names and values.
struct TZeile {
  std::vector<std::string> Namen, Werte;
  std::string wert(const std::string& name) const {
    for (size_t i = 0; i < Namen.size(); ++i)
      if (Namen[i] == name) return Werte[i];
    return "(kein " + name + ")";
  }
};

class ProjektberichtTest : public BerichtUmgebung {
 protected:
  void SetUp() override {
    BerichtUmgebung::SetUp();
    SetzeBerichtanzeige(&mitschnitt);
    m_info = warmwasseranlage();
  }

  static void verbraucher(TWWVerbraucherInfo& v, const char* profil, double volumen, double temperatur) {
    v.Lastprofil = profil;
    v.Tagesvolumen = volumen;
    v.Solltemperatur = temperatur;
    v.Betriebstage = 365;
  }

  // A hot-water system with a standby tank and a gas boiler.
  static std::unique_ptr<TMainInfo> warmwasseranlage() {
    auto i = std::make_unique<TMainInfo>();
    i->Variantenname = "Anlage 1";
    i->Anlagentyp = "A1.1";
    i->GKollektor = 6.5e6;
    i->GKollektorspez = 1300e3;
    i->EKollektorfeld = 3.1e6;
    i->EKollektorfeldspez = 620e3;
    i->EKollektorkreis = 2.9e6;
    i->EKollektorkreisspez = 580e3;
    i->EBedarfWW = 3.0e6;
    i->ELieferWW = 2.95e6;
    i->ESolarWW = 2.1e6;
    i->EKessel = 1.2e6;
    i->EHeizstab = -1;
    i->BrennstoffEinsparung = 260;
    i->CO2Einsparung = 480;
    i->DeckungWW = 0.6345;
    i->Nutzungsgrad = 0.3212;
    i->Heizungohne = true;
    i->PufferSpohne = true;
    i->WWSp2ohne = true;
    i->InstallierteKollLeistung = 5.6;
    i->Bruttoflaeche = 8;
    i->SpeicherVolZuKollflaeche = 37.5;
    i->Standort = "Turin";
    i->Wetterort = "PVGIS 45N 8E";
    i->WetterBreitengrad = 0.7854;
    i->WetterLaengengrad = -0.1396;  // 8 degrees east: the weather files count west positive
    i->WetterEnergie = 1450e3;
    i->KaltwasserFebruar = 8;
    i->KaltwasserAugust = 14;
    verbraucher(i->WWVerbraucher[0], "Einfamilienhaus", 0.2, 50);
    i->WWVerbraucher[0].Zirkulation = true;
    i->WWSpbez = "Bivalenter Speicher";
    i->WWSpHersteller = "Sol";
    i->WWSpTyp = "SOL 300";
    i->WWSpVolumen = 0.3;
    i->WWSpBiblioCode = 4;
    i->KesselHersteller = "Therm";
    i->KesselTyp = "Gas 20";
    i->KesselLeistung = 20000;
    i->KesselBiblioCode = 1;
    TKollektorfeldInfo& feld = i->Kollektorfelder[0];
    feld.Anzahl = 4;
    feld.Hersteller = "Sol";
    feld.Typ = "FK 2";
    feld.BiblioCode = 5;
    feld.Aufstellwinkel = 0.7854;
    feld.Bruttoflaeche = 8;
    feld.Bezugsflaeche = 7.2;
    i->Brennstoff.Brennstofftyp = 1;
    i->Brennstoff.Name = "Erdgas";
    i->Brennstoff.Mengeneinheit = "m³";
    i->Brennstoff.Heizwert = 36e6;
    for (int k = 0; k < 69; ++k) i->Energiebilanz[k] = 1000.0 * (k + 1);
    return i;
  }

  // Shows the report; the data file with the test's folder as "@TEMP@".
  std::string zeige(TProjektbericht& bericht) {
    bericht.SetzeTitel("Ergebnisse der Jahressimulation");
    EXPECT_TRUE(bericht.ZeigeKurzbericht());
    EXPECT_FALSE(std::filesystem::exists(Pfade().Temppfad + "quel.xml")) << "deleted when the preview closes";
    return ohneTestordner(mitschnitt.Xml);
  }
  std::string zeige() {
    TProjektbericht bericht(*m_info, projekt);
    return zeige(bericht);
  }

  // The rows of the group; with `variablen` those of its "Variablen".
  static std::vector<TZeile> gruppe(const std::string& text, const std::string& name, bool variablen = false) {
    pugi::xml_document dokument;
    EXPECT_TRUE(dokument.load_string(text.c_str()));
    std::vector<TZeile> zeilen;
    for (pugi::xml_node g : dokument.child("Projektbericht").children("Gruppe")) {
      if (g.child_value("Bezeichner") != name) continue;
      for (pugi::xml_node behaelter : g.children(variablen ? "Variablen" : "Felder"))
        for (pugi::xml_node z : behaelter.children("Zeilen")) {
          TZeile zeile;
          int i = 0;
          for (pugi::xml_attribute a : z.attributes()) {
            if (i % 3 == 0) zeile.Namen.push_back(a.value());
            if (i % 3 == 1) zeile.Werte.push_back(a.value());
            ++i;
          }
          zeilen.push_back(std::move(zeile));
        }
    }
    return zeilen;
  }
  static std::vector<std::string> texte(const std::vector<TZeile>& zeilen, const std::string& name = "text") {
    std::vector<std::string> t;
    for (const TZeile& z : zeilen)
      if (!z.Namen.empty() && z.Namen[0] == name) t.push_back(z.Werte[0]);
    return t;
  }

  TMerkendeAnzeige mitschnitt;
  std::unique_ptr<TMainInfo> m_info;
};

TEST_F(ProjektberichtTest, HotWaterSystemWithoutChartsSchemeOrSchema) {
  const std::string text = zeige();
  VergleicheMitGold(text, "quel_warmwasser.xml");
  ASSERT_EQ(mitschnitt.Auftraege.size(), 1u);
  EXPECT_EQ(mitschnitt.Auftraege[0].Projektdatei, Pfade().Programmpfad + "Reports/Kurzbericht.lst");

  const auto bild = gruppe(text, "Anlagenbild", true);
  ASSERT_EQ(bild.size(), 2u);
  EXPECT_EQ(bild[0].wert("Anlagenbild"), "-");
  EXPECT_EQ(bild[1].wert("AnlageAnzeigen"), "F");
  EXPECT_NE(text.find(R"(Name="Anlagenbild" Wert="-" Typ="LL_DRAWING")"), std::string::npos);

  const auto teil2 = gruppe(text, "ErgebnisseTeil2");
  EXPECT_EQ(teil2[0].wert("text"), "Einsparung Erdgas:");
  // No chart file: the footer joins the last row of the components.
  EXPECT_TRUE(gruppe(text, "Grafiken").empty());
  const auto komponenten = gruppe(text, "Anlagenkomponenten");
  EXPECT_EQ(komponenten.back().Namen, (std::vector<std::string>{"Icon1", "Text1", "Fusszeile"}));
  EXPECT_EQ(komponenten.back().wert("Fusszeile"), TProjektbericht::Hinweistext());
  // No building.
  const auto gebaeude = gruppe(text, "Gebaeude");
  EXPECT_EQ(texte(gebaeude, "Titel"), std::vector<std::string>{""});
  EXPECT_EQ(gruppe(text, "Gebaeude", true).at(0).wert("GebaeudeAnzeigen"), "F");
  // Without the schema: one empty numbered row, the glossary one blank row.
  const auto fluss = gruppe(text, "Energiefluss");
  ASSERT_EQ(fluss.size(), 3u);
  EXPECT_EQ(fluss[1].wert("Anzeigen"), "F");
  EXPECT_EQ(fluss[2].Namen, (std::vector<std::string>{"textNummer", "text", "wert1"}));
  const auto glossar = gruppe(text, "Glossar");
  ASSERT_EQ(glossar.size(), 3u);
  EXPECT_EQ(glossar[2].Namen, (std::vector<std::string>{"text", "wert", "Erklaerung"}));
}

TEST_F(ProjektberichtTest, ChartsSchemePictureAndQualityModeKeyFigure) {
  for (const char* datei : {"Energien.svg", "Speichertemp.svg", "Deckung.svg"})
    schreibe(Pfade().Temppfad + datei, "<svg/>");
  schreibe(Pfade().Temppfad + "anlage.emf", "<svg/>");
  m_info->PufferSpohne = false;
  m_info->PufferSpbez = "Pufferspeicher";
  m_info->PufferSpTyp = "PS 800";
  m_info->PufferSpVolumen = 0.8;
  Pfade().Qualitaetsmodus = true;
  const std::string text = zeige();

  const auto bild = gruppe(text, "Anlagenbild", true);
  EXPECT_EQ(bild[0].wert("Anlagenbild"), "@TEMP@/temp/anlage.emf");
  EXPECT_EQ(bild[1].wert("AnlageAnzeigen"), "T");
  // The solar fraction is off unless asked for.
  const auto grafiken = gruppe(text, "Grafiken");
  ASSERT_EQ(grafiken.size(), 2u);
  EXPECT_EQ(grafiken[0].wert("Bild"), "@TEMP@/temp/Energien.svg");
  EXPECT_EQ(grafiken[1].wert("Bild"), "@TEMP@/temp/Speichertemp.svg");
  EXPECT_EQ(grafiken[1].wert("Fusszeile"), TProjektbericht::Hinweistext());

  const auto komponenten = gruppe(text, "Anlagenkomponenten");
  const std::string erwartet =
      WertMitEinheit("Liter", -1, 0.3) + WertMitEinheit("Liter", -1, 0.8) + "/" + WertMitEinheit("F", -1, 8);
  bool gefunden = false;
  for (const TZeile& z : komponenten) gefunden = gefunden || (z.wert("text") == "Anlagenkennzahlen" && z.wert("wert") == erwartet);
  EXPECT_TRUE(gefunden) << erwartet;
}

TEST_F(ProjektberichtTest, DistrictHeatingShowsItsNetworkAndStatusLines) {
  m_info->Anlagentyp = "NW 1";
  m_info->DeckungGes = 0.25;
  TAnlagenStatusRec status{};
  status.Kollektorflaeche = 250;
  status.AnzahlKollektorkreise = 4;
  status.Puffervolumen = 10;
  status.AnzahlUebergabestationen = 12;
  status.NutzenergiebedarfTWW = 3.6e9;
  TProjektbericht bericht(*m_info, projekt);
  bericht.SetzeAnlagenStatus(std::make_unique<TSchreibeAnlagenStatus>(status));
  const std::string text = zeige(bericht);
  VergleicheMitGold(text, "quel_nahwaerme.xml");

  const auto teil1 = gruppe(text, "ErgebnisseTeil1");
  ASSERT_EQ(teil1.size(), 5u);
  EXPECT_EQ(teil1.back().Werte, (std::vector<std::string>{"", "", ""}));
  const auto teil2 = gruppe(text, "ErgebnisseTeil2");
  EXPECT_EQ(texte(teil2), (std::vector<std::string>{"Solarer Deckungsbeitrag:", "Systemnutzungsgrad:"}));
  EXPECT_EQ(gruppe(text, "ErgebnisseTeil3").size(), 6u);
  const auto vorgaben = texte(gruppe(text, "Vorgaben"));
  EXPECT_EQ(vorgaben.size(), 5u + 2u) << "the weather rows and two blank rows";
  const auto komponenten = gruppe(text, "Anlagenkomponenten");
  const auto zeilen = texte(komponenten);
  EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "Anzahl der HausuEbergabestationen"), zeilen.end());
  EXPECT_EQ(std::find(zeilen.begin(), zeilen.end(), "Typ:"), zeilen.end()) << "no tank or boiler";
  EXPECT_EQ(komponenten.back().wert("Icon1"), "");
}

// A comparison of two buildings shows the buildings side by side in place
// of the solar figures, the weather of the inputs, no collector, store or
// chart, and "-" for a PCM building that was not simulated.
TEST_F(ProjektberichtTest, AComparisonOfBuildingsShowsThemSideBySide) {
  TGebaeudevergleichInfo& v = m_info->Gebaeudevergleich;
  v.Vorhanden = true;
  v.Referenz = {1908.4e3, 1956.3e3, 22.94, 32.38, 550};
  v.PCM = {1799.9e3, 1839.1e3, 22.98, 31.52, 184};
  for (const bool pcm : {true, false}) {
    SCOPED_TRACE(pcm);
    v.PCMGerechnet = pcm;
    const std::string text = zeige();
    const auto teil1 = gruppe(text, "ErgebnisseTeil1");
    ASSERT_EQ(teil1.size(), 7u);
    EXPECT_EQ(teil1[1].Werte, (std::vector<std::string>{"GebaEude", "Referenz", "PCM"}));
    const auto zeile = [&](size_t i) { return teil1[i].Werte; };
    const std::string ohne = "-";
    EXPECT_EQ(zeile(2), (std::vector<std::string>{"HeizwaErme:", TBerichtDaten::WertText("Ebren", 0, 1908.4),
                                                  pcm ? TBerichtDaten::WertText("Ebren", 0, 1799.9) : ohne}));
    EXPECT_EQ(zeile(4)[1], TBerichtDaten::WertText("T", 1, 22.94));
    EXPECT_EQ(zeile(5)[2], pcm ? TBerichtDaten::WertText("T", 1, 31.52) : ohne);
    EXPECT_EQ(zeile(6), (std::vector<std::string>{"Stunden uEber der Komfortgrenze (EN 15251, Kategorie II):", "550 h",
                                                  pcm ? "184 h" : ohne}));
    EXPECT_TRUE(gruppe(text, "ErgebnisseTeil2").empty());
    EXPECT_TRUE(gruppe(text, "ErgebnisseTeil3").empty());
    const auto vorgaben = texte(gruppe(text, "Vorgaben"));
    EXPECT_EQ(vorgaben.size(), 5u + 1u) << "the weather rows and a blank row";
    const auto komponenten = gruppe(text, "Anlagenkomponenten");
    ASSERT_EQ(komponenten.size(), 1u);
    EXPECT_EQ(komponenten[0].wert("Titel"), "Anlage");
    const auto grafiken = gruppe(text, "Grafiken");
    ASSERT_EQ(grafiken.size(), 1u);
    EXPECT_EQ(grafiken[0].wert("titel"), "");
    EXPECT_EQ(grafiken[0].wert("Fusszeile"), TProjektbericht::Hinweistext());
  }
}

TEST_F(ProjektberichtTest, ProcessHeatOfTypeA15) {
  m_info->Anlagentyp = "A15";
  m_info->WWohne = true;
  m_info->EBedarfPW = 5e6;
  m_info->ELieferPW = 4e6;
  TProzesswaermeInfo& pw = m_info->Prozesswaerme;
  pw.Vorlauf = 90;
  pw.Ruecklauf = 60;
  pw.Mindestvorlauf = 70;
  pw.Volumenstrom = 0.0005;
  pw.Tagesbedarf = 2e8;
  pw.Betriebstage = 250;
  pw.Lastprofil = "Werktage";
  const std::string text = zeige();
  VergleicheMitGold(text, "quel_a15.xml");
  const auto teil2 = gruppe(text, "ErgebnisseTeil2");
  EXPECT_EQ(texte(teil2).back(), "") << "a blank row for the system efficiency";
  EXPECT_EQ(texte(gruppe(text, "ErgebnisseTeil3")),
            (std::vector<std::string>{"Energielieferung ProzesswaErme:", "ZugefuEhrte Energie Zusatzheizung:"}));
  const auto vorgaben = gruppe(text, "Vorgaben");
  const auto v = texte(vorgaben);
  const auto ruecklauf = std::find(v.begin(), v.end(), "RuEcklauftemperatur:");
  ASSERT_NE(ruecklauf, v.end());
  ASSERT_LT(ruecklauf + 2, v.end());
  EXPECT_EQ(*(ruecklauf + 1), "Volumenstrom:");
  EXPECT_EQ(*(ruecklauf + 2), "Tage ohne Verbrauch:");
}

TEST_F(ProjektberichtTest, FloorSystemJoinsTheFloors) {
  m_info->Anlagentyp = "A16";
  m_info->AnzahlTWWEtagen = 2;
  verbraucher(m_info->WWVerbraucher[1], "EFH", 0.1, 45);
  verbraucher(m_info->WWVerbraucher[2], "MFH", 0.3, 55);
  const std::string text = zeige();
  VergleicheMitGold(text, "quel_etagen.xml");
  const auto vorgaben = gruppe(text, "Vorgaben");
  const TBerichtDaten d(*m_info);
  bool kopf = false;
  for (const TZeile& z : vorgaben)
    if (z.wert("Zwischentitel") == "Trinkwarmwasser") {
      kopf = true;
      EXPECT_EQ(z.wert("wert"), d.TagesverbrauchText(1) + " / " + d.TagesverbrauchText(2));
    }
  EXPECT_TRUE(kopf);
  const auto v = texte(vorgaben);
  const auto soll = std::find(v.begin(), v.end(), "Solltemperatur:");
  ASSERT_NE(soll, v.end());
  EXPECT_EQ(vorgaben[soll - v.begin() + 0].Werte.size(), 2u);
  bool profile = false;
  for (const TZeile& z : vorgaben) profile = profile || z.wert("wert") == "EFH / MFH";
  EXPECT_TRUE(profile);
}

TEST_F(ProjektberichtTest, SchemaLegendListsVisibleArrowsOnceInNumberOrder) {
  auto schema = std::make_unique<TEnergyBalanceSchema>("");
  ASSERT_TRUE(schema->Dokument().load_string(R"(<ebs><head/><objects>
      <arrow id="53"/><arrow id="10"/><graphic id="1"/><arrow id="52"/><arrow id="34"/>
      <arrow id="14"/><arrow id="69"/><arrow id="7" visible="0"/><arrow id="99"/>
    </objects></ebs>)"));
  TProjektbericht bericht(*m_info, projekt);
  EXPECT_FALSE(bericht.SetzeMitEnergiebilanzSchema(true)) << "no schema yet";
  bericht.SetzeEnergieBilanzSchema(std::move(schema));
  EXPECT_FALSE(bericht.SetzeMitEnergiebilanzSchema(false));
  EXPECT_TRUE(bericht.SetzeMitEnergiebilanzSchema(true));
  const std::string text = zeige(bericht);
  VergleicheMitGold(text, "quel_schema.xml");

  const auto fluss = gruppe(text, "Energiefluss");
  EXPECT_EQ(fluss[0].wert("Bild"), "@TEMP@/temp/Efluss.png");
  EXPECT_EQ(fluss[1].wert("Anzeigen"), "T");
  EXPECT_EQ(texte(fluss, "textNummer"), (std::vector<std::string>{"1.0", "2.2", "6", "12.9", "12.10"}));
  const TBerichtDaten d(*m_info);
  EXPECT_EQ(fluss.back().wert("wert1"), d.BilanzenergieText(53));
  const auto glossar = gruppe(text, "Glossar");
  EXPECT_EQ(texte(glossar), (std::vector<std::string>{"1.0", "2.2", "6", "12.9", "12.10"}));
  EXPECT_EQ(glossar.back().wert("Erklaerung"), "Energie, die durch die Nutzer verbraucht wird");
}

TEST_F(ProjektberichtTest, NumberTextsOrderByMajorThenMinorPart) {
  EXPECT_TRUE(TProjektbericht::VergleicheNummern("12.9", "12.10"));
  EXPECT_FALSE(TProjektbericht::VergleicheNummern("12.10", "12.9"));
  EXPECT_TRUE(TProjektbericht::VergleicheNummern("2.2", "12.1"));
  EXPECT_FALSE(TProjektbericht::VergleicheNummern("1", "1.0"));
  EXPECT_FALSE(TProjektbericht::VergleicheNummern("1.0", "1"));
  EXPECT_THROW(TProjektbericht::VergleicheNummern("a.1", "1"), std::invalid_argument);
}

TEST_F(ProjektberichtTest, DisclaimerFromTheUsersFolderBeforeTheProgramsAndUnreadableFails) {
  const std::string standard = TProjektbericht::Hinweistext();
  EXPECT_NE(standard.find("Die Berechnungen wurden"), std::string::npos);
  IniSchreibeString(ProgrammIniDatei(), "Disclaimer", "DisclaimerText", "1");
  schreibe(Pfade().Binpfad + "disclaimer.txt", "Programm\r\n");
  EXPECT_EQ(TProjektbericht::Hinweistext(), "Programm\n");
  schreibe(ProgrammBenutzerOrdner() + "/disclaimer.txt", "Eigene Zeile 1\nZeile 2\n");
  EXPECT_EQ(TProjektbericht::Hinweistext(), "Eigene Zeile 1\nZeile 2\n");

  // Without any file the report cannot be made, and says so.
  std::filesystem::remove(ProgrammBenutzerOrdner() + "/disclaimer.txt");
  std::filesystem::remove(Pfade().Binpfad + "disclaimer.txt");
  TProjektbericht bericht(*m_info, projekt);
  EXPECT_FALSE(bericht.ZeigeKurzbericht());
  EXPECT_TRUE(mitschnitt.Auftraege.empty());
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Der Projektbericht kann nicht gestartet werden.");
}

TEST_F(ProjektberichtTest, DeveloperPathShowsTheStoredFilesOnly) {
  TProjektbericht bericht(*m_info, projekt);
  bericht.ZeigeBerichtAusXML();
  const std::string ordner = ProgrammBenutzerOrdner() + "/ReportTest";
  EXPECT_TRUE(std::filesystem::is_directory(ordner));
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0],
            "Passen denn die Dateien zusammen? " + ordner + "/Kurzbericht.lst  und   " + ordner + "/quel.xml");
  EXPECT_TRUE(mitschnitt.Auftraege.empty()) << "no data file";

  schreibe(ordner + "/quel.xml", "<Projektbericht/>");
  bericht.ZeigeBerichtAusXML();
  ASSERT_EQ(mitschnitt.Auftraege.size(), 1u);
  EXPECT_EQ(mitschnitt.Xml, "<Projektbericht/>");
  EXPECT_TRUE(std::filesystem::exists(ordner + "/quel.xml")) << "the stored file stays";
}

}  // namespace
