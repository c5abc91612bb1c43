// The user's unit table as the units dialog reads and changes it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/tests/testordner.h"
#include "modules/morcommon/einheitendokument.h"

namespace {

using EinheitendokumentTest = TestMitOrdner;

const char* const Tabelle =
    "G\tEnergie\r\n"
    "F\tEth\tWaErme\t4\t0\r\n"
    "x\tkWh\t3600000\t0\r\n"
    "e\tMWh\t3600000000\t0\r\n"
    "-\t----\t0\t0\r\n"
    "e\tJ\t1\t0\r\n"
    "\r\n"
    "G\tinverse Einheiten\r\n"
    "F\tKehrwertE\tje Energie\t4\t0\r\n"
    "e\t1/J\t1\t0\r\n"
    "x\t1/kWh\t3600000\t0\r\n"
    "G\tTemperatur\r\n"
    "F\tT\tTemperatur\t4\t0\r\n"
    "x\tC\t1\t0\r\n"
    "e\tF\t0.5555555555555556\t-17.77777777777778\r\n";

TEST_F(EinheitendokumentTest, ReadsGroupsQuantitiesAndTheirChosenUnits) {
  TEinheitendokument d;
  d.Lies(schreibe("einheiten.txt", Tabelle));
  ASSERT_EQ(d.Gruppen.size(), 3u);
  EXPECT_FALSE(d.Gruppen[0].Invers);
  EXPECT_TRUE(d.Gruppen[1].Invers);
  const TEinheitengroesse& waerme = d.Gruppen[0].Groessen.at(0);
  EXPECT_EQ(waerme.Schluessel, "Eth");
  EXPECT_EQ(waerme.Einheiten, (std::vector<std::string>{"kWh", "MWh", "----", "J"}));
  EXPECT_EQ(waerme.Gewaehlt, 0);
  EXPECT_EQ(waerme.Referenz, "J");
  EXPECT_EQ(waerme.Umrechnung(false), "1 kWh = 3600000 [J]");
  EXPECT_EQ(d.Gruppen[1].Groessen[0].Umrechnung(true), "1 / 1/kWh = 3600000 / [1/J]");
  EXPECT_EQ(TEinheitendokument::Aenderungstext(waerme, 1, false), "1*x MWh = x * 3600000000 [J] ");
  EXPECT_EQ(TEinheitendokument::Aenderungstext(d.Gruppen[2].Groessen[0], 1, false),
            "1*x F = x * 0.5555555555555556 [C] -17.77777777777778");
  EXPECT_TRUE(meldungen.Meldungen.empty() && meldungen.Nachrichten.empty());
}

TEST_F(EinheitendokumentTest, ChoosingMovesTheMarkAndTheSameChoiceKeepsEveryByte) {
  const std::string datei = schreibe("einheiten.txt", Tabelle);
  TEinheitendokument d;
  d.Lies(datei);
  EXPECT_FALSE(d.Waehle(0, 0, 0));  // the unit chosen already
  EXPECT_FALSE(d.Waehle(0, 0, 2));  // a separator cannot be chosen
  EXPECT_FALSE(d.Waehle(0, 0, 9));
  d.Speichere();
  EXPECT_EQ(d.Inhalt(), Tabelle);
  std::ifstream ein(datei, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), Tabelle);

  EXPECT_TRUE(d.Waehle(0, 0, 3));
  d.Speichere();
  TEinheitendokument wieder;
  wieder.Lies(datei);
  EXPECT_EQ(wieder.Gruppen[0].Groessen[0].Gewaehlt, 3);
  std::string erwartet = Tabelle;
  erwartet.replace(erwartet.find("x\tkWh"), 1, "e");
  erwartet.replace(erwartet.find("e\tJ"), 1, "x");
  EXPECT_EQ(wieder.Inhalt(), erwartet);
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

TEST_F(EinheitendokumentTest, LinesOutOfPlaceAreReportedAndSkipped) {
  TEinheitendokument d;
  d.Lies(schreibe("einheiten.txt",
                  "F\tEth\tWaErme\t4\t0\nx\tkWh\t3600000\t0\ne\tJ\t1\t0\n"  // a quantity before any group
                  "G\tEnergie\n"
                  "x\tkWh\t3600000\t0\n"                                    // a unit without quantity
                  "F\tEth\tWaErme\t4\t0\nx\tkWh\t3600000\t0\nq\tfalsch\t1\t0\n"));
  EXPECT_EQ(meldungen.Nachrichten, (std::vector<std::string>{"Gruppe erwartet!", "Typ erwartet!", "einheit erwartet"}));
  ASSERT_EQ(d.Gruppen.size(), 1u);
  ASSERT_EQ(d.Gruppen[0].Groessen.size(), 1u);
  EXPECT_EQ(d.Gruppen[0].Groessen[0].Einheiten, std::vector<std::string>{"kWh"});
  EXPECT_THROW(d.Lies(pfad("fehlt.txt")), QuelException);
  ASSERT_EQ(::mkfifo(pfad("fifo.txt").c_str(), 0600), 0);
  EXPECT_THROW(d.Lies(pfad("fifo.txt")), QuelException);  // at once, not waiting for a writer
}

TEST_F(EinheitendokumentTest, TheCheckAfterSavingReportsAQuantityWithoutChosenUnit) {
  TEinheitendokument d;
  d.Lies(schreibe("einheiten.txt", "G\tEnergie\nF\tEth\tWaErme\t4\t0\ne\tkWh\t3600000\t0\ne\tJ\t1\t0\n"));
  d.Speichere();
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Fehler in Struktur von: " + pfad("einheiten.txt")});
  EXPECT_TRUE(d.Waehle(0, 0, 1));  // without a chosen unit the new one is simply marked
  meldungen.Nachrichten.clear();
  d.Speichere();
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

}  // namespace
