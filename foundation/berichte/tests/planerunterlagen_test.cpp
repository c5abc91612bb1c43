// The planner documents over a small crafted system: whole data files
// against the golden files of daten/ (paths of the test's folder written as
// "@TEMP@"), the rows the results chapter makes of crafted records, and the
// number texts.
#include "foundation/berichte/planerunterlagen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "foundation/berichte/tests/berichtkomponenten.h"
#include "foundation/berichte/tests/berichtumgebung.h"
#include "foundation/berichte/tests/goldvergleich.h"
#include "foundation/kern/zahlenformat.h"

namespace {

// A result record of that unit code, annual value and monthly values
// (series 1), written to result files.
std::unique_ptr<Ergrec> ergrec(const std::string& name, uint8_t einheit, double jahr, double monat = 0) {
  auto e = std::make_unique<Ergrec>();
  *e = Ergrec{};
  e->Langname = name;
  e->Kurzname = name;
  e->Einheit = einheit;
  e->Ausgabe = ErgrecAusgeben;
  e->Jahr = jahr;
  for (double& m : e->Monat) m = monat;
  return e;
}

// The entries of one row, in order: name and value.
struct TEintrag {
  std::string Name, Wert;
  bool operator==(const TEintrag&) const = default;
};
using TZeile = std::vector<TEintrag>;

class PlanerunterlagenTest : public BerichtUmgebung {
 protected:
  void SetUp() override {
    BerichtUmgebung::SetUp();
    SetzeBerichtanzeige(&mitschnitt);
    TTestKomp::AnzahlErgrecs = 0;
    // System: [Kreis (no section): [Pumpe], Speicher]
    system = TBerichtKomp::Neu("Solaranlage");
    TBerichtKomp* kreis = TBerichtKomp::Neu("Kreis", false);
    pumpe = TBerichtKomp::Neu("Pumpe");
    kreis->Haenge(pumpe);
    system->Haenge(kreis);
    system->Haenge(TBerichtKomp::Neu("Speicher"));
  }
  void TearDown() override {
    TAbstractKomp* baum = system;
    GibKomponenteFrei(baum);
    TTestKomp::AnzahlErgrecs = 2;
    BerichtUmgebung::TearDown();
  }

  // Shows the documents; the data file with the test's folder as "@TEMP@".
  std::string zeige(bool mitErgebnissen) {
    TPlanerunterlagenObj dokumentation(projekt);
    dokumentation.SetzeAnlage(system);
    dokumentation.SetzeMitErgebnissen(mitErgebnissen);
    dokumentation.SetzeTitel(" der Jahressimulation");
    dokumentation.SetzeMitDeckblatt(true);
    dokumentation.SetzeVariantenDatei(pfad("projekte/Schule Nord/Solaranlage.var"));
    EXPECT_TRUE(dokumentation.ZeigeBericht());
    EXPECT_FALSE(std::filesystem::exists(Pfade().Temppfad + "quelPlan.xml")) << "deleted when the preview closes";
    return ohneTestordner(mitschnitt.Xml);
  }

  // The rows of the results group.
  static std::vector<TZeile> ergebnisse(const std::string& text) {
    pugi::xml_document dokument;
    EXPECT_TRUE(dokument.load_string(text.c_str()));
    std::vector<TZeile> zeilen;
    for (pugi::xml_node g : dokument.child("Projektbericht").children("Gruppe")) {
      if (g.child_value("Bezeichner") != std::string("Ergebnisse")) continue;
      for (pugi::xml_node z : g.child("Felder").children("Zeilen")) {
        TZeile zeile;
        int i = 0;
        for (pugi::xml_attribute a : z.attributes()) {
          if (i % 3 == 0) zeile.push_back({a.value(), ""});
          if (i % 3 == 1) zeile.back().Wert = a.value();
          ++i;
        }
        zeilen.push_back(std::move(zeile));
      }
    }
    return zeilen;
  }
  // The result rows (after the header row) as "text" and the annual value.
  static std::vector<std::pair<std::string, std::string>> jahreswerte(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> werte;
    const std::vector<TZeile> zeilen = ergebnisse(text);
    for (size_t i = 1; i < zeilen.size(); ++i) werte.emplace_back(zeilen[i].at(0).Wert, zeilen[i].at(1).Wert);
    return werte;
  }

