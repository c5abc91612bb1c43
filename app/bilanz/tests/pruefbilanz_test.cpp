// The check table: records into the columns of their variants, the
// evaluation rows, and the saved sheet.
#include "app/bilanz/pruefbilanz.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "app/bilanz/tests/bilanzsaetze.h"
#include "foundation/tests/testordner.h"

namespace {

// The fixture feeds records into a check table and reads cells back by row name. Column 0 holds
// the sign, column 1 the name, and each variant has a column from 2 on, in the order of the
// NeueSpalte calls.
class PruefbilanzTest : public TestMitOrdner {
 protected:
  // The text of the row whose column 1 is the name, in that column.
  std::string zelle(const std::string& name, size_t spalte) const {
    // The first row of that name wins, compared exactly. A row too short for the column gives an
    // empty text, a missing row "(fehlt)", so the tests can tell a blank cell from an absent row.
    for (const auto& z : tabelle.Zeilen())
      if (z.size() > 1 && z[1].Text == name) return z.size() > spalte ? z[spalte].Text : "";
    return "(fehlt)";
  }
  // Two variants: A with solar 600, boiler 400, hot water 800, losses 150,
  // content 20 and irradiation 2000 kWh; B with solar 300 only.
  void zweiVarianten() {
    // Opens the column that the following records go into, until the next NeueSpalte.
    tabelle.NeueSpalte("Vorlage A", "A1");
    // Records are in Wh and the table shows kWh, so 2000e3 becomes 2000.00. The category is 0
    // here, so it is not what gives this row its mark " G".
    tabelle.TrageErgebnisEin(BilanzErgebnis("Einstrahlung auf die BezugsflaEche", "G", 0, 2000e3));
    // This record and the boiler's share category 200; ZaehltAlsSolar tells them apart by name.
    tabelle.TrageErgebnisEin(BilanzErgebnis("Solar an Speicher", "E-Sol", 200, 600e3));
    tabelle.TrageErgebnisEin(BilanzErgebnis("Kessel", "E-Kess", 200, 400e3));
    tabelle.TrageErgebnisEin(BilanzErgebnis("Warmwasser", "E-TWW", 202, 800e3));
    tabelle.TrageErgebnisEin(BilanzErgebnis("Speicherverluste", "WV-SP", 201, 150e3));
    tabelle.TrageErgebnisEin(BilanzErgebnis("Speicherinhalt", "E-SP", 203, 20e3));
    tabelle.NeueSpalte("Vorlage B", "A1");
    // Written in capitals on purpose: names are matched regardless of case, and the row keeps the
    // spelling of its first record.
    tabelle.TrageErgebnisEin(BilanzErgebnis("SOLAR AN SPEICHER", "E-Sol", 200, 300e3));
  }

