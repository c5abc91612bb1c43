// The balance table: record rows, key figures, the flow list and the lines
// the report prints.
#include "app/bilanz/bilanztabelle.h"

#include <algorithm>
#include <cmath>

#include <map>

#include <gtest/gtest.h>

#include "app/bilanz/tests/aufzeichnung.h"
#include "app/bilanz/tests/bilanzsaetze.h"
#include "foundation/tests/testordner.h"

namespace {

class BilanztabelleTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    tabelle.InitTabelle("Anlage 1", schreibe("einheiten.txt", BilanzEinheiten));
  }
  // The row whose column 1 is the text; nullptr when there is none.
  const TBilanzZeile* zeile(const std::string& name) const {
    const auto& z = tabelle.Zeilen();
    const auto it = std::find_if(z.begin(), z.end(), [&](const TBilanzZeile& r) { return r.Zelle[1] == name; });
    return it == z.end() ? nullptr : &*it;
  }
  // Columns 4 and 5 of that row, joined by a blank.
  std::string wert(const std::string& name) const {
    const TBilanzZeile* z = zeile(name);
    return z == nullptr ? "(fehlt)" : z->Zelle[4] + " " + z->Zelle[5];
  }

  TBilanzTabelle tabelle;
};

TEST_F(BilanztabelleTest, RecordsMakeRowsBySignNameAndGroup) {
  EXPECT_EQ(tabelle.Zeilen()[0].Zelle[4], "Anlage: Anlage 1");
  tabelle.TrageEnergieEin(BilanzErgebnis("Einstrahlung", "G", 198, 2500000), 198);
  tabelle.TrageEnergieEin(BilanzErgebnis("Nichts", "N", 201, 0), 201);
  tabelle.TrageEnergieEin(BilanzErgebnis("  Kessel  ", "E-Kess", 200, 1234.567), 200);
  ASSERT_EQ(tabelle.Zeilen().size(), 3u);  // the value 0 makes no row
  const auto& g = tabelle.Zeilen()[1].Zelle;
  EXPECT_EQ(g[0], " +");
  EXPECT_EQ(g[1], "Einstrahlung");
  EXPECT_EQ(g[2], "G");
  EXPECT_EQ(g[3], "198");
  EXPECT_EQ(g[4], "2500");
  EXPECT_EQ(g[5], "kWh");
  EXPECT_EQ(g[6], "2500000.00");
  EXPECT_EQ(tabelle.Zeilen()[2].Zelle[1], "Kessel");
  EXPECT_EQ(tabelle.Zeilen()[2].Zelle[6], "1234.57");
  EXPECT_DOUBLE_EQ(tabelle.SummeKollektorEin, 2500000);

  // A second record of a name adds into its row, and into the collector sum.
  tabelle.TrageEnergieEin(BilanzErgebnis("EINSTRAHLUNG", "G2", 198, 500000), 198);
  ASSERT_EQ(tabelle.Zeilen().size(), 3u);
  EXPECT_EQ(tabelle.Zeilen()[1].Zelle[6], "3000000.00");
  EXPECT_EQ(tabelle.Zeilen()[1].Zelle[4], "3000");
  EXPECT_DOUBLE_EQ(tabelle.SummeKollektorEin, 3000000);

  // The system's second listing of a supplied energy carries a trailing
  // blank: a row of its own.
  tabelle.TrageEnergieEin(BilanzErgebnis("Kessel ", "E-Kess", 200, 1000), 199);
  ASSERT_EQ(tabelle.Zeilen().size(), 4u);
  EXPECT_EQ(tabelle.Zeilen()[3].Zelle[0], " +");
  EXPECT_EQ(tabelle.Zeilen()[3].Zelle[3], "199");

  const std::pair<int, const char*> zeichen[] = {{196, " o"}, {197, " -"}, {198, " +"}, {199, ""},
                                                {200, " +"}, {201, " -"}, {202, "->"}, {203, " o"}};
  for (const auto& [art, text] : zeichen) EXPECT_EQ(BilanzVorzeichen(art), text) << art;
}