  TMerkendeAnzeige mitschnitt;
  TBerichtKomp* system = nullptr;
  TBerichtKomp* pumpe = nullptr;
};

TEST_F(PlanerunterlagenTest, WithValidResultsEverySectionThenTheResultsChapter) {
  system->getErgrecListe().push_back(ergrec("Solarertrag", 2, 1234567.0, 102880.0));
  pumpe->getErgrecListe().push_back(ergrec("Hilfsenergie|Pumpe", 1, 45000.0, 3750.0));
  const std::string text = zeige(true);
  VergleicheMitGold(text, "quelPlan_mit.xml");

  ASSERT_EQ(mitschnitt.Auftraege.size(), 1u);
  EXPECT_EQ(mitschnitt.Auftraege[0].Projektdatei, Pfade().Programmpfad + "Reports/Planerunterlagen.lst");
  EXPECT_EQ(mitschnitt.Auftraege[0].XmlDatei, Pfade().Temppfad + "quelPlan.xml");
  EXPECT_EQ(mitschnitt.Auftraege[0].Variantenname, "Solaranlage");

  // The header row carries every column title; the full year's title is
  // "Ergebnisse" directly followed by the period text.
  const std::vector<TZeile> zeilen = ergebnisse(text);
  ASSERT_EQ(zeilen.size(), 3u);
  TZeile kopf = {{"ErgAnzeigen", "T"}, {"Titel", "Ergebnisse der Jahressimulation"}, {"TJahr", "Jahr"}};
  for (const char* m : {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"})
    kopf.push_back({std::string("T") + m, m});
  EXPECT_EQ(zeilen[0], kopf);
  // Energies in the unit the table picks for the largest value; a power
  // record is shown as the energy it sums to, its name translated piece by
  // piece.
  EXPECT_EQ(zeilen[1].size(), 14u);
  EXPECT_EQ(zeilen[1][0], (TEintrag{"text", "Solarertrag  in kWh"}));
  EXPECT_EQ(zeilen[1][1], (TEintrag{"Jahr", "1,235"}));
  EXPECT_EQ(zeilen[1][2], (TEintrag{"Jan", "103"}));
  EXPECT_EQ(zeilen[1][13], (TEintrag{"Dez", "103"}));
  EXPECT_EQ(zeilen[2][0], (TEintrag{"text", "HilfsenergiePumpe  in kWh"}));
  EXPECT_EQ(zeilen[2][1], (TEintrag{"Jahr", "45"}));
  EXPECT_EQ(zeilen[2][2], (TEintrag{"Jan", "4"}));
}

TEST_F(PlanerunterlagenTest, WithoutValidResultsTheChapterHoldsEmptyRowsOnly) {
  system->getErgrecListe().push_back(ergrec("Solarertrag", 2, 1234567.0, 102880.0));
  const std::string text = zeige(false);
  VergleicheMitGold(text, "quelPlan_ohne.xml");
  const std::vector<TZeile> zeilen = ergebnisse(text);
  // Every field of the chapter once, so that the layout finds each.
  ASSERT_EQ(zeilen.size(), 29u);
  EXPECT_EQ(zeilen[0], (TZeile{{"ErgAnzeigen", "F"}}));
  for (size_t i = 1; i < zeilen.size(); ++i) {
    ASSERT_EQ(zeilen[i].size(), 1u);
    EXPECT_EQ(zeilen[i][0].Wert, "") << zeilen[i][0].Name;
  }
  EXPECT_EQ(zeilen[1][0].Name, "Titel");
  EXPECT_EQ(zeilen[5][0].Name, "TJan");
  EXPECT_EQ(zeilen[28][0].Name, "Dez");
}

TEST_F(PlanerunterlagenTest, WhichRecordsAreShownAndHow) {
  TErgrecListe& liste = system->getErgrecListe();
  liste.push_back(ergrec("Rest", 2, 0.4, 100.0));  // rounds to 0: left out
  liste.push_back(ergrec("Momentan", 15, 500.0));  // a value at the interval's end: left out
  auto aus = ergrec("Aus", 2, 500.0);
  aus->Ausgabe = ErgrecNichtAusgeben;  // not written: left out
  liste.push_back(std::move(aus));
  auto anteil = ergrec("Anteil", 5, 0.0, 0.3);  // a ratio: kept at 0
  anteil->Monat[3] = 0.5;
  for (double& m : anteil->Monat2) m = 1.0;
  anteil->Monat2[3] = 0.0;  // its April: divisor 0
  liste.push_back(std::move(anteil));
  auto gross = ergrec("Gross", 2, 8e5);  // 800 kWh in the year
  gross->Monat[6] = 5e7;                 // but 50,000 kWh in July: the largest value picks MWh
  liste.push_back(std::move(gross));
  liste.push_back(ergrec("Volumen", 6, 12000.0, 1000.0));  // l/s summed to litres
  liste.push_back(ergrec("Sonder", 18, 7.0, 7.0));         // unconvertible, with a warning

  const std::string text = zeige(true);
  // (Unit names untranslated: the test binds no catalogue.)
  const std::vector<std::pair<std::string, std::string>> erwartet = {
      {"Anteil  in PrCent", "0.0"}, {"Gross  in MWh", "0.8"}, {"Volumen  in l", "12,000"}, {"Sonder  in Dummy", "7"}};
  EXPECT_EQ(jahreswerte(text), erwartet);
  const std::vector<TZeile> zeilen = ergebnisse(text);
  EXPECT_EQ(zeilen[1][2].Wert, "30") << "0.3 of 1 is 30 %";
  EXPECT_EQ(zeilen[1][5].Wert, "0.0") << "April's divisor is 0";
  EXPECT_EQ(zeilen[2][8].Wert, "50") << "July";
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "The unit Dummy can not be converted");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
}

TEST_F(PlanerunterlagenTest, AFailingSectionShowsNothing) {
  class TFehlerKomp : public TTestKomp {
    void SchreibeBericht(pugi::xml_node&) override { throw std::runtime_error("kaputt"); }
  };
  auto* kaputt = new TFehlerKomp;
  ++Pfade().Urkompindex;
  kaputt->init(true, "Kaputt", nullptr, nullptr, 0, 0);
  system->Haenge(kaputt);
  TPlanerunterlagenObj dokumentation(projekt);
  dokumentation.SetzeAnlage(system);
  EXPECT_FALSE(dokumentation.ZeigeBericht());
  EXPECT_TRUE(mitschnitt.Auftraege.empty());
  EXPECT_FALSE(std::filesystem::exists(Pfade().Temppfad + "quelPlan.xml"));
  EXPECT_EQ(meldungen.Nachrichten, (std::vector<std::string>{"Der Projektbericht kann nicht gestartet werden."}));
}

TEST(PlanerunterlagenZahlText, WholeFromOneOnOneDecimalBelowInTheUsersFormat) {
  struct TFall {
    double Wert;
    const char* Englisch;
    const char* Deutsch;
  };
  const TFall faelle[] = {
      {1234.6, "1,235", "1.235"},
      {0.25, "0.3", "0,3"},
      {1.15, "1", "1"},
      {0.15, "0.2", "0,2"},
      {0.0, "0.0", "0,0"},
      {-0.04, "0.0", "0,0"},
      {-1234.56, "-1,234.6", "-1.234,6"},
      {2.5, "3", "3"},
      {1234567.5, "1,234,568", "1.234.568"},
      {1e-9, "0.0", "0,0"},
  };
  for (const TFall& f : faelle) {
    SetzeZahlenformat(TZahlenformat::Englisch());
    EXPECT_EQ(TPlanerunterlagenObj::ZahlText(f.Wert), f.Englisch) << f.Wert;
    SetzeZahlenformat(TZahlenformat::Deutsch());
    EXPECT_EQ(TPlanerunterlagenObj::ZahlText(f.Wert), f.Deutsch) << f.Wert;
  }
  SetzeZahlenformat(TZahlenformat::Englisch());
}

}  // namespace
