#include "plugins/plantlib/enev/enevbericht.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include "app/ergebnisgrafik/tests/textbild.h"
#include "foundation/berichte/tests/berichtumgebung.h"
#include "foundation/berichte/tests/goldvergleich.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/plantlib/enev/enevmodell.h"
#include "plugins/plantlib/enev/tests/enevfaelle.h"

namespace fs = std::filesystem;

namespace {

// Twelve months of one value each.
void setzeMonate(MonatsWerte& reihe, double jeMonat) {
  for (int32_t m = 0; m < 12; ++m) reihe.setWert(m, jeMonat);
}

class EnEVBerichtTest : public BerichtUmgebung {
 protected:
  void SetUp() override {
    BerichtUmgebung::SetUp();
    Pfade().Benutzerpfad = pfad("benutzer") + "/";
    fs::create_directories(Pfade().Benutzerpfad);
    SetzeBerichtanzeige(&anzeige);
    SetzeZahlenformat(TZahlenformat::Deutsch());
  }
  void TearDown() override {
    Pfade().Benutzerpfad.clear();
    BerichtUmgebung::TearDown();
  }

  // The report of the hot-water system of the type-A example with fixed
  // energies in place of both norm calculations' results; the simulation
  // has not run.
  std::string bericht(const std::function<void(EnEVParameterblock&)>& aendere = {}) {
    EnEVAnlagenwerte werte = enevfaelle::Warmwasseranlage();
    werte.Parametersatzname = "Typ A";
    EnEVParameterblock block = EnEVStandardparameter();
    if (aendere) aendere(block);
    EnEVModell modell(EnEVSolaranlage(werte), block);
    EnEVEnergien& standard = modell.Standard().Energien();
    setzeMonate(standard.Solarertrag, 150.25);
    setzeMonate(standard.Warmwasser_Erzeuger, 260.0);
    setzeMonate(standard.Warmwasser_Nutzenergie, 176.0);
    standard.Solarpumpe = 90.15;
    EnEVEnergien& planung = modell.Planung().Energien();
    setzeMonate(planung.Solarertrag, 112.5);
    planung.Solarpumpe = 67.5;
    EnEVBericht(projekt).zeigeBericht(modell);
    return anzeige.Xml;
  }

  std::string datendatei() const { return Pfade().Benutzerpfad + EnEVBerichtdatei; }