TEST_F(BilanztabelleTest, KeyFiguresAroundTheRecords) {
  tabelle.TrageEnergieEin(BilanzErgebnis("Einstrahlung", "G", 198, 1200000), 198);
  tabelle.FuegeUeberschriftEin("Energiebilanz System");
  tabelle.SolarErbracht = 600000;
  tabelle.ZentraleErbracht = 400000;
  tabelle.SolarVerbrauch = 300000;
  tabelle.Abgefuehrt = 800000;
  tabelle.Zugefuehrt = 1000000;
  tabelle.Verluste = 100000;
  tabelle.Energieinhalt = 50000;
  tabelle.ErgaenzeKennzahlen();
  const auto& z = tabelle.Zeilen();
  ASSERT_EQ(z.size(), 1u + 8 + 3 + 9);
  EXPECT_EQ(z[1].Zelle[1], "Solarsystem und Anlagensystem");
  EXPECT_EQ(z[9].Zelle[1], "Einstrahlung");  // the records follow the eight rows
  EXPECT_EQ(z[8].Zelle[1], "Energiebilanz Kollektorkreis");
  EXPECT_EQ(z[11].Zelle[1], "Energiebilanz System");
  EXPECT_EQ(z[13].Zelle[1], "UEbersicht Energiebilanz System");
  EXPECT_EQ(wert("Solarsystem Erbracht"), "600 kWh");
  EXPECT_EQ(wert("Deckung : Solarsystem Erbracht/(Solarsystem Erbracht + Energiezentrale Erbracht)"), "60 PrCent");
  EXPECT_EQ(wert("Solarertrag bezogen auf Verbrauch"), "37.5 PrCent");
  EXPECT_EQ(wert("Nutzungsgrad"), "50 PrCent");
  EXPECT_EQ(z[6].Zelle[6], "0.50");
  // Supplied 1000, losses 100, content 50, removed 800: 50 kWh or 5 % left over.
  EXPECT_EQ(z[14].Zelle[4] + " " + z[14].Zelle[5], "50 kWh");
  EXPECT_EQ(z[15].Zelle[4] + " " + z[15].Zelle[5], "5 PrCent");
  EXPECT_EQ(wert("ZugefuEhrt"), "1000 kWh");
  EXPECT_EQ(wert("AbgefuEhrt"), "800 kWh");
  EXPECT_EQ(wert("Verluste"), "100 kWh");
  EXPECT_EQ(wert("AEnderung des Energieinhaltes"), "50 kWh");
}

TEST_F(BilanztabelleTest, RatiosWithoutDenominatorAndZeroEnergies) {
  // A purely solar system covers everything; nothing removed, no
  // collector input and nothing supplied leave their ratios at 0.
  tabelle.SolarErbracht = 1000;
  tabelle.ErgaenzeKennzahlen();
  EXPECT_EQ(wert("Deckung : Solarsystem Erbracht/(Solarsystem Erbracht + Energiezentrale Erbracht)"), "100 PrCent");
  EXPECT_EQ(wert("Solarertrag bezogen auf Verbrauch"), "-- --");
  EXPECT_EQ(wert("Nutzungsgrad"), "-- --");
  EXPECT_EQ(wert("Energiezentrale Erbracht"), "0 kWh");
  const auto& z = tabelle.Zeilen();
  EXPECT_EQ(z[z.size() - 6].Zelle[4] + " " + z[z.size() - 6].Zelle[5], "0 PrCent");  // relative balance error

  TBilanzTabelle ohneSolar;
  ohneSolar.InitTabelle("A", pfad("einheiten.txt"));
  ohneSolar.ErgaenzeKennzahlen();
  EXPECT_EQ(ohneSolar.Zeilen()[2].Zelle[4], "--");
  EXPECT_EQ(ohneSolar.Zeilen()[4].Zelle[4], "--");
}