  TPruefbilanz tabelle;
};

TEST_F(PruefbilanzTest, EvaluationOfTwoVariants) {
  zweiVarianten();
  tabelle.ErgaenzeAuswertung();
  EXPECT_EQ(tabelle.Zeilen()[0][2].Text, "Vorlage A");
  EXPECT_EQ(tabelle.Zeilen()[1][3].Text, "'A1");
  // A: S = 600, A = 400, T = 800, L = 150, K = 20, G = 2000.
  EXPECT_EQ(zelle("Deckung [%]", 2), "60.00");
  // S / T = 600 / 800. The efficiency below it is S / G = 600 / 2000.
  EXPECT_EQ(zelle("Solarertrag bezogen auf Verbrauch [%]", 2), "75.00");
  EXPECT_EQ(zelle("Nutzungsgrad [%]", 2), "30.00");
  // S + A - T - L - K = 600 + 400 - 800 - 150 - 20 = 30, which is 3 % of the 1000 supplied.
  EXPECT_EQ(zelle("Bilanzfehler [kWh]", 2), "30.00");
  EXPECT_EQ(zelle("Bilanzfehler [%]", 2), "3.00");
  EXPECT_EQ(zelle("ZugefuEhrt", 2), "1000.00");
  EXPECT_EQ(zelle("Geliefert", 2), "800.00");
  EXPECT_EQ(zelle("Verluste", 2), "150.00");
  EXPECT_EQ(zelle("Senken", 2), "20.00");
  // B has neither irradiation nor deliveries: no efficiency and no
  // coverage of the consumption; its record found A's row.
  EXPECT_EQ(zelle("Solar an Speicher", 3), "300.00");
  EXPECT_EQ(zelle("Deckung [%]", 3), "100.00");
  // The row exists because of A, so the empty text means a blank cell: a ratio without a
  // denominator is not written as 0.00.
  EXPECT_EQ(zelle("Nutzungsgrad [%]", 3), "");
  EXPECT_EQ(zelle("Solarertrag bezogen auf Verbrauch [%]", 3), "");
  // Nothing is removed, lost or stored in B, so its whole supply of 300 is left over.
  EXPECT_EQ(zelle("Bilanzfehler [kWh]", 3), "300.00");
  EXPECT_EQ(zelle("Einstrahlung auf die BezugsflaEche", 0), " G");
  EXPECT_EQ(zelle("Warmwasser", 0), "->");
  EXPECT_EQ(tabelle.Zeilen()[13].size(), 2u);  // the empty row before the results
}

TEST_F(PruefbilanzTest, RecordsOfOneNameAddAndHeadingsAreNoResultRows) {
  tabelle.TrageErgebnisEin(BilanzErgebnis("Ohne Spalte", "X", 200, 1e3));  // before any column: nothing
  tabelle.NeueSpalte("V", "A1");
  // Bears the same name as the heading in row 1. It must still get a row of its own, so the search
  // for an existing name may not take in the heading rows.
  tabelle.TrageErgebnisEin(BilanzErgebnis("Ergebnisse", "E", 201, 5e3));
  tabelle.TrageErgebnisEin(BilanzErgebnis("Kessel", "K", 200, 1e3));
  tabelle.TrageErgebnisEin(BilanzErgebnis("kessel", "K", 200, 2e3));
  tabelle.TrageErgebnisEin(BilanzErgebnis("Nichts", "N", 200, 0));
  // Two heading rows and two results: the two spellings of the boiler share a row, 1 + 2 = 3 kWh,
  // and the value 0 makes none.
  ASSERT_EQ(tabelle.Zeilen().size(), 4u);
  EXPECT_EQ(tabelle.Zeilen()[1][1].Text, "Ergebnisse");
  EXPECT_EQ(tabelle.Zeilen()[1].size(), 3u);
  EXPECT_EQ(tabelle.Zeilen()[1][2].Text, "'A1");
  EXPECT_EQ(tabelle.Zeilen()[2][2].Text, "5.00");
  EXPECT_EQ(tabelle.Zeilen()[3][2].Text, "3.00");
}

TEST_F(PruefbilanzTest, WithoutVariantsOnlyTheLabels) {
  tabelle.ErgaenzeAuswertung();
  tabelle.ErgaenzeAuswertung();  // once
  // The two heading rows and the evaluation with its closing empty row; a second call that
  // inserted again would give more.
  ASSERT_EQ(tabelle.Zeilen().size(), 14u);
  EXPECT_EQ(tabelle.Zeilen()[5][1].Text, std::string(34, '-'));
  for (const auto& z : tabelle.Zeilen()) EXPECT_LE(z.size(), 2u);
}

TEST_F(PruefbilanzTest, WhatCountsAsSolar) {
  // The bare word "SOLAR" is not enough, while lower case and an appended number do no harm.
  const std::pair<const char*, bool> faelle[] = {
      {"Solarertrag", true}, {"Kollektor", true}, {"SOLAR", false}, {"sk an speicher 2", true}, {"Kessel", false}};
  for (const auto& [name, solar] : faelle) EXPECT_EQ(TPruefbilanz::ZaehltAlsSolar(name), solar) << name;
}

TEST_F(PruefbilanzTest, AVariantsRunAddsItsColumn) {
  TBilanzAnlage anlage;
  anlage.getKennungPtr()->Name = "Einfamilienhaus";
  anlage.getKennungPtr()->Typ = "A1";
  anlage.Dazu(BilanzErgebnis("EINSTRAHLUNG AUF DIE BEZUGSFLAECHE", "G", 0, 5000e3));
  anlage.Dazu(BilanzErgebnis("Kollektorkreis", "E-KK", 199, 3000e3));
  anlage.Dazu(BilanzErgebnis("Kessel", "E-Kess", 200, 1000e3));
  // Category 197 is left out of the check table. Counted as a loss, these 800 kWh would spoil the
  // balance below, which closes without them.
  anlage.Dazu(BilanzErgebnis("Kollektorverluste", "WV", 197, 800e3));
  anlage.Dazu(BilanzErgebnis("Speicherverluste", "WV-SP", 201, 300e3));
  anlage.Dazu(BilanzErgebnis("Warmwasser", "E-TWW", 202, 3600e3));
  anlage.Dazu(BilanzErgebnis("Inhalt", "E-SP", 203, 100e3));
  // Opens the variant's column itself, with the name and type from the system's Kennung, so no
  // NeueSpalte comes before it.
  ErfasseVorlagenbilanz(anlage, tabelle);
  EXPECT_EQ(tabelle.Zeilen()[0][2].Text, "Einfamilienhaus");
  EXPECT_EQ(tabelle.Zeilen()[1][2].Text, "'A1");
  EXPECT_EQ(zelle("Kollektorkreis", 0), " +");
  EXPECT_EQ(zelle("Kollektorkreis", 2), "3000.00");
  EXPECT_EQ(zelle("Kollektorverluste", 2), "(fehlt)");
  tabelle.ErgaenzeAuswertung();
  // 3000 / (3000 + 1000); the efficiency is 3000 / 5000, and the balance 3000 + 1000 - 3600 - 300
  // - 100 = 0.
  EXPECT_EQ(zelle("Deckung [%]", 2), "75.00");
  EXPECT_EQ(zelle("Nutzungsgrad [%]", 2), "60.00");
  EXPECT_EQ(zelle("Bilanzfehler [kWh]", 2), "0.00");
}

// A file of the saved workbook, read with unzip.
std::string ausZip(const std::string& zip, const std::string& datei) {
  std::string text;
  // Needs the unzip program. Its error output is dropped, so a missing entry or program gives an
  // empty text, in which the searches of the test find nothing and fail.
  if (FILE* p = popen(("unzip -p '" + zip + "' '" + datei + "' 2>/dev/null").c_str(), "r")) {
    char puffer[4096];
    for (size_t n; (n = fread(puffer, 1, sizeof puffer, p)) > 0;) text.append(puffer, n);
    pclose(p);
  }
  return text;
}

TEST_F(PruefbilanzTest, TheSavedSheetHoldsTextsAndNumbers) {
  zweiVarianten();
  tabelle.ErgaenzeAuswertung();
  const std::string datei = pfad("Bilanz.xlsx");
  ASSERT_TRUE(tabelle.SpeichereXlsx(datei));
  const std::string blatt = ausZip(datei, "xl/worksheets/sheet1.xml");
  // Texts stand in the workbook's shared string table and numbers in the sheet itself, so both
  // files are read.
  const std::string texte = ausZip(datei, "xl/sharedStrings.xml");
  EXPECT_NE(texte.find("<t>Vorlage A</t>"), std::string::npos);
  EXPECT_NE(texte.find("<t>Deckung [%]</t>"), std::string::npos);
  // C3 is A's coverage, a number cell.
  EXPECT_NE(blatt.find("<c r=\"C3\"><v>60</v></c>"), std::string::npos) << blatt.substr(0, 800);
  // Sheet rows count from 1: after the 14 rows of headings and evaluation, row 15 is the first
  // record, the irradiation.
  EXPECT_NE(blatt.find("<c r=\"C15\"><v>2000</v></c>"), std::string::npos);
  EXPECT_FALSE(tabelle.SpeichereXlsx(pfad("fehlt/Bilanz.xlsx")));
}

}  // namespace