  TMerkendeAnzeige anzeige;
};

// The first value of every row of the group.
std::vector<std::string> ersteWerte(const std::string& xml, const char* gruppe) {
  pugi::xml_document dokument;
  EXPECT_TRUE(dokument.load_string(xml.c_str()));
  std::vector<std::string> werte;
  for (pugi::xml_node g : dokument.child("Projektbericht").children("Gruppe"))
    if (std::string(g.child_value("Bezeichner")) == gruppe)
      for (pugi::xml_node z : g.child("Felder").children("Zeilen")) werte.push_back(z.attribute("Wert").value());
  return werte;
}

TEST_F(EnEVBerichtTest, WritesTheGoldenDataFileAndShowsItInGerman) {
  const std::string xml = bericht();
  VergleicheMitGold(ohneTestordner(xml), "enevbericht.xml");
  ASSERT_EQ(anzeige.Auftraege.size(), 1u);
  const TBerichtauftrag& auftrag = anzeige.Auftraege.front();
  EXPECT_EQ(auftrag.Projektdatei, Pfade().Programmpfad + "Reports/Enev.lst");
  EXPECT_EQ(auftrag.XmlDatei, datendatei());
  EXPECT_EQ(auftrag.Sprache, "deu");
  EXPECT_FALSE(auftrag.HilfeKnopf);
  EXPECT_TRUE(auftrag.Hilfedatei.empty());
  EXPECT_EQ(auftrag.Variantenname, "Typ A");
  EXPECT_FALSE(fs::exists(datendatei())) << "deleted after the preview";

  // A second report writes the file anew.
  EXPECT_EQ(bericht(), xml);
  EXPECT_EQ(anzeige.Auftraege.size(), 2u);
  EXPECT_FALSE(fs::exists(datendatei()));
}

TEST_F(EnEVBerichtTest, HeatingSurfacesByKind) {
  struct Fall {
    uint8_t art;
    std::vector<std::string> zeilen;  // between the heating output and the closing spacer
  };
  for (const Fall& fall : {
           Fall{1,
                {"Art der Heizgeräte:", "Temperaturregelung:", "Übertemperatur:", "HK-Anordnung:"}},
           Fall{2, {"Art der Heizgeräte:", "Temperaturregelung:", "System:", "Dämmung:"}},
           Fall{3, {}},
           Fall{0, {}},
       }) {
    SCOPED_TRACE(static_cast<int>(fall.art));
    const std::vector<std::string> werte = ersteWerte(bericht([&](EnEVParameterblock& b) {
      b.Heizflaechenart = fall.art;
      b.FH_System = 5;
      b.FH_Daemmung = 3;
    }), "Randbedingungen");
    std::vector<std::string> erwartet = {"Klimadaten", "Klimadatensatz:", " ", "Gebäude", "Gebäudetyp:",
                                         "Charakteristische Länge:", "Charakteristische Breite:", "Anzahl Etagen:",
                                         "Etagenhöhe:", "Beheizte Wohnfläche:", "Nettogrundfläche:", " ",
                                         "Warmwasserbereitung", "Erzeugerwärmeabgabe:",
                                         "Nutzenergiebedarf für den gewählten Gebäudetyp:", " ", "Heizwärmebedarf",
                                         "Erzeugerwärmeabgabe:"};
    erwartet.insert(erwartet.end(), fall.zeilen.begin(), fall.zeilen.end());
    erwartet.insert(erwartet.end(), {" ", "Randbedingungen"});
    EXPECT_EQ(werte, erwartet);
  }
  // The surface heating's choices as the tables hold them.
  const std::string xml = bericht([](EnEVParameterblock& b) {
    b.Heizflaechenart = 2;
    b.FH_Raumtemperaturregelung = 6;
    b.FH_System = 5;
    b.FH_Daemmung = 3;
  });
  for (const char* text : {"Bauteilintegrierte Heizflächen (Flächenheizungen)", "Wert1=\"PI-Regler\"",
                           "Wert1=\"Deckenheizung\"", "Wert1=\"100% besser als DIN EN 1264\""})
    EXPECT_NE(xml.find(text), std::string::npos) << text;
}

// The report draws its yield chart into the user's folder, where the
// report's picture field reads it: the two norm calculations' monthly bars
// in the legend (the simulation has not run), one category a month (the
// texts' keys, without the catalogue), and the left axis in kWh from 0 to
// 1.1 × 150.25 = 165.3, so numbered up to 150.
TEST_F(EnEVBerichtTest, DrawsTheYieldChartOfBothNormCalculations) {
  const TTextBackend backend;
  bericht();
  std::ifstream datei(Pfade().Benutzerpfad + EnEVSolarertragsgrafik);
  ASSERT_TRUE(datei) << "no chart drawn";
  std::vector<std::string> texte;
  for (std::string zeile; std::getline(datei, zeile);) texte.push_back(zeile);
  const std::vector<std::string> erwartet = {
      "0",   "50",  "100", "150", "Jan", "Feb", "MaEr", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov",
      "Dez", "kWh", "Norm (Standardwerte)", "Norm (Planungswerte)"};
  EXPECT_EQ(texte, erwartet);
}

TEST_F(EnEVBerichtTest, ADataFileThatCannotBeWrittenShowsNothing) {
  Pfade().Benutzerpfad = pfad("fehlt/nicht/da") + "/";
  bericht();
  EXPECT_TRUE(anzeige.Auftraege.empty());
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen.front().Text, "Der Projektbericht kann nicht gestartet werden.");
  EXPECT_EQ(meldungen.Meldungen.front().Art, mtError);
}

}  // namespace