TEST_F(BilanztabelleTest, FlowListFollowsTheRowsWithLossesAscending) {
  FuelleBeispielbilanz(tabelle);
  tabelle.ErgaenzeKennzahlen();
  const Flussliste liste = tabelle.BildeFlussliste();
  std::vector<std::string> gelesen;
  for (const TsenkeyEintrag& e : liste) gelesen.push_back(e.Markierung + " " + e.Name);
  // The names the table shows, not the short ones.
  const std::vector<std::string> erwartet{"Typ Bilanz des Gesamtsystems",
                                          "++ Einstrahlung auf die BezugsflaEche",
                                          "= ",
                                          "+o Energie Kessel",
                                          "-> Energie Kollektorkreis",
                                          "-u Optische Verluste",
                                          "-u WaErmeleitungsverluste",
                                          "-u Konvektive Verluste",
                                          "-u Stillstandsverluste",
                                          "= ",
                                          "->> Energie Warmwasser",
                                          "-u Zirkulationsverluste",
                                          "-u Speicherverluste"};
  EXPECT_EQ(gelesen, erwartet);
  EXPECT_EQ(liste[1].Wert, "5000000.00");
  // The flow list lays out inside the printed picture.
  Tsenkey diagramm;
  diagramm.LadeFlussliste(liste);
  const TSenkeyRahmen rahmen = SenkeyRahmen(720, 450);
  ASSERT_EQ(diagramm.BerechneDiagramm(rahmen.Ursprung, rahmen.Groesse), TSenkeyFehler::Keiner);
  TAufzeichnung bild;
  diagramm.Zeichne(bild, {0, 0, 720, 450});
  EXPECT_EQ(bild.Polygone.size(), 10u);
  for (const auto& p : bild.Polygone)
    for (const TPunkt& q : p.Punkte) {
      EXPECT_TRUE(q.X >= 0 && q.X < 720) << q;
      EXPECT_TRUE(q.Y >= 0 && q.Y < 450) << q;
    }
}

// A pool's gains by radiation come from above as the boiler's heat does,
// but in the solar input's yellow; the boiler's stays red. Two losses of
// the third column are two bands, the second turning inside the first with
// a gap between them.
TEST_F(BilanztabelleTest, RadiationGainsAreYellowAndTwoStoreLossesTwoBands) {
  FuelleBeispielbilanz(tabelle);
  tabelle.TrageEnergieEin(BilanzErgebnis("Gewinne durch Strahlung", "E-SB Strahlung", 200, 1000000), 200);
  tabelle.TrageEnergieEin(BilanzErgebnis("Speicherverluste (P)", "WV-SP|P", 201, 400000), 201);
  const Flussliste liste = tabelle.BildeFlussliste();
  for (const TsenkeyEintrag& e : liste)
    EXPECT_EQ(e.Solar, e.Name == "Gewinne durch Strahlung") << e.Name;
  Tsenkey diagramm;
  diagramm.LadeFlussliste(liste);
  const TSenkeyRahmen rahmen = SenkeyRahmen(720, 450);
  ASSERT_EQ(diagramm.BerechneDiagramm(rahmen.Ursprung, rahmen.Groesse), TSenkeyFehler::Keiner);
  std::map<std::string, TsenkeyRec> baender;
  for (const auto& b : *diagramm.Baender()) baender[b->Daten.name] = b->Daten;
  EXPECT_EQ(baender.at("Gewinne durch Strahlung").farbe, RGBFarbe(255, 255, 0));
  EXPECT_EQ(baender.at("Energie Kessel").farbe, RGBFarbe(255, 0, 0));
  const TsenkeyRec &p = baender.at("Speicherverluste (P)"), &sp = baender.at("Speicherverluste");
  const TsenkeyRec& erster = p.top < sp.top ? p : sp;
  const TsenkeyRec& zweiter = p.top < sp.top ? sp : p;
  EXPECT_EQ(zweiter.top, erster.bottom);
  EXPECT_EQ(zweiter.right, erster.right - (erster.bottom - erster.top) -
                               static_cast<int32_t>(std::nearbyint(0.01 * rahmen.Groesse.X)));
}

TEST_F(BilanztabelleTest, LinesQuoteCellsWithBlanks) {
  tabelle.TrageEnergieEin(BilanzErgebnis("Der \"Kessel\"", "K", 200, 1000), 200);
  const std::vector<std::string> zeilen = tabelle.TabellenZeilen();
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0], "Typ\tBezeichnung\tAbkuErzung\t\t\"Anlage: Anlage 1\"\tEinheit\t\"FuEr Sankey in Wh\"");
  EXPECT_EQ(zeilen[1], "\" +\"\t\"Der \"\"Kessel\"\"\"\tK\t200\t1\tkWh\t1000.00");
}

}  // namespace
